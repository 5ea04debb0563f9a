#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace mb::dravell::java {

class Object;
using Ref = std::shared_ptr<Object>;

// A value crossing into or out of Java: null, a boolean, an int, a long, a double, a String, a
// String array, or an object handle (a Java object, or one of our proxies handed to Java).
using Value =
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, std::vector<std::string>, Ref>;

// What a failing Java method throws back across the bridge.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A handle to an object on the Java side: methods called and public fields read by name.
class Object {
public:
    virtual ~Object() = default;
    virtual std::string ClassName() const = 0;
    virtual Value Call(const std::string& method, const std::vector<Value>& args) = 0;
    virtual Value Get(const std::string& field) const = 0;
};

// A native object that implements a Java interface: Java calls its methods by name, on whatever
// thread the Java side uses.
class Proxy : public Object {
public:
    explicit Proxy(std::string interfaceName) : interface_(std::move(interfaceName)) {}
    std::string ClassName() const override { return interface_; }
    Value Get(const std::string& field) const override;

private:
    std::string interface_;
};

// The runtime the app runs in: present only on a phone (or where a test stands in for one).
class Runtime {
public:
    virtual ~Runtime() = default;
    virtual Ref NewObject(const std::string& className, const std::vector<Value>& args) = 0;
    // The app's current activity, asked anew for each call that needs it.
    virtual Ref CurrentActivity() = 0;

    static Runtime* Current();
    static void Install(std::shared_ptr<Runtime> runtime);
};

// Reading values that came back from Java; each fails when the value has another kind.
std::optional<std::string> AsString(const Value& value);
int32_t AsInt(const Value& value);
int64_t AsLong(const Value& value);
bool AsBool(const Value& value);
Ref AsObject(const Value& value);
// The items of a Java list (size() and get(i)); an empty list for null.
std::vector<Value> ListItems(const Value& list);

} // namespace mb::dravell::java
