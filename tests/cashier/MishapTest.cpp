/*
 * Runs one purchase through a table of troubles and checks after each that a paid purchase is
 * credited exactly once and an unpaid one not at all. `troubles` pairs each trouble with whether
 * the store is paid and with the text that the player is left with. The helpers above it build the
 * functions that bring a trouble about, and `cases` multiplies the table by the ways of coming
 * back. The test then lets the trouble happen, recovers as a player would, and buys the product
 * once more to show that nothing is left blocked.
 */
#include "Shopper.h"

#include "core/SHAEncoder.h"
#include "shell/session/PlayerMessageChain.h"

namespace spincup {
namespace {

// Belongs together with the gold below and with the `72_gold_i` in the forged reply of `troubles`;
// a change to one needs the others.
constexpr int PRODUCT = 7;
constexpr double PRODUCT_GOLD = 72;

/// One thing that goes wrong with a purchase, and whether the store is paid all the same.
struct Trouble {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits only.
    const char* name;
    bool isPaid;
    /// Begins in the main lobby.
    std::function<void(Shopper&)> befall;
    /// How the text begins that the player is left with, if the cashier is still open.
    const char* text = "";
};

constexpr bool PAID = true;
constexpr bool UNPAID = false;
constexpr auto NOT_STARTED = "The purchase could not be started";

// Arranged before entering, because setting up and loading products happen on the way in. Those
// steps fail before there is anything to buy, and a failed restore needs no purchase here, so only
// the two later steps go on to buy.
auto inStore(Step step, Mishap mishap)
{
    return [=](Shopper& shopper) {
        shopper.app->store.arrange(step, mishap);
        shopper.enter();
        if (step == Step::PURCHASE || step == Step::CONSUME)
            shopper.buy(PRODUCT);
    };
}

// Takes the member function that breaks the server down, so that one helper serves both a request
// that fails and a reply that is lost. In the second case the server may have acted on the request
// already.
auto onTheWire(void (PracticeStandIn::*breakDown)(const QString&), const char* path)
{
    return [=](Shopper& shopper) {
        std::invoke(breakDown, shopper.app->server, path);
        shopper.buy(PRODUCT);
    };
}

// Without a secret the body goes out as it is; with one it is encoded under that secret. So
// "guess" gives a well-formed reply under the wrong secret, and `SECRET` gives a properly encoded
// one whose content is at fault. The pointers are kept until the test runs, so they have to point
// to text that lasts, such as literals.
auto forgedReply(const char* path, int status, const QString& body, const char* secret = nullptr)
{
    return [=](Shopper& shopper) {
        shopper.wire->forgedReplies[path] = {status,
                                             secret ? SHAEncoder::kvnEncodeString(body, secret) : body};
        shopper.buy(PRODUCT);
    };
}

// The four waits of a purchase. Each of these stops in the middle of one.

void awaitIntentReply(Shopper& shopper)
{
    shopper.enter();
    // The delay covers only the intent post. It is taken back at once so that later requests are
    // answered without it.
    shopper.app->server.setLatency(10s);
    shopper.order(PRODUCT);
    shopper.app->server.setLatency(0s);
}

void awaitPayment(Shopper& shopper)
{
    inStore(Step::PURCHASE, Mishap::STALL)(shopper);
}

void awaitConsumeReply(Shopper& shopper)
{
    shopper.enter();
    shopper.order(PRODUCT);
    // Raised only after the order, so that the intent is answered at once and the consume post is
    // the one that waits.
    shopper.app->server.setLatency(10s);
    shopper.awaitPayment();
    shopper.app->server.setLatency(0s);
}

void awaitConsume(Shopper& shopper)
{
    inStore(Step::CONSUME, Mishap::STALL)(shopper);
}

auto leavingIn(void (*wait)(Shopper&))
{
    return [=](Shopper& shopper) {
        wait(shopper);
        // Proves that the wait did stop in the middle of a purchase; otherwise the case would pass
        // without testing anything.
        EXPECT_EQ(shopper.status(), "Processing...");
        shopper.leave();
        shopper.app->store.resume();
        // Longer than the 10 s latency of the waits above, so that the late reply arrives while
        // the player is away.
        shopper.app->advance(15s);
    };
}

auto restartingIn(void (*wait)(Shopper&))
{
    return [=](Shopper& shopper) {
        wait(shopper);
        shopper.restart();
    };
}

/// The purchase is left unfinished, and then its first recovery goes wrong as well.
auto inRecovery(const std::function<void(Shopper&)>& arrange)
{
    // Copies `arrange`, so the function made by the overload below may end before the test runs.
    return [=](Shopper& shopper) {
        onTheWire(&PracticeStandIn::loseNextReply, CONSUME_POST)(shopper);
        shopper.restart();
        shopper.enter();
        // Comes after the cashier is entered and before the click, so that the trouble hits the
        // recovery and not the first purchase.
        arrange(shopper);
        shopper.app->click("recoverBtn");
    };
}

auto inRecovery(Step step, Mishap mishap)
{
    return inRecovery([=](Shopper& shopper) { shopper.app->store.arrange(step, mishap); });
}

std::vector<Trouble> troubles()
{
    using Server = PracticeStandIn;
    const QString reply = R"({"purchaseid":"1","itemid":"72_gold_i"})";
    return {
        {"Nothing", PAID, [](Shopper& shopper) { shopper.buy(PRODUCT); }, "Success"},
        {"SetUpFails", UNPAID, inStore(Step::SET_UP, Mishap::FAIL), "billing service not supported."},
        {"ProductsFail", UNPAID, inStore(Step::PRODUCTS, Mishap::FAIL), "Failed loading details: "},
        {"ProductsAreNone", UNPAID, inStore(Step::PRODUCTS, Mishap::EMPTY), "Currently no products"},

        {"IntentPostFails", UNPAID, onTheWire(&Server::failNext, INTENT_POST), NOT_STARTED},
        {"IntentReplyIsLost", UNPAID, onTheWire(&Server::loseNextReply, INTENT_POST), NOT_STARTED},
        {"IntentReplyIsEmpty", UNPAID, forgedReply(INTENT_POST, 200, ""), NOT_STARTED},
        {"IntentReplyIsForged", UNPAID, forgedReply(INTENT_POST, 200, reply, "guess"), NOT_STARTED},
        {"IntentReplyLacksIds", UNPAID, forgedReply(INTENT_POST, 200, "{}", Server::SECRET), NOT_STARTED},

        {"StoreDeclines", UNPAID, inStore(Step::PURCHASE, Mishap::DECLINE), NOT_STARTED},
        {"BuyerCancels", UNPAID, inStore(Step::PURCHASE, Mishap::CANCEL),
         "Cancelled purchase, reason:cancelled"},
        {"PaymentFails", UNPAID, inStore(Step::PURCHASE, Mishap::FAIL),
         "Failure purchasing 'Store unavailable', reason:2"},
        {"FailurePostFails", UNPAID,
         [](Shopper& shopper) {
             // Has to be armed before the cancellation, which is what sets off the failure post.
             shopper.app->server.failNext(FAILURE_POST);
             inStore(Step::PURCHASE, Mishap::CANCEL)(shopper);
         },
         "Cancelled purchase"},
        {"PaymentEventIsEmpty", PAID, inStore(Step::PURCHASE, Mishap::EMPTY), "The store gave no result"},

        {"ConsumePostFails", PAID, onTheWire(&Server::failNext, CONSUME_POST), "Consume failed:"},
        {"ConsumeReplyIsLost", PAID, onTheWire(&Server::loseNextReply, CONSUME_POST), "Consume failed:"},
        {"ConsumePostIsRefused", PAID, forgedReply(CONSUME_POST, 500, ""), "Consume failed:500/"},
        {"ConsumeFails", PAID, inStore(Step::CONSUME, Mishap::FAIL), "Consume failed:2/Store unavailable"},
        {"ConsumeEventIsEmpty", PAID, inStore(Step::CONSUME, Mishap::EMPTY), "The store gave no result"},

        {"LeavingBeforeIntentReply", UNPAID, leavingIn(awaitIntentReply)},
        {"LeavingBeforePayment", PAID, leavingIn(awaitPayment)},
        {"LeavingBeforeConsumeReply", PAID, leavingIn(awaitConsumeReply)},
        {"LeavingBeforeConsume", PAID, leavingIn(awaitConsume)},
        {"RestartBeforeIntentReply", UNPAID, restartingIn(awaitIntentReply)},
        {"RestartBeforePayment", PAID, restartingIn(awaitPayment)},
        {"RestartBeforeConsumeReply", PAID, restartingIn(awaitConsumeReply)},
        {"RestartBeforeConsume", PAID, restartingIn(awaitConsume)},

        {"RestoreFails", PAID, inRecovery(Step::RESTORE, Mishap::FAIL)},
        {"RestoreStalls", PAID, inRecovery(Step::RESTORE, Mishap::STALL)},
        {"RecoveredConsumeFails", PAID, inRecovery(Step::CONSUME, Mishap::FAIL), "Consume failed:"},
        {"RecoveredConsumePostFails", PAID,
         inRecovery([](Shopper& shopper) { shopper.app->server.failNext(CONSUME_POST); }), "Consume failed:"},
    };
}

// How the player comes back: `NEXT_VISIT` keeps the game running, and `NEXT_RUN` restarts it, so
// that only what was stored remains.
enum class Return { NEXT_VISIT, NEXT_RUN };

class MishapTest : public testing::TestWithParam<std::tuple<Trouble, Return>> {
protected:
    double credited() { return shopper.serverBalance(Currency::GOLD) - openingGold; }

    // Called before and after the recovery: whenever the player reads "Success", the server must
    // hold exactly 72 more gold than at the start.
    void expectNoFalseSuccess()
    {
        if (shopper.status() == "Success")
            EXPECT_EQ(credited(), PRODUCT_GOLD);
    }

    /// Does no more than a player would: comes back to the cashier, and accepts what it offers.
    void recover(Return when)
    {
        if (when == Return::NEXT_RUN) {
            shopper.restart();
        } else if (shopper.isInCashier()) {
            shopper.leave();
            // One second more than the poll period, so that a poll falls within the wait. The text
            // below is printed if that poll brings the player back.
            shopper.app->advance(PlayerMessageChain::POLL_PERIOD + 1s);
            EXPECT_FALSE(shopper.isInCashier()) << "The player is called back to the cashier";
        }
        shopper.enter();
        // No offer is right for an unpaid purchase or one already credited. For a paid one that is
        // still open, the counts in the test fail instead.
        if (!shopper.sees("recoverBtn"))
            return;
        shopper.app->click("recoverBtn");
        EXPECT_EQ(shopper.status(), "Success");
        expectNoFalseSuccess();
    }

    // Declared before the shopper, so that the log is captured from its construction on. The
    // opening gold comes last because it is read through the shopper.
    CapturedLog log;
    Shopper shopper;
    const double openingGold = shopper.serverBalance(Currency::GOLD);
};

TEST_P(MishapTest, WhatIsPaidIsCreditedExactlyOnceAndNothingElseIs)
{
    const auto& [trouble, when] = GetParam();
    trouble.befall(shopper);
    // A trouble without a text has an empty one, which every status starts with, so the check then
    // passes.
    EXPECT_THAT(shopper.status().toStdString(), testing::StartsWith(trouble.text));
    expectNoFalseSuccess();

    recover(when);
    EXPECT_EQ(shopper.sales().size(), trouble.isPaid ? 1 : 0);
    EXPECT_EQ(credited(), trouble.isPaid ? PRODUCT_GOLD : 0);
    // The server's balance alone could be right while the player sees another, so both are
    // compared.
    EXPECT_EQ(shopper.shownBalance(Currency::GOLD), shopper.serverBalance(Currency::GOLD));
    EXPECT_TRUE(shopper.app->store.owned().empty());
    EXPECT_FALSE(shopper.cashier().hasOutstandingConsumes());

    shopper.leave();
    shopper.buy(PRODUCT);
    EXPECT_EQ(shopper.status(), "Success") << "the product can be bought again";
    // A paid trouble makes this the second sale, so 144 gold is expected; after an unpaid one it
    // is the first, so 72.
    EXPECT_EQ(credited(), PRODUCT_GOLD * static_cast<double>(shopper.sales().size()));
}

/// What is paid is recovered both ways.
std::vector<MishapTest::ParamType> cases()
{
    std::vector<MishapTest::ParamType> all;
    for (const Trouble& trouble : troubles()) {
        all.emplace_back(trouble, Return::NEXT_VISIT);
        // An unpaid trouble gets the next visit only. "BuyerCancels" thus gives one case, and
        // "ConsumeFails" gives two.
        if (trouble.isPaid)
            all.emplace_back(trouble, Return::NEXT_RUN);
    }
    return all;
}

// Names each case after its trouble and its way back, such as "ConsumeFailsThenRestart". The
// suffix keeps the two cases of a paid trouble apart, as GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(EachStep, MishapTest, testing::ValuesIn(cases()), [](const auto& each) {
    const bool isNextRun = std::get<Return>(each.param) == Return::NEXT_RUN;
    return std::get<Trouble>(each.param).name + std::string(isNextRun ? "ThenRestart" : "ThenVisit");
});

} // namespace
} // namespace spincup
