/*
 * Defines the requests for leaderboards and achievements as controller events, each identified by
 * a string type and carrying its parameters as plain public fields.
 */
#pragma once

#include "core/values/TrophyType.h"
#include "server/tasks/MainController.h"

namespace spincup {

struct SpincupGetAvailableLeaderboardsEvent : ControllerEvent {
    static constexpr auto GET_AVAILABLE_LEADERBOARDS = "GetAvailableLeaderboards";
    SpincupGetAvailableLeaderboardsEvent();
};

/// Asks for rows of a schedule's board; its type names the period.
struct SpincupGetLeaderboardEvent : ControllerEvent {
    static constexpr auto GET_CURRENT_LEADERBOARD = "GetCurrentLeaderboard";
    static constexpr auto GET_PREVIOUS_LEADERBOARD = "GetPreviousLeaderboard";
    SpincupGetLeaderboardEvent(bool previous, int schedule, int firstRow, int rowCount);

    // The period lives in the type alone, so no second flag can disagree with it.
    bool isPrevious() const { return type() == GET_PREVIOUS_LEADERBOARD; }

    // These three are taken as given; the constructor does not check their range.
    int scheduleID;
    int start;
    int rows;
};

struct SpincupGetAchievementsEvent : ControllerEvent {
    // The value has a prefix that the leaderboard types lack, so it cannot be inferred from the
    // constant's name.
    static constexpr auto GET_ACHIEVEMENTS = "SpincupGetAchievements";
    SpincupGetAchievementsEvent();
};

/// Collects the achievement bonus of one metal.
struct SpincupGetAchievementBonusEvent : ControllerEvent {
    static constexpr auto GET_ACHIEVEMENT_BONUS = "SpincupGetAchievementBonus";
    explicit SpincupGetAchievementBonusEvent(TrophyType metal)
        : ControllerEvent(GET_ACHIEVEMENT_BONUS), bonusType(metal)
    {}

    TrophyType bonusType;
};

} // namespace spincup
