/*
 * Creates the platform implementation on first need, hands it out, and ties the platform's queues
 * to the engine's frame and reset. Static objects register the frame pump, the reset and the
 * component before any scene runs. Creation is serialised by a mutex, while readers go through an
 * atomic pointer and take no lock once it is set. Platform text enters through ReceiveEvent on any
 * thread and waits in a queue until PumpFrame.
 */
#include "platform/SdkProvider.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "platform/DravellEventSenderImpl.h"
#include "platform/DvLog.h"
#include "platform/ResponseManager.h"
#include "platform/WorkerThread.h"
#include "platform/android/DravellSdkAndroidImpl.h"
#include "platform/android/JavaBridge.h"
#include "platform/desktop/DravellSdkDesktopImpl.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace mb::dravell {
namespace {

std::mutex initializationLock;
std::unique_ptr<SdkApi> sdkImpl;
std::atomic<SdkApi*> published{nullptr};
// A second copy of the published pointer for SdkHolder. It has to be cleared whenever the
// implementation ends, or the facades would go on using a deleted object.
std::atomic<SdkApi*> holderCache{nullptr};
std::optional<std::thread::id> mainThread;
std::optional<SdkKind> preferred;

struct Registration {
    Registration() {
        Engine::AddSystem(Engine::Phase::Input, "platform events", SdkProvider::PumpFrame);
        Engine::OnReset(SdkProvider::Reset);
    }
} registration;

const RegisterComponent<SdkProvider> component("SdkProvider", {{"OnDvEvent", &SdkProvider::OnDvEvent}});

} // namespace

bool SdkProvider::IsInitialized() {
    return published.load() != nullptr;
}

SdkApi& SdkProvider::GetSdk() {
    // The fast path takes no lock. Threads that find null together all enter InitializeSdkImpl,
    // where the first creates and the others return after the lock.
    if (SdkApi* sdk = published.load()) return *sdk;
    InitializeSdkImpl();
    return *published.load();
}

std::optional<std::thread::id> SdkProvider::GetMainThread() {
    return mainThread;
}

SdkKind SdkProvider::DefaultKind() {
    return java::Runtime::Current() ? SdkKind::Android : SdkKind::Desktop;
}

void SdkProvider::Prefer(std::optional<SdkKind> kind) {
    preferred = kind;
}

void SdkProvider::InitializeSdkImpl() {
    std::lock_guard lock(initializationLock);
    if (sdkImpl) return;
    switch (preferred.value_or(DefaultKind())) {
    case SdkKind::Android: {
        auto* android = new DravellSdkAndroidImpl(*java::Runtime::Current());
        sdkImpl.reset(android);
        // Published before the setup call, so that a GetSdk made from inside it returns at once
        // rather than trying to take the lock this thread already holds. The other two cases keep
        // the same order.
        published = android;
        // Still under the lock: the crash reporter is part of making the implementation. A
        // failure here reaches the caller and leaves the implementation in place.
        android->SetupCrashReporter();
        break;
    }
    case SdkKind::Desktop: {
        auto* desktop = new DravellSdkDesktopImpl();
        sdkImpl.reset(desktop);
        published = desktop;
        desktop->AnnounceProfile();
        break;
    }
    case SdkKind::Dummy: {
        auto* dummy = new DravellSdkImpl();
        sdkImpl.reset(dummy);
        published = dummy;
        dummy->SendEditorProfile();
        break;
    }
    }
}

void SdkProvider::Awake() {
    mainThread = std::this_thread::get_id();
    InitializeSdkImpl();
    DvLog::Log("SdkProvider on object " + gameObject().GetName());
}

void SdkProvider::OnDvEvent(const std::string& eventMessage) {
    ReceiveEvent(eventMessage);
}

void SdkProvider::ReceiveEvent(const std::string& eventMessage) {
    std::string eventId = DravellEventSenderImpl::EventIdOf(eventMessage);
    DvLog::Log("SdkBridge OnDvEvent eventId=" + eventId);
    // The platform's text is read here, on whatever thread sent it: a malformed one is a fault,
    // never an exception thrown back into the platform.
    try {
        DravellEventSenderImpl::AddDravellEvent(eventMessage);
    } catch (const std::exception& error) {
        Faults::Report("platform event", eventId, error.what());
    }
}

void SdkProvider::PumpFrame() {
    // Responses go first, so code that waits for an answer has run before the events of the same
    // frame reach the game.
    ResponseManager::DispatchResponseOnUiThread();
    DravellEventSenderImpl::DispatchEventsToGameApp();
}

void SdkProvider::Reset() {
    std::unique_ptr<SdkApi> ending;
    {
        std::lock_guard lock(initializationLock);
        published = nullptr;
        holderCache = nullptr;
        // Taken out under the lock but destroyed after it is released, so its destructor can wait
        // for work that itself needs the lock.
        ending = std::move(sdkImpl);
    }
    ending.reset();
    // Stopped before the queues are cleared: jobs still waiting in the pool are run at this point,
    // and whatever they add to the queues is dropped by the resets that follow.
    WorkerThread::StopPool();
    DravellEventSenderImpl::Reset();
    ResponseManager::Reset();
    DravellSdkImpl::ResetShared();
    mainThread.reset();
    preferred.reset();
}

SdkApi& SdkHolder::dvsdk() {
    if (SdkApi* sdk = holderCache.load()) return *sdk;
    SdkApi& sdk = SdkProvider::GetSdk();
    holderCache = &sdk;
    return sdk;
}

void SdkHolder::Reset() {
    holderCache = nullptr;
}

} // namespace mb::dravell
