/*
 * Passes each show of the page on to its presentation model and offers that model's three metals
 * to the view. The pointers stay the same throughout, so the properties are constant, and the view
 * follows counts and bonuses through the change signals of the objects behind them.
 */
#pragma once

#include "screens/base/Screen.h"
#include "screens/boards/achievements/SpincupAchievementsScreenPM.h"

namespace spincup {

/// The page of the player's trophies, where their bonuses are collected.
class SpincupAchievementsScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::MetalAchievements* gold READ gold CONSTANT)
    Q_PROPERTY(spincup::MetalAchievements* silver READ silver CONSTANT)
    Q_PROPERTY(spincup::MetalAchievements* bronze READ bronze CONSTANT)

public:
    SpincupAchievementsScreen() : Screen("Spincup.Screens.Boards/SpincupAchievementsView") {}

    MetalAchievements* gold() { return &pModel_.gold; }
    MetalAchievements* silver() { return &pModel_.silver; }
    MetalAchievements* bronze() { return &pModel_.bronze; }

private:
    void showHandler() override { pModel_.handleShow(); }

    SpincupAchievementsScreenPM pModel_;
};

} // namespace spincup
