#include "TourneyPopupTest.h"

#include "popups/tournament/InstallTourneyPopups.h"
#include "popups/tournament/notices/Refusals.h"
#include "popups/tournament/purchases/PurchasePopups.h"
#include "popups/tournament/purchases/SpincupRegisterPopupFB.h"
#include "tournament/ScriptedMachine.h"
#include "tournament/lobby/ITourneyPopups.h"
#include "tournament/lobby/LobbyEvents.h"

namespace spincup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Purchases {
    QStringList sent;
};

template <typename Purchase>
struct NotePurchase {
    using Event = Purchase;
    void execute(const Event& event) { ProcessScope::instance<Purchases>().sent.append(event.type()); }
};

class PurchasesTest : public TourneyPopupTest {
protected:
    static constexpr auto REGISTER = SpincupRegisterEvent::SPINCUP_REGISTER;
    static constexpr auto BUY = SpincupBuyPowerUpEvent::TOURNEY_BUY_POWERUP;

    PurchasesTest()
    {
        mainModel().mainController().addNewCommand<NotePurchase<SpincupRegisterEvent>>(REGISTER);
        mainModel().mainController().addNewCommand<NotePurchase<SpincupBuyPowerUpEvent>>(BUY);
        tourneyServer().setActiveTourney(tourney);
    }

    static std::shared_ptr<SpincupDefinition> definition()
    {
        return std::make_shared<SpincupDefinition>(
            SpincupDefinition{.buyIn = AmountVO(5'000),
                              .currency = Currency::CASH,
                              .startAmount = AmountVO(100'000),
                              .type = SpincupScheduleType::HOURLY,
                              .playon = {{.start = 2,
                                          .end = 4,
                                          .cost = AmountVO(300),
                                          .addedAmount = AmountVO(50'000),
                                          .currency = Currency::GOLD}}});
    }

    void openRegister()
    {
        openPopup<SpincupRegisterPopupFB>([this](bool isSent) { outcomes.push_back(isSent); });
    }

    void setRegistrations(int count)
    {
        const auto status = std::make_shared<SpincupPlayerStatusVO>();
        status->setRegCount(count);
        tourney->setPlayerStatus(status);
    }

    static void own(Currency currency, double cents)
    {
        mainModel().accounts()->setBalance(currency, AmountVO(cents));
    }

    TourneyPtr tourney = std::make_shared<SpincupVO>(clock.nowMsecs(), definition());
    const QStringList& sent = ProcessScope::instance<Purchases>().sent;
    std::vector<bool> outcomes;
    const SpincupPowerUpRpcVO turbo{
        .powerUpID = PowerUpIds::TURBO, .amount = AmountVO(200), .currency = Currency::GOLD};
};

TEST_F(PurchasesTest, ABuyInIsJudgedByTheBalanceAtItsConfirmation)
{
    own(Currency::CASH, 4'999);
    openRegister();
    EXPECT_EQ(shownText(), "Click OK to confirm your buy-in.|Cost: |50|Credits: |1,000");
    press("OK");
    EXPECT_EQ(header(), "Darn-it!");
    EXPECT_THAT(sent, IsEmpty());
    press("Cancel");

    openRegister();
    own(Currency::CASH, 5'000);
    press("OK");
    EXPECT_THAT(sent, ElementsAre(REGISTER));
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(PurchasesTest, NothingIsBoughtWithoutAConfirmation)
{
    own(Currency::CASH, 5'000);
    openRegister();
    PopupStage::finishBuilding();
    EXPECT_FALSE(stage.find("Auto Rebuy  ")->isEnabled());
    press("Cancel");
    openRegister();
    clock.advance(10s);
    openRegister();
    KVNPopupManager::closeCurrentPopup();
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_THAT(outcomes, ElementsAre(false, false, false));
}

TEST_F(PurchasesTest, TheOfferFollowsTheRegistrationsUntilNoneIsLeft)
{
    openRegister();
    setRegistrations(1);
    EXPECT_THAT(shownText().split('|'), testing::IsSupersetOf({"Remaining rebuys: 3 of 3", "3", "500"}));
    setRegistrations(3);
    EXPECT_TRUE(shownText().contains("Remaining rebuys: 1 of 3"));
    setRegistrations(4);
    EXPECT_THAT(outcomes, ElementsAre(false));

    openRegister();
    setRegistrations(2);
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    EXPECT_FALSE(KVNPopupManager::isActive());
}

TEST_F(PurchasesTest, ATooBigBetLeadsToAPlayOnWhichCanBeMadeAutomatic)
{
    setRegistrations(1);
    own(Currency::GOLD, 300);
    openPopup<SpincupBetTooBigPopupFB>(true);
    press("OK");
    press("Auto Rebuy  ");
    EXPECT_THAT(sent, ElementsAre(REGISTER));
    EXPECT_TRUE(tourneyServer().autoRebuyHandler().hasAutoRebuyId(tourney->tourneyID()));
}

TEST_F(PurchasesTest, APowerUpNeedsItsPriceAndElseLeadsToTheCashier)
{
    own(Currency::GOLD, 200);
    openPopup<SpincupBuyPowerUpPopupFB>(turbo);
    press("OK");
    own(Currency::GOLD, 199);
    openPopup<SpincupBuyPowerUpPopupFB>(turbo);
    press("OK");
    EXPECT_THAT(sent, ElementsAre(BUY));
    PopupStage::finishBuilding();
    EXPECT_EQ(stage.property("lineIcon", "source"), "ui/icons/gold.png");
    press("OK");
    EXPECT_EQ(page(), SpincupModel::SPINCUP_CASHIER_SCREEN);
}

TEST_F(PurchasesTest, NuclearNamesItsLimitOnceCreditsAndFreeSpinsReachIt)
{
    setRegistrations(1);
    ScriptedMachine machine(tourneyServer());
    machine.credits = AmountVO(495 * machine.bet.total().cents);
    for (const auto& [freeSpins, promise] : {std::pair{4, "Fire all spins"}, {10, "Fire 500 spins"}}) {
        machine.freeSpins = freeSpins;
        openPopup<SpincupBuyPowerUpPopupFB>(SpincupPowerUpRpcVO{.powerUpID = PowerUpIds::NUCLEAR});
        EXPECT_TRUE(shownText().contains(promise));
    }
}

TEST_F(PurchasesTest, NothingIsSentOnceTheTournamentHasGone)
{
    own(Currency::CASH, 5'000);
    own(Currency::GOLD, 200);
    openRegister();
    tourneyServer().setActiveTourney(nullptr);
    press("Auto Rebuy  ");
    EXPECT_EQ(header(), "Tourney Buy-in");
    press("OK");
    openPopup<SpincupBuyPowerUpPopupFB>(turbo);
    press("OK");
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(PurchasesTest, TheAutoRebuyNoteLiesOverTheScreensForTwoSeconds)
{
    stage.resize({2048, 1440});
    installTourneyPopups();
    ProcessScope::find<ITourneyPopups>()->showAutoRebuy(AmountVO(1'000'099), {200, 600});
    clock.advance(1999ms);
    EXPECT_THAT(stage.texts("autoRebuy"), ElementsAre("Auto Rebuy", "+10000", "credits"));
    EXPECT_EQ(stage.find("autoRebuy")->mapToScene({}), QPointF(200, 600));
    EXPECT_TRUE(stage.isShown("mainContainer"));
    clock.advance(1ms);
    EXPECT_FALSE(stage.isShown("autoRebuy"));
}

} // namespace
} // namespace spincup
