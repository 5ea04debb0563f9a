#include "engine/animation/PlayingClip.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace mb {
namespace {

// A body's box for telling whether it is far off: its reach at rest times this, plus the margin
// (world units), so that a pose's swing or a walk's step never carries a part past it unseen.
constexpr float FarOffSlack = 2;
constexpr float FarOffMargin = 0.5f;

} // namespace

void PlayingClip::Advance(double delta, GameObject& receiver) {
    if (!clip) return;
    double from = time, to = time + delta * double(speed);
    time = to;
    Ref<GameObject> still(&receiver);
    clip->ForEachEvent(from, to, [&](const AnimationClip::Event& e) {
        // A handler may destroy the object; then the rest of the events have nobody to go to.
        if (GameObject* target = still.TryGet())
            target->SendMessage(e.function, e.argument.empty() ? MessageArg{} : MessageArg{e.argument});
    });
}

double PlayingClip::NormalizedTime() const {
    return clip ? std::max(time, 0.0) / double(clip->length) : 0.0;
}

GameObject* PoseWriter::Target(GameObject& root, const std::string& path) {
    auto it = targets_.find(path);
    if (it != targets_.end())
        if (GameObject* found = it->second.TryGet()) return found;
    GameObject* found = path.empty() ? &root : root.Find(path);
    if (!found) found = root.FindDeep(path);
    targets_[path] = found;
    return found;
}

void PoseWriter::Gather(GameObject& root) {
    renderers_.clear();
    counted_.clear();
    reach_ = 0;
    const Mat4 toRoot = root.worldToLocal();
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        renderers_.emplace_back(renderer);
        if (!renderer->enabled() || renderer->gameObject().activeInHierarchy())
            counted_.emplace_back(renderer);
        Vec3 lo, hi;
        renderer->WorldBounds(lo, hi);
        for (int i = 0; i < 8; ++i) {
            Vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
            reach_ = std::max(reach_, glm::length(Vec3(toRoot * Vec4(corner, 1))));
        }
    }
    renderersRoot_ = &root;
}

bool PoseWriter::FarOff(const GameObject& root) const {
    // Twice the reach at rest and a margin besides: no walk, stretch or swing takes a part so far.
    const Vec3 scale = glm::abs(root.lossyScale());
    const float reach = reach_ * std::max({scale.x, scale.y, scale.z}) * FarOffSlack + FarOffMargin;
    const Vec3 centre = root.position();
    return !MeshRenderer::AnyViewReaches(centre - Vec3(reach), centre + Vec3(reach));
}

PoseWriter::~PoseWriter() {
    Release();
}

void PoseWriter::Release() {
    if (!farOff_) return;
    farOff_ = false;
    for (const Ref<MeshRenderer>& ref : renderers_)
        if (MeshRenderer* renderer = ref.TryGet()) renderer->SetFarOff(false);
}

bool PoseWriter::Wanted(GameObject& root) {
    // Gathering the renderers walks the whole object; most frames nothing was added or taken away.
    // Nothing anywhere since the last look needs no lookup of the root's own count.
    const unsigned now = HierarchyRevision();
    if (renderersRoot_ != &root ||
        (now != renderersRevision_ && HierarchyRevision(root) > renderersRevision_)) {
        Release();
        Gather(root);
    }
    renderersRevision_ = now;
    // A body far off the screen is told so by one look at its box, and its parts are told once:
    // they need no look of their own, in here or in the frame's pass, until the body comes near.
    if (!renderers_.empty() && FarOff(root)) {
        if (!farOff_) {
            farOff_ = true;
            for (const Ref<MeshRenderer>& ref : renderers_)
                if (MeshRenderer* renderer = ref.TryGet()) renderer->SetFarOff(true);
        }
        return false;
    }
    Release();
    bool any = false;
    // Worked out now: the frame's own pass may not have reached this object yet. Hidden parts are
    // left out of the walk: most of a body's parts are costumes and looks not worn.
    for (size_t i = 0; i < counted_.size(); ++i) {
        MeshRenderer* renderer = counted_[i].TryGet();
        if (!renderer) continue;
        if (!renderer->enabled()) {
            any = any || renderer->gameObject().activeInHierarchy();
            continue;
        }
        any = true;
        renderer->RefreshVisibility();
        if (!renderer->isVisible()) continue;
        // A part seen now is most likely seen next frame: it is asked first then.
        std::swap(counted_[0], counted_[i]);
        return true;
    }
    return !any;
}

void PoseWriter::Write(GameObject& root, const std::vector<const PlayingClip*>& clips) {
    struct Sum {
        const std::string* path;
        const std::string* property;
        GameObject* target;
        const AnimationClip::Setter* setter;
        float value = 0, weight = 0;
    };
    // Kept from call to call: a pose is written for every seen body every frame. A blend has a few
    // dozen tracks, so a look along the list finds a track's sum sooner than a keyed map would.
    static std::vector<Sum> sums;
    sums.clear();
    for (const PlayingClip* playing : clips) {
        if (!playing->clip || playing->weight <= 0) continue;
        float local = playing->clip->LocalTime(playing->time);
        for (const auto& track : playing->clip->tracks) {
            const auto* setter = AnimationClip::FindProperty(track.property);
            GameObject* target = setter ? Target(root, track.path) : nullptr;
            if (!target) continue;
            auto same = [&](const Sum& sum) {
                return sum.target == target && sum.setter == setter && *sum.path == track.path &&
                       *sum.property == track.property;
            };
            auto it = std::find_if(sums.begin(), sums.end(), same);
            if (it == sums.end())
                it = sums.insert(sums.end(), Sum{&track.path, &track.property, target, setter});
            it->value += track.curve.Evaluate(local) * playing->weight;
            it->weight += playing->weight;
        }
    }
    for (const Sum& sum : sums)
        if (sum.weight > 0) (*sum.setter)(*sum.target, sum.value / sum.weight);
}

} // namespace mb
