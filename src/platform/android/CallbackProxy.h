#pragma once
#include "platform/DvLog.h"
#include "platform/Task.h"
#include "platform/android/JavaBridge.h"

#include <functional>

namespace mb::dravell {

// A proxy for one Java callback interface that completes one task when the platform answers.
// It completes its task exactly once and always with a record: an answer that cannot be decoded
// completes it with the failure record, since the caller may be blocking the main thread on it.
template <class Result>
class CallbackProxy : public java::Proxy {
public:
    using Convert = std::function<Result(const std::vector<java::Value>& args)>;

    CallbackProxy(std::string interfaceName, std::string method, Convert convert, Result onFailure)
        : java::Proxy(std::move(interfaceName)), method_(std::move(method)), convert_(std::move(convert)),
          onFailure_(std::move(onFailure)) {}

    Task<Result> GetTask() const { return tcs.GetTask(); }

    java::Value Call(const std::string& method, const std::vector<java::Value>& args) override {
        if (method != method_) throw java::JavaException(ClassName() + " has no method " + method);
        try {
            tcs.TrySetResult(convert_(args));
        } catch (const std::exception& e) {
            DvLog::Log(ClassName() + " could not decode the answer: " + e.what());
            tcs.TrySetResult(onFailure_);
        }
        return {};
    }

protected:
    TaskCompletionSource<Result> tcs;

private:
    std::string method_;
    Convert convert_;
    Result onFailure_;
};

// The first argument of an answer, or null when Java passed none.
inline java::Value FirstArgument(const std::vector<java::Value>& args) {
    return args.empty() ? java::Value{} : args.front();
}

// Hands a new proxy of that kind, last, to one Java call and answers the proxy's task.
template <class Callback, class... Made>
auto CallWithProxy(java::Object& sdk, const std::string& method, std::vector<java::Value> args,
                   Made&&... made) {
    auto proxy = std::make_shared<Callback>(std::forward<Made>(made)...);
    args.push_back(java::Ref(proxy));
    sdk.Call(method, args);
    return proxy->GetTask();
}

} // namespace mb::dravell
