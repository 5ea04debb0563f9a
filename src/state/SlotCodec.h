#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace mb {

using Bytes = std::vector<uint8_t>;
// A 2D integer vector as the slot stores it: a field cell, a tower anchor.
using Vector2Int = glm::ivec2;

// Bytes that cannot be what they claim: a count or length past the end, a repeated key, a time
// out of range. The copy they came from counts as damaged.
class SlotDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that cannot be encoded: an empty shared record inside a list or a record.
class SlotEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key of a saved name: the low 32 bits of a 64-bit hash over its UTF-16 units. Saved games
// depend on these exact values, misspelt names included.
uint64_t SlotHash(std::string_view name);
int32_t SlotKey(std::string_view name);

// Little-endian writing and bounds-checked reading of slot bytes.
class SlotWriter {
public:
    explicit SlotWriter(Bytes& out) : out_(out) {}
    template <class T>
    void Raw(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        out_.insert(out_.end(), bytes, bytes + sizeof(T));
    }
    void Append(const uint8_t* data, size_t size) { out_.insert(out_.end(), data, data + size); }
    size_t Size() const { return out_.size(); }
    // Writes a length later: reserve returns where, Patch fills it with the bytes since.
    size_t Reserve() {
        Raw<int32_t>(0);
        return out_.size();
    }
    void PatchLength(size_t afterLength, int32_t extra) {
        int32_t length = int32_t(out_.size() - afterLength) + extra;
        std::memcpy(out_.data() + afterLength - 4, &length, 4);
    }

private:
    Bytes& out_;
};

class SlotReader {
public:
    SlotReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }
    // A count of items that each take at least minItemSize bytes, checked against what is left.
    int32_t Count(size_t minItemSize) {
        int32_t count = Raw<int32_t>();
        if (count < 0 || (minItemSize > 0 && size_t(count) > Left() / minItemSize))
            throw SlotDataError("count " + std::to_string(count) + " does not fit the bytes left");
        return count;
    }
    void Need(size_t bytes) const {
        if (bytes > Left()) throw SlotDataError("value runs past the end of the bytes");
    }
    SlotReader Sub(size_t length) {
        Need(length);
        SlotReader sub(data_ + pos_, length);
        pos_ += length;
        return sub;
    }
    const uint8_t* Here() const { return data_ + pos_; }
    void Skip(size_t bytes) {
        Need(bytes);
        pos_ += bytes;
    }
    size_t Left() const { return size_ - pos_; }
    size_t Position() const { return pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// How each declared type is written and read. The bytes never name a type: the declared type
// drives both ways. Records are any type with a field list (MB_FIELDS).
template <class T, class Enable = void>
struct SlotCodec;

template <class T>
struct SlotCodec<T, std::enable_if_t<std::is_same_v<T, bool>>> {
    static void Write(SlotWriter& w, bool v) { w.Raw<uint8_t>(v ? 1 : 0); }
    static void Read(SlotReader& r, bool& v) { v = r.Raw<uint8_t>() != 0; }
};

template <class T>
struct SlotCodec<T, std::enable_if_t<std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                                     std::is_same_v<T, float> || std::is_same_v<T, double>>> {
    static void Write(SlotWriter& w, T v) { w.Raw<T>(v); }
    static void Read(SlotReader& r, T& v) { v = r.Raw<T>(); }
};

template <class T>
struct SlotCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Write(SlotWriter& w, T v) { w.Raw<int32_t>(int32_t(v)); }
    static void Read(SlotReader& r, T& v) { v = T(r.Raw<int32_t>()); }
};

template <>
struct SlotCodec<std::string> {
    static void Write(SlotWriter& w, const std::string& v) {
        w.Raw<int32_t>(int32_t(v.size()));
        w.Append(reinterpret_cast<const uint8_t*>(v.data()), v.size());
    }
    static void Read(SlotReader& r, std::string& v) {
        int32_t length = r.Count(1);
        v.assign(reinterpret_cast<const char*>(r.Here()), size_t(length));
        r.Skip(size_t(length));
    }
};

template <>
struct SlotCodec<DateTime> {
    static constexpr int64_t MaxTicks = 3155378975999999999LL; // 9999-12-31 23:59:59.9999999
    static void Write(SlotWriter& w, const DateTime& v) { w.Raw<int64_t>(v.ticks); }
    static void Read(SlotReader& r, DateTime& v) {
        int64_t ticks = r.Raw<int64_t>();
        if (ticks < 0 || ticks > MaxTicks) throw SlotDataError("date-time out of range");
        v.ticks = ticks;
    }
};

template <>
struct SlotCodec<Vector2Int> {
    static void Write(SlotWriter& w, const Vector2Int& v) {
        w.Raw<int32_t>(v.x);
        w.Raw<int32_t>(v.y);
    }
    static void Read(SlotReader& r, Vector2Int& v) {
        v.x = r.Raw<int32_t>();
        v.y = r.Raw<int32_t>();
    }
};

template <>
struct SlotCodec<Vec3> {
    static void Write(SlotWriter& w, const Vec3& v) {
        w.Raw<float>(v.x);
        w.Raw<float>(v.y);
        w.Raw<float>(v.z);
    }
    static void Read(SlotReader& r, Vec3& v) {
        v.x = r.Raw<float>();
        v.y = r.Raw<float>();
        v.z = r.Raw<float>();
    }
};

// Lists and arrays: a count, then the elements back to back.
template <class T>
struct SlotCodec<std::vector<T>> {
    static void Write(SlotWriter& w, const std::vector<T>& v) {
        w.Raw<int32_t>(int32_t(v.size()));
        for (const T& item : v)
            SlotCodec<T>::Write(w, item);
    }
    static void Read(SlotReader& r, std::vector<T>& v) {
        int32_t count = r.Count(1);
        v.clear();
        v.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            T item{};
            SlotCodec<T>::Read(r, item);
            v.push_back(std::move(item));
        }
    }
};

// Dictionaries with int keys: a count, then per entry a length, the key and the value. A map that
// keeps its entries in the order they were added reads and writes them in that order.
template <class Map>
struct IntKeyDictionaryCodec {
    using Value = typename Map::mapped_type;
    static void Write(SlotWriter& w, const Map& v) {
        w.Raw<int32_t>(int32_t(std::distance(v.begin(), v.end())));
        for (const auto& [key, value] : v) {
            size_t at = w.Reserve();
            w.Raw<int32_t>(key);
            SlotCodec<Value>::Write(w, value);
            w.PatchLength(at, 0);
        }
    }
    static void Read(SlotReader& r, Map& v) {
        int32_t count = r.Count(8);
        v = Map{};
        for (int32_t i = 0; i < count; ++i) {
            int32_t length = r.Raw<int32_t>();
            if (length < 4) throw SlotDataError("dictionary entry shorter than its key");
            SlotReader entry = r.Sub(size_t(length));
            int32_t key = entry.Raw<int32_t>();
            Value value{};
            SlotCodec<Value>::Read(entry, value);
            if (Contains(v, key)) throw SlotDataError("repeated dictionary key");
            v[key] = std::move(value);
        }
    }
    static bool Contains(const Map& v, int32_t key) {
        if constexpr (requires { v.Contains(key); })
            return v.Contains(key);
        else
            return v.count(key) != 0;
    }
};

template <class V>
struct SlotCodec<std::map<int32_t, V>> : IntKeyDictionaryCodec<std::map<int32_t, V>> {};
template <class V>
struct SlotCodec<OrderedMap<int32_t, V>> : IntKeyDictionaryCodec<OrderedMap<int32_t, V>> {};

// A shared record: the same encoding as the record; an empty one cannot be written.
template <class T>
struct SlotCodec<std::shared_ptr<T>> {
    static void Write(SlotWriter& w, const std::shared_ptr<T>& v) {
        if (!v) throw SlotEncodeError("an empty record in saved data");
        SlotCodec<T>::Write(w, *v);
    }
    static void Read(SlotReader& r, std::shared_ptr<T>& v) {
        v = std::make_shared<T>();
        SlotCodec<T>::Read(r, *v);
    }
};

// Records: a field count, then per field a length, the key of its name and its value. Reading
// starts from a fresh record, so fields missing from the bytes keep their new values, and entries
// naming no field are passed over.
template <class T>
struct SlotCodec<T, std::enable_if_t<HasFields<T>>> {
    static void Write(SlotWriter& w, const T& v) {
        const auto& keys = Keys();
        w.Raw<int32_t>(int32_t(keys.size()));
        size_t field = 0;
        ForEachField(v, [&](std::string_view, const auto& value) {
            size_t at = w.Reserve();
            w.Raw<int32_t>(keys[field++]);
            SlotCodec<std::remove_cvref_t<decltype(value)>>::Write(w, value);
            w.PatchLength(at, 0);
        });
    }
    static void Read(SlotReader& r, T& v) {
        int32_t count = r.Count(8);
        std::unordered_map<int32_t, SlotReader> entries;
        for (int32_t i = 0; i < count; ++i) {
            int32_t length = r.Raw<int32_t>();
            if (length < 4) throw SlotDataError("record entry shorter than its key");
            SlotReader entry = r.Sub(size_t(length));
            int32_t key = entry.Raw<int32_t>();
            if (!entries.emplace(key, entry).second) throw SlotDataError("repeated record field");
        }
        v = T{};
        const auto& keys = Keys();
        size_t field = 0;
        ForEachField(v, [&](std::string_view, auto& value) {
            auto it = entries.find(keys[field++]);
            if (it == entries.end()) return;
            SlotReader bytes = it->second;
            SlotCodec<std::remove_cvref_t<decltype(value)>>::Read(bytes, value);
        });
    }
    // The keys of the field names, hashed once per record type.
    static const auto& Keys() {
        static const auto keys = std::apply(
            [](const auto&... field) {
                return std::array<int32_t, sizeof...(field)>{SlotKey(field.name)...};
            },
            T::Fields());
        return keys;
    }
};

// The encoding of one value by its declared type.
template <class T>
Bytes EncodeSlotValue(const T& value) {
    Bytes bytes;
    SlotWriter writer(bytes);
    SlotCodec<T>::Write(writer, value);
    return bytes;
}

template <class T>
T DecodeSlotValue(const Bytes& bytes) {
    SlotReader reader(bytes.data(), bytes.size());
    T value{};
    SlotCodec<T>::Read(reader, value);
    return value;
}

} // namespace mb
