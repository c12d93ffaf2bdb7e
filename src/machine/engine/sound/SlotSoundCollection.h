#pragma once

#include "machine/engine/sound/SlotSound.h"

#include <map>

namespace spincup {

/// The sounds of one machine by id. They are heard while the application's and the machine's switch are on.
class SlotSoundCollection : public QObject {
public:
    SlotSoundCollection();

    /// Loads the configured sounds from the folder of the application's address, over those added in code.
    void init(const MachineConfig& definition);
    /// Stops everything; nothing plays afterwards.
    void destroy();

    void addSound(const QString& id, Sound sound, SoundSettings settings = {}, QString randomSubSound = {});

    /// False for an id that is not registered, and then `onComplete` is never called.
    bool play(const QString& id, const SlotSound::Completion& onComplete = {});
    bool stop(const QString& id);

    void setSoundOn(bool on);
    double masterVolume() const;

private:
    void readSound(const SoundConfig& config, const QString& soundDir,
                   const std::map<QString, Sound>& opened);
    SlotSound* find(const QString& id) const;
    void globalSoundMuteHandler();

    /// Ids that are joined by a reference share one sound.
    std::map<QString, std::shared_ptr<SlotSound>> sounds_;
    bool soundOn_ = true;
    bool destroyed_ = false;
};

} // namespace spincup
