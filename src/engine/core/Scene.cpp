/*
 * Holds the active and the persistent scene, each created on first use, and puts off scene changes
 * until ProcessPending. LoadScene only records a request; ProcessPending then destroys the old
 * roots, installs the new scene, fills it from its file and runs the callbacks. The persistent
 * scene is untouched by a load and is emptied only by Reset.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Template.h"

namespace mb {
namespace {

// Only one request is held: a later LoadScene replaces it, and the earlier onLoaded never runs.
struct Pending {
    std::string name;
    std::function<void()> onLoaded;
};

std::unique_ptr<Scene> active;
std::unique_ptr<Scene> persistent;
std::optional<Pending> pending;
Callbacks<const std::string&> sceneLoaded;

size_t CountTree(const GameObject& object) {
    size_t count = 1;
    for (const auto& child : object.Children())
        count += CountTree(*child);
    return count;
}

void DestroyRoots(Scene& scene) {
    // Copied so that the loop does not depend on the root list while objects are being destroyed.
    std::vector<GameObject*> roots;
    for (const auto& root : scene.roots())
        roots.push_back(root.get());
    for (GameObject* root : roots)
        Lifecycle::DestroyNow(*root);
}

} // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defined here because destroying the roots needs the complete GameObject type.
Scene::~Scene() = default;

size_t Scene::CountObjects() const {
    size_t count = 0;
    for (const auto& root : roots_)
        count += CountTree(*root);
    return count;
}

Scene& SceneManager::Active() {
    if (!active) active = std::make_unique<Scene>("");
    return *active;
}

Scene& SceneManager::Persistent() {
    if (!persistent) persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return *persistent;
}

const std::string& SceneManager::ActiveName() {
    return Active().name();
}

void SceneManager::LoadScene(std::string name, std::function<void()> onLoaded) {
    pending = Pending{std::move(name), std::move(onLoaded)};
}

bool SceneManager::IsLoadPending() {
    return pending.has_value();
}

void SceneManager::ProcessPending() {
    if (!pending) return;
    // Taken out first, so a LoadScene called from a callback below is kept for the next call.
    Pending load = std::move(*pending);
    pending.reset();
    DestroyRoots(Active());
    Lifecycle::EndFrame();
    // Installed before it is filled, so Templates::Instantiate calls made meanwhile attach to the
    // new scene.
    active = std::make_unique<Scene>(load.name);
    Templates::InstantiateScene(load.name, *active);
    if (load.onLoaded) load.onLoaded();
    sceneLoaded.Invoke(load.name);
}

Callbacks<const std::string&>& SceneManager::SceneLoaded() {
    return sceneLoaded;
}

void SceneManager::Reset() {
    pending.reset();
    // Tests the pointer instead of calling Active(), which would create a scene just to empty it.
    if (active) DestroyRoots(*active);
    if (persistent) DestroyRoots(*persistent);
    Lifecycle::EndFrame();
    active.reset();
    persistent.reset();
    sceneLoaded.Clear();
}

std::vector<GameObject*> AllSceneRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : {&SceneManager::Active(), &SceneManager::Persistent()})
        for (const auto& root : scene->roots())
            roots.push_back(root.get());
    return roots;
}

} // namespace mb
