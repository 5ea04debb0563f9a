// The driver's count of the scenes' objects, to find what a stretch of play leaves behind:
//   objects mark        notes which objects the scenes hold, by path;
//   objects new         prints what was added and what went since the mark;
//   objects within N    fails, with that list, when they hold more than N objects beyond the mark;
//   objects within N besides PATH...
//                       leaves out what came or went at and below each PATH, wherever it stands: a pool,
//                       which grows to the most it has shown at once, and may still reach a new most on a
//                       late day.
// A group of objects added together is listed once, by its topmost object, with its size.
#include "PlayDriver.h"
#include "engine/core/GameObject.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace mb {
namespace {

using PathCounts = std::map<std::string, long>;

std::optional<PathCounts> marked;

void CountTree(const GameObject& object, const std::string& parentPath, PathCounts& counts) {
    const std::string path = parentPath.empty() ? object.GetName() : parentPath + "/" + object.GetName();
    ++counts[path];
    for (const auto& child : object.Children())
        CountTree(*child, path, counts);
}

PathCounts CountPaths() {
    PathCounts counts;
    for (GameObject* root : AllSceneRoots())
        CountTree(*root, {}, counts);
    return counts;
}

std::string ParentPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// One line per path whose count changed and whose parent's did not change the same way
// ("+1 rainFrog (4 objects)"): the objects below it that came or went with it are counted in.
std::string ListChanges(const PathCounts& before, const PathCounts& after) {
    PathCounts change;
    for (const auto& [path, count] : after)
        if (long d = count - (before.contains(path) ? before.at(path) : 0)) change[path] = d;
    for (const auto& [path, count] : before)
        if (!after.contains(path)) change[path] = -count;
    // The topmost path of the run of ancestors that changed the same way.
    auto top = [&](std::string path) {
        const bool added = change.at(path) > 0;
        for (std::string up = ParentPath(path); change.contains(up) && (change.at(up) > 0) == added;
             up = ParentPath(up))
            path = up;
        return path;
    };
    PathCounts size;
    for (const auto& [path, d] : change)
        if (const std::string at = top(path); at != path) size[at] += d;
    std::string list;
    for (const auto& [path, d] : change) {
        if (top(path) != path) continue;
        list += "\n  " + std::string(d > 0 ? "+" : "") + std::to_string(d) + " " + path;
        if (long below = size[path]) list += " (" + std::to_string(std::abs(d + below)) + " objects)";
    }
    return list.empty() ? "\n  nothing" : list;
}

// A pool's objects also travel: a product puff rides in a cat's basket between the pool and a
// place, so a pool's path counts wherever it stands in the tree.
bool Below(const std::string& path, const std::vector<std::string>& pools) {
    const std::string framed = "/" + path + "/";
    for (const std::string& pool : pools)
        if (framed.find("/" + pool + "/") != std::string::npos) return true;
    return false;
}

long Total(const PathCounts& counts, const std::vector<std::string>& pools = {}) {
    long total = 0;
    for (const auto& [path, count] : counts)
        if (!Below(path, pools)) total += count;
    return total;
}

bool ObjectsLine(PlayDriver&, const PlayLine& line, std::string& error) {
    const bool mark = line.args.size() == 1 && line.args[0] == "mark";
    const bool list = line.args.size() == 1 && line.args[0] == "new";
    const bool besides = line.args.size() > 3 && line.args[2] == "besides";
    const std::string* limit =
        (line.args.size() == 2 || besides) && line.args[0] == "within" ? &line.args[1] : nullptr;
    const std::vector<std::string> pools(besides ? line.args.begin() + 3 : line.args.end(), line.args.end());
    size_t margin = 0;
    if (limit && !PlayDriver::ReadNumber(*limit, margin)) limit = nullptr;
    if (!mark && !list && !limit) {
        error = "objects takes mark, new, or within N [besides PATH...]";
        return false;
    }
    if (mark) {
        marked = CountPaths();
        return true;
    }
    if (!marked) {
        error = "objects " + line.args[0] + " comes after objects mark";
        return false;
    }
    const PathCounts now = CountPaths();
    const long more = Total(now, pools) - Total(*marked, pools);
    if (list) {
        std::printf("objects: %ld at the mark, %ld now%s\n", Total(*marked), Total(now),
                    ListChanges(*marked, now).c_str());
        std::fflush(stdout);
        return true;
    }
    if (more <= long(margin)) return true;
    error = "the scenes hold " + std::to_string(Total(now)) + " objects, " + std::to_string(more) +
            " more than at the mark" + std::string(pools.empty() ? "" : " outside the pools named") + ":" +
            ListChanges(*marked, now);
    return false;
}

struct Registration {
    Registration() { PlayDriver::Register("objects", ObjectsLine); }
} registration;

} // namespace
} // namespace mb
