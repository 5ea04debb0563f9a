/*
 * Turns handler text into a target id plus a method pointer, and later calls that method. Read
 * leaves the lookup to a deferred step of the linker, which fills the Handler in place. Because
 * the Handler holds an id and not a pointer, Invoke and the bool test look the component up afresh
 * each time.
 */
#include "engine/core/Handler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace mb {

Handler::operator bool() const {
    return method && Object::Find(target);
}

void Handler::Invoke(const MessageArg& arg) const {
    auto* component = dynamic_cast<Component*>(Object::Find(target));
    if (!component || !method) return;
    const ComponentType::Method* m = method;
    Lifecycle::Guard(*component, m->name, [&] { m->call(*component, arg); });
}

// Returns true before anything is resolved; later trouble goes to linker.Fault and leaves out as
// it was. The text is copied for the deferred step, but out is held by reference and must stay
// where it is until then.
bool FieldCodec<Handler>::Read(std::string_view text, Handler& out, FieldLinker& linker) {
    std::string named(text);
    GameObject* holder = linker.Holder();
    linker.Defer([named, &out, &linker, holder] {
        std::string_view rest = named;
        GameObject* start = holder;
        if (size_t hash = rest.find('#'); hash != std::string_view::npos) {
            start = linker.ResolveObject(rest.substr(0, hash), "handler");
            rest = rest.substr(hash + 1);
            if (!start) return;
        }
        size_t dot = rest.rfind('.');
        if (dot == std::string_view::npos) {
            linker.Fault("handler without a component name", named);
            return;
        }
        // For "panel/bt_ok#UI_Build.OnClickClose" the hash is at 11; in what follows it the last
        // dot is at 8, giving "UI_Build" and "OnClickClose".
        std::string_view typeName = rest.substr(0, dot), methodName = rest.substr(dot + 1);
        const ComponentType* type = ComponentType::Find(typeName);
        if (!type) {
            linker.Fault("handler names an unknown component", named);
            return;
        }
        const ComponentType::Method* method = type->FindMethod(methodName);
        if (!method) {
            linker.Fault("unknown handler", named);
            return;
        }
        for (GameObject* at = start; at; at = at->parent())
            for (const auto& c : at->Components())
                if (c->Type().Is(*type)) {
                    out = Handler{c->GetId(), method};
                    return;
                }
        linker.Fault("handler's component is not in the template", named);
    });
    return true;
}

} // namespace mb
