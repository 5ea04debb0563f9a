#pragma once
#include "platform/android/JavaBridge.h"

#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace mb::dravell::test {

// A Java object whose fields and methods a test sets up; a field never set reads as null.
class ScriptedObject : public java::Object {
public:
    using Method = std::function<java::Value(const std::vector<java::Value>&)>;

    explicit ScriptedObject(std::string name = "java.lang.Object") : className(std::move(name)) {}
    std::string ClassName() const override { return className; }
    java::Value Call(const std::string& method, const std::vector<java::Value>& args) override {
        auto it = methods.find(method);
        if (it == methods.end()) throw java::JavaException("NoSuchMethodError: " + method);
        return it->second(args);
    }
    java::Value Get(const std::string& field) const override {
        auto it = fields.find(field);
        return it == fields.end() ? java::Value{} : it->second;
    }

    std::string className;
    std::map<std::string, java::Value> fields;
    std::map<std::string, Method> methods;
};

inline std::shared_ptr<ScriptedObject> Answer(std::map<std::string, java::Value> fields) {
    auto object = std::make_shared<ScriptedObject>();
    object->fields = std::move(fields);
    return object;
}

// A java.util.List of the given items.
inline java::Ref JavaList(std::vector<java::Value> items) {
    auto list = std::make_shared<ScriptedObject>("java.util.ArrayList");
    list->methods["size"] = [items](const auto&) -> java::Value { return int32_t(items.size()); };
    list->methods["get"] = [items](const std::vector<java::Value>& args) {
        return items.at(size_t(java::AsInt(args[0])));
    };
    return list;
}

// The platform's SDK object as a script plays it: it writes down every call and answers each call
// that carries a callback from a thread of its own, with the arguments the test gave for that
// method (none given: the callback is kept and never called).
class ScriptedSdk : public ScriptedObject {
public:
    struct Made {
        std::string method;
        std::vector<java::Value> args;
    };

    ScriptedSdk() : ScriptedObject("com.dravell.kesto.api.DvKestoSdk") {}
    ~ScriptedSdk() override { Settle(); }

    java::Value Call(const std::string& method, const std::vector<java::Value>& args) override {
        {
            std::lock_guard lock(lock_);
            calls.push_back({method, args});
        }
        if (method == "registerDravellCallback") eventCallback = java::AsObject(args.at(0));
        auto proxy = args.empty() ? nullptr : std::dynamic_pointer_cast<java::Proxy>(ProxyOf(args.back()));
        auto answer = answers.find(method);
        if (proxy && method != "registerDravellCallback" && answer != answers.end()) {
            std::string callback = proxy->ClassName().ends_with("GetPlayerIdentitiesCallback")
                                       ? "onGetPlayerIdentities"
                                       : "onResult";
            std::lock_guard lock(lock_);
            threads_.emplace_back(
                [proxy, callback, values = answer->second] { proxy->Call(callback, values); });
        }
        auto method_ = methods.find(method);
        return method_ == methods.end() ? java::Value{} : method_->second(args);
    }

    // Sends an event message as the platform does, from its own thread.
    void SendEvent(const std::string& message) {
        std::thread([this, message] { eventCallback->Call("onDvEvent", {message}); }).join();
    }
    // Waits for every answer sent so far.
    void Settle() {
        std::vector<std::thread> running;
        {
            std::lock_guard lock(lock_);
            running.swap(threads_);
        }
        for (auto& thread : running)
            thread.join();
    }
    std::vector<Made> CallsOf(const std::string& method) {
        std::lock_guard lock(lock_);
        std::vector<Made> found;
        for (const auto& call : calls)
            if (call.method == method) found.push_back(call);
        return found;
    }

    std::map<std::string, std::vector<java::Value>> answers;
    std::vector<Made> calls;
    java::Ref eventCallback;

private:
    static java::Ref ProxyOf(const java::Value& value) {
        auto* ref = std::get_if<java::Ref>(&value);
        return ref ? *ref : nullptr;
    }
    std::mutex lock_;
    std::vector<std::thread> threads_;
};

// The app's Java runtime: it makes the SDK object and gives an activity with a context.
class ScriptedRuntime : public java::Runtime {
public:
    ScriptedRuntime()
        : sdk(std::make_shared<ScriptedSdk>()), activity(std::make_shared<ScriptedObject>("Activity")) {
        activity->methods["getApplicationContext"] = [this](const auto&) -> java::Value { return context; };
    }
    java::Ref NewObject(const std::string& className, const std::vector<java::Value>&) override {
        if (className != sdk->className) throw java::JavaException("ClassNotFoundException: " + className);
        ++made;
        return sdk;
    }
    java::Ref CurrentActivity() override { return activity; }

    std::shared_ptr<ScriptedSdk> sdk;
    std::shared_ptr<ScriptedObject> activity;
    java::Ref context = std::make_shared<ScriptedObject>("Context");
    int made = 0;
};

} // namespace mb::dravell::test
