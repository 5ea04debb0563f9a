#pragma once
#include "platform/CrashReportClient.h"
#include "platform/SdkApi.h"

#include <memory>
#include <mutex>

namespace mb::dravell {

// The base of every implementation, and, used as it is, the dummy: it logs what it is asked, knows
// one editor profile, and serves each feature with its fake. Each feature's service is made once,
// on first use, under one lock shared by all implementations.
class DravellSdkImpl : public SdkApi {
public:
    DravellSdkImpl();
    ~DravellSdkImpl() override;

    void ShowDravellMenu(int location) override;
    void HideDravellMenu() override;
    void ShowDravellAccessButton() override;
    void HideDravellAccessButton() override;
    void SetLocale(const Locale& locale) override;
    void SetupCrashReporter() override;
    CrashReporterConfig GetCrashReporterConfig() override;
    void LogHandledException(const std::exception* exception) override;
    void LeaveBreadcrumb(const std::string& message) override;
    void UpdateCrashReporterConfig() override;
    void SendCLEvent(const std::string& clTypeName, const std::string& eventDataJson) override;
    void LogInGameEvent(const InGameEvent& inGameEvent) override;
    bool IsFeatureSupported(Feature feature) final;
    virtual std::string GetKestoSdkVersion();
    std::string GetNativeSdkVersion() override;
    ILeaderboards& GetLeaderboardsApi() final;
    IStats& GetStatsApi() final;
    IAchievements& GetAchievementsApi() final;
    IPlayerIdentity& GetPlayerIdentityApi() final;
    ICloudSave& GetCloudSaveApi() final;
    IMessaging& GetMessagingApi() final;
    ISecondScreenInputController& GetSecondScreenInputControllerApi() override;
    void PublishToEventSink(const std::string& name, const std::string& data) override;

    // Sends the editor profile as a log-in (the dummy does so once, when it is made).
    void SendEditorProfile();
    const CrashReporterConfig& crashReporterConfig() const { return crashReporterConfig_; }

    // The profile the dummy logs in with.
    static DravellProfile EditorCurrentProfile();
    // Whether a crash-report client is set up.
    static bool HasCrashReportClient();
    // Forgets what all implementations share.
    static void ResetShared();

protected:
    virtual std::unique_ptr<ILeaderboards> CreateLeaderboardsApi();
    virtual std::unique_ptr<IStats> CreateStatsApi();
    virtual std::unique_ptr<IPlayerIdentity> CreatePlayerIdentityApi();
    virtual std::unique_ptr<IAchievements> CreateAchievementsApi();
    virtual std::unique_ptr<ISecondScreenInputController> CreateSecondScreenInputControllerApi();
    virtual std::unique_ptr<ICloudSave> CreateCloudSaveApi();
    virtual std::unique_ptr<IMessaging> CreateMessagingApi();

private:
    template <class Service>
    Service& Cached(std::unique_ptr<Service>& field, std::unique_ptr<Service> (DravellSdkImpl::*create)());

    CrashReporterConfig crashReporterConfig_;
    std::unique_ptr<ILeaderboards> leaderboardsApi;
    std::unique_ptr<IStats> statsApi;
    std::unique_ptr<IPlayerIdentity> playerIdentityApi;
    std::unique_ptr<ICloudSave> cloudSaveApi;
    std::unique_ptr<IMessaging> messagingApi;
    std::unique_ptr<IAchievements> achievementsApi;
    std::unique_ptr<ISecondScreenInputController> secondScreenInputControllerApi;
};

} // namespace mb::dravell
