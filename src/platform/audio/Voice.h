#pragma once

#include "platform/audio/Sound.h"

#include <QPointer>

#include <cstdint>
#include <memory>

namespace spincup {

class MixerThread;

/// The audible side of a channel, which falls silent with it. It only sends orders to the mixer's thread:
/// opening the device and decoding never hold up the event loop, and nothing ever waits for what is heard.
class Voice {
public:
    Voice(const std::shared_ptr<const SoundData>& sound, const Playback& playback);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void setVolume(double volume);

    /// Lets it play out, beyond its own end.
    void release();

private:
    QPointer<MixerThread> thread_;
    std::uint64_t id_;
};

} // namespace spincup
