#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

#include <memory>

namespace mb {

class AudioClip;
class AudioSource;
class GameObject;

// The stage's music, a group of its world owner: one source on its own child, at the "vol_bgm"
// volume and deaf to the listener's (that is the effects' volume). When a track ends the world
// clock asks for the next: a screen's own music, else a random switched-on track of the playlist.
class WorldMusic : public MethodGroup<WorldMusic> {
public:
    static constexpr const char* SourceName = "bgm";
    static constexpr float DefaultVolume = 1;
    // While the HUD is covered by a screen the music steps back to half.
    static constexpr float CoveredFactor = 0.5f;

    // The source takes the clip and plays it; the track number is left as it was.
    void InstanceBgm(std::shared_ptr<AudioClip> clip);
    // Track n (1-based) plays clip n - 1 of the resource registry, or the first clip when there is
    // no such clip.
    void SwitchBgm(int index);
    bool IsPlayingBgm(const std::shared_ptr<AudioClip>& clip) const;
    // False for a track number outside the registry's list.
    bool IsPlayingBgm(int index) const;
    void PlayRandomBgm();
    // The source sounds (a clip that ended with nothing after it answers false).
    bool IsBgmSounding() const;
    float BgmTime() const;
    void SetBgmVolume(float volume);
    // The source's volume follows "vol_bgm", halved while the HUD is covered.
    void ApplyBgmVolume(bool covered);
    // The clip of track n, or null when the registry has none.
    static std::shared_ptr<AudioClip> TrackClip(int index);
    static int TrackCount();

    int curBgmIndex = 0;

protected:
    // The music source is made on the host's object and ends with its scene.
    void SetMusicHost(GameObject& host);

private:
    AudioSource* Source() const;
    // A screen's own music: the open screen of the first main layer, else the top of the back stack.
    static std::shared_ptr<AudioClip> ScreenMusic();

    Ref<AudioSource> bgm_;
};

} // namespace mb
