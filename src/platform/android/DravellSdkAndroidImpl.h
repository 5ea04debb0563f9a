#pragma once
#include "platform/DravellSdkImpl.h"
#include "platform/android/JavaBridge.h"

#include <mutex>

namespace mb::dravell {

// Hears the platform's event messages on its callback thread and queues them for the main thread.
class DravellAndroidCallback : public java::Proxy {
public:
    DravellAndroidCallback() : java::Proxy("com.dravell.kesto.api.DravellPluginCallback") {}
    java::Value Call(const std::string& method, const std::vector<java::Value>& args) override;
    void onDvEvent(const std::string& eventMessage);
};

// The implementation on a phone: every operation goes to the one Java object of the platform's SDK,
// made on first use with the app's context and the event callback registered.
class DravellSdkAndroidImpl : public DravellSdkImpl {
public:
    static constexpr const char* DV_KESTO_SDK_JAVA_OBJECT_NAME = "com.dravell.kesto.api.DvKestoSdk";

    explicit DravellSdkAndroidImpl(java::Runtime& runtime);

    void ShowDravellMenu(int location) override;
    void HideDravellMenu() override;
    void ShowDravellAccessButton() override;
    void HideDravellAccessButton() override;
    void SetLocale(const Locale& locale) override;
    CrashReporterConfig GetCrashReporterConfig() override;
    std::string GetNativeSdkVersion() override;
    std::string GetKestoSdkVersion() override;
    void SendCLEvent(const std::string& clTypeName, const std::string& eventDataJson) override;
    void LogInGameEvent(const InGameEvent& inGameEvent) override;
    void PublishToEventSink(const std::string& name, const std::string& data) override;

    // The platform's SDK object, made on first use.
    java::Object& dvgSdk();

protected:
    std::unique_ptr<ILeaderboards> CreateLeaderboardsApi() override;
    std::unique_ptr<IStats> CreateStatsApi() override;
    std::unique_ptr<IPlayerIdentity> CreatePlayerIdentityApi() override;
    std::unique_ptr<IAchievements> CreateAchievementsApi() override;
    std::unique_ptr<ICloudSave> CreateCloudSaveApi() override;
    std::unique_ptr<IMessaging> CreateMessagingApi() override;

private:
    java::Ref SdkObject();
    java::Ref Activity();

    java::Runtime& runtime_;
    std::mutex makeLock_;
    java::Ref dvgSdkImpl;
};

} // namespace mb::dravell
