#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

namespace spincup {

/// The sound libraries, opened when a sound is first read or played rather than with the program, which
/// then starts without them and the libraries that they bring. Each is null where its library is missing.
/// May be called from any thread.
struct OpenAl {
    decltype(&::alcOpenDevice) openDevice;
    decltype(&::alcCloseDevice) closeDevice;
    decltype(&::alcCreateContext) createContext;
    decltype(&::alcDestroyContext) destroyContext;
    decltype(&::alcMakeContextCurrent) makeContextCurrent;
    decltype(&::alGenSources) genSources;
    decltype(&::alDeleteSources) deleteSources;
    decltype(&::alGetSourcei) getSourcei;
    decltype(&::alSourcei) sourcei;
    decltype(&::alSourcef) sourcef;
    decltype(&::alSourcePlay) sourcePlay;
    decltype(&::alSourceStop) sourceStop;
    decltype(&::alSourceQueueBuffers) sourceQueueBuffers;
    decltype(&::alGenBuffers) genBuffers;
    decltype(&::alDeleteBuffers) deleteBuffers;
    decltype(&::alBufferData) bufferData;

    static const OpenAl* library();
};

struct SndFile {
    decltype(&::sf_open_virtual) openVirtual;
    decltype(&::sf_close) close;
    decltype(&::sf_seek) seek;
    decltype(&::sf_read_float) readFloat;

    static const SndFile* library();
};

} // namespace spincup
