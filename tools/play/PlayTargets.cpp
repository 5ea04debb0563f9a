/*
 * Turns the target words of a script into a widget or a canvas point. Find and FindPoint each look
 * for a registered prefix at the start of the target and pass the rest to its resolver; when none
 * fits, Find searches the scenes by path ending. That search walks active objects and asks the
 * replaceable visibility test at each path match.
 */
#include "PlayDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace mb {
namespace {

std::map<std::string, PlayTargets::Resolver>& Resolvers() {
    static std::map<std::string, PlayTargets::Resolver> resolvers;
    return resolvers;
}

std::map<std::string, PlayTargets::PointResolver>& PointResolvers() {
    static std::map<std::string, PlayTargets::PointResolver> resolvers;
    return resolvers;
}

std::function<bool(const GameObject&)>& Visibility() {
    static std::function<bool(const GameObject&)> visible = [](const GameObject& o) {
        return o.activeInHierarchy();
    };
    return visible;
}

// The match must start at a path step: "Button" fits "Panel/Button" but not "Panel/OldButton",
// where the character before it is d.
bool PathEndsWith(const GameObject& object, const std::string& tail) {
    std::string path = object.Path();
    if (path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

GameObject* FindByPath(const std::string& tail) {
    return PlayTargets::FirstActive(
        [&](const GameObject& at) { return PathEndsWith(at, tail) && PlayTargets::IsVisible(at); });
}

} // namespace

void PlayTargets::Register(std::string prefix, Resolver resolver) {
    Resolvers()[std::move(prefix)] = std::move(resolver);
}

void PlayTargets::RegisterPoint(std::string prefix, PointResolver resolver) {
    PointResolvers()[std::move(prefix)] = std::move(resolver);
}

bool PlayTargets::FindPoint(const std::string& target, std::optional<Vec2>& point, std::string& error) {
    for (auto& [prefix, resolve] : PointResolvers())
        if (target.rfind(prefix, 0) == 0) {
            // No point and no reason: the target names a widget this time.
            std::string why;
            point = resolve(target.substr(prefix.size()), why);
            // False ends the search without trying other prefixes. True with no point means the
            // resolver gave a reason, passed on in error.
            if (!point && why.empty()) return false;
            error = why;
            return true;
        }
    return false;
}

void PlayTargets::SetVisibility(std::function<bool(const GameObject&)> visible) {
    Visibility() = std::move(visible);
}

bool PlayTargets::IsVisible(const GameObject& object) {
    return Visibility()(object);
}

GameObject* PlayTargets::FirstActive(const std::function<bool(const GameObject&)>& accepts) {
    for (GameObject* root : AllSceneRoots()) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            if (!at->activeInHierarchy()) continue;
            if (accepts(*at)) return at;
            // Pushed last to first, so the first child is popped next and its whole branch is
            // searched before its siblings.
            for (auto it = at->Children().rbegin(); it != at->Children().rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return nullptr;
}

GameObject* PlayTargets::Find(const std::string& target) {
    // The map is sorted, so of two prefixes that both fit, the shorter wins. Its answer is final:
    // null does not fall back to the path search.
    for (auto& [prefix, resolve] : Resolvers())
        if (target.rfind(prefix, 0) == 0) return resolve(target.substr(prefix.size()));
    return FindByPath(target);
}

} // namespace mb
