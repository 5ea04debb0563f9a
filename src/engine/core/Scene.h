#pragma once
#include "engine/core/Callbacks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class GameObject;

// The objects of one scene. There is the active scene, loaded by name, and the persistent one that
// holds the objects kept across scene changes.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int rootCount() const { return int(roots_.size()); }
    // Objects in the scene, hidden ones included.
    size_t CountObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Loads scenes by name from content/scenes/<name>.xml. A load is carried out at the end of the
// frame it was asked in; the finish action runs once the new scene's objects are awake.
class SceneManager {
public:
    static Scene& Active();
    static Scene& Persistent();
    static const std::string& ActiveName();
    static void LoadScene(std::string name, std::function<void()> onLoaded = {});
    static bool IsLoadPending();
    // Carries out a pending load; the engine calls it at the end of each frame.
    static void ProcessPending();
    // Told the name of each scene once it has loaded.
    static Callbacks<const std::string&>& SceneLoaded();
    static void Reset();
};

} // namespace mb
