#pragma once
#include "engine/core/Curve.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class GameObject;

// A clip: curves that move named parts of an object over time, and events at given times. Read from
// content/clips/<name>.xml:
//
//     <clip name="cat_wave" length="1" loop="1">
//       <curve path="armR" property="rot.z" keys="0 38, .5 110, 1 38"/>
//       <event time=".5" fn="OnWave" arg="hello"/>
//     </clip>
//
// A path names a descendant by its path ("" is the object itself). Properties are pos, rot (local
// Euler degrees) and scale with .x, .y or .z, plus any that other folders register (widgets add
// theirs). Only the properties a clip names are written, so values set by code elsewhere survive.
class AnimationClip {
public:
    struct Track {
        std::string path, property;
        Curve curve;
    };
    struct Event {
        float time = 0;
        std::string function, argument;
    };
    using Setter = std::function<void(GameObject&, float)>;

    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<Track> tracks;
    // Kept in time order.
    std::vector<Event> events;

    // Calls fire(event) for each event in (from, to], in order, every time round for a looping clip;
    // times are seconds since the clip started and may span any number of loops.
    void ForEachEvent(double from, double to, const std::function<void(const Event&)>& fire) const;
    // Where in the clip a time falls: wrapped for a loop, held at the end otherwise.
    float LocalTime(double time) const;

    // A clip by name, read once; a missing or malformed clip is a fault (and null).
    static std::shared_ptr<const AnimationClip> Get(const std::string& name);
    static void RegisterProperty(std::string property, Setter setter);
    static const Setter* FindProperty(const std::string& property);
    static void Reset();
};

} // namespace mb
