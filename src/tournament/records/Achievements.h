/*
 * Describes the messages that fetch a player's achievements and that collect a trophy's bonus.
 * Both requests carry a sessionID and name their answer's type in Reply. An answer in the older
 * layout is converted in two nested steps: the response's fetchV21 calls that of its achievements,
 * which turns the numeric id into text.
 */
#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"
#include "core/values/TrophyType.h"

#include <array>

namespace spincup {

/// The player's trophies, the bonuses that wait to be collected, and the leaderboards won.
struct SpincupAchievementsV21VO {
    QString playerID;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    // Each metal has one flag whatever its count: with gold = 3 there is still a single gold bonus
    // to collect.
    bool goldBonus = false;
    bool silverBonus = false;
    bool bronzeBonus = false;
    bool wonGoldLB = false;
    bool wonSilverLB = false;
    bool wonBronzeLB = false;
    int rank = 0;

    /// Marks the bonus of that metal as collected.
    void resetBonus(TrophyType type);

    SPINCUP_RECORD(SpincupAchievementsV21VO, playerID, gold, silver, bronze, goldBonus, silverBonus,
                   bronzeBonus, wonGoldLB, wonSilverLB, wonBronzeLB, rank)
};

/// Achievements as older servers send them, with a number for the player's id.
struct SpincupAchievementsVO {
    // A double holds every whole number exactly only up to 2^53, so larger ids could not be told
    // apart here.
    double playerID = 0;
    int gold = 0, silver = 0, bronze = 0;
    bool goldBonus = false, silverBonus = false, bronzeBonus = false;
    bool wonGoldLB = false, wonSilverLB = false, wonBronzeLB = false;
    int rank = 0;

    SpincupAchievementsV21VO fetchV21() const;

    SPINCUP_RECORD(SpincupAchievementsVO, playerID, gold, silver, bronze, goldBonus, silverBonus, bronzeBonus,
                   wonGoldLB, wonSilverLB, wonBronzeLB, rank)
};

/// A bonus that has been paid.
struct SpincupAchievementBonusVO {
    Currency currency;
    AmountVO amount;
    // Has the type that resetBonus takes, so the reply itself can tell which flag to clear.
    TrophyType bonusType;

    SPINCUP_RECORD(SpincupAchievementBonusVO, currency, amount, bonusType)
};

// The alias OldForm also declares the older response in the namespace, which is why it can be
// named before its definition below.
struct SpincupGetAchievementsResponseV21VO {
    using OldForm = struct SpincupGetAchievementsResponseVO;

    std::shared_ptr<SpincupAchievementsV21VO> achievements;

    SPINCUP_RECORD(SpincupGetAchievementsResponseV21VO, achievements)
};

/// The reply of older servers.
struct SpincupGetAchievementsResponseVO {
    // Empty here corresponds to a null pointer in the V21 response.
    std::optional<SpincupAchievementsVO> achievements;

    SpincupGetAchievementsResponseV21VO fetchV21() const;

    SPINCUP_RECORD(SpincupGetAchievementsResponseVO, achievements)
};

struct SpincupGetAchievementsRequest {
    static constexpr auto requestName = "tourneyGetAchievements";
    using Reply = SpincupGetAchievementsResponseV21VO;

    double sessionID = 0;

    SPINCUP_RECORD(SpincupGetAchievementsRequest, sessionID)
};

struct SpincupGetAchievementBonusResponseVO {
    SpincupAchievementBonusVO bonus;

    static constexpr std::array REQUIRED_FIELDS{"bonus"};
    SPINCUP_RECORD(SpincupGetAchievementBonusResponseVO, bonus)
};

struct SpincupGetAchievementBonusRequest {
    static constexpr auto requestName = "tourneyGetAchievementBonus";
    using Reply = SpincupGetAchievementBonusResponseVO;

    double sessionID = 0;
    TrophyType bonusType;

    SPINCUP_RECORD(SpincupGetAchievementBonusRequest, sessionID, bonusType)
};

} // namespace spincup
