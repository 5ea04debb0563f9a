#pragma once
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class AnimationClip;
class GameObject;
class MeshRenderer;

// A clip being played: where it is, how fast it goes and how much it counts in a blend. Time is in
// seconds since it started and keeps growing past the clip's length.
struct PlayingClip {
    std::shared_ptr<const AnimationClip> clip;
    // Just before the start, so that an event at time 0 fires on the first step.
    double time = -1e-9;
    float speed = 1;
    float weight = 1;

    // Moves on by delta seconds (times speed), sending each event passed, in order, as a message
    // to the receiver's components.
    void Advance(double delta, GameObject& receiver);
    // Time as a share of the clip's length; past 1 once it has gone round.
    double NormalizedTime() const;
};

// Writes the blended pose of the clips into the object's parts. Targets are found by path once.
class PoseWriter {
public:
    PoseWriter() = default;
    PoseWriter(const PoseWriter&) = delete;
    PoseWriter& operator=(const PoseWriter&) = delete;
    ~PoseWriter();
    void Write(GameObject& root, const std::vector<const PlayingClip*>& clips);
    // Whether anything needs a pose now: a visible renderer in the object, or no renderer at all
    // (hidden ones count as none). A body far off the screen needs none.
    bool Wanted(GameObject& root);
    // The body no longer tells its parts whether it is far off: they are looked at on their own.
    void Release();

private:
    GameObject* Target(GameObject& root, const std::string& path);
    void Gather(GameObject& root);
    // Whether the body's whole box, swung as far as a pose may swing it, lies outside every view.
    bool FarOff(const GameObject& root) const;
    std::map<std::string, Ref<GameObject>> targets_;
    // The renderers under the root, hidden ones too, gathered again when the hierarchy changes or
    // a renderer under it is switched on or off.
    std::vector<Ref<MeshRenderer>> renderers_;
    // Those that may count now: the ones switched on in shown parts, and those switched off, whose
    // parts may be shown or hidden unannounced. A hidden part's renderer counts as none.
    std::vector<Ref<MeshRenderer>> counted_;
    const GameObject* renderersRoot_ = nullptr;
    unsigned renderersRevision_ = 0;
    // How far the parts reached from the root's origin when gathered, in the root's own units.
    float reach_ = 0;
    // The parts were told the body is far off.
    bool farOff_ = false;
};

} // namespace mb
