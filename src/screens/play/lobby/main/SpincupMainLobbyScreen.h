/*
 * Declares the main lobby page, which owns its leaderboard strip and borrows its presentation
 * model. Show and hide are passed to the strip.
 */
#pragma once

#include "screens/base/Screen.h"
#include "screens/play/lobby/main/SpincupMainLobbyLeaderboard.h"
#include "screens/play/lobby/main/SpincupMainLobbyScreenPM.h"

namespace spincup {

/// The home page: the leaderboard strip, the bonus box and the ways to the other sections.
class SpincupMainLobbyScreen final : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::SpincupMainLobbyLeaderboard* leaderboard READ leaderboard CONSTANT)
    /// Whether the developers' buttons are offered.
    SPINCUP_PROPERTY(bool, testMode, setTestMode, false)

public:
    // Each value is taken from a TopMenuAction constant, so that clickHandler can cast a section
    // straight to an action. A new section needs such a constant too.
    enum Section {
        Tournaments = TopMenuAction::PAGE_SPINCUP_PLAY_LOBBY_ACTION,
        Results = TopMenuAction::PAGE_SPINCUP_RESULTS_ACTION,
        Leaderboards = TopMenuAction::PAGE_SPINCUP_LEADERBOARD_LOBBY_ACTION,
        Achievements = TopMenuAction::PAGE_SPINCUP_ACHIEVEMENTS_ACTION,
        Harrowfin = TopMenuAction::PAGE_SPINCUP_HF_ACTION,
        Test = TopMenuAction::PAGE_SPINCUP_TEST_ACTION,
    };
    Q_ENUM(Section)

    explicit SpincupMainLobbyScreen(SpincupMainLobbyScreenPM& pModel);

    // Points to a member, so it is valid for as long as the screen and must not be deleted.
    SpincupMainLobbyLeaderboard* leaderboard() { return &leaderboard_; }

    Q_INVOKABLE void clickHandler(spincup::SpincupMainLobbyScreen::Section section);
    Q_INVOKABLE void scaleHandler(double step);

private:
    void showHandler() override { leaderboard_.showHandler(); }
    void hideHandler() override { leaderboard_.hideHandler(); }
    void initHandler() override;

    // Held by reference and used by the strip as well, so the model has to outlive the screen.
    SpincupMainLobbyScreenPM& pModel_;
    SpincupMainLobbyLeaderboard leaderboard_;
};

} // namespace spincup
