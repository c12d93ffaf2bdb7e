/*
 * Makes filled-in messages of several kinds from fixed values, apart from one link that is read
 * from the settings. Each call creates a new object, so changing one sample leaves later ones as
 * they were. Most functions return the common base type, while `specialOffer` keeps its own, which
 * lets a caller reach the product without a cast.
 */
#include "screens/boards/developer/SampleMessages.h"

#include "core/ISettingsSource.h"

namespace spincup::samples {

std::shared_ptr<PlayerMessageVO> settledTourney()
{
    auto message = std::make_shared<TourneyRankMessageVO>();
    // Rank and trophy are set independently, so a change to one needs a matching change to the
    // other.
    message->rank = 2;
    message->tourneyID = 1'767'225'600'001;
    message->trophy = TrophyType::SILVER;
    message->winmsg = "Well played!";
    return message;
}

std::shared_ptr<PlayerMessageVO> marketing()
{
    auto message = std::make_shared<PlayerMarketingMessageVO>();
    // The setting lands inside a quoted attribute, so it is escaped: a double quote in it would
    // otherwise end the attribute early. The message is built even if the setting is missing.
    message->text =
        concat("Find more games at <a href=\"", bundleSetting("portal-url").value_or("").toHtmlEscaped(),
               "\" target=\"_blank\">Harrowfin</a>.");
    message->url = "/download/korvane/tourney/rkm/marketing.rkm";
    return message;
}

std::shared_ptr<PlayerMessageVO> upgrade()
{
    auto message = std::make_shared<PlayerUpgradeMessageVO>();
    message->requiredClientVersion = 3;
    message->currentServerVersion = 2;
    return message;
}

std::shared_ptr<PlayerMessageVO> welcome()
{
    return std::make_shared<PlayerWelcomeMessageVO>();
}

std::shared_ptr<PlayerMessageVO> leaderboardWin()
{
    auto message = std::make_shared<SpincupLBWinMessageVO>();
    message->leaderboard_name = "Silver Leaderboard";
    message->final_rank = 2;
    message->trophyType = TrophyType::SILVER;
    message->prizeAmount = AmountVO(1'000'000);
    message->prizeCurrency = Currency::CASH;
    return message;
}

std::shared_ptr<PlayerMessageVO> specialBonus()
{
    auto message = std::make_shared<PlayerSpecialBonusMessageVO>();
    message->headerText = "A gift for you!";
    message->bodyText = "Thank you for playing.\nHere is a little extra\nfor your next tournament.";
    message->bonusAmount = AmountVO(5'000'000);
    message->bonusCurrency = Currency::CASH;
    return message;
}

std::shared_ptr<PlayerMessageVO> info()
{
    auto message = std::make_shared<PlayerInfoMessageVO>();
    message->headerText = "Did you know?";
    // The number is written out here and not taken from `MetalAchievements::BONUS_RELEASE_COUNT`,
    // which is 10, so a change there has to be repeated in this text.
    message->bodyText = "Every tenth trophy\nof the same metal\nbrings you a bonus.";
    message->bottomText = "Good luck!";
    message->iconId = 14;
    return message;
}

std::shared_ptr<PlayerSpecialOfferMessageVO> specialOffer()
{
    auto message = std::make_shared<PlayerSpecialOfferMessageVO>();
    // The product is named in full because `make_shared` cannot forward a bare braced list.
    // Designated initializers must follow the order in which the fields are declared.
    message->product = std::make_shared<FbCreditGameCurrencyProductVO>(
        FbCreditGameCurrencyProductVO{.fbCreditProductId = 26,
                                      .price_amount = 450,
                                      .price_currency = Currency::FB_CREDIT,
                                      .virtual_amount = 10'000,
                                      .virtual_currency = Currency::CASH,
                                      .image_url = "download/korvane/tourney/offers/offer_cash.png"});
    return message;
}

} // namespace spincup::samples
