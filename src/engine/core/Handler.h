#pragma once
#include "engine/core/ComponentType.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"

#include <string>

namespace mb {

// A method of a component bound by name, as templates wire buttons and events:
// "UI_Build.OnClickClose" names a method of the nearest UI_Build at or above the holder, and
// "panel/bt_ok#UI_Build.OnClickClose" the one on the object at that path.
struct Handler {
    ObjectId target;
    const ComponentType::Method* method = nullptr;

    explicit operator bool() const;
    // Calls the method if its component still lives; a failure goes to the fault log.
    void Invoke(const MessageArg& arg = {}) const;
    friend bool operator==(const Handler& a, const Handler& b) {
        return a.target == b.target && a.method == b.method;
    }
};

template <>
struct FieldCodec<Handler> {
    static constexpr bool Supported = true;
    static bool Read(std::string_view text, Handler& out, FieldLinker& linker);
    static void Copy(const Handler& from, Handler& to, const IdMap& ids) {
        auto it = ids.find(from.target);
        to = from;
        if (it != ids.end()) to.target = it->second;
    }
};

} // namespace mb
