/*
 * Holds the process's one installed Runtime behind a lock and unpacks the values that Java
 * returns. The As functions check the variant's kind through Expect and throw JavaException on a
 * mismatch; only AsString and AsObject accept null.
 */
#include "platform/android/JavaBridge.h"

#include <mutex>

namespace mb::dravell::java {
namespace {

std::mutex runtimeLock;
std::shared_ptr<Runtime> installed;

// The reference points into the given value and must not outlive it.
template <class T>
const T& Expect(const Value& value, const char* kind) {
    if (auto* held = std::get_if<T>(&value)) return *held;
    throw JavaException(std::string("expected a Java ") + kind);
}

} // namespace

Value Proxy::Get(const std::string& field) const {
    throw JavaException("a proxy has no field " + field);
}

// The lock covers only the lookup. The bare pointer is null before Install and stays good only
// while that runtime is still owned, here or elsewhere.
Runtime* Runtime::Current() {
    std::lock_guard lock(runtimeLock);
    return installed.get();
}

void Runtime::Install(std::shared_ptr<Runtime> runtime) {
    std::lock_guard lock(runtimeLock);
    installed = std::move(runtime);
}

std::optional<std::string> AsString(const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return Expect<std::string>(value, "String");
}

int32_t AsInt(const Value& value) {
    return Expect<int32_t>(value, "int");
}

int64_t AsLong(const Value& value) {
    // An int is widened, so an int 7 reads as the long 7; AsInt does not narrow a long in return.
    if (auto* small = std::get_if<int32_t>(&value)) return *small;
    return Expect<int64_t>(value, "long");
}

bool AsBool(const Value& value) {
    return Expect<bool>(value, "boolean");
}

Ref AsObject(const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    return Expect<Ref>(value, "object");
}

std::vector<Value> ListItems(const Value& list) {
    Ref object = AsObject(list);
    std::vector<Value> items;
    if (!object) return items;
    // The size is asked once: for 3 the calls are get(0), get(1) and get(2). Null items are kept
    // as empty values.
    int32_t size = AsInt(object->Call("size", {}));
    for (int32_t i = 0; i < size; ++i)
        items.push_back(object->Call("get", {i}));
    return items;
}

} // namespace mb::dravell::java
