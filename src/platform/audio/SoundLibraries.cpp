/*
 * Loads OpenAL and libsndfile while the program runs and hands out tables of their functions. Each
 * `library()` fills its table through a `Resolver` on the first call and keeps the outcome, a
 * failure included, until the process ends. A table is given out only when every function in it
 * was found, so callers need to check just the one pointer.
 */
#include "platform/audio/SoundLibraries.h"

#include "platform/runtime/Logging.h"

#include <QLibrary>

#include <optional>

namespace spincup {
namespace {

/// Fills in the functions of `library`, all or none.
class Resolver {
public:
    // The version is the major one in the file name, as in `libopenal.so.1` on Linux.
    Resolver(const QString& name, int version) : library_(name, version) {}

    template <typename Function>
    Resolver& operator()(const char* symbol, Function& function)
    {
        // The first call loads the library. A missing symbol gives null, and `complete_` then
        // stays false whatever the later ones give.
        function = reinterpret_cast<Function>(library_.resolve(symbol));
        complete_ = complete_ && function;
        return *this;
    }

    template <typename Table>
    std::optional<Table> result(const Table& table)
    {
        // The functions stay usable after the resolver is gone, since a `QLibrary` does not unload
        // its library when it is destroyed.
        if (complete_)
            return table;
        Logging::info("SoundLibraries.library(): Cannot use ", library_.fileName(), ": ",
                      library_.errorString());
        return std::nullopt;
    }

private:
    QLibrary library_;
    bool complete_ = true;
};

} // namespace

const OpenAl* OpenAl::library()
{
    // The language runs this once even if several threads arrive together; the others wait for the
    // result. A library that was missing is not tried again.
    static const std::optional<OpenAl> opened = [] {
        OpenAl al{};
        Resolver resolve("openal", 1);
        resolve("alcOpenDevice", al.openDevice)("alcCloseDevice", al.closeDevice)(
            "alcCreateContext", al.createContext)("alcDestroyContext", al.destroyContext)(
            "alcMakeContextCurrent", al.makeContextCurrent)("alGenSources", al.genSources)(
            "alDeleteSources", al.deleteSources)("alGetSourcei", al.getSourcei)("alSourcei", al.sourcei)(
            "alSourcef", al.sourcef)("alSourcePlay", al.sourcePlay)("alSourceStop", al.sourceStop)(
            "alSourceQueueBuffers", al.sourceQueueBuffers)("alGenBuffers", al.genBuffers)(
            "alDeleteBuffers", al.deleteBuffers)("alBufferData", al.bufferData);
        return resolve.result(al);
    }();
    return opened ? &*opened : nullptr;
}

const SndFile* SndFile::library()
{
    static const std::optional<SndFile> opened = [] {
        SndFile sf{};
        Resolver resolve("sndfile", 1);
        resolve("sf_open_virtual", sf.openVirtual)("sf_close", sf.close)("sf_seek", sf.seek)("sf_read_float",
                                                                                             sf.readFloat);
        return resolve.result(sf);
    }();
    return opened ? &*opened : nullptr;
}

} // namespace spincup
