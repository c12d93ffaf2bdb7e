#include "popups/tournament/notices/PlayNotices.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/records/SpincupTrophiesUtil.h"

namespace spincup {
namespace {

PopupLine nextGoal(const SpincupPrizeLimitVO& prizes)
{
    return {StaticUtils::replaceTokens("Next goal: Top ${cut2} and Top ${cut1} prizes!",
                                       {{"cut1", prizes.firstCut}, {"cut2", prizes.secondCut}})};
}

PopupContent welcomeNoPrizeWonContent(AmountVO goal)
{
    return {
        .categorySymbol = popupPicture("goal"),
        .lines = {{.text = "Your goal is a score of: ", .accent = StaticUtils::formatNumberNoDecimals(goal)},
                  {"to win the Tourney Prize: ", SpincupTrophiesUtil::getBronzeTrophyClass()}},
        .closing = {{.accent = "Good Luck!"}}};
}

PopupContent welcomeTPrizeWonContent(AmountVO credits, const std::optional<SpincupPrizeLimitVO>& prizes)
{
    if (!prizes)
        return {.categorySymbol = popupPicture("climb")};
    const QString creditsLeft = StaticUtils::replaceTokens(
        "You have: ${credits} credits left.", {{"credits", StaticUtils::formatNumberNoDecimals(credits)}});
    return {.categorySymbol = popupPicture("climb"),
            .lines = {nextGoal(*prizes), {creditsLeft}},
            .closing = {{.accent = "Good Luck!"}}};
}

SpincupPrizeLimitVO activePrizes()
{
    const TourneyPtr& tourney = tourneyServer().activeTourney();
    return tourney ? tourney->definition().prizeLimit : SpincupPrizeLimitVO();
}

PopupContent prizeWonContent(const SpincupPrizeLimitVO& prizes)
{
    return {.categorySymbol = popupPicture("prize"),
            .lines = {{.accent = "You won all this:"}},
            .trophy = TrophyType::BRONZE,
            .prizes = prizes,
            .closing = {nextGoal(prizes)},
            .festive = true};
}

PopupContent endContent(int contentType)
{
    const auto setback = [](const char* picture, const char* what, const char* comfort) {
        return PopupContent{.categorySymbol = popupPicture(picture),
                            .lines = {{what}, {comfort}},
                            .closing = {{"Click OK for more Tourneys!"}}};
    };
    constexpr auto findAnother = "But you can find a new Tourney to play.";
    switch (contentType) {
    case SpincupEndPopupFB::NO_PRIZE_WON:
        return setback("finish", "You did not win any prizes this time.",
                       "But you can try again in a new Tourney.");
    case SpincupEndPopupFB::TOURNEY_PRIZE_WON:
        return {.categorySymbol = popupPicture("winnings"),
                .lines = {{"In a few minutes, you will be alerted"}, {"about your winnings. "}},
                .festive = true};
    case SpincupEndPopupFB::TOURNEY_CLOSED:
        return setback("closed", "Dang! This Tourney has already ended.", findAnother);
    case SpincupEndPopupFB::TOURNEY_FULL:
        return setback("full", "Darn! No slots available in this Tourney.", findAnother);
    }
    Logging::error("SpincupEndPopupFB.createContent(): Invalid content type ", contentType);
    return {};
}

} // namespace

SpincupWelcomeToPlayPopupFB::SpincupWelcomeToPlayPopupFB(
    bool prizeWon, AmountVO credits, const std::optional<SpincupPrizeLimitVO>& staticPrizeData,
    CloseHandler externalCloseHandler)
    : NoticePopup(prizeWon ? Notice{.header = "So far, so good!",
                                    .content = welcomeTPrizeWonContent(credits, staticPrizeData)}
                           : Notice{.header = "Let's Play!", .content = welcomeNoPrizeWonContent(credits)},
                  std::move(externalCloseHandler))
{}

SpincupPrizeWonPopupFB::SpincupPrizeWonPopupFB(const std::optional<SpincupPrizeLimitVO>& prizes)
    : NoticePopup({.header = "Congratulations!",
                   .timeout = 30s,
                   .content = prizeWonContent(prizes.value_or(activePrizes()))})
{}

SpincupEndPopupFB::SpincupEndPopupFB(int contentType)
    : NoticePopup({.header = contentType == TOURNEY_FULL ? "Tournament is Full!" : "Tournament has ended!",
                   .timeout = 20s,
                   .content = endContent(contentType)})
{}

} // namespace spincup
