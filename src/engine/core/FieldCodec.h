#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace mb {

class Component;
class GameObject;

// What a field being read from a template may ask of the template: the objects it names, and a
// place to report what it could not understand. Links run once every object of the template exists.
class FieldLinker {
public:
    virtual ~FieldLinker() = default;
    // The object at a path from the template's root ("" or "." is the root); null after a fault.
    virtual GameObject* ResolveObject(std::string_view path, std::string_view field) = 0;
    virtual GameObject* Holder() = 0;
    virtual void Defer(std::function<void()> link) = 0;
    virtual void Fault(std::string_view problem, std::string_view name) = 0;
};

// Maps old ids to new ones while a live object is copied.
using IdMap = std::unordered_map<ObjectId, ObjectId>;

// How one field type reads from template text and is copied. Specialise for new field types.
template <class T, class Enable = void>
struct FieldCodec {
    static constexpr bool Supported = false;
};

namespace codec {
std::vector<std::string_view> SplitList(std::string_view text, char separator = ';');
std::vector<float> ParseFloats(std::string_view text);
bool ParseBool(std::string_view text, bool& out);
} // namespace codec

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool Supported = true;
    static bool Read(std::string_view text, T& out, FieldLinker&) {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
    static void Copy(const T& from, T& to, const IdMap&) { to = from; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool Supported = true;
    static bool Read(std::string_view text, T& out, FieldLinker& linker) {
        std::underlying_type_t<T> value{};
        if (!FieldCodec<std::underlying_type_t<T>>::Read(text, value, linker)) return false;
        out = T(value);
        return true;
    }
    static void Copy(const T& from, T& to, const IdMap&) { to = from; }
};

template <>
struct FieldCodec<bool> {
    static constexpr bool Supported = true;
    static bool Read(std::string_view text, bool& out, FieldLinker&) { return codec::ParseBool(text, out); }
    static void Copy(const bool& from, bool& to, const IdMap&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool Supported = true;
    static bool Read(std::string_view text, std::string& out, FieldLinker&) {
        out = std::string(text);
        return true;
    }
    static void Copy(const std::string& from, std::string& to, const IdMap&) { to = from; }
};

template <int N>
struct VectorCodec {
    static constexpr bool Supported = true;
    template <class V>
    static bool Read(std::string_view text, V& out, FieldLinker&) {
        std::vector<float> values = codec::ParseFloats(text);
        if (values.size() != size_t(N)) return false;
        for (int i = 0; i < N; ++i)
            out[i] = values[size_t(i)];
        return true;
    }
    template <class V>
    static void Copy(const V& from, V& to, const IdMap&) {
        to = from;
    }
};
template <>
struct FieldCodec<Vec2> : VectorCodec<2> {};
template <>
struct FieldCodec<Vec3> : VectorCodec<3> {};
template <>
struct FieldCodec<Vec4> : VectorCodec<4> {};

template <>
struct FieldCodec<Quat> {
    static constexpr bool Supported = true;
    // Written as Euler degrees.
    static bool Read(std::string_view text, Quat& out, FieldLinker&) {
        std::vector<float> values = codec::ParseFloats(text);
        if (values.size() != 3) return false;
        out = math::Euler(values[0], values[1], values[2]);
        return true;
    }
    static void Copy(const Quat& from, Quat& to, const IdMap&) { to = from; }
};

template <>
struct FieldCodec<Color> {
    static constexpr bool Supported = true;
    // "#rrggbb[aa]", a plain name, or "r g b [a]" in 0..1.
    static bool Read(std::string_view text, Color& out, FieldLinker&) {
        if (auto parsed = Color::ParseHtml(text)) {
            out = *parsed;
            return true;
        }
        std::vector<float> values = codec::ParseFloats(text);
        if (values.size() != 3 && values.size() != 4) return false;
        out = {values[0], values[1], values[2], values.size() == 4 ? values[3] : 1.0f};
        return true;
    }
    static void Copy(const Color& from, Color& to, const IdMap&) { to = from; }
};

// Lists are written with ';' between items.
template <class T>
struct FieldCodec<std::vector<T>, std::enable_if_t<FieldCodec<T>::Supported>> {
    static constexpr bool Supported = true;
    static bool Read(std::string_view text, std::vector<T>& out, FieldLinker& linker) {
        out.clear();
        if (text.empty()) return true;
        // Sized before any item is read: an item may leave a link to itself for later (a
        // reference), which a list growing under it would leave pointing at freed memory.
        std::vector<std::string_view> items = codec::SplitList(text);
        out.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            if (!FieldCodec<T>::Read(items[i], out[i], linker)) return false;
        return true;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const IdMap& ids) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            FieldCodec<T>::Copy(from[i], to[i], ids);
    }
};

} // namespace mb
