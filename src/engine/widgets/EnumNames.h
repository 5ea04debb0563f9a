/*
 * Reads enumeration values from template text through a table of names, with a whole number as the
 * second way in. MB_ENUM_CODEC wraps ReadEnumName in a FieldCodec specialisation, so that fields
 * of that type can be read and copied like others.
 */
#pragma once
#include "engine/core/FieldCodec.h"

#include <string_view>

namespace mb {

// Templates write the widgets' modes by name ("sliced", "vertical"); a number is read as well.
template <class T>
struct EnumName {
    std::string_view name;
    T value;
};

// Names are tried first and must match exactly, case included. The array's length is deduced, so a
// table needs no end mark. When neither way fits, it returns false and leaves out as it was.
template <class T, size_t N>
bool ReadEnumName(std::string_view text, T& out, const EnumName<T> (&names)[N]) {
    for (const auto& entry : names)
        if (entry.name == text) {
            out = entry.value;
            return true;
        }
    int number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "2" is read, while "2px" stops early and an empty text
    // gives an error, and both are refused.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = T(number);
    return true;
}

// A field codec for an enumeration with a table of names: MB_ENUM_CODEC(ScrollMovement, names).
#define MB_ENUM_CODEC(Type, table)                                                                           \
    template <>                                                                                              \
    struct FieldCodec<Type> {                                                                                \
        static constexpr bool Supported = true;                                                              \
        static bool Read(std::string_view text, Type& out, FieldLinker&) {                                   \
            return ReadEnumName(text, out, table);                                                           \
        }                                                                                                    \
        static void Copy(const Type& from, Type& to, const IdMap&) {                                         \
            to = from;                                                                                       \
        }                                                                                                    \
    };

} // namespace mb
