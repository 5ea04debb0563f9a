/*
 * Carries the SDK operations over to one Java object and brings its events back. SdkObject makes
 * that object under makeLock_ on first use, and dvgSdk and the Create methods all go through it,
 * so whichever call comes first pays for the set-up. Answers return as java::Value and are
 * unpacked by the java::As functions or DravellJavaConverter. Events take the opposite path: Java
 * calls the registered DravellAndroidCallback, whose Call hands the message to onDvEvent and on to
 * DravellEventSenderImpl.
 */
#include "platform/android/DravellSdkAndroidImpl.h"

#include "platform/DravellEventSenderImpl.h"
#include "platform/DvLog.h"
#include "platform/InGameEvent.h"
#include "platform/android/DravellAndroidCloudSaveApi.h"
#include "platform/android/DravellAndroidServices.h"
#include "platform/android/DravellJavaConverter.h"

namespace mb::dravell {
namespace {

// Kept for the life of the process, as the platform holds on to it.
std::shared_ptr<DravellAndroidCallback> gDravellCallback;

} // namespace

// Java reaches the proxy by method name, so a name other than onDvEvent throws. A missing or null
// argument becomes an empty message, while an argument that is not a String throws from AsString.
// The empty Value returned stands for Java's null.
java::Value DravellAndroidCallback::Call(const std::string& method, const std::vector<java::Value>& args) {
    if (method != "onDvEvent") throw java::JavaException(ClassName() + " has no method " + method);
    onDvEvent(java::AsString(args.empty() ? java::Value{} : args.front()).value_or(""));
    return {};
}

void DravellAndroidCallback::onDvEvent(const std::string& eventMessage) {
    // Only the event's id goes to the log, not the whole message.
    DvLog::Log("DravellAndroidCallback onDvEvent " + DravellEventSenderImpl::EventIdOf(eventMessage));
    DravellEventSenderImpl::AddDravellEvent(eventMessage);
}

// The runtime is held by reference, so it must outlive this object.
DravellSdkAndroidImpl::DravellSdkAndroidImpl(java::Runtime& runtime) : runtime_(runtime) {}

java::Ref DravellSdkAndroidImpl::Activity() {
    return runtime_.CurrentActivity();
}

// The lock is held through the whole set-up, so two threads arriving together get the same object
// and the second waits until init has run. The mutex is not recursive: nothing that init or the
// registration runs on this thread may come back here.
java::Ref DravellSdkAndroidImpl::SdkObject() {
    std::lock_guard lock(makeLock_);
    if (dvgSdkImpl) return dvgSdkImpl;
    java::Ref sdk = runtime_.NewObject(DV_KESTO_SDK_JAVA_OBJECT_NAME, {});
    java::Value context = Activity()->Call("getApplicationContext", {});
    DvLog::Log("SdkBridge calling init");
    sdk->Call("init", {context});
    // The callback is made once per process and reused, so a second set-up registers the same
    // proxy again.
    if (!gDravellCallback) gDravellCallback = std::make_shared<DravellAndroidCallback>();
    sdk->Call("registerDravellCallback", {java::Ref(gDravellCallback)});
    DvLog::Log("SdkBridge init called");
    // Stored only after init and registration have both returned. If either throws, the field
    // stays null and the next use starts over with a new Java object.
    dvgSdkImpl = sdk;
    return dvgSdkImpl;
}

// The reference stays valid as long as this object lives, because dvgSdkImpl is not replaced once
// set.
java::Object& DravellSdkAndroidImpl::dvgSdk() {
    return *SdkObject();
}

void DravellSdkAndroidImpl::ShowDravellMenu(int location) {
    DvLog::Log("DravellSdkAndroidImpl ShowDravellMenu");
    // The SDK object is made before the activity is asked for, and the activity is fetched anew on
    // each call because Android may have replaced it since the last one.
    dvgSdk().Call("showDravellMenu", {Activity(), int32_t(location)});
}

void DravellSdkAndroidImpl::HideDravellMenu() {
    DvLog::Log("DravellSdkAndroidImpl HideDravellMenu");
    dvgSdk().Call("hideDravellMenu", {Activity()});
}

void DravellSdkAndroidImpl::ShowDravellAccessButton() {
    DvLog::Log("DravellSdkAndroidImpl ShowDravellAccessButton");
    dvgSdk().Call("showDravellAccessButton", {Activity()});
}

void DravellSdkAndroidImpl::HideDravellAccessButton() {
    DvLog::Log("DravellSdkAndroidImpl HideDravellAccessButton");
    dvgSdk().Call("hideDravellAccessButton", {Activity()});
}

void DravellSdkAndroidImpl::SetLocale(const Locale& locale) {
    DvLog::Log("DravellSdkAndroidImpl SetLocale");
    dvgSdk().Call("setLocale", {locale.language, locale.country, locale.variant});
}

SdkApi::CrashReporterConfig DravellSdkAndroidImpl::GetCrashReporterConfig() {
    DvLog::Log("DravellSdkAndroidImpl GetCrashReporterConfig");
    // A null answer passes through AsObject as a null handle, which the converter accepts; an
    // answer of another kind than an object throws JavaException here.
    CrashReporterConfig config = DravellJavaConverter::ToCrashReporterConfig(
        java::AsObject(dvgSdk().Call("getCrashReporterConfig", {})));
    DvLog::Log("DravellSdkAndroidImpl GetCrashReporterConfig guid: " + config.guid);
    return config;
}

std::string DravellSdkAndroidImpl::GetNativeSdkVersion() {
    // Null from Java becomes an empty string, but a value that is not a String throws.
    return java::AsString(dvgSdk().Call("getDvgSdkVersion", {})).value_or("");
}

std::string DravellSdkAndroidImpl::GetKestoSdkVersion() {
    return java::AsString(dvgSdk().Call("getKestoSdkVersion", {})).value_or("");
}

void DravellSdkAndroidImpl::SendCLEvent(const std::string& clTypeName, const std::string& eventDataJson) {
    DvLog::Log("DravellSdkAndroidImpl SendInGameEvent");
    dvgSdk().Call("sendCLEvent", {clTypeName, eventDataJson});
}

void DravellSdkAndroidImpl::LogInGameEvent(const InGameEvent& inGameEvent) {
    DvLog::Log("DravellSdkAndroidImpl LogInGameEvent");
    // Shares the Java method sendCLEvent with SendCLEvent: the event's name takes the place of the
    // type name and its JSON that of the data.
    dvgSdk().Call("sendCLEvent", {inGameEvent.name, inGameEvent.ToJson()});
}

void DravellSdkAndroidImpl::PublishToEventSink(const std::string& name, const std::string& data) {
    DvLog::Log("LogToEventSink(" + name + ", " + data + ")");
    dvgSdk().Call("logToEventSink", {name, data});
}

// This and the factories below take the shared handle from SdkObject instead of the bare reference
// from dvgSdk. Creating an API can therefore be what first sets up the SDK, and a JavaException
// from that set-up comes out here.
std::unique_ptr<SdkApi::ILeaderboards> DravellSdkAndroidImpl::CreateLeaderboardsApi() {
    return std::make_unique<DravellAndroidLeaderboardsApi>(SdkObject());
}
std::unique_ptr<SdkApi::IStats> DravellSdkAndroidImpl::CreateStatsApi() {
    return std::make_unique<DravellAndroidStatsApi>(SdkObject());
}
std::unique_ptr<SdkApi::IPlayerIdentity> DravellSdkAndroidImpl::CreatePlayerIdentityApi() {
    return std::make_unique<DravellAndroidPlayerIdentitiesApi>(SdkObject());
}
std::unique_ptr<SdkApi::IAchievements> DravellSdkAndroidImpl::CreateAchievementsApi() {
    return std::make_unique<DravellAndroidAchievementsApi>(SdkObject());
}
std::unique_ptr<SdkApi::ICloudSave> DravellSdkAndroidImpl::CreateCloudSaveApi() {
    return std::make_unique<DravellAndroidCloudSaveApi>(SdkObject());
}
std::unique_ptr<SdkApi::IMessaging> DravellSdkAndroidImpl::CreateMessagingApi() {
    return std::make_unique<DravellAndroidMessagingApi>(SdkObject());
}

} // namespace mb::dravell
