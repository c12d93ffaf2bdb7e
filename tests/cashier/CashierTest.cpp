/*
 * Plays a buyer through the cashier and compares what the window shows with the balances, sales
 * and posted records that result. The cashier tests build a `Shopper`, arrange a mishap in its
 * store or server, and then act as a player would. A mishap has to be arranged before the step
 * that it is to hit, so the order of the lines matters. Several tests turn on a purchase that is
 * paid but not yet consumed, which has to stay recoverable through restarts and other purchases.
 * The last test leaves the window out and works on `StoredPurchases` directly.
 */
#include "Shopper.h"

#include "core/SHAEncoder.h"
#include "platform/device/DesktopDevice.h"
#include "platform/storage/LocalStore.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/tasks/GeneralTasks.h"

namespace spincup {
namespace {

class CashierTest : public testing::Test {
protected:
    // Decodes what the wire holds for `path`. A record that does not decode comes back as
    // "unsigned", so that a comparison fails with a readable value and no empty optional is read.
    static QString posted(Shopper& shopper, const QString& path)
    {
        return SHAEncoder::kvnDecodeString(shopper.wire->posted[path]).message.value_or("unsigned");
    }

    /// Pays for a product whose consume record never arrives, and turns down the offer to recover it.
    static void abandon(Shopper& shopper, int product)
    {
        // Armed before the purchase, so that the store is paid and the post that follows fails.
        // Coming back to the cashier then brings the offer, and turning it down leaves the
        // purchase open for a later recovery.
        shopper.app->server.failNext(CONSUME_POST);
        shopper.buy(product);
        shopper.leave();
        shopper.enter();
        shopper.app->click("recoverClose");
        EXPECT_FALSE(shopper.isInCashier());
    }

    CapturedLog log;
};

// An iOS device whose id needs care in a hand-built JSON record: it holds a quote, a backslash and
// a letter outside ASCII. The records are expected to carry it as `a\"b\\c~`, with the first two
// escaped and the letter replaced by a tilde.
class OddDevice final : public IosStandInApplicationInfo {
public:
    static void install() { ProcessScope::provide<ApplicationInfo>(std::make_unique<OddDevice>()); }

    QString uniqueDeviceId() override { return R"(a"b\cé)"; }
};

TEST_F(CashierTest, AnUpsaleIsShownBoughtAndCreditedAndTheWindowThenCloses)
{
    Shopper shopper;
    // Taken before the purchase, so that the checks below measure the gain and do not depend on
    // the opening balance.
    const double cash = shopper.shownBalance(Currency::CASH);
    shopper.enter();
    EXPECT_TRUE(shopper.app->stage.text("storeNotice").contains("no money"));
    EXPECT_FALSE(shopper.sees("busy"));
    EXPECT_EQ(shopper.reads("productButton4.buttonLabel"), "30000");
    EXPECT_EQ(shopper.reads("productText4"), "$24.99");

    // Product 4 gives 30,000 cash, and the upsale adds 17,000 to make 47,000. Confirming the
    // upsale must therefore credit 47,000, and not 30,000 or 77,000.
    shopper.choose(4);
    QStringList texts;
    for (const char* field : {"productText", "productPriceText", "upsaleProductAddonText",
                              "upsaleProductText", "upsaleProductPriceText"})
        texts.append(shopper.reads(field));
    EXPECT_EQ(texts.join('|'), "30,000 cash|$24.99|17,000|47,000 cash|$34.99");

    shopper.app->click("confirmSpecialButton");
    shopper.awaitPayment();
    EXPECT_EQ(shopper.shownBalance(Currency::CASH), cash + 47'000);
    EXPECT_EQ(shopper.serverBalance(Currency::CASH), cash + 47'000);
    // Pins the delay from both sides: the result is still readable after 1999 ms, and one more
    // millisecond, 2000 in all, leads to the lobby.
    shopper.app->advance(1999ms);
    EXPECT_EQ(shopper.status(), "Success");
    shopper.app->advance(1ms);
    EXPECT_EQ(shopper.app->page(), SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
    EXPECT_FALSE(shopper.cashier().inited());
}

TEST_F(CashierTest, TheRecordsAreByteExactEscapedAndKeptOutOfTheLog)
{
    Shopper shopper(OddDevice::install);
    const QString device =
        concat(R"("deviceid":"a\"b\\c~", "email":")", KVNExtensionServer::getEmail(), R"(", "mac":"null")");
    // Product 6 is `15_gold_i`, but this reply names `20_gold_i`. With two different ids the test
    // can tell whether the sale and the later records follow the reply or the button.
    const QString reply = R"({"purchaseid":"p-1", "itemid":"20_gold_i"})";
    shopper.wire->forgedReplies[INTENT_POST] = {200, SHAEncoder::kvnEncodeString(reply)};
    shopper.buy(6);
    EXPECT_EQ(posted(shopper, INTENT_POST), concat(R"({ "playerid":")", mainModel().playerID(), R"(", )",
                                                   device, R"(, "product":"15_gold_i", "price":"$0.99" })"));

    ASSERT_EQ(shopper.sales(), QStringList{"20_gold_i"}) << "the reply names what is bought";
    const StorePurchase paid = shopper.app->store.owned().at(0);
    // The backslashes have to be doubled before the quotes are escaped. The other way round, the
    // backslash that is put before a quote would be doubled too, and `"` would end as `\\"`
    // instead of `\"`.
    const QString stored = StoredPurchases().intentText()->replace('\\', R"(\\)").replace('"', R"(\")");
    EXPECT_EQ(posted(shopper, CONSUME_POST),
              concat("{ ", device, R"(, "purchaseid":"p-1", "itemid":"20_gold_i", "json":")",
                     SHAEncoder::base64Encode(paid.transactionReceipt), R"(", "token":")", paid.signature,
                     R"(", "orderid":")", paid.transactionId, R"(", "sessionid":)", mainModel().sessionID(),
                     R"(, "gold":2000, "debug":")", SHAEncoder::base64Encode('"' + stored + '"'), R"(" })"));

    // A cancellation that comes after the sale still has the ids of the last intent in its record.
    // The message joins the error code and the encoded reply with a colon, so it begins with "1:".
    const BillingEvent cancel{.kind = BillingEvent::Kind::PURCHASE_CANCELLED, .errorCode = "1"};
    Q_EMIT shopper.app->store.answered(cancel);
    shopper.app->advance();
    EXPECT_EQ(posted(shopper, FAILURE_POST),
              concat("{ ", device, R"(, "purchaseid":"p-1", "itemid":"20_gold_i", "message":"1:)",
                     SHAEncoder::base64Encode(reply), R"(", "debug":"W10=" })"));

    // The receipt is looked for both plain and encoded, since either form in the log would give it
    // away. Of the consume post, everything after the first `||` is looked for.
    for (const QString& secret :
         {paid.signature, paid.transactionReceipt, SHAEncoder::base64Encode(paid.transactionReceipt),
          shopper.wire->posted[CONSUME_POST].section("||", 1)})
        EXPECT_FALSE(log.contains(secret));
}

// Leaves two paid purchases behind, 1000 cash and then 15 gold, and cancels a third. A store of
// records that kept only the latest intent would lose the first two here.
TEST_F(CashierTest, PaidPurchasesSurviveLaterIntentsAndCancelsAndAreRecoveredOneByOne)
{
    Shopper shopper;
    const double cash = shopper.serverBalance(Currency::CASH);
    const double gold = shopper.serverBalance(Currency::GOLD);
    abandon(shopper, 1);
    abandon(shopper, 6);
    shopper.app->store.arrange(Step::PURCHASE, Mishap::CANCEL);
    shopper.buy(2);

    // One purchase is recovered after each restart, the older one first. The second pass also
    // shows that recovering one leaves the other in place.
    for (const char* amount : {"1000", "15"}) {
        shopper.restart();
        ASSERT_TRUE(shopper.isInCashier()) << "the login leads there";
        shopper.enter();
        EXPECT_EQ(shopper.reads("recoverBtn.buttonLabel"), amount);
        // Both sides are bools, so this holds when exactly one of the two symbols is shown.
        EXPECT_NE(shopper.sees("recoverGoldSymbol"), shopper.sees("recoverCashSymbol"));
        shopper.app->click("recoverBtn");
        EXPECT_EQ(shopper.status(), "Success");
    }
    EXPECT_EQ(shopper.serverBalance(Currency::CASH), cash + 1000);
    EXPECT_EQ(shopper.serverBalance(Currency::GOLD), gold + 15);
    EXPECT_TRUE(tourneyModel().myPurchases().empty());
    EXPECT_EQ(StoredPurchases().status(), "consumed");
}

// The first half has no stored reason, so the text ends right after its heading. The second half
// sets a reason by hand together with a product id, and the id must not turn up in the text.
TEST_F(CashierTest, TheRecoverFrameGivesTheStoredReasonAndNothingMore)
{
    Shopper shopper;
    abandon(shopper, 6);
    shopper.restart();
    shopper.enter();
    EXPECT_EQ(shopper.reads("recoveringText"), "Reason failed:\n");

    shopper.cashier().popup()->setRecoveringText([] {},
                                                 {.error = "Item not owned", .productId = "20_gold_i"});
    EXPECT_EQ(shopper.reads("recoveringText"), "Reason failed:\nItem not owned");
}

// The product is still owned from the abandoned purchase. Ordering it again has to end as a
// recovery: one sale in all, 15 gold credited once, and no failure record posted.
TEST_F(CashierTest, BuyingWhatIsStillOwnedRestoresItAndPaysNothing)
{
    Shopper shopper;
    const double gold = shopper.serverBalance(Currency::GOLD);
    abandon(shopper, 6);
    shopper.buy(6);
    EXPECT_EQ(shopper.status(), "Success");
    EXPECT_EQ(shopper.sales().size(), 1);
    EXPECT_EQ(shopper.serverBalance(Currency::GOLD), gold + 15);
    EXPECT_FALSE(shopper.app->server.requests().contains(FAILURE_POST));
}

TEST_F(CashierTest, AConsumeThatTheStoreAnswersAfterAReadAndALaterPurchaseEndsWithTheServersBalance)
{
    Shopper shopper;
    // With the consume stalled, the server has credited the gold while the cashier still waits for
    // the store's answer.
    shopper.app->store.arrange(Step::CONSUME, Mishap::STALL);
    shopper.buy(7);
    shopper.leave();
    // Reads the balance anew from the server, so that the shown gold already includes the first
    // purchase before the store answers.
    GetAccountEvent(Currency::GOLD).dispatch();
    shopper.app->advance(1s);
    const double gold = shopper.serverBalance(Currency::GOLD);
    ASSERT_EQ(shopper.shownBalance(Currency::GOLD), gold) << "the read holds the first purchase";

    shopper.enter();
    shopper.app->click("recoverClose");
    shopper.buy(1);
    EXPECT_EQ(shopper.status(), "Success");
    // The stalled answer arrives only now. Adding its gold to the shown balance would count the
    // purchase twice, so the balance must stay at the value that was read.
    shopper.app->store.resume();
    shopper.app->advance(1s);
    EXPECT_EQ(shopper.shownBalance(Currency::GOLD), gold);
    EXPECT_EQ(shopper.shownBalance(Currency::CASH), shopper.serverBalance(Currency::CASH));
}

// The store is paid, but its answer never reaches the game before the restart. The record of that
// intent has to survive until an inquiry succeeds.
TEST_F(CashierTest, APaymentThatWentUnheardOutlastsAFailedInquiryAndOtherPurchases)
{
    Shopper shopper;
    const double gold = shopper.serverBalance(Currency::GOLD);
    shopper.app->store.arrange(Step::PURCHASE, Mishap::STALL);
    shopper.buy(6);
    shopper.restart();
    // Runs two purchases of another product while the inquiry fails, one cancelled and one that
    // goes through. Neither may overwrite or close the unanswered record. Product 1 gives cash, so
    // the gold balance moves only for the recovered product.
    for (const Mishap outcome : {Mishap::CANCEL, Mishap::NONE}) {
        shopper.app->store.arrange(Step::RESTORE, Mishap::FAIL);
        shopper.app->store.arrange(Step::PURCHASE, outcome);
        shopper.buy(1);
        shopper.leave();
    }

    shopper.enter();
    shopper.app->click("recoverBtn");
    EXPECT_EQ(shopper.serverBalance(Currency::GOLD), gold + 15);
    EXPECT_TRUE(StoredPurchases().unanswered().empty());
}

TEST_F(CashierTest, AStoreThatCannotBeUsedIsExplainedAndLeftAfterSixSeconds)
{
    // The code and the message of an answer are joined by a slash, so "4" and "Gone" are shown as
    // "4/Gone". The map goes through its texts in sorted order, and both cases run on the same
    // shopper, so the second also checks that a visit can follow a failed one.
    const std::map<QString, BillingEvent> answers{
        {"Failed getting product: 4/Gone",
         {.kind = BillingEvent::Kind::INVALID_PRODUCT, .errorCode = "4", .message = "Gone"}},
        {"billing service not supported.", {.kind = BillingEvent::Kind::SETUP_FAILURE}},
    };
    Shopper shopper;
    for (const auto& [text, answer] : answers) {
        shopper.enter();
        Q_EMIT shopper.app->store.answered(answer);
        // Still shown after 5999 ms, and left at 6000 ms.
        shopper.app->advance(5999ms);
        EXPECT_EQ(shopper.status(), text);
        shopper.app->advance(1ms);
        EXPECT_FALSE(shopper.isInCashier());
    }
}

TEST_F(CashierTest, RecoveryWithNothingStoredSaysSoOnce)
{
    Shopper shopper;
    // The status claims a paid purchase while the record beside it cannot be parsed. The cashier
    // has to give up on the pair and clear the claim, or it would send the player back again and
    // again.
    LocalStore::preferences().set(StoredPurchases::LAST_PURCHASE_INTENT_STATUS_VAR, QString("purchased"));
    LocalStore::preferences().set(StoredPurchases::LAST_PURCHASE_INTENT_VAR, QString("{damaged"));
    shopper.restart();
    EXPECT_EQ(shopper.status(), "no outstanding purchases");
    shopper.app->advance(31s);
    EXPECT_FALSE(shopper.isInCashier());
    EXPECT_FALSE(shopper.cashier().hasOutstandingConsumes());
}

TEST_F(CashierTest, AVisitThatEndedWhileWaitingLeavesNoWindowBehind)
{
    Shopper shopper;
    shopper.app->store.arrange(Step::PRODUCTS, Mishap::STALL);
    shopper.enter();
    EXPECT_TRUE(shopper.sees("busy"));
    shopper.leave();
    // The answer to the first visit comes after that visit has ended. Finding one `productButton1`
    // below shows that it did not open a second window.
    shopper.app->store.resume();
    shopper.enter();
    EXPECT_EQ(shopper.app->stage.findAll("productButton1").size(), 1);

    // A failed account read opens a popup over the cashier, and the product buttons have to make
    // way for it.
    shopper.app->server.failNext("getAccount");
    GetAccountEvent(Currency::CASH).dispatch();
    shopper.app->advance();
    EXPECT_FALSE(shopper.sees("productButton1")) << "it would cover the popup";
    shopper.app->closePopups();

    shopper.choose(1);
    shopper.app->click("closeButton");
    EXPECT_FALSE(shopper.isInCashier());
    EXPECT_FALSE(shopper.sees("popup"));
}

TEST_F(CashierTest, IosWithdrawsProductsByIdWhereverTheyStand)
{
    Shopper shopper(OddDevice::install);
    shopper.app->store.withdraw("1500_cash_i");
    shopper.enter();
    // Only the buttons that are shown are collected, so a withdrawn product leaves no gap in the
    // text: ten numbers are asked for and seven amounts are expected.
    QStringList offered;
    for (int number = 1; number <= 10; ++number) {
        if (shopper.sees(concat("productButton", number)))
            offered.append(shopper.reads(concat("productButton", number, ".buttonLabel")));
    }
    EXPECT_EQ(offered.join(' '), "5000 15000 30000 15 72 195 420");

    // This product's upsale cannot be had, so the window has to say so and offer no button to
    // confirm it.
    shopper.choose(3);
    EXPECT_EQ(shopper.reads("upsaleProductAddonText"), "Not Available");
    EXPECT_FALSE(shopper.sees("confirmSpecialButton"));
}

TEST_F(CashierTest, TestModeOffersMadeUpProductsThatCannotBeBought)
{
    Shopper shopper;
    mainModel().setTestMode(true);
    // The store has no products, so what the buttons show is made up in test mode. An order must
    // stop before an intent is posted.
    shopper.app->store.arrange(Step::PRODUCTS, Mishap::EMPTY);
    shopper.enter();
    EXPECT_EQ(shopper.reads("productText10"), "$18");
    shopper.order(10);
    EXPECT_TRUE(shopper.status().startsWith("Currently no products"));
    EXPECT_FALSE(shopper.app->server.requests().contains(INTENT_POST));
}

using StoredPurchasesTest = ScopedTest;

TEST_F(StoredPurchasesTest, ThePurchaseIdGoesOnlyIntoARecordOfTheSameProduct)
{
    StoredPurchases stored;
    stored.recordIntent({.developerPayload = "new", .productId = "15_gold_i"});
    EXPECT_FALSE(stored.hasOutstandingConsumes());
    // Another product than the recorded intent, so its own payload has to stay. The payment for
    // `15_gold_i` comes without a payload and takes "new" from the intent.
    const StorePurchase other{.developerPayload = "old", .productId = "1000_cash_i", .transactionId = "1"};
    EXPECT_EQ(stored.recordPaid(other).developerPayload, "old");
    EXPECT_EQ(stored.recordPaid({.productId = "15_gold_i", .transactionId = "2"}).developerPayload, "new");
    // Recording the same transaction a second time must not add an entry: "1" and "2" make two.
    stored.recordPaid(other);
    EXPECT_EQ(stored.outstanding().size(), 2);

    const StorePurchase unheard{.developerPayload = "first", .productId = "72_gold_i", .transactionId = "3"};
    stored.recordIntent(unheard);
    // A newer intent for the same product must not replace the payload that a payment already
    // carries.
    stored.recordIntent({.developerPayload = "another player's", .productId = "72_gold_i"});
    EXPECT_EQ(stored.recordPaid(unheard).developerPayload, "first");
}

} // namespace
} // namespace spincup
