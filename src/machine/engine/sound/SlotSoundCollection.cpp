/*
 * Loads the sounds that a machine's configuration names and plays them by id. Init gathers the
 * file names, opens the files in parallel, and then registers the sounds one by one on the calling
 * thread, loading singly what was not opened ahead. The application's and the machine's switches
 * together give a master volume of 0 or 1, which is passed to every sound when either changes.
 * Muting therefore turns a playing sound down without stopping it.
 */
#include "machine/engine/sound/SlotSoundCollection.h"

#include "core/AudioController.h"
#include "machine/engine/LoaderAddress.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/SideBySide.h"
#include "platform/storage/Folders.h"

#include <QFile>

namespace spincup {
namespace {

/// The sounds of `names` that can be read, by their addresses. Reading and opening them is most of what a
/// machine's start costs, and each file stands alone, so they are opened side by side.
std::map<QString, Sound> openAll(const QStringList& names)
{
    std::vector<std::pair<QString, QString>> files; // address and path, found on this thread
    for (const QString& name : names) {
        const OptionalText address = resolveInside(loaderFolder(), name);
        if (const auto path = address ? Folders::getInstance().localPath(*address) : std::nullopt)
            files.emplace_back(*address, *path);
    }
    // Sized before the tasks start: each writes only the slot of its own index, so they need no
    // lock and nothing is moved under them.
    std::vector<Sound> sounds(files.size());
    runSideBySide(static_cast<int>(files.size()), [&](int index) {
        const auto& [address, path] = files[static_cast<std::size_t>(index)];
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            sounds[static_cast<std::size_t>(index)] = Sound::fromBytes(file.readAll(), address);
    });
    std::map<QString, Sound> opened;
    for (std::size_t index = 0; index < files.size(); ++index) {
        // Files that failed are left out and get a second try in loadSound, which logs the reason.
        // If two names lead to the same address, the first entry stays.
        if (sounds[index].isValid())
            opened.emplace(files[index].first, std::move(sounds[index]));
    }
    return opened;
}

// Has to build the names just as readSound does, or the sounds opened ahead are not found there.
// An entry without a file name is passed over with its variants, as it is in readSound.
QStringList namesIn(const MachineConfig& definition)
{
    QStringList names;
    for (const SoundConfig& sound : definition.sounds) {
        if (sound.settings.filename.isEmpty())
            continue;
        names.append(definition.soundDir + sound.settings.filename);
        for (const SoundSettings& variant : sound.subSounds)
            names.append(definition.soundDir + variant.filename);
    }
    return names;
}

/// One that was not opened ahead is read here, which says why it cannot be played.
Sound loadSound(const QString& name, const std::map<QString, Sound>& opened)
{
    const OptionalText address = resolveInside(loaderFolder(), name);
    const auto ahead = address ? opened.find(*address) : opened.end();
    // The opened sound is copied out of the map, so several entries can use the same file. A name
    // that resolves to no address gives an empty sound, and the message below then names the
    // folder.
    const Sound sound = ahead != opened.end() ? ahead->second : address ? Sound::fromFile(*address) : Sound();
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
    const std::map<QString, Sound> opened = openAll(namesIn(definition));
    // The order counts: a later entry with the same id replaces or removes an earlier one.
    for (const SoundConfig& sound : definition.sounds)
        readSound(sound, definition.soundDir, opened);
}

void SlotSoundCollection::destroy()
{
    // Set before the sounds are stopped, so that a play requested meanwhile starts nothing.
    destroyed_ = true;
    for (const auto& [id, sound] : sounds_)
        sound->stop();
}

void SlotSoundCollection::addSound(const QString& id, Sound sound, SoundSettings settings,
                                   QString randomSubSound)
{
    // Replaces only what this id points to. Other ids that shared the old sound keep it.
    sounds_[id] =
        std::make_shared<SlotSound>(std::move(sound), std::move(settings), std::move(randomSubSound));
    // A new sound begins at full master volume and would be heard in a muted machine without this.
    sounds_[id]->setMasterVolume(masterVolume());
}

bool SlotSoundCollection::play(const QString& id, const SlotSound::Completion& onComplete)
{
    // An unknown id gives false. After destroy a known id still gives true, though nothing plays
    // and the completion is not called.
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

void SlotSoundCollection::readSound(const SoundConfig& config, const QString& soundDir,
                                    const std::map<QString, Sound>& opened)
{
    // An empty file name removes the id, so the configuration can take out a sound that was added
    // in code. Variants have no sound to join then.
    if (config.settings.filename.isEmpty()) {
        sounds_.erase(config.id);
        if (!config.subSounds.empty())
            Logging::error("Attempting to add a subSound to an ID that doesn't exist! ", config.id);
        return;
    }
    addSound(config.id, loadSound(soundDir + config.settings.filename, opened), config.settings,
             config.randomSubSound);
    // A reference shares the sound itself, so the variants added below count for it too, and all
    // joined ids advance the same turn.
    for (const QString& ref : config.refs)
        sounds_[ref] = sounds_[config.id];
    for (const SoundSettings& variant : config.subSounds)
        sounds_[config.id]->addSubSound(loadSound(soundDir + variant.filename, opened), variant);
}

SlotSound* SlotSoundCollection::find(const QString& id) const
{
    // Looks up without the insertion that operator[] would make for an unknown id.
    const auto found = sounds_.find(id);
    return found == sounds_.end() ? nullptr : found->second.get();
}

void SlotSoundCollection::globalSoundMuteHandler()
{
    // A sound with several ids is set once for each of them, to the same value.
    for (const auto& [id, sound] : sounds_)
        sound->setMasterVolume(masterVolume());
}

} // namespace spincup
