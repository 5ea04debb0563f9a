/*
 * Loads clips from XML into shared read-only data, and tells where in a clip a moment falls and
 * which events a span of time crosses. Get looks in a cache and calls Read on a miss; Read builds
 * the curves through ReadKeys and sorts the events. A separate table maps property names to
 * setters, filled with the transform properties at static initialisation and extended through
 * RegisterProperty. Tracks store just the property's name, which FindProperty turns into a setter.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <map>
#include <pugixml.hpp>

namespace mb {
namespace {

std::map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

// The table lives inside a function so that it exists on first use, even when another source file
// registers a property during static initialisation.
std::map<std::string, AnimationClip::Setter>& Properties() {
    static std::map<std::string, AnimationClip::Setter> properties;
    return properties;
}

// Sets one component of a local vector of the object.
template <int Axis>
void RegisterAxis(const char* prefix, Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3)) {
    static const char* const Axes[] = {".x", ".y", ".z"};
    AnimationClip::RegisterProperty(std::string(prefix) + Axes[Axis],
                                    [get, set](GameObject& object, float v) {
                                        // The vector is read back before one axis is changed, so a
                                        // clip that names only pos.x leaves y and z as they were.
                                        Vec3 value = (object.*get)();
                                        value[Axis] = v;
                                        (object.*set)(value);
                                    });
}

template <int... Axis>
void RegisterVector(const char* prefix, Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3),
                    std::integer_sequence<int, Axis...>) {
    (RegisterAxis<Axis>(prefix, get, set), ...);
}

struct Registration {
    Registration() {
        auto axes = std::integer_sequence<int, 0, 1, 2>{};
        RegisterVector("pos", &GameObject::localPosition, &GameObject::SetLocalPosition, axes);
        RegisterVector("rot", &GameObject::localEulerAngles, &GameObject::SetLocalEulerAngles, axes);
        RegisterVector("scale", &GameObject::localScale, &GameObject::SetLocalScale, axes);
        Engine::OnReset([] { Cache().clear(); });
    }
} registration;

// Keys "t v, t v, ..." with tangents that pass smoothly through each key.
Curve ReadKeys(const std::string& text) {
    std::vector<Curve::Key> keys;
    for (std::string_view part : codec::SplitList(text, ',')) {
        std::vector<float> v = codec::ParseFloats(part);
        // A part with fewer than two numbers, such as the empty one after a trailing comma, is
        // dropped.
        if (v.size() >= 2) keys.push_back({v[0], v[1], 0, 0});
    }
    // Each slope runs from the previous key to the next, with the end keys standing in for their
    // missing neighbour. For "0 38, .5 110, 1 38" the slopes are 72 / .5 = 144, then 0 / 1 = 0,
    // then -144. A lone key, or keys at the same time, have no span and get slope 0 instead of a
    // division by zero.
    for (size_t k = 0; k < keys.size(); ++k) {
        const auto& prev = keys[k == 0 ? 0 : k - 1];
        const auto& next = keys[std::min(k + 1, keys.size() - 1)];
        float span = next.time - prev.time;
        float slope = span > 0 ? (next.value - prev.value) / span : 0;
        keys[k].inTangent = keys[k].outTangent = slope;
    }
    return Curve(keys);
}

std::shared_ptr<AnimationClip> Read(const std::string& name) {
    std::string path = "clips/" + name + ".xml";
    auto text = Content::ReadText(path);
    if (!text) {
        Faults::Report("clip", path, "missing clip");
        return nullptr;
    }
    pugi::xml_document document;
    auto parsed = document.load_string(text->c_str());
    pugi::xml_node root = document.child("clip");
    if (!parsed || !root) {
        Faults::Report("clip", path, parsed ? "no <clip> element" : parsed.description());
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // The tiny minimum keeps a zero or negative length from reaching the divisions and fmod by
    // length.
    clip->length = std::max(1e-4f, root.attribute("length").as_float(1));
    clip->loop = root.attribute("loop").as_bool(true);
    for (pugi::xml_node curve : root.children("curve")) {
        std::string property = curve.attribute("property").value();
        // An unknown property is reported but its track is kept, so users of the track must expect
        // FindProperty to return null.
        if (!AnimationClip::FindProperty(property))
            Faults::Report("clip", path, "unknown property '" + property + "'");
        clip->tracks.push_back(
            {curve.attribute("path").value(), property, ReadKeys(curve.attribute("keys").value())});
    }
    for (pugi::xml_node event : root.children("event"))
        clip->events.push_back({event.attribute("time").as_float(), event.attribute("fn").value(),
                                event.attribute("arg").value()});
    // ForEachEvent depends on this order. The stable sort leaves events with equal times in the
    // order of the file.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return clip;
}

} // namespace

void AnimationClip::ForEachEvent(double from, double to,
                                 const std::function<void(const Event&)>& fire) const {
    // The span excludes from and includes to, so steps laid end to end fire an event on their
    // shared boundary once.
    if (events.empty() || to <= from) return;
    if (!loop) {
        for (const Event& e : events)
            if (e.time > from && e.time <= to) fire(e);
        return;
    }
    // Every lap the span touches, in order; an event at the very end of a lap fires once, in that lap.
    double len = length;
    // No lap comes before the clip's start.
    auto firstLap = std::max<int64_t>(0, int64_t(std::floor(from / len)));
    auto lastLap = int64_t(std::floor(to / len));
    // For a one second clip with an event at .5, the span from .4 to 2.6 touches laps 0 to 2 and
    // fires at .5, 1.5 and 2.5.
    for (int64_t lap = firstLap; lap <= lastLap; ++lap) {
        double start = double(lap) * len;
        for (const Event& e : events) {
            double at = start + double(e.time);
            if (at > from && at <= to) fire(e);
        }
    }
}

float AnimationClip::LocalTime(double time) const {
    // A loop wraps to 0 at exactly its length, whereas a clip that doesn't loop holds its last
    // moment there.
    if (loop) return float(std::fmod(std::max(time, 0.0), double(length)));
    return float(std::clamp(time, 0.0, double(length)));
}

std::shared_ptr<const AnimationClip> AnimationClip::Get(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto clip = Read(name);
    // A failed read is stored as null too, so the fault is reported once and the file isn't tried
    // again until the cache is cleared.
    cache[name] = clip;
    return clip;
}

void AnimationClip::RegisterProperty(std::string property, Setter setter) {
    // Registering a name again replaces its setter.
    Properties()[std::move(property)] = std::move(setter);
}

const AnimationClip::Setter* AnimationClip::FindProperty(const std::string& property) {
    auto it = Properties().find(property);
    return it == Properties().end() ? nullptr : &it->second;
}

void AnimationClip::Reset() {
    // Only the clips are dropped; registered properties stay, since static initialisation won't
    // run again. Clips still held through a shared pointer live on.
    Cache().clear();
}

} // namespace mb
