/*
 * Keeps the registry of component types and answers lookups by class or by name. ByType() owns the
 * entries, while ByName() points into them, so an entry must never be erased while its name is
 * listed. Field, method and kinship lookups walk the base_ chain from the most derived type
 * upwards.
 */
#include "engine/core/ComponentType.h"

#include "engine/core/Component.h"

#include <map>
#include <unordered_map>

namespace mb {
namespace {

// A function-local static is built on first use, so registrations run by static initialisers in
// other sources find the map ready.
std::unordered_map<std::type_index, std::unique_ptr<ComponentType>>& ByType() {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> types;
    return types;
}
std::map<std::string, ComponentType*, std::less<>>& ByName() {
    static std::map<std::string, ComponentType*, std::less<>> names;
    return names;
}

} // namespace

ComponentType& ComponentType::Entry(std::type_index type) {
    auto& slot = ByType()[type];
    if (!slot) {
        slot = std::make_unique<ComponentType>();
        slot->name_ = type.name();
    }
    return *slot;
}

void ComponentType::Name(ComponentType& type, std::string name) {
    type.name_ = name;
    // Registering a name again redirects it to the newer type; the older entry stays reachable by
    // class.
    ByName()[std::move(name)] = &type;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentType::Create() const {
    // Calling an empty std::function throws, so create_ has to be set by now.
    return create_();
}

// The nearest type wins: a field of a derived class hides one of the same name in its base.
const ComponentType::Field* ComponentType::FindField(std::string_view name) const {
    for (const ComponentType* type = this; type; type = type->base_)
        for (const Field& field : type->fields_)
            if (field.name == name) return &field;
    return nullptr;
}

const ComponentType::Method* ComponentType::FindMethod(std::string_view name) const {
    for (const ComponentType* type = this; type; type = type->base_)
        for (const Method& method : type->methods_)
            if (method.name == name) return &method;
    return nullptr;
}

void ComponentType::CopyFields(const Component& from, Component& to, const IdMap& ids) const {
    if (copy_) copy_(from, to, ids);
}

bool ComponentType::Is(const ComponentType& other) const {
    for (const ComponentType* type = this; type; type = type->base_)
        if (type == &other) return true;
    return false;
}

} // namespace mb
