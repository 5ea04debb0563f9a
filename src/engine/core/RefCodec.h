#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace mb {

// A reference field names an object of the same template by its path from the template's root,
// or a component on that object. Inside a copied tree it is rebound to the copy.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool Supported = true;
    static bool Read(std::string_view text, Ref<T>& out, FieldLinker& linker) {
        std::string path(text);
        linker.Defer([path, &out, &linker] {
            GameObject* object = linker.ResolveObject(path, "reference");
            if (!object) return;
            if constexpr (std::is_same_v<T, GameObject>) {
                out = object;
            } else {
                T* component = object->GetComponent<T>();
                if (!component) linker.Fault("reference to a missing component", path);
                out = component;
            }
        });
        return true;
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const IdMap& ids) {
        auto it = ids.find(from.GetId());
        to = it != ids.end() ? Ref<T>::FromId(it->second) : from;
    }
};

} // namespace mb
