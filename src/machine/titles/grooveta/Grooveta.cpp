#include "machine/engine/sound/SlotSoundCollection.h"
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/MusicBonusGame.h"
#include "machine/titles/common/OnePickButton.h"
#include "machine/titles/common/Package.h"

namespace spincup::titles {
namespace {

/// A record, which starts to turn.
class GroovetaMcButton : public OnePickButton {
public:
    explicit GroovetaMcButton(ClipArt art) : OnePickButton(std::move(art), Trigger::PRESS) {}

private:
    void showFired() override { gotoAndPlay("down"); }
};

/// A record deck. The arm drops on the picked record, and the answer does not wait for it.
class GroovetaBonusGame : public MusicBonusGame {
public:
    explicit GroovetaBonusGame(ClipArt art)
        : MusicBonusGame(std::move(art), {{{97, -177}, {-195, -153}, {203, -100}}}, "musicStart")
    {
        settings.winClipClass = packageOf("r5grooveta") + ".BonuswinMC";
    }

private:
    void startPick(int fieldId) override
    {
        if (Clip* arm = child("pickupArm"))
            arm->gotoAndPlay(concat("drop", fieldId));
        switchSound("recordStart", guarded(this, [this] { switchSound("music"); }));
    }

    void reveal(const SlotBonusClickResultVO& result) override
    {
        slotSound().play("bonusHit");
        MusicBonusGame::reveal(result);
    }

    void pickRefused(int fieldId) override
    {
        MusicBonusGame::pickRefused(fieldId);
        if (Clip* arm = child("pickupArm"))
            arm->gotoAndStop(1);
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
                    {"GroovetaMcButton", clipClass<GroovetaMcButton>}},
    });
}

} // namespace spincup::titles
