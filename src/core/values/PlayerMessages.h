#pragma once

#include "core/values/Products.h"
#include "core/values/TrophyType.h"

#include <map>
#include <memory>
#include <vector>

namespace spincup {

/// A message that the game server has kept for the player.
/// `type` comes over the wire like any field, so reach a kind with `dynamic_pointer_cast`, and check it.
struct PlayerMessageVO {
    enum Type {
        DAILY_LOTTO_MSG = 1,
        MARKETING_MSG = 2,
        WELCOME_MSG = 4,
        LEADERBOARD_WIN_MSG = 5,
        INTERVAL_BONUS_MSG = 7,
        SPECIAL_BONUS_MSG = 9,
        INFO_MSG = 10,
        SPECIAL_OFFER_MSG = 13,
        TOURNEY_RANK_MSG = 14,
        UPGRADE_MSG = 15,
    };

    int type;

    explicit PlayerMessageVO(int typeCode = 0) : type(typeCode) {}
    virtual ~PlayerMessageVO() = default;
    virtual QString toString() const;

    SPINCUP_RECORD(PlayerMessageVO, type)
};

/// The daily bonus.
struct PlayerLottoMessageVO : PlayerMessageVO {
    std::optional<AmountVO> amount;
    std::optional<Currency> currency;

    PlayerLottoMessageVO() : PlayerMessageVO(DAILY_LOTTO_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(PlayerLottoMessageVO, PlayerMessageVO, amount, currency)
};

/// An advertisement; `url` is the address of its movie.
struct PlayerMarketingMessageVO : PlayerMessageVO {
    OptionalText text;
    OptionalText url;

    PlayerMarketingMessageVO() : PlayerMessageVO(MARKETING_MSG) {}
    /// Where to load the movie from: a web address as it is, a path in the application's folder; else none.
    OptionalText movieAddress() const;
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(PlayerMarketingMessageVO, PlayerMessageVO, text, url)
};

/// Greets a new player.
struct PlayerWelcomeMessageVO : PlayerMessageVO {
    PlayerWelcomeMessageVO() : PlayerMessageVO(WELCOME_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(PlayerWelcomeMessageVO, PlayerMessageVO)
};

/// A prize won on a leaderboard.
struct SpincupLBWinMessageVO : PlayerMessageVO {
    OptionalText leaderboard_name;
    int final_rank = 0;
    std::optional<TrophyType> trophyType;
    std::optional<AmountVO> prizeAmount;
    std::optional<Currency> prizeCurrency;

    SpincupLBWinMessageVO() : PlayerMessageVO(LEADERBOARD_WIN_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(SpincupLBWinMessageVO, PlayerMessageVO, leaderboard_name, final_rank, trophyType,
                           prizeAmount, prizeCurrency)
};

/// The next interval bonus, due in `millis`.
struct PlayerIntervalBonusMessageVO : PlayerMessageVO {
    double millis = NOT_A_NUMBER;
    std::optional<Currency> currency;
    std::optional<AmountVO> amount;
    std::optional<AmountVO> friendsBonusAmount;
    std::optional<AmountVO> likeBonusAmount;
    int friendsCount = 0;

    PlayerIntervalBonusMessageVO() : PlayerMessageVO(INTERVAL_BONUS_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(PlayerIntervalBonusMessageVO, PlayerMessageVO, millis, currency, amount,
                           friendsBonusAmount, likeBonusAmount, friendsCount)
};

/// A bonus that comes with texts of its own.
struct PlayerSpecialBonusMessageVO : PlayerMessageVO {
    OptionalText headerText;
    OptionalText bodyText;
    std::optional<AmountVO> bonusAmount;
    std::optional<Currency> bonusCurrency;

    PlayerSpecialBonusMessageVO() : PlayerMessageVO(SPECIAL_BONUS_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(PlayerSpecialBonusMessageVO, PlayerMessageVO, headerText, bodyText, bonusAmount,
                           bonusCurrency)
};

/// A notice.
struct PlayerInfoMessageVO : PlayerMessageVO {
    OptionalText headerText;
    OptionalText bodyText;
    OptionalText bottomText;
    int iconId = 0;

    PlayerInfoMessageVO() : PlayerMessageVO(INFO_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(PlayerInfoMessageVO, PlayerMessageVO, headerText, bodyText, bottomText, iconId)
};

/// An offer of game money.
struct PlayerSpecialOfferMessageVO : PlayerMessageVO {
    std::shared_ptr<FbCreditGameCurrencyProductVO> product;

    PlayerSpecialOfferMessageVO() : PlayerMessageVO(SPECIAL_OFFER_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(PlayerSpecialOfferMessageVO, PlayerMessageVO, product)
};

/// The player's final rank in a tournament.
struct TourneyRankMessageVO : PlayerMessageVO {
    std::optional<TrophyType> trophy;
    int rank = 0;
    double tourneyID = NOT_A_NUMBER;
    QString winmsg;

    TourneyRankMessageVO() : PlayerMessageVO(TOURNEY_RANK_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(TourneyRankMessageVO, PlayerMessageVO, trophy, rank, tourneyID, winmsg)
};

/// Settings by key. On the wire an anonymous object, whose numbers and flags are read as their texts.
using PushedProperties = std::map<QString, OptionalText>;

template <>
struct amf::Codec<PushedProperties> {
    static Value encode(const PushedProperties& source);
    static bool decode(const Value& value, PushedProperties& target);
};

/// The lowest client version that the server accepts, and settings to override.
struct PlayerUpgradeMessageVO : PlayerMessageVO {
    int requiredClientVersion = 2;
    int currentServerVersion = 0;
    std::optional<PushedProperties> pushedProperties;

    PlayerUpgradeMessageVO() : PlayerMessageVO(UPGRADE_MSG) {}
    QString toString() const override;

    SPINCUP_DERIVED_RECORD(PlayerUpgradeMessageVO, PlayerMessageVO, requiredClientVersion,
                           currentServerVersion, pushedProperties)
};

template <>
struct amf::Codec<std::shared_ptr<PlayerMessageVO>> {
    static Value encode(const std::shared_ptr<PlayerMessageVO>& source);
    static bool decode(const Value& value, std::shared_ptr<PlayerMessageVO>& target);
};

/// The messages still to be shown, in the server's order. Decoding skips kinds that this client does not
/// know.
struct PlayerMessageListVO {
    std::vector<std::shared_ptr<PlayerMessageVO>> array;

    int length() const { return static_cast<int>(array.size()); }
    /// The first message, which stays in the list; null when there is none.
    std::shared_ptr<PlayerMessageVO> getNextMessage() const
    {
        return array.empty() ? nullptr : array.front();
    }
    /// Removes that very message, and says whether it was listed.
    bool deleteMessage(const std::shared_ptr<PlayerMessageVO>& message);
    QString toString() const { return concat("PlayerMessageListVO: ", array); }

    SPINCUP_RECORD(PlayerMessageListVO, array)
};

} // namespace spincup
