/*
 * Plays generated waves on the stepped clock and checks when a channel completes and when it must
 * not, then looks at the decoded samples themselves. The fixture's play() counts completions and
 * returns a guarded pointer that turns null once the channel is deleted. The last test expects the
 * same timing from a process without a sound device.
 */
#include "platform/audio/Sound.h"
#include "platform/audio/SoundData.h"
#include "support/ScopedTest.h"
#include "support/Wave.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

namespace spincup {
namespace {

class SoundTest : public ScopedTest {
protected:
    QPointer<SoundChannel> play(const Playback& playback)
    {
        return sound.play(owner.get(), playback, [this] { ++completions; });
    }

    Sound sound = Sound::fromBytes(wave(500));
    // Held by pointer so that a test can end the owner while its sounds are playing.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    int completions = 0;
};

TEST_F(SoundTest, EndsOnTimeHoweverItIsPlayed)
{
    // loops counts the repeats after the first round, and each round begins at startTime: (500 -
    // 100) * 3 = 1200 ms, and 500 ms * 10,000 = 5000 s. Numbers that make no sense play the sound
    // once in full.
    const std::vector<std::pair<Playback, Milliseconds>> cases{
        {{}, 500ms},
        {{.volume = 0}, 500ms},
        {{.startTime = 100, .loops = 2}, 1200ms},
        {{.loops = 9999}, 5000s},
        {{NOT_A_NUMBER, NOT_A_NUMBER, -1}, 500ms},
    };
    for (const auto& [playback, duration] : cases) {
        completions = 0;
        const auto channel = play(playback);
        clock.advance(duration - 1ms);
        // The position is a place in the sound and not the time played, so it is 499 in each case
        // just before the end.
        EXPECT_EQ(channel->position(), 499);
        EXPECT_EQ(completions, 0);
        clock.advance(1ms);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(channel);
    }
}

TEST_F(SoundTest, AStartBeyondItsEndCompletesOnALaterTurn)
{
    // With a start at 900 in a sound of 500 ms no round has any length, so the loops add nothing.
    // The callback must still wait until play() has returned.
    play({.startTime = 900, .loops = 5});
    EXPECT_EQ(completions, 0);
    clock.advance(0ms);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, AChannelThatIsStoppedOrLosesItsOwnerNeverCompletes)
{
    const auto stopped = play({});
    const auto orphaned = play({});
    stopped->stop();
    // The stopped channel can still be reached here, and a late call must not bring it back among
    // those playing.
    stopped->setVolume(0.5);
    EXPECT_THAT(SoundChannel::playing(), testing::ElementsAre(orphaned.data()));

    owner.reset();
    clock.advance(1s);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(SoundChannel::playing().empty());
}

TEST_F(SoundTest, ItsCompletionMayEndItsOwner)
{
    // The owner, to which the channel is tied, is destroyed from within the channel's completion.
    sound.play(owner.get(), {}, [this] { owner.reset(); });
    clock.advance(1s);
    EXPECT_FALSE(owner);
}

TEST_F(SoundTest, WhatCannotBeLoadedSaysWhyAndDoesNotPlay)
{
    // A missing file, a name that leaves the folder, bytes that are no sound and a wave cut to 30
    // bytes each give an error text and no channel.
    for (const Sound& bad : {Sound::fromFile("absent.ogg"), Sound::fromFile("../a.ogg"),
                             Sound::fromBytes("noise"), Sound::fromBytes(wave(500).first(30))}) {
        EXPECT_FALSE(bad.errorText().isEmpty());
        EXPECT_FALSE(bad.play(owner.get()));
    }
}

TEST_F(SoundTest, DecodingBeginsAtTheStartOffset)
{
    struct Case {
        int msecs;
        qsizetype start;
        double first;
    };
    // The samples of a test sound count from 0 again after 32767.
    for (const auto& [msecs, start, first] : {Case{500, 3000, 3000}, Case{5000, 39000, 39000 - 32768}}) {
        const auto samples = SoundData::open(wave(msecs))->decode(start);
        // Decoding returns 1000 samples from the start, so the last is 999 above the first. In the
        // long sound that is 6232 to 7231, with no wrap in between.
        ASSERT_EQ(samples.size(), 1000) << msecs << " ms";
        EXPECT_NEAR(samples.front(), first, 1) << msecs << " ms";
        EXPECT_NEAR(samples.back(), first + 999, 1) << msecs << " ms";
    }
}

/// OpenAL picks its driver once in a process, so this takes a process of its own.
TEST(SoundDeathTest, EndsOnTimeWithoutADevice)
{
    // This style runs the test program afresh for the child, so no driver chosen by an earlier
    // test is carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        qputenv("ALSOFT_DRIVERS", "none");
        const CapturedLog log;
        const ProcessScope scope(std::make_unique<SteppedScheduler>());
        static bool hasEnded = false;
        Sound::fromBytes(wave(500)).play(qApp, {}, [] { hasEnded = true; });
        // Waits in real time for the log to report the missing device. Giving up returns without
        // an exit, which EXPECT_EXIT counts as a failure.
        for (const QDeadlineTimer patience(60s); !log.contains("No sound device");
             std::this_thread::yield()) {
            if (patience.hasExpired())
                return;
        }
        auto& clock = static_cast<SteppedScheduler&>(scheduler());
        clock.advance(499ms);
        // Code 2 marks a completion that came too early. If none has come after the last
        // millisecond, run() returns and the test fails as well.
        if (hasEnded)
            std::_Exit(2);
        clock.advance(1ms);
        if (hasEnded)
            std::_Exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace spincup
