/*
 * Checks that the sound switch acts on channels already playing as well as on new ones, and in
 * which order its changes are signalled.
 */
#include "core/AudioController.h"

#include "support/ScopedTest.h"
#include "support/Wave.h"

namespace spincup {
namespace {

using AudioControllerTest = ScopedTest;

TEST_F(AudioControllerTest, TheSwitchReachesEveryChannelOfASoundPlayedTwice)
{
    const Sound sound = Sound::fromBytes(wave(500));
    const auto first = AudioController::playSound(sound);
    clock.advance(300ms);
    const auto second = AudioController::playSound(sound);
    AudioController::toggleSound();
    const auto third = AudioController::playSound(sound);
    EXPECT_EQ(first->volume() + second->volume() + third->volume(), 0);

    // At 600 ms the first 500 ms sound has ended and its handle reads as empty. The other two run
    // until 800 ms, so switching back on gives each a volume of 1, in sum 2.
    clock.advance(300ms);
    ASSERT_FALSE(first);
    AudioController::toggleSound();
    EXPECT_EQ(second->volume() + third->volume(), 2);
}

TEST_F(AudioControllerTest, TheIconChangesBeforeTheSwitchIsAnnounced)
{
    AudioController& audio = AudioController::getInstance();
    QStringList heard;
    QObject::connect(&audio, &AudioController::soundOnChanged,
                     [&] { heard.append(toText(audio.soundOn())); });
    QObject::connect(&audio, &AudioController::soundIconChanged, [&] { heard.append(audio.soundIcon()); });
    // Sound is on from the start, so this call changes nothing and must signal nothing. Only the
    // second call is heard, icon first.
    audio.setSoundOn(true);
    audio.setSoundOn(false);
    EXPECT_THAT(heard, testing::ElementsAre("ui/icons/sound-off.png", "false"));
}

} // namespace
} // namespace spincup
