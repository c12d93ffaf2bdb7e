/*
 * Passes what a voice does to a single worker thread that has the mixer to itself. A `Voice` draws
 * its number at once and then only queues orders under it, so they reach the mixer in the order
 * they were given.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/Mixer.h"
#include "platform/runtime/ProcessScope.h"

#include <QThreadPool>

#include <optional>

namespace spincup {

/// Runs orders on the mixer, one after the other. The first one opens the device.
class MixerThread : public QObject {
public:
    MixerThread()
    {
        pool_.setMaxThreadCount(1);
        pool_.setExpiryTimeout(-1);
    }

    ~MixerThread() override
    {
        // Orders that have not begun are dropped; the running one is awaited, as it still uses
        // `mixer_`.
        pool_.clear();
        pool_.waitForDone();
    }

    Mixer::VoiceId newVoiceId() { return ++lastVoiceId_; }

    template <typename... Parameters, typename... Arguments>
    void order(void (Mixer::*operation)(Parameters...), Arguments... arguments)
    {
        // Arguments are captured by copy, so a sound stays alive until its order has run.
        pool_.start([=, this] { ((mixer_ ? *mixer_ : mixer_.emplace()).*operation)(arguments...); });
    }

private:
    Mixer::VoiceId lastVoiceId_ = 0;
    std::optional<Mixer> mixer_;
    QThreadPool pool_;
};

Voice::Voice(const std::shared_ptr<const SoundData>& sound, const Playback& playback)
    : thread_(&ProcessScope::instance<MixerThread>()), id_(thread_->newVoiceId())
{
    thread_->order(&Mixer::play, id_, sound, playback);
}

Voice::~Voice()
{
    if (thread_)
        thread_->order(&Mixer::stop, id_);
}

void Voice::setVolume(double volume)
{
    if (thread_)
        thread_->order(&Mixer::setVolume, id_, volume);
}

void Voice::release()
{
    if (thread_)
        thread_->order(&Mixer::release, id_);
    // Keeps the destructor from sending a stop, which would cut the last pass short.
    thread_ = nullptr;
}

} // namespace spincup
