#pragma once
#include "engine/core/Component.h"
#include "platform/SdkApi.h"

#include <optional>
#include <thread>

namespace mb::dravell {

// Which implementation serves: the bridge to the platform's SDK where a Java runtime is there,
// otherwise the desktop's profile and slot files; the dummy only when asked for.
enum class SdkKind { Android, Desktop, Dummy };

// Makes the one implementation, once, under its own lock, and records the main thread. It sits in
// the first scene; the queued responses and platform events are run once a frame, at the start of
// the input phase, from then on and in every later scene.
class SdkProvider : public Component {
public:
    static bool IsInitialized();
    static SdkApi& GetSdk();
    // Empty while no provider component was ever made.
    static std::optional<std::thread::id> GetMainThread();
    static void InitializeSdkImpl();
    // Chooses the implementation the next creation makes; none goes back to the default choice.
    static void Prefer(std::optional<SdkKind> kind);
    static SdkKind DefaultKind();

    // A platform message addressed to the provider's object.
    void OnDvEvent(const std::string& eventMessage);
    // What OnDvEvent does with the platform's text, from any thread: the event is queued for the
    // next frame, or, when the text is no event, reported as a fault and dropped.
    static void ReceiveEvent(const std::string& eventMessage);

    // Runs once a frame on the main thread: the response queue, then the event pump.
    static void PumpFrame();
    // Ends the implementation (its queued writes are finished first) and forgets every queue.
    static void Reset();

protected:
    void Awake() override;
};

// The facades' cache of the provider's implementation.
class SdkHolder {
public:
    static SdkApi& dvsdk();
    static void AssertMainThread() {}
    static void Reset();
};

} // namespace mb::dravell
