// Template members of GameObject, Component and ComponentType; included by GameObject.h.
#pragma once
#include "engine/core/ComponentType.h"
#include "engine/core/Handler.h"
#include "engine/core/RefCodec.h"

namespace mb {

template <class T>
void ComponentType::Describe() {
    if (described_) return;
    described_ = true;
    create_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if constexpr (HasFields<T>) {
        std::apply(
            [&](const auto&... field) {
                auto add = [&](const auto& f) {
                    using Member = std::remove_cvref_t<decltype(std::declval<T&>().*(f.member))>;
                    static_assert(FieldCodec<Member>::Supported, "a listed field has no codec");
                    auto member = f.member;
                    fields_.push_back({std::string(f.name),
                                       [member](Component& c, std::string_view text, FieldLinker& linker) {
                                           return FieldCodec<Member>::Read(text, static_cast<T&>(c).*member,
                                                                           linker);
                                       }});
                };
                (add(field), ...);
            },
            T::Fields());
        copy_ = [](const Component& from, Component& to, const IdMap& ids) {
            ForEachFieldPair(const_cast<T&>(static_cast<const T&>(from)), static_cast<T&>(to),
                             [&](std::string_view, auto& a, auto& b) {
                                 using Member = std::remove_cvref_t<decltype(a)>;
                                 FieldCodec<Member>::Copy(a, b, ids);
                             });
        };
    }
}

template <class T>
ComponentType& ComponentType::Of() {
    static ComponentType* type = [] {
        ComponentType& entry = Entry(std::type_index(typeid(T)));
        entry.template Describe<T>();
        return &entry;
    }();
    return *type;
}

template <class T>
T* GameObject::AddComponent() {
    auto component = std::make_unique<T>();
    static_cast<Component&>(*component).type_ = &ComponentType::Of<T>();
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* c : GetComponents<T>())
        out.push_back(c);
    for (const auto& child : children_)
        if (!child->destroyed_) child->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_)
        if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
        if (!child->destroyed_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* at = this; at; at = at->parent_)
        if (T* found = at->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

} // namespace mb

namespace mb {

// Every root object of the active and the persistent scene, in order.
std::vector<GameObject*> AllSceneRoots();

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : AllSceneRoots())
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

} // namespace mb
