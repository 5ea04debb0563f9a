#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/core/Fields.h"
#include "engine/core/Message.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace mb {

class Component;

// What the engine knows of a component class: its name in templates, how to make one, its fields
// (read from templates and copied with live objects) and the methods that messages and handlers
// reach by name. Built from the class's one list of fields.
class ComponentType {
public:
    struct Field {
        std::string name;
        std::function<bool(Component&, std::string_view, FieldLinker&)> read;
    };
    struct Method {
        std::string name;
        std::function<void(Component&, const MessageArg&)> call;
    };

    const std::string& Name() const { return name_; }
    const ComponentType* Base() const { return base_; }
    std::unique_ptr<Component> Create() const;
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;
    void CopyFields(const Component& from, Component& to, const IdMap& ids) const;
    bool Is(const ComponentType& other) const;

    // The type of a class; named after the class until it is registered.
    template <class T>
    static ComponentType& Of();
    // Null when no class is registered under that name: a normal answer.
    static const ComponentType* Find(std::string_view name);

private:
    template <class T, class Base>
    friend class RegisterComponent;
    static ComponentType& Entry(std::type_index type);
    static void Name(ComponentType& type, std::string name);
    template <class T>
    void Describe();

    std::string name_;
    const ComponentType* base_ = nullptr;
    std::function<std::unique_ptr<Component>()> create_;
    std::function<void(const Component&, Component&, const IdMap&)> copy_;
    std::vector<Field> fields_;
    std::vector<Method> methods_;
    bool described_ = false;
};

// Registers a component class under its template name, with the methods handlers may name:
//
//     static const RegisterComponent<UI_Build> registration("UI_Build",
//         {{"OnClickClose", &UI_Build::OnClickClose}});
template <class T, class Base = Component>
class RegisterComponent {
public:
    struct MethodEntry {
        std::string name;
        std::function<void(Component&, const MessageArg&)> call;
        MethodEntry(std::string n, void (T::*method)()) : name(std::move(n)) {
            call = [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); };
        }
        template <class A>
        MethodEntry(std::string n, void (T::*method)(A)) : name(std::move(n)) {
            using Arg = std::remove_cvref_t<A>;
            call = [method](Component& c, const MessageArg& arg) {
                if (auto value = std::get_if<Arg>(&arg))
                    (static_cast<T&>(c).*method)(*value);
                else
                    (static_cast<T&>(c).*method)(Arg{});
            };
        }
    };

    explicit RegisterComponent(std::string name, std::vector<MethodEntry> methods = {}) {
        ComponentType& type = ComponentType::Of<T>();
        if constexpr (!std::is_same_v<Base, Component>) type.base_ = &ComponentType::Of<Base>();
        for (auto& m : methods)
            type.methods_.push_back({m.name, m.call});
        ComponentType::Name(type, std::move(name));
    }
};

} // namespace mb
