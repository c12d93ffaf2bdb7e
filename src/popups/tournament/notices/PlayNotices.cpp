/*
 * Fills in the notices a player gets on starting play, on winning a prize and on leaving a
 * tournament. Each constructor builds its whole content up front and hands it to NoticePopup,
 * which later shows it, so texts and numbers are fixed at construction and do not follow the
 * tournament afterwards. Prize limits come from the caller or, for the prize notice, from the
 * active tournament.
 */
#include "popups/tournament/notices/PlayNotices.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/records/SpincupTrophiesUtil.h"

namespace spincup {
namespace {

constexpr auto PRIZE_WON_POPUP_TIMEOUT_SECS = 30s;
constexpr auto TOURNEY_END_POPUP_TIMEOUT_SECS = 20s;

// The second cut is named first: with firstCut 10 and secondCut 25 the line reads "Next goal: Top
// 25 and Top 10 prizes!".
PopupLine nextGoal(const SpincupPrizeLimitVO& prizes)
{
    return {StaticUtils::replaceTokens("Next goal: Top ${cut2} and Top ${cut1} prizes!",
                                       {{"cut1", prizes.firstCut}, {"cut2", prizes.secondCut}})};
}

struct SpincupWelcomeNoPrizeWonPopupContentFB : PopupContent {
    explicit SpincupWelcomeNoPrizeWonPopupContentFB(AmountVO goal)
    {
        categorySymbol = popupPicture("goal");
        lines = {{.text = "Your goal is a score of: ", .accent = StaticUtils::formatNumberNoDecimals(goal)},
                 {"to win the Tourney Prize: ", SpincupTrophiesUtil::getBronzeTrophyClass()}};
        closing = {{.accent = "Good Luck!"}};
    }
};

struct SpincupWelcomeTPrizeWonPopupContentFB : PopupContent {
    SpincupWelcomeTPrizeWonPopupContentFB(AmountVO credits, const std::optional<SpincupPrizeLimitVO>& limits)
    {
        categorySymbol = popupPicture("climb");
        // Without limits there is no next goal to name, so the popup keeps only its picture and
        // header.
        if (!limits)
            return;
        const QString left = StaticUtils::formatNumberNoDecimals(credits);
        lines = {nextGoal(*limits),
                 {StaticUtils::replaceTokens("You have: ${credits} credits left.", {{"credits", left}})}};
        closing = {{.accent = "Good Luck!"}};
    }
};

// With no active tournament this gives a default-constructed limit, so callers need no null check.
SpincupPrizeLimitVO activePrizes()
{
    const TourneyPtr& tourney = tourneyServer().activeTourney();
    return tourney ? tourney->definition().prizeLimit : SpincupPrizeLimitVO();
}

struct SpincupPrizeWonPopupContentFB : PopupContent {
    explicit SpincupPrizeWonPopupContentFB(const SpincupPrizeLimitVO& limits)
    {
        categorySymbol = popupPicture("prize");
        lines = {{.accent = "You won all this:"}};
        trophy = TrophyType::BRONZE;
        prizes = limits;
        closing = {nextGoal(limits)};
        festive = true;
    }
};

// Shared layout for the outcomes without a prize; only the picture and the first two lines vary.
PopupContent setback(const char* picture, const char* what,
                     const char* comfort = "But you can find a new Tourney to play.")
{
    return {.categorySymbol = popupPicture(picture),
            .lines = {{what}, {comfort}},
            .closing = {{"Click OK for more Tourneys!"}}};
}

PopupContent createContent(int contentType)
{
    switch (contentType) {
    case SpincupEndPopupFB::NO_PRIZE_WON:
        return setback("finish", "You did not win any prizes this time.",
                       "But you can try again in a new Tourney.");
    case SpincupEndPopupFB::TOURNEY_PRIZE_WON:
        return {.categorySymbol = popupPicture("winnings"),
                .lines = {{"In a few minutes, you will be alerted"}, {"about your winnings. "}},
                .festive = true};
    case SpincupEndPopupFB::TOURNEY_CLOSED: return setback("closed", "Dang! This Tourney has already ended.");
    case SpincupEndPopupFB::TOURNEY_FULL: return setback("full", "Darn! No slots available in this Tourney.");
    }
    // The type arrives as a plain int, so a value outside the enum, such as 7, can get here. It is
    // logged, and the popup still opens, with a header but an empty body.
    Logging::error("SpincupEndPopupFB.createContent(): Invalid content type ", contentType);
    return {};
}

} // namespace

// The meaning of credits follows prizeWon, and staticPrizeData is ignored when prizeWon is false.
// Neither branch sets a timeout, so the 10 seconds of Notice apply.
SpincupWelcomeToPlayPopupFB::SpincupWelcomeToPlayPopupFB(
    bool prizeWon, AmountVO credits, const std::optional<SpincupPrizeLimitVO>& staticPrizeData,
    CloseHandler externalCloseHandler)
    : NoticePopup(
          prizeWon
              ? Notice{.header = "So far, so good!",
                       .content = SpincupWelcomeTPrizeWonPopupContentFB(credits, staticPrizeData)}
              : Notice{.header = "Let's Play!", .content = SpincupWelcomeNoPrizeWonPopupContentFB(credits)},
          std::move(externalCloseHandler))
{}

// The argument of value_or is evaluated even when prizes is given, so activePrizes() runs each
// time and has to cope with there being no tournament.
SpincupPrizeWonPopupFB::SpincupPrizeWonPopupFB(const std::optional<SpincupPrizeLimitVO>& prizes)
    : NoticePopup({.header = "Congratulations!",
                   .timeout = PRIZE_WON_POPUP_TIMEOUT_SECS,
                   .content = SpincupPrizeWonPopupContentFB(prizes.value_or(activePrizes()))})
{}

// Only TOURNEY_FULL, which is 4, has its own header; any other number, known or not, says that the
// tournament has ended.
SpincupEndPopupFB::SpincupEndPopupFB(int contentType)
    : NoticePopup({.header = contentType == TOURNEY_FULL ? "Tournament is Full!" : "Tournament has ended!",
                   .timeout = TOURNEY_END_POPUP_TIMEOUT_SECS,
                   .content = createContent(contentType)})
{}

} // namespace spincup
