#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

class AudioClip;

// Plays clips from its object. One main clip (play, loop, a delay, its position) and any number of
// overlapping one-shots. A disabled source is silent; one that plays on awake starts each time it
// is enabled. Time runs by the game's clock, so what plays, and where in it, is the same with a
// sound device, without one and under the play driver.
class AudioSource : public Component {
public:
    std::string clipName;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    // 0: heard the same everywhere; 1: fades fully with distance from the listener.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    bool ignoreListenerVolume = false;
    MB_FIELDS(AudioSource, MB_FIELD(clipName), MB_FIELD(volume), MB_FIELD(loop), MB_FIELD(playOnAwake),
              MB_FIELD(mute), MB_FIELD(spatialBlend), MB_FIELD(minDistance), MB_FIELD(maxDistance),
              MB_FIELD(ignoreListenerVolume))

    // --- The main clip
    const std::shared_ptr<AudioClip>& clip();
    void SetClip(std::shared_ptr<AudioClip> clip);
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    // The main clip or a one-shot is sounding (or waiting out its delay).
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;
    void SetTime(float seconds);

    // --- One-shots: overlap each other and the main clip
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    int PlayingOneShots() const;
    // A one-shot, or the main clip, whose name begins with prefix is playing (not still delayed).
    bool IsPlayingClip(std::string_view prefix) const;

    // What the device is told: volume, mute, the listener's volume and the distance fade.
    float EffectiveVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        double delay = 0;
        float scale = 1;
        bool loop = false;
        int channel = -1;
    };
    void StartVoice(Voice& voice);
    void Advance(Voice& voice, double delta);
    static void Silence(Voice& voice);
    float DistanceFade() const;

    std::shared_ptr<AudioClip> clip_;
    bool clipResolved_ = false;
    std::unique_ptr<Voice> main_;
    std::vector<Voice> oneShots_;
};

} // namespace mb
