#pragma once
#include <memory>

namespace mb {

class AudioClip;

// The sound card, through SDL's mixer. With no device, or with no window, the game runs silent and
// every source keeps time by the game's clock alone.
class AudioDevice {
public:
    // Opens the device unless told not to; false means silent.
    static bool Open(bool allowed);
    static void Close();
    static bool HasDevice();

    // A channel playing the clip, or -1; looping plays it until stopped.
    static int Start(const AudioClip& clip, bool loop);
    static void Halt(int channel);
    // 0 to 1.
    static void SetVolume(int channel, float volume);
    static bool IsBusy(int channel);

    // The channel number that stands for the one music stream.
    static constexpr int MusicChannel = 1000;
};

} // namespace mb
