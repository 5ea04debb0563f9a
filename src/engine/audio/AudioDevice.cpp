/*
 * Wraps SDL_mixer behind plain channel numbers, with a single open flag deciding whether anything
 * reaches the mixer. Start hands out a mixer channel, MusicChannel for a stream, or -1, and the
 * other calls take that number back. While the device is closed they do nothing, so callers need
 * no silent case of their own.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>

namespace mb {
namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
constexpr int BufferSamples = 2048;
constexpr int MixChannels = 32;

bool open = false;

const bool resetHook = (Engine::OnReset([] {
                            if (open) Mix_HaltChannel(-1);
                        }),
                        true);

// Scales 0..1 to the mixer's whole steps: 0.5 of 128 becomes 64.
int ToMixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

bool AudioDevice::Open(bool allowed) {
    (void)resetHook;
    if (open || !allowed) return open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, OutputChannels, BufferSamples) != 0) {
        // Undoes the subsystem start above, so a failed open leaves nothing held.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(MixChannels);
    open = true;
    return true;
}

void AudioDevice::Close() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Clips hold the device's samples, so they go first.
    AudioClip::Unload();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

bool AudioDevice::HasDevice() {
    return open;
}

int AudioDevice::Start(const AudioClip& clip, bool loop) {
    if (!open) return -1;
    // A clip has either a stream or a chunk, so null here means trying the chunk. The counts
    // differ: music takes the number of plays, 1 for once, while a channel takes the extra
    // repeats, 0 for once.
    if (auto* music = static_cast<Mix_Music*>(clip.music()))
        return Mix_PlayMusic(music, loop ? -1 : 1) == 0 ? MusicChannel : -1;
    auto* chunk = static_cast<Mix_Chunk*>(clip.chunk());
    return chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
}

void AudioDevice::Halt(int channel) {
    // The mixer reads channel -1 as all channels, so without this check halting a voice that never
    // got a channel would silence every effect.
    if (!open || channel < 0) return;
    if (channel == MusicChannel)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (!open || channel < 0) return;
    if (channel == MusicChannel)
        Mix_VolumeMusic(ToMixVolume(volume));
    else
        Mix_Volume(channel, ToMixVolume(volume));
}

bool AudioDevice::IsBusy(int channel) {
    if (!open || channel < 0) return false;
    return channel == MusicChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(channel) != 0;
}

} // namespace mb
