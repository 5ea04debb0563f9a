#pragma once
#include "engine/animation/PlayingClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace mb {

// Plays clips on its object: an ordered list of clips, a default one started on its own, each with
// its own speed and time. Play, stop, rewind and cross-fade by name. It keys widgets as well as
// bodies: any registered property can be moved.
class ClipPlayer : public Component {
public:
    // Clip names, separated by ';' in templates; the first is the default.
    std::vector<std::string> clips;
    bool playAutomatically = true;
    MB_FIELDS(ClipPlayer, MB_FIELD(clips), MB_FIELD(playAutomatically))

    // Plays a clip from its start, alone; false (and a fault) when the player has no such clip.
    bool Play(const std::string& name);
    bool Play() { return clips.empty() ? false : Play(clips.front()); }
    // Fades the named clip in and the others out over seconds.
    bool CrossFade(const std::string& name, float seconds);
    void Stop();
    void Stop(const std::string& name);
    // Puts every clip back to its start.
    void Rewind();
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // A clip's length in seconds; 0 for one the player does not have.
    float Length(const std::string& name) const;
    // The state of one clip: its time (seconds) and speed can be read and set.
    PlayingClip* State(const std::string& name);

    // Moves every clip on; the animation phase calls it for every enabled player.
    void Step(double delta);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slot {
        std::string name;
        PlayingClip playing;
        bool active = false;
        float fadeFrom = 1, fadeTo = 1, fadeTime = 0, fadeLength = 0;
    };
    Slot* Find(const std::string& name);
    const Slot* Find(const std::string& name) const;
    void Load();

    std::vector<Slot> slots_;
    PoseWriter pose_;
};

} // namespace mb
