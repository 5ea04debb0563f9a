#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

class Scene;

// A node of the scene: a name, a tag, a layer, its own active switch, a pose relative to its parent,
// ordered children and components. A game object owns its children and components; its scene owns
// it. Game code keeps Ref<GameObject>, never a raw pointer, across frames.
class GameObject final : public Object {
public:
    // A new object at the root of the active scene, or under parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    // --- Identity
    void SetName(std::string name) override;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // A change of layer is listed as a move is, so that what the cameras see follows at once.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    Scene* scene() const { return scene_; }
    // "Root/Child/Grand child" from the scene root.
    std::string Path() const;

    // --- Activation: the object's own switch, and whether it and all its ancestors are on
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Components
    template <class T>
    T* AddComponent();
    // Adds a component by its registered name; null (and a fault) for an unknown name.
    Component* AddComponent(std::string_view typeName);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls a registered method of that name on each component here; nothing happens without one.
    void SendMessage(const std::string& name, const MessageArg& arg = {});
    // The same on this object and every active descendant.
    void BroadcastMessage(const std::string& name, const MessageArg& arg = {});

    // --- Hierarchy
    GameObject* parent() const { return parent_; }
    GameObject& root();
    // Keeps the world pose and scale unless worldPositionStays is false.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    // The child at a position, hidden children counted; null (and a fault) when out of range.
    GameObject* GetChild(int index) const;
    GameObject* TryGetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by relative path ("a/b/c"; names may hold blanks); null when there is none.
    GameObject* Find(std::string_view path) const;
    // A descendant anywhere below with that name, depth first.
    GameObject* FindDeep(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    // --- Pose. Local values are relative to the parent; world values to the scene.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    void LookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));
    void Translate(Vec3 delta, bool world = false);
    void Rotate(Vec3 degrees, bool world = false);

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 direction) const;
    Vec3 InverseTransformDirection(Vec3 direction) const;
    Vec3 TransformVector(Vec3 vector) const;
    // Grows whenever this object's world pose may have changed: a cheap "did it move" test.
    uint64_t poseVersion() const;

    // --- Whole-object operations
    // A deep copy; references inside the copied tree point into the copy.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);
    // Destruction at the frame's end; the object answers until then.
    static void Destroy(Object* object);
    // Destruction now: handles turn false at once; memory goes between frames.
    static void DestroyImmediate(Object* object);
    // Keeps a root object alive across scene changes.
    static void DontDestroyOnLoad(GameObject* object);
    // Finds an active object anywhere by name, or by a "Root/Child" path.
    static GameObject* FindInScenes(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

private:
    friend class Scene;
    friend class Lifecycle;
    friend class TemplateBuilder;
    friend class Templates;
    explicit GameObject(std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    void MarkPoseDirty();
    void RefreshActive(bool parentActive);
    void SetSceneRecursively(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, Scene* sceneIfRoot);
    // Puts many roots into a scene before any of them wakes, so their Awakes can find each other.
    static void AttachRoots(std::vector<std::unique_ptr<GameObject>> roots, Scene& scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
    uint64_t poseVersion_ = 0;
};

} // namespace mb

#include "engine/core/GameObject.inl"
