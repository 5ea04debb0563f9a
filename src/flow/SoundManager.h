#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class AudioSource;

// The run-wide player of screen and effect sounds, kept across scenes, at the "vol_ui" volume.
class SoundManager : public Component {
public:
    static constexpr const char* ObjectName = "SoundManager";
    static constexpr float DefaultVolume = 1;
    static constexpr const char* EnviSoundObject = "enviSound";

    static SoundManager& Instance();

    // The registry position of the music clip the stage played last.
    static inline int CurPlayBGMIndex = 0;

    void SetVolume(float volume);
    // At once the source plays the clip, cutting off the last; after a delay it is an overlapping one-shot.
    void AudioPlay(const std::string& clip, float delay);

    void OpenUI(float delay) { AudioPlay("openUI", delay); }
    void GetMoney(float delay) { AudioPlay("getMoney", delay); }
    void Purchase(float delay) { AudioPlay("purchase", delay); }
    void Build(float delay) { AudioPlay("build", delay); }
    void Upgrade(float delay) { AudioPlay("upgrade", delay); }
    void DoorOpen(float delay) { AudioPlay("door_open", delay); }
    void DoorClose(float delay) { AudioPlay("door_close", delay); }
    void BellSound(float delay) { AudioPlay("bellSound", delay); }

    // The scene's environment loop: the forest's night, the sea's waves or a Halloween night; any other
    // kind plays nothing.
    void EnviSoundOn(int soundType);
    void EnviSoundOff();

protected:
    void Awake() override;

private:
    static Routine DelayedPlay(Ref<AudioSource> source, std::string clip, float delay);

    AudioSource* EnviSource();

    Ref<AudioSource> audio_;
    Ref<AudioSource> sound_environment;
    bool duplicate_ = false;
};

} // namespace mb
