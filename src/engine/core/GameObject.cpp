/*
 * Holds the object tree: who owns whom, which scene an object is in, whether it is active, and its
 * pose. A parent or a scene's root list owns each attached object, and moves between them go
 * through a detach that hands the ownership over and an attach that takes it. Attaching passes the
 * scene down, marks the pose dirty and last refreshes activity, which may run component hooks.
 * Hooks can change the tree, so loops that call them go by ids collected beforehand and look each
 * one up again. World matrices are worked out when asked for, and moves are noted in a shared list
 * that a later pass takes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/MovedObjects.h"

#include "engine/core/Faults.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mb {
namespace {
// Shared by all objects, so a later move has a higher number wherever it happens in the tree.
uint64_t poseCounter = 0;

// Past this many, a pass that follows the moves looks at everything instead: loading a town, or
// moving things with no frame to take the list, must not grow it without end.
constexpr size_t MovedKept = 1 << 16;
std::vector<const GameObject*> moved;
// Starts set, so nothing is noted before the first take, and that take tells its caller to look at
// everything.
bool movedOverflow = true;

void NoteMoved(const GameObject* object) {
    if (movedOverflow) return;
    if (moved.size() == MovedKept) {
        movedOverflow = true;
        moved.clear();
        return;
    }
    moved.push_back(object);
}

// Empty parts are dropped: "/a//b/" gives "a" and "b", and "" gives none. The parts are views into
// path.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
} // namespace

GameObject::GameObject(std::string name) {
    Object::SetName(std::move(name));
}

GameObject::~GameObject() {
    // Children go first so that nothing below outlives the object it hangs from.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // Ownership passes to the parent, or to the active scene when there is none, and the raw
    // pointer stays good because the object itself does not move. Hooks of the parent's tree are
    // not run by this; only the new object is refreshed.
    raw->AttachTo(parent, std::move(object), &SceneManager::Active());
    return raw;
}

void GameObject::SetName(std::string name) {
    Object::SetName(std::move(name));
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    // The pose is unchanged, but the list is also how its reader learns of a new layer.
    NoteMoved(this);
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& child : children_)
        child->SetLayerRecursively(layer);
}

std::string GameObject::Path() const {
    std::string path = GetName();
    for (const GameObject* at = parent_; at; at = at->parent_)
        path = at->GetName() + "/" + path;
    return path;
}

// --- Activation

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    // A root has no parent to ask, so being in a scene stands in for an active parent.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && scene_ != nullptr && !destroyed_;
    // With the effective state unchanged, everything below is already right and the walk can stop.
    // This is also what keeps hooks from running twice for one state.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Ids, not pointers: a hook may destroy a component or add one, which would upset a loop over
    // the list itself.
    std::vector<ObjectId> components;
    for (auto& c : components_)
        components.push_back(c->GetId());
    for (ObjectId id : components) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c) continue;
        if (now) {
            Lifecycle::Activate(*c);
        } else {
            Lifecycle::Deactivate(*c);
            Routines::StopAll(id);
        }
        // A hook may have switched this object again; the later call has done the rest.
        if (activeInHierarchy_ != now) return;
    }
    // Collected after this object's own hooks, so children they added or removed are counted
    // correctly. Each child is then given the current state rather than the one first worked out,
    // since a child's hook may switch this object too.
    std::vector<ObjectId> children;
    for (auto& child : children_)
        children.push_back(child->GetId());
    for (ObjectId id : children)
        if (auto* child = static_cast<GameObject*>(Object::Find(id)))
            child->RefreshActive(activeInHierarchy_);
}

// --- Components

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner and the list entry must be in place before activation, as a hook may ask the
    // component for its object. On an inactive object activation waits for RefreshActive.
    Component* raw = component.get();
    raw->owner_ = this;
    raw->SetName(GetName());
    components_.push_back(std::move(component));
    HierarchyChanged(*this);
    if (activeInHierarchy_) Lifecycle::Activate(*raw);
    return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type) {
        Faults::Report("component", Path(), "unknown component type " + std::string(typeName));
        return nullptr;
    }
    std::unique_ptr<Component> component = type->Create();
    // Set before Attach, which may run hooks at once; a component without a type is passed over by
    // SendMessage and by Instantiate.
    component->type_ = type;
    return Attach(std::move(component));
}

// An inactive object receives nothing, and a component lacking the method is skipped without a
// fault. The enabled flag is not looked at. A component added by a handler misses the current
// message, because the ids were taken first.
void GameObject::SendMessage(const std::string& name, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    std::vector<ObjectId> ids;
    for (auto& c : components_)
        ids.push_back(c->GetId());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || !c->type_) continue;
        if (const ComponentType::Method* method = c->type_->FindMethod(name))
            Lifecycle::Guard(*c, name, [&] { method->call(*c, arg); });
    }
}

// The object's own components come first, then each child's subtree in turn. The children are
// listed after the first step, so one created by a handler there is reached as well.
void GameObject::BroadcastMessage(const std::string& name, const MessageArg& arg) {
    SendMessage(name, arg);
    std::vector<ObjectId> children;
    for (auto& child : children_)
        children.push_back(child->GetId());
    for (ObjectId id : children)
        if (auto* child = static_cast<GameObject*>(Object::Find(id))) child->BroadcastMessage(name, arg);
}

// --- Hierarchy

GameObject& GameObject::root() {
    GameObject* at = this;
    while (at->parent_)
        at = at->parent_;
    return *at;
}

// Gives the caller ownership: if the result is dropped, the object is destroyed. The scene pointer
// is left as it was, and the result is null when the object is in no list. With neither parent nor
// scene the search falls to its own children, where it cannot be found.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    if (parent_) HierarchyChanged(*parent_);
    auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    std::unique_ptr<GameObject> self;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == this) {
            self = std::move(*it);
            list.erase(it);
            break;
        }
    parent_ = nullptr;
    return self;
}

// The scene argument is used only without a parent and must then not be null; a child takes its
// parent's scene. Activity comes last because it depends on the scene and may run hooks, which
// should find the links and the pose already settled.
void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, Scene* sceneIfRoot) {
    if (parent) HierarchyChanged(*parent);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        SetSceneRecursively(parent->scene_);
    } else {
        sceneIfRoot->roots_.push_back(std::move(self));
        SetSceneRecursively(sceneIfRoot);
    }
    MarkPoseDirty();
    RefreshActive(parent ? parent->activeInHierarchy_ : scene_ != nullptr);
}

// Every root is placed in the scene before the first is activated, so a hook in one can find the
// others. The second pass looks roots up by id because an earlier hook may have destroyed one.
void GameObject::AttachRoots(std::vector<std::unique_ptr<GameObject>> roots, Scene& scene) {
    std::vector<ObjectId> ids;
    for (auto& root : roots) {
        root->SetSceneRecursively(&scene);
        root->MarkPoseDirty();
        ids.push_back(root->GetId());
        scene.roots_.push_back(std::move(root));
    }
    for (ObjectId id : ids)
        if (auto* root = static_cast<GameObject*>(Object::Find(id))) root->RefreshActive(true);
}

void GameObject::SetSceneRecursively(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursively(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || destroyed_) return;
    // Without this check the object would end up owned by its own subtree, cut off from every
    // scene, and walks up the parents would never end.
    if (parent && parent->IsChildOf(*this)) {
        Faults::Report("hierarchy", Path(), "cannot become a child of its own descendant");
        return;
    }
    // Read before detaching: that clears the parent, after which the same calls would return local
    // values.
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    Scene* scene = scene_ ? scene_ : &SceneManager::Active();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    // An object taken out of the persistent scene returns to the active one.
    Scene* target =
        scene == &SceneManager::Persistent() && parent == nullptr ? scene : &SceneManager::Active();
    // The target counts only when there is no parent. Something from the persistent scene then
    // becomes a root there, and anything else a root of the active scene.
    AttachTo(parent, std::move(self), target);
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1);
        // Worked out per axis: a world scale of 2 under a parent scale of 4 needs a local 0.5. A
        // parent axis of zero gives 0 instead of an infinite value.
        auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        Faults::Report("child", Path(), "no child at position " + std::to_string(index));
        return nullptr;
    }
    return children_[size_t(index)].get();
}

// The quiet form of GetChild: a bad index gives null with no fault reported.
GameObject* GameObject::TryGetChild(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[size_t(index)].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    int from = GetSiblingIndex();
    // The index is the place the object ends up in, counted after its removal: moving the first of
    // a, b, c to 2 gives b, c, a. Values out of range go to the nearest end.
    int to = std::clamp(index, 0, int(list.size()) - 1);
    if (from == to) return;
    auto self = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    ++poseCounter;
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    SetSiblingIndex(int(list.size()) - 1);
}

// An object counts as a child of itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* at = this; at; at = at->parent_)
        if (at == &ancestor) return true;
    return false;
}

// Each part is matched among direct children and the first match is final: if two children are
// called "a", the second is not tried when the first lacks the rest of the path. Inactive children
// are found, destroyed ones are not. An empty path gives the object itself.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    for (std::string_view part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (!child->destroyed_ && child->GetName() == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

// Searches one child's whole subtree before the next child, so a deep match under the first child
// wins over a direct match further along.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->GetName() == name) return child.get();
        if (GameObject* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// --- Pose

void GameObject::MarkPoseDirty() {
    // Taken even when the object is already dirty, so that someone comparing versions sees each
    // move. Descendants need no new number, since poseVersion looks up through the parents.
    poseVersion_ = ++poseCounter;
    // Everything below a dirty object is dirty already: working out a world pose works out the
    // parent's first, so nothing below can be clean while this one is not.
    if (worldDirty_) return;
    worldDirty_ = true;
    NoteMoved(this);
    for (auto& child : children_)
        child->MarkPoseDirty();
}

bool TakeMovedObjects(std::vector<const GameObject*>& into) {
    // The caller's old buffer becomes the next list, which saves allocating one each time. A false
    // result means moves were lost and the list must not be relied on: look at every object.
    into.swap(moved);
    moved.clear();
    const bool whole = !movedOverflow;
    movedOverflow = false;
    return whole;
}

// The highest number on the way up: a child last moved at 5 under a parent moved at 9 gives 9.
uint64_t GameObject::poseVersion() const {
    // A move above is counted where it was made.
    uint64_t version = poseVersion_;
    for (const GameObject* at = parent_; at; at = at->parent_)
        version = std::max(version, at->poseVersion_);
    return version;
}

const Mat4& GameObject::localToWorld() const {
    if (worldDirty_) {
        // The rightmost factor acts first: scale, then rotation, then translation. Asking the
        // parent for its matrix cleans it before this object is marked clean, which is what lets
        // MarkPoseDirty stop at a dirty object.
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Mat4 GameObject::worldToLocal() const {
    return glm::inverse(localToWorld());
}

void GameObject::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkPoseDirty();
}
void GameObject::SetLocalRotation(Quat r) {
    // Kept at unit length, because repeated turns multiply rotations together and rounding would
    // slowly stretch them.
    localRotation_ = glm::normalize(r);
    MarkPoseDirty();
}
void GameObject::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkPoseDirty();
}
void GameObject::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(math::Euler(degrees));
}
Vec3 GameObject::localEulerAngles() const {
    return math::ToEuler(localRotation_);
}

Vec3 GameObject::position() const {
    return Vec3(localToWorld()[3]);
}

// Built from the local rotations, since the world matrix also carries scale and its axes need not
// be of unit length.
Quat GameObject::rotation() const {
    Quat r = localRotation_;
    for (const GameObject* at = parent_; at; at = at->parent_)
        r = at->localRotation_ * r;
    return r;
}

Vec3 GameObject::eulerAngles() const {
    return math::ToEuler(rotation());
}

// A plain product per axis. When a turned object hangs under an uneven scale the true result is
// skewed, which three numbers cannot express.
Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* at = parent_; at; at = at->parent_)
        s *= at->localScale_;
    return s;
}

void GameObject::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p);
}

void GameObject::SetRotation(Quat r) {
    // World rotation is the parent's times the local one, so the local one is the parent's inverse
    // times the world one.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void GameObject::SetEulerAngles(Vec3 degrees) {
    SetRotation(math::Euler(degrees));
}

void GameObject::SetPositionAndRotation(Vec3 p, Quat r) {
    SetPosition(p);
    SetRotation(r);
}

Vec3 GameObject::forward() const {
    return rotation() * Vec3(0, 0, 1);
}
Vec3 GameObject::right() const {
    return rotation() * Vec3(1, 0, 0);
}
Vec3 GameObject::up() const {
    return rotation() * Vec3(0, 1, 0);
}

void GameObject::LookAt(Vec3 target, Vec3 worldUp) {
    Vec3 direction = target - position();
    // A target at the object's own position gives no direction, and the rotation is left alone.
    if (math::SqrMagnitude(direction) > 0) SetRotation(math::LookRotation(direction, worldUp));
}

void GameObject::Translate(Vec3 delta, bool world) {
    // A local delta is turned but not scaled: 1 along z moves one world unit, whatever the
    // object's scale.
    SetPosition(position() + (world ? delta : rotation() * delta));
}

void GameObject::Rotate(Vec3 degrees, bool world) {
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    Quat turn = math::Euler(degrees);
    if (world)
        SetRotation(turn * rotation());
    else
        SetLocalRotation(localRotation_ * turn);
}

Vec3 GameObject::TransformPoint(Vec3 p) const {
    return Vec3(localToWorld() * Vec4(p, 1));
}
Vec3 GameObject::InverseTransformPoint(Vec3 p) const {
    return Vec3(worldToLocal() * Vec4(p, 1));
}
// Directions are only turned, so their length is kept. TransformVector also applies scale, and its
// w of 0 leaves out the translation that TransformPoint adds.
Vec3 GameObject::TransformDirection(Vec3 d) const {
    return rotation() * d;
}
Vec3 GameObject::InverseTransformDirection(Vec3 d) const {
    return glm::inverse(rotation()) * d;
}
Vec3 GameObject::TransformVector(Vec3 v) const {
    return Vec3(localToWorld() * Vec4(v, 0));
}

// --- Whole-object operations

namespace {

struct CopyPair {
    const Component* from;
    Component* to;
};

} // namespace

// Works in two passes. The first builds the whole tree and maps old ids to new ones; the second
// copies the component fields with that complete map, so a reference to something later in the
// tree can be mapped too. Activation waits for AttachTo, by which time the fields are filled in.
GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    IdMap ids;
    std::vector<CopyPair> pairs;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> copyTree = [&](const GameObject& from) {
        std::unique_ptr<GameObject> to(new GameObject(from.GetName()));
        ids[from.GetId()] = to->GetId();
        to->tag_ = from.tag_;
        to->layer_ = from.layer_;
        to->activeSelf_ = from.activeSelf_;
        to->localPosition_ = from.localPosition_;
        to->localRotation_ = from.localRotation_;
        to->localScale_ = from.localScale_;
        for (const auto& c : from.components_) {
            // What is already destroyed is not copied, and a component without a type has nothing
            // to create its copy from.
            if (c->destroyed_ || !c->type_) continue;
            std::unique_ptr<Component> copy = c->type_->Create();
            copy->type_ = c->type_;
            copy->owner_ = to.get();
            copy->enabled_ = c->enabled_;
            copy->SetName(from.GetName());
            ids[c->GetId()] = copy->GetId();
            // These pointers last until the second pass: moving a unique_ptr into a list does not
            // move the component it owns.
            pairs.push_back({c.get(), copy.get()});
            to->components_.push_back(std::move(copy));
        }
        for (const auto& child : from.children_) {
            if (child->destroyed_) continue;
            auto childCopy = copyTree(*child);
            childCopy->parent_ = to.get();
            to->children_.push_back(std::move(childCopy));
        }
        return to;
    };
    std::unique_ptr<GameObject> copy = copyTree(original);
    for (const CopyPair& pair : pairs)
        pair.to->type_->CopyFields(*pair.from, *pair.to, ids);
    GameObject* raw = copy.get();
    // For a root, local and world pose are the same, so these values are final. Under a parent
    // they carry the world position and rotation until the step after AttachTo turns them into
    // local ones.
    if (worldPositionStays) {
        raw->localPosition_ = original.position();
        raw->localRotation_ = original.rotation();
        raw->localScale_ = original.lossyScale();
    }
    raw->AttachTo(parent, std::move(copy), &SceneManager::Active());
    if (worldPositionStays && parent) {
        Vec3 p = raw->localPosition_;
        Quat r = raw->localRotation_;
        raw->SetPositionAndRotation(p, r);
    }
    return raw;
}

// Queues the object or component for destruction, so it still exists when this returns;
// DestroyImmediate does not wait. A null pointer fails both casts and nothing happens.
void GameObject::Destroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        Lifecycle::QueueDestroy(*go);
    else if (auto* c = dynamic_cast<Component*>(object))
        Lifecycle::QueueDestroy(*c);
}

void GameObject::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        Lifecycle::DestroyNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object))
        Lifecycle::DestroyNow(*c);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroyed_) return;
    // The whole tree moves, since a child cannot be in another scene than its parent. Detaching
    // searches the old scene's roots, so the scene pointer is changed afterwards. No hooks run, as
    // the objects stay in a scene throughout.
    GameObject& top = object->root();
    if (top.scene_ == &SceneManager::Persistent()) return;
    std::unique_ptr<GameObject> self = top.DetachFromOwner();
    if (!self) return;
    SceneManager::Persistent().roots_.push_back(std::move(self));
    top.SetSceneRecursively(&SceneManager::Persistent());
}

GameObject* GameObject::FindInScenes(std::string_view nameOrPath) {
    std::vector<std::string_view> parts = SplitPath(nameOrPath);
    // Covers "" and "/", and makes it right to read the first character below.
    if (parts.empty()) return nullptr;
    for (GameObject* root : AllSceneRoots()) {
        // An inactive root hides everything under it, as nothing below it can be active.
        if (!root->activeInHierarchy_) continue;
        // A path must begin at a root, while a bare name may match at any depth. "/town" matches
        // roots alone: the rest of the path is empty and Find then returns the root itself.
        if (parts.size() > 1 || nameOrPath.front() == '/') {
            if (root->GetName() != parts[0]) continue;
            std::string rest;
            for (size_t i = 1; i < parts.size(); ++i)
                rest += (i > 1 ? "/" : "") + std::string(parts[i]);
            GameObject* found = root->Find(rest);
            if (found && found->activeInHierarchy_) return found;
            continue;
        }
        if (root->GetName() == nameOrPath) return root;
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) {
                GameObject* child = it->get();
                if (!child->activeInHierarchy_) continue;
                if (child->GetName() == nameOrPath) return child;
                stack.push_back(child);
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* root : AllSceneRoots()) {
        // Children are pushed last to first so that the first is taken next, which visits a parent
        // before its children and siblings in order. Skipping an inactive object drops its
        // subtree.
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            if (!at->activeInHierarchy_) continue;
            if (at->tag_ == tag) return at;
            for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return nullptr;
}

} // namespace mb
