#pragma once

#include "core/StaticUtils.h"
#include "server/model/MainModel.h"
#include "support/ScopedTest.h"
#include "support/play/TourneyPlayer.h"

namespace spincup {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

/// A logged-in player in the main lobby.
class PlayTest : public ScopedTest {
protected:
    static constexpr auto LOBBY = SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN;
    static constexpr auto DETAILS = SpincupModel::SPINCUP_DETAILS_SCREEN;
    static constexpr auto PLAY = SpincupModel::SPINCUP_PLAY_SCREEN;
    static constexpr auto ENDED = "Tournament has ended!";
    static constexpr auto PRIZE_FOLLOWS = "In a few minutes, you will be alerted";

    PlayTest()
    {
        QObject::connect(&app.pModel(), &SpincupDetailsScreenPM::spincupInstanceEnd, [this] { ++ends; });
    }

    qsizetype asked(const char* task) const { return app.server.requests().count(task); }
    AmountVO cash() { return app.mainPM().cashAccount()->balance(); }
    AmountVO cutOff() const { return app.tourney().definition().prizeLimit.cutOff; }
    void advanceUntilLeft(Milliseconds left)
    {
        app.advance(toDelay(app.tourney().getRemainingTime()) - left);
    }

    /// The running instance of `tourney` under a definition that `change` has been applied to.
    static TourneyPtr altered(Practice tourney, const std::function<void(SpincupDefinition&)>& change)
    {
        const TourneyPtr listed = TourneyPlayer::listed(tourney);
        const auto definition = std::make_shared<SpincupDefinition>(listed->definition());
        change(*definition);
        return std::make_shared<SpincupVO>(listed->tourneyID(), definition);
    }

    int ends = 0;
    TourneyPlayer app{aLittleLater()};

private:
    /// Or the polls for messages would fall on the very moments at which tournaments end.
    ApplicationSetup aLittleLater()
    {
        clock.advance(7s);
        return {};
    }
};

} // namespace spincup
