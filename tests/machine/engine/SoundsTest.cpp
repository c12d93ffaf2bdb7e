/*
 * Checks a sound collection that is filled from configuration: replacement, aliases, variants,
 * fades, muting and completion reports. The fixture writes wave files to a temporary folder and
 * makes its "app" part the application folder, against which configure() has its sounds resolved.
 * The tests then play by ID, move the test clock by hand and read back the playing names, the
 * volume and the count kept by one shared completion callback.
 */
#include "core/AudioController.h"
#include "machine/engine/sound/SlotSoundCollection.h"
#include "platform/storage/Folders.h"
#include "support/ScopedTest.h"
#include "support/Wave.h"
#include "support/machine/Listening.h"

#include <QTemporaryDir>

namespace spincup {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class MachineSounds : public ScopedTest {
protected:
    MachineSounds()
    {
        QDir(folder.path()).mkpath("app/sounds");
        Folders::getInstance().setApplicationFolder(folder.filePath("app"));
        for (const char* name : {"app/sounds/a.wav", "app/sounds/b.wav", "app/sounds/c.wav", "outside.wav"}) {
            QFile file(folder.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(wave(2000));
        }
    }

    void configure(const QString& elements)
    {
        sounds.init(*MachineConfig::parse("<m><sounds soundDir='sounds/'>" + elements + "</sounds></m>"));
    }

    QString turnsOf(const QString& id, int count)
    {
        QString turns;
        for (int turn = 0; turn < count; ++turn) {
            sounds.play(id);
            // The newest sound comes last, and its name is the file's base name, so each turn adds
            // one letter.
            turns += soundsPlaying().last();
        }
        return turns;
    }

    static double volume() { return SoundChannel::playing().at(0)->volume(); }

    // Declared before the collection, so the files outlive it: members are destroyed in reverse
    // order.
    QTemporaryDir folder;
    SlotSoundCollection sounds;
    int completions = 0;
    const SlotSound::Completion complete = [this] { ++completions; };
};

TEST_F(MachineSounds, TheConfigurationReplacesRemovesAndAliases)
{
    for (const char* id : {"replaced", "removed"})
        sounds.addSound(id, Sound::fromBytes(wave(100), "code"));
    // An entry without a filename drops the sound added in code, so its subSound finds no ID to
    // join.
    configure("<sound id='removed'><subSound filename='b.wav'/></sound>"
              "<sound id='replaced' filename='a.wav'><ref id='alias'/></sound>");

    EXPECT_FALSE(sounds.play("removed", complete));
    EXPECT_TRUE(log.contains("Attempting to add a subSound to an ID that doesn't exist! removed"));
    sounds.play("replaced", complete);
    sounds.play("alias", complete);
    // The alias leads to the same sound: playing both gives one "a" and, below, one completion.
    EXPECT_THAT(soundsPlaying(), ElementsAre("a"));
    clock.advance(5s);
    EXPECT_EQ(completions, 1);
}

TEST_F(MachineSounds, OneThatIsMissingOrOutsideTheFolderCompletesAtOnce)
{
    // The second path leads to the existing outside.wav, so that one fails for its place and not
    // for want of a file.
    configure("<sound id='missing' filename='z.wav'/><sound id='outside' filename='../../outside.wav'/>");
    EXPECT_TRUE(sounds.play("missing", complete) && sounds.play("outside", complete));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(log.count("Error loading sound! "), 2);
}

TEST_F(MachineSounds, VariantsTakeTurnsInOrderShuffledOrAtRandom)
{
    for (const char* mode : {"false", "shuffle", "true"}) {
        configure(concat("<sound id='", mode, "' randomSubSound='", mode, "' filename='a.wav'>",
                         "<subSound filename='b.wav'/><subSound filename='c.wav'/></sound>"));
    }
    EXPECT_EQ(turnsOf("false", 7), "abcabca");
    std::set<QString> orders;
    for (int round = 0; round < 60; ++round)
        orders.insert(turnsOf("shuffle", 3));
    // A set is sorted, hence the alphabetical list. Three plays make one full cycle, so a repeat
    // within a cycle would add a seventh order.
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    const QString random = turnsOf("true", 60);
    EXPECT_TRUE(random.contains("aa") && random.contains('b') && random.contains('c'));
}

TEST_F(MachineSounds, FadeInStepsAndAStoppedOneNeverCompletes)
{
    configure("<sound id='s' filename='a.wav' volume='0.5' fadeIn='500' fadeOut='250'/>");
    sounds.play("s", complete);
    // Ten steps of 50 ms lead to 0.5: the first 0.05 applies at once, and four more make 0.25
    // after 200 ms.
    EXPECT_THAT(volume(), DoubleNear(0.05, 1e-9));
    clock.advance(200ms);
    EXPECT_THAT(volume(), DoubleNear(0.25, 1e-9));
    sounds.stop("s");
    // Fading out starts from the configured 0.5, not from the 0.25 reached: 250 ms make five steps
    // of 0.1, the first taken at once.
    EXPECT_THAT(volume(), DoubleNear(0.4, 1e-9));
    clock.advance(250ms);
    EXPECT_TRUE(soundsPlaying().isEmpty());

    sounds.play("s", complete);
    // The 2000 ms sound would reach its end during the 250 ms fade, and even that must not count
    // as completion.
    clock.advance(1900ms);
    sounds.stop("s");
    clock.advance(1s);
    EXPECT_EQ(completions, 0);
}

TEST_F(MachineSounds, EitherSwitchSilencesWithoutStopping)
{
    configure("<sound id='s' filename='a.wav'/>");
    sounds.play("s", complete);
    AudioController::getInstance().setSoundOn(false);
    EXPECT_EQ(volume(), 0);
    AudioController::getInstance().setSoundOn(true);
    EXPECT_EQ(volume(), 1);
    sounds.setSoundOn(false);
    EXPECT_EQ(volume(), 0);
    // A muted sound keeps its time, so whoever waits for its completion still gets it.
    clock.advance(2s);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace spincup
