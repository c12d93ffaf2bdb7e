/*
 * Pictures the popups that a player meets in tournaments: notices, purchases and messages. Each
 * entry makes one PopupShots, which runs a logged-in application, and then opens popup after popup
 * in it. Whatever the way of opening, the picture goes through the private `save`, which lets the
 * popup settle, checks that it is there, takes the picture and closes it, so that the next one
 * starts from an empty screen.
 */
#include "Gallery.h"

#include "core/StaticUtils.h"
#include "popups/tournament/messages/SpincupPlayerMessagePopupFB.h"
#include "popups/tournament/notices/PlayNotices.h"
#include "popups/tournament/notices/Refusals.h"
#include "popups/tournament/notices/SpincupChangeNicknamePopupFB.h"
#include "popups/tournament/offers/SpincupSpecialOfferPopupFB.h"
#include "popups/tournament/offers/SpincupUpgradeNeededPopupFB.h"
#include "popups/tournament/purchases/PurchasePopups.h"
#include "popups/tournament/purchases/SpincupRegisterPopupFB.h"
#include "server/model/MainModel.h"
#include "support/application/RunningApplication.h"

#include <QDeadlineTimer>

namespace spincup {
namespace {

/// A logged-in player, whose popups are pictured and closed one by one.
class PopupShots {
public:
    explicit PopupShots(Gallery& gallery) : gallery_(gallery)
    {
        app.logIn("LuckyHopper");
        // tourney() takes the first of the list, which therefore must not be empty.
        gallery_.expect(!tourneyServer().tourneys().tourneyList().isEmpty(), "a tournament");
    }

    static TourneyPtr tourney() { return tourneyServer().tourneys().tourneyList().at(0); }

    // Opens a popup with the given arguments and saves it in the one usual size. Scenes that want
    // every shape, or must wait for a file, open the popup themselves and call a save method
    // afterwards.
    template <typename PopupClass, typename... Arguments>
    void take(const QString& name, Arguments... arguments)
    {
        openPopup<PopupClass>(arguments...);
        save(name);
    }

    template <typename Message>
    void post(const Message& message)
    {
        // The new list holds a copy of this one message and takes the place of the former list. It
        // has to be set before the popup opens, as the popup is given no message of its own.
        mainModel().setPlayerMessages(
            std::make_shared<PlayerMessageListVO>(PlayerMessageListVO{{std::make_shared<Message>(message)}}));
        openPopup<SpincupPlayerMessagePopupFB>();
    }

    /// Files are read on other threads, which the stepped clock does not hurry.
    void awaitLoad(const std::function<bool()>& isLoaded)
    {
        // The deadline runs on real time while each turn steps the application's clock. The wait
        // ends as soon as the file is there, or after thirty real seconds, and then the check
        // below notes the failure.
        for (const QDeadlineTimer patience(30s); !isLoaded() && !patience.hasExpired();)
            app.advance();
        gallery_.expect(isLoaded(), "a loaded file");
    }

    void save(const QString& name)
    {
        save(name, [&] { gallery_.save("popups/" + name, app.stage.grab()); });
    }

    /// For a popup of each kind: framed, frameless, with a list, with a movie.
    void saveInEveryShape(const QString& name)
    {
        save(name, [&] { gallery_.saveInEveryShape(app.stage, "popups/" + name, SIZE); });
    }

    // Serves both as the window's size and as the usual size in saveInEveryShape. If the two
    // differed, the stage would stay in another size after the first such call, and the later
    // popups would be pictured in that.
    static constexpr QSize SIZE{1280, 800};
    RunningApplication app{{.size = SIZE}};

private:
    void save(const QString& name, const std::function<void()>& picture)
    {
        // The zoom is finished first, then 900 ms are left for what else moves in the popup. The
        // picture is taken before closePopups, since nothing would be left to grab after it.
        app.finishZoom();
        app.advance(900ms);
        gallery_.expect(app.stage.isShown("popup"), name);
        picture();
        app.closePopups();
    }

    Gallery& gallery_;
};

const Gallery::Entry notices("popup-notices", [](Gallery& gallery) {
    PopupShots shots(gallery);
    const SpincupPrizeLimitVO prizes = shots.tourney()->definition().prizeLimit;
    // Ends 95 seconds from the server's present time. The popup gets a pointer to it, so it must
    // live until saveInEveryShape has closed the popup.
    const CountDownTimer countdown("gallery", {}, StaticUtils::serverTime().addSecs(95));
    openPopup<SpincupEndSoonWarningPopupFB>(&countdown);
    shots.saveInEveryShape("end-soon");
    shots.take<SpincupWelcomeToPlayPopupFB>("goal", false, prizes.cutOff, prizes);
    // Amounts are in cents, so this goal is 1,240.
    shots.take<SpincupWelcomeToPlayPopupFB>("next-goal", true, AmountVO(124'000), prizes);
    shots.take<SpincupPrizeWonPopupFB>("prize-won", prizes);
    shots.take<SpincupEndPopupFB>("end-no-prize", SpincupEndPopupFB::NO_PRIZE_WON);
    shots.take<SpincupEndPopupFB>("end-prize", SpincupEndPopupFB::TOURNEY_PRIZE_WON);
    shots.take<SpincupEndPopupFB>("end-closed", SpincupEndPopupFB::TOURNEY_CLOSED);
    shots.take<SpincupEndPopupFB>("end-full", SpincupEndPopupFB::TOURNEY_FULL);
    shots.take<SpincupGameOverPopupFB>("game-over");
    shots.take<SpincupBetTooBigPopupFB>("bet-too-big", false);
    shots.take<SpincupBetTooBigPopupFB>("bet-too-big-rebuy", true);
    shots.take<SpincupPowerNotAllowedPopupFB>("power-not-allowed");
    // The popup needs something to call with the new name; here it does nothing.
    shots.take<SpincupChangeNicknamePopupFB>("change-nickname", [](const QString&) {});
    shots.take<SpincupUpgradeNeededPopupFB>("upgrade-needed");
});

const Gallery::Entry purchases("popup-purchases", [](Gallery& gallery) {
    PopupShots shots(gallery);
    const TourneyPtr tourney = shots.tourney();
    // The register popup takes no arguments, so the tournament has to be made the active one
    // before it opens.
    tourneyServer().setActiveTourney(tourney);
    openPopup<SpincupRegisterPopupFB>();
    shots.saveInEveryShape("buy-in");
    // With this status the same popup, opened again, is pictured as a rebuy instead of a buy-in.
    tourney->updatePlayerStatus(1, 1, {});
    shots.take<SpincupRegisterPopupFB>("rebuy");
    // The second power-up, so the first tournament must offer at least two.
    shots.take<SpincupBuyPowerUpPopupFB>("power-up", tourney->definition().availablePowerUps.at(1));
    shots.take<SpincupNotEnoughFundsPopupFB>("short-of-cash", Currency::CASH);
    shots.take<SpincupNotEnoughFundsPopupFB>("short-of-gold", Currency::GOLD);
    for (const Currency currency : {Currency::CASH, Currency::GOLD}) {
        // Names both the offer's image on the server and the saved picture.
        const QString name = "offer_" + currency.label().toLower();
        openPopup<SpincupSpecialOfferPopupFB>(FbCreditGameCurrencyProductVO{
            .virtual_currency = currency.data(),
            .image_url = concat("download/korvane/tourney/offers/", name, ".png")});
        // The spinner stands in for the image while it loads, and would otherwise be what the
        // picture shows.
        shots.awaitLoad([&] { return !shots.app.stage.isShown("spinner"); });
        shots.saveInEveryShape(name);
    }
});

// Each message is posted and pictured before the next one is posted, because a post replaces the
// list.
void showRewards(PopupShots& shots)
{
    PlayerLottoMessageVO daily;
    // In cents: 1,500.
    daily.amount = AmountVO(150'000);
    daily.currency = Currency::CASH;
    shots.post(daily);
    shots.save("message-daily-bonus");

    SpincupLBWinMessageVO board;
    board.leaderboard_name = "Weekly Silver Leaderboard";
    board.final_rank = 2;
    board.trophyType = TrophyType::SILVER;
    board.prizeAmount = AmountVO(5'000);
    board.prizeCurrency = Currency::GOLD;
    shots.post(board);
    shots.save("message-leaderboard");

    TourneyRankMessageVO rank;
    rank.trophy = TrophyType::GOLD;
    rank.rank = 2;
    rank.tourneyID = shots.tourney()->tourneyID();
    shots.post(rank);
    shots.save("message-settled");
    // The message posted before is a copy, so `rank` can be changed and posted again; trophy and
    // rank stay as they were.
    rank.tourneyID = 999; // of no definition that the lobby knows
    shots.post(rank);
    shots.save("message-settled-unknown");

    PlayerSpecialBonusMessageVO bonus;
    bonus.headerText = "Happy birthday!";
    bonus.bodyText =
        "Spincup is one year old today.\nThank you for spinning with us. Here is a little something for your next Tourney.";
    bonus.bonusAmount = AmountVO(5'000'000);
    bonus.bonusCurrency = Currency::CASH;
    shots.post(bonus);
    shots.save("message-special-bonus");
}

void showNews(PopupShots& shots)
{
    shots.post(PlayerWelcomeMessageVO());
    shots.save("message-welcome");

    PlayerInfoMessageVO info;
    info.headerText = "Tourney settled!";
    info.bodyText = "Orchard Sprint has ended.\nYour rank: 17 of 42";
    info.bottomText = "Better luck next time!";
    info.iconId = 5;
    shots.post(info);
    shots.save("message-info");

    PlayerMarketingMessageVO marketing;
    marketing.text =
        "<b>New Tourneys every two minutes!</b><br>Read more at <a href='https://harrowfin.example/'>Harrowfin</a>.";
    marketing.url = "/download/korvane/tourney/rkm/marketing.rkm";
    shots.post(marketing);
    // The movie's item is there once the popup is open, but has no children until the file is
    // loaded. The message must therefore be posted before this wait.
    shots.awaitLoad([&] { return !shots.app.stage.find("marketingMovie")->childItems().isEmpty(); });
    shots.saveInEveryShape("message-marketing");
}

const Gallery::Entry messages("popup-messages", [](Gallery& gallery) {
    // Both groups share one application and one login, rewards first.
    PopupShots shots(gallery);
    showRewards(shots);
    showNews(shots);
});

} // namespace
} // namespace spincup
