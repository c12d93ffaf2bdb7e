/*
 * Holds back the answer to a pick until a radio needle has moved to the picked station. startPick
 * puts on noise and starts the needle's ticker, animateNeedle releases the answer at the end of
 * the way, and revealHeld then shows the values, changes to the radio sound and starts the notes.
 * The ticker has to stop when a pick is refused or the field is cleared.
 */
#include "machine/engine/bonus/OnePickButton.h"
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/MusicBonusGame.h"

namespace spincup::titles {
namespace {

/// A station's key, which stays down.
class DinervaMcButton : public PressButton {
public:
    using PressButton::PressButton;

private:
    void showFired() override { gotoAndStop("down"); }
};

/// A radio. The answer shows when the needle has travelled to the picked station.
class DinervaBonusGame : public MusicBonusGame {
public:
    explicit DinervaBonusGame(ClipArt art)
        : MusicBonusGame(std::move(art), {{{-165, -65}, {20, -125}, {200, -65}}}, "radioStart")
    {
        settings.winClipClass = "com.korvane.reelkit.r5adorella.BonuswinMC";
    }

private:
    static constexpr double NEEDLE_FIRST_X = -70;
    static constexpr double STATION_DISTANCE = 40;
    static constexpr double NEEDLE_STEP = 4;

    void startPick(int fieldId) override
    {
        switchSound("radioNoise");
        startRadioNeedle(fieldId);
    }

    /// It moves in whole steps, and at least one, so it may stop a little beside the station.
    void startRadioNeedle(int station)
    {
        Clip* needle = child("radioNeedle");
        // With no needle nothing would release the answer, so it is not held either.
        if (!needle)
            return;
        // Station 3 lies at -70 + 3 * 40 = 50: from -70 the way is 120, or 30 steps of 4. From 50
        // to station 1 it is -80, or 20 steps of -4. A way of 42 makes 10 steps and ends 2 short.
        const double distance = NEEDLE_FIRST_X + station * STATION_DISTANCE - needle->x();
        const double step = distance < 0 ? -NEEDLE_STEP : NEEDLE_STEP;
        animCountdown_ = static_cast<int>(distance / step);
        needleTicker_.start(guarded(needle, [this, needle, step] { animateNeedle(*needle, step); }));
        holdAnswer();
    }

    void animateNeedle(Clip& needle, double step)
    {
        needle.setX(needle.x() + step);
        if (--animCountdown_ > 0)
            return;
        needleTicker_.stop();
        releaseBonus();
    }

    // The notes belong to this path; a plain reveal changes the sound but leaves them alone.
    void revealHeld(const SlotBonusClickResultVO& result) override
    {
        reveal(result);
        startNotes();
    }

    void startNotes() const
    {
        if (Clip* notes = child("notes")) {
            notes->setVisible(true);
            notes->gotoAndPlay(1);
        }
    }

    void reveal(const SlotBonusClickResultVO& result) override
    {
        MusicBonusGame::reveal(result);
        switchSound("radio");
    }

    void pickRefused(int fieldId) override
    {
        // Stopped first, or the needle would go on and call releaseBonus for a refused pick.
        needleTicker_.stop();
        MusicBonusGame::pickRefused(fieldId);
    }

    void clearPlayField() override
    {
        needleTicker_.stop();
        MusicBonusGame::clearPlayField();
    }

    FrameTicker needleTicker_;
    int animCountdown_ = 0;
};

} // namespace

Title dinerva()
{
    return makeTitle(FiveReelTitle{
        .name = "dinerva",
        .logName = "Dinerva",
        .strip = {"wc", "car", "radio", "skate", "burger", "shake", "pancakes", "fries", "pie", "coffee",
                  "scatter", "bonus", "wc", "pie"},
        .offStrip = {"egg"},
        .classes = {{"bonusgame", clipClass<DinervaBonusGame>},
                    {"DinervaMcButton", clipClass<DinervaMcButton>}},
    });
}

} // namespace spincup::titles
