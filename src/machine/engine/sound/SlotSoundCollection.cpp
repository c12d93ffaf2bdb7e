#include "machine/engine/sound/SlotSoundCollection.h"

#include "core/AudioController.h"
#include "machine/engine/LoaderAddress.h"
#include "platform/runtime/Logging.h"
#include "platform/storage/Folders.h"

namespace spincup {
namespace {

Sound loadSound(const QString& name)
{
    const OptionalText address = resolveInside(loaderFolder(), name);
    const Sound sound = address ? Sound::fromFile(*address) : Sound();
    if (!sound.isValid())
        Logging::error("Error loading sound! ",
                       address ? sound.errorText() : name + " is outside the sound folder");
    return sound;
}

} // namespace

SlotSoundCollection::SlotSoundCollection()
{
    connect(&AudioController::getInstance(), &AudioController::soundOnChanged, this,
            &SlotSoundCollection::globalSoundMuteHandler);
}

void SlotSoundCollection::init(const MachineConfig& definition)
{
    for (const SoundConfig& sound : definition.sounds)
        readSound(sound, definition.soundDir);
}

void SlotSoundCollection::destroy()
{
    destroyed_ = true;
    for (const auto& [id, sound] : sounds_)
        sound->stop();
}

void SlotSoundCollection::addSound(const QString& id, Sound sound, SoundSettings settings,
                                   QString randomSubSound)
{
    sounds_[id] =
        std::make_shared<SlotSound>(std::move(sound), std::move(settings), std::move(randomSubSound));
    sounds_[id]->setMasterVolume(masterVolume());
}

bool SlotSoundCollection::play(const QString& id, const SlotSound::Completion& onComplete)
{
    SlotSound* sound = find(id);
    if (!sound)
        Logging::debug("SlotSoundCollection.play(): No sound ", id);
    else if (!destroyed_)
        sound->play(onComplete);
    return sound != nullptr;
}

bool SlotSoundCollection::stop(const QString& id)
{
    SlotSound* sound = find(id);
    if (sound)
        sound->stop();
    return sound != nullptr;
}

void SlotSoundCollection::setSoundOn(bool on)
{
    soundOn_ = on;
    globalSoundMuteHandler();
}

double SlotSoundCollection::masterVolume() const
{
    return soundOn_ && AudioController::getInstance().soundOn() ? 1 : 0;
}

void SlotSoundCollection::readSound(const SoundConfig& config, const QString& soundDir)
{
    if (config.settings.filename.isEmpty()) {
        sounds_.erase(config.id);
        if (!config.subSounds.empty())
            Logging::error("Attempting to add a subSound to an ID that doesn't exist! ", config.id);
        return;
    }
    addSound(config.id, loadSound(soundDir + config.settings.filename), config.settings,
             config.randomSubSound);
    for (const QString& ref : config.refs)
        sounds_[ref] = sounds_[config.id];
    for (const SoundSettings& variant : config.subSounds)
        sounds_[config.id]->addSubSound(loadSound(soundDir + variant.filename), variant);
}

SlotSound* SlotSoundCollection::find(const QString& id) const
{
    const auto found = sounds_.find(id);
    return found == sounds_.end() ? nullptr : found->second.get();
}

void SlotSoundCollection::globalSoundMuteHandler()
{
    for (const auto& [id, sound] : sounds_)
        sound->setMasterVolume(masterVolume());
}

} // namespace spincup
