#pragma once
#include <string_view>
#include <tuple>

namespace mb {

// The one list of fields. A record, sheet row or component names its fields once:
//
//     struct FoodData {
//         int index = 0;
//         int level = 1;
//         MB_FIELDS(FoodData, MB_FIELD(index), MB_FIELD(level))
//     };
//
// The slot encoder, the sheet loader, the template loader and the copying of live objects all walk
// that list with ForEachField. A derived type lists its base's fields first with MB_FIELDS_OF.
template <class Owner, class Member>
struct FieldDef {
    std::string_view name;
    Member Owner::* member;
};

template <class Owner, class Member>
constexpr FieldDef<Owner, Member> MakeField(std::string_view name, Member Owner::* member) {
    return {name, member};
}

#define MB_FIELD(member) ::mb::MakeField(#member, &Self::member)
#define MB_FIELDS(Type, ...)                                                                                 \
    using Self = Type;                                                                                       \
    static constexpr auto Fields() {                                                                         \
        return std::make_tuple(__VA_ARGS__);                                                                 \
    }
#define MB_FIELDS_OF(Type, Base, ...)                                                                        \
    using Self = Type;                                                                                       \
    static constexpr auto Fields() {                                                                         \
        return std::tuple_cat(Base::Fields(), std::make_tuple(__VA_ARGS__));                                 \
    }

template <class T>
concept HasFields = requires { T::Fields(); };

// Calls visit(name, member) for each listed field of object, in the listed order.
template <class T, class Visit>
void ForEachField(T& object, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, object.*(field.member)), ...); },
               std::remove_const_t<T>::Fields());
}

// Walks two objects' fields side by side, for copying and comparing.
template <class T, class Visit>
void ForEachFieldPair(T& a, T& b, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, a.*(field.member), b.*(field.member)), ...); },
               std::remove_const_t<T>::Fields());
}

} // namespace mb
