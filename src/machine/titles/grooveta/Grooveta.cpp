/*
 * Plays a record for the picked field: a start sound runs, and the music follows when it ends. The
 * answer may come before the music, as nothing here holds it back. Both sounds go through
 * switchSound, so a refused pick or a cleared field silences whichever is on.
 */
#include "machine/engine/bonus/OnePickButton.h"
#include "machine/engine/sound/SlotSoundCollection.h"
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/MusicBonusGame.h"

namespace spincup::titles {
namespace {

/// A record deck. The arm drops on the picked record, and the answer does not wait for it.
class GroovetaBonusGame : public MusicBonusGame {
public:
    explicit GroovetaBonusGame(ClipArt art)
        : MusicBonusGame(std::move(art), {{{97, -177}, {-195, -153}, {203, -100}}}, "musicStart",
                         PickAnimation{.clip = "pickupArm", .segment = "drop"})
    {
        settings.winClipClass = "com.korvane.reelkit.r5grooveta.BonuswinMC";
    }

private:
    void startPick(int fieldId) override
    {
        MusicBonusGame::startPick(fieldId);
        switchSound("recordStart", guarded(this, [this] { recordStartSoundEnded(); }));
    }

    void recordStartSoundEnded() { switchSound("music"); }

    void reveal(const SlotBonusClickResultVO& result) override
    {
        // Played directly and not through switchSound, so the hit sounds over the record and does
        // not stop it.
        slotSound().play("bonusHit");
        MusicBonusGame::reveal(result);
    }
};

} // namespace

Title grooveta()
{
    return makeTitle(FiveReelTitle{
        .name = "grooveta",
        .logName = "Grooveta",
        .strip = {"wc", "dancer", "discoball", "guitar", "sax", "keys", "drum", "mic", "headphones", "shades",
                  "dancer", "scatter", "bonus", "wc", "discoball"},
        .offStrip = {"notes"},
        .classes = {{"bonusgame", clipClass<GroovetaBonusGame>},
                    {"GroovetaMcButton", clipClass<PressButton>}},
    });
}

} // namespace spincup::titles
