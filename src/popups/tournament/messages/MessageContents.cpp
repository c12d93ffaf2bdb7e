/*
 * Turns each kind of player message into the pictures, rows and texts of a `PopupContent`. The
 * constructors only fill in the inherited fields; nothing is shown until `showIn` is called.
 * Optional fields of a message fall back to empty texts, whose rows the model then drops.
 */
#include "popups/tournament/messages/MessageContents.h"

#include "core/StaticUtils.h"
#include "tournament/lobby/SpincupStaticUtils.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

/// By icon id, counted from 1.
constexpr std::array INFO_ICONS{
    "ui/popups/coins.png",       "ui/popups/cash.png",         "ui/popups/cash-coins.png",
    "ui/popups/cherry.png",      "ui/popups/clipboard.png",    "ui/popups/heart.png",
    "ui/popups/house.png",       "ui/icons/medal-gold.png",    "ui/icons/medal-silver.png",
    "ui/icons/medal-bronze.png", "ui/popups/shop.png",         "ui/popups/slot.png",
    "ui/icons/trophy-gold.png",  "ui/icons/trophy-silver.png", "ui/icons/trophy-bronze.png",
};

QString infoIcon(int iconId)
{
    // Id 1 gives the coins and 15 the bronze trophy. Ids outside the table, such as 0 or 16, give
    // the slot machine.
    return iconId >= 1 && iconId <= std::ssize(INFO_ICONS)
               ? INFO_ICONS.at(static_cast<std::size_t>(iconId - 1))
               : popupPicture("slot");
}

QString trophyPicture(std::optional<TrophyType> type)
{
    // An absent type compares unequal to all three metals, so `type` is read only if it has a
    // value.
    const bool isMetal = type == TrophyType::GOLD || type == TrophyType::SILVER || type == TrophyType::BRONZE;
    return isMetal ? concat("ui/icons/trophy-", type->label(), ".png") : QString();
}

PopupLine prizeLine(const QString& text, std::optional<Currency> currency, std::optional<AmountVO> amount)
{
    // Without a currency the row has no icon, but the amount and its exclamation mark remain.
    return {text, currency ? currency->icon().value_or("") : "",
            StaticUtils::formatNumberNoDecimals(amount) + "!"};
}

/// When the tournament ran, by the device's clock.
QString startAndEnd(double tourneyID, SpincupScheduleType type)
{
    // The id serves as the start time in milliseconds on the server's clock. Subtracting the
    // elapsed time from the device's own now cancels any difference between the two clocks: with a
    // server time of 1,000,000 and an id of 400,000, the start is 600 seconds before the device's
    // now.
    const double elapsed = StaticUtils::serverTimeMsecs() - tourneyID;
    const QDateTime start = scheduler().now().addMSecs(-toInteger<qint64>(elapsed));
    return SpincupStaticUtils::getTourneyStartEnd(start, type).value_or("");
}

} // namespace

PlayerLottoPopupContentFB::PlayerLottoPopupContentFB(const PlayerLottoMessageVO& message)
{
    categorySymbol = popupPicture("daily-bonus");
    lines = {{.accent = "Congratulations!"}, {"Your daily bonus is:"}};
    closing = {{.icon = currencySymbol(message.currency),
                .accent = StaticUtils::formatNumberNoDecimals(message.amount)}};
    festive = true;
}

SpincupPlayerWelcomePopupContentFB::SpincupPlayerWelcomePopupContentFB()
{
    categorySymbol = popupPicture("welcome");
    lines = {{"See the Tutorial for game tips!"}, {"Or start Playing now!"}};
    festive = true;
}

SpincupPlayerLbWinPopupContentFB::SpincupPlayerLbWinPopupContentFB(const SpincupLBWinMessageVO& message)
{
    const QString rank = StaticUtils::convertIntToOrdinalString(message.final_rank);
    // Stays empty if the trophy is not gold, silver or bronze; the rows below do not depend on it.
    categorySymbol = trophyPicture(message.trophyType);
    lines = {prizeLine("You won: ", message.prizeCurrency, message.prizeAmount),
             {"In the: " + message.leaderboard_name.value_or("")},
             {.text = "Your final rank was: ", .accent = rank + "!"}};
    closing = {{.accent = "Well done!"}};
    festive = true;
}

SpincupPrizePaidPopupContentFB::SpincupPrizePaidPopupContentFB(const TourneyRankMessageVO& message)
{
    lines = {{.accent = "You won :"}};
    // A message without a trophy leaves the default value here, the same as in a content that
    // never sets one.
    trophy = message.trophy.value_or(TrophyType());
    festive = true;
    // Without its tournament's definition the view has no machine to show, and no trophy stands in for one.
    if (const auto definition = tourneyServer().tourneys().getDefinitionFromTourneyId(message.tourneyID)) {
        categorySymbol = definition->slotDef.iconAddress().value_or("");
        prizes = definition->prizeLimit;
        closing = {{startAndEnd(message.tourneyID, definition->type)}, {definition->name}};
    } else {
        // Without a definition there is neither a schedule nor a name, so the plaque gives the
        // rank instead, and `categorySymbol` and `prizes` stay empty.
        closing = {{concat("Rank ", message.rank, " ", message.trophy ? message.trophy->label() : "")}};
    }
}

SpincupPlayerSpecialBonusPopupContentFB::SpincupPlayerSpecialBonusPopupContentFB(
    const PlayerSpecialBonusMessageVO& message)
{
    categorySymbol = popupPicture("special-bonus");
    body = message.bodyText.value_or("");
    // The second row has no words of its own; its amount keeps it from being dropped.
    closing = {{"You just received: "}, prizeLine({}, message.bonusCurrency, message.bonusAmount)};
    festive = true;
}

SpincupPlayerInfoPopupContentFB::SpincupPlayerInfoPopupContentFB(const PlayerInfoMessageVO& message)
{
    categorySymbol = infoIcon(message.iconId);
    body = message.bodyText.value_or("");
    // If the message has no bottom text, this row is empty and the plaque gets none.
    closing = {{message.bottomText.value_or("")}};
}

} // namespace spincup
