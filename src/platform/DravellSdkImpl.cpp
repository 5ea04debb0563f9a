#include "platform/DravellSdkImpl.h"

#include "engine/device/DataFolder.h"
#include "platform/DravellEventSenderImpl.h"
#include "platform/DvLog.h"
#include "platform/InGameEvent.h"
#include "platform/fake/FakeAchievementsApi.h"
#include "platform/fake/FakeCloudSaveApi.h"
#include "platform/fake/FakeLeaderboardsApi.h"
#include "platform/fake/FakeMessagingApi.h"
#include "platform/fake/FakePlayerIdentityApi.h"
#include "platform/fake/FakeStatsApi.h"

#include <stdexcept>

namespace mb::dravell {
namespace {

constexpr const char* Unversioned = "unversioned";
// Where the crash reports wait for their upload, inside the data folder.
constexpr const char* CrashReportFolder = "crash-reports";
// Stands where a real token would be; the dummy authenticates to nothing.
constexpr const char* EditorAccessToken = "EDITOR_ACCESS_TOKEN";

std::mutex ApiInitializationLock;
std::optional<DravellProfile> lastSentProfile;
std::unique_ptr<CrashReportClient> crashReportClient;

template <class Fake, class Service>
bool IsReal(Service& service) {
    return dynamic_cast<Fake*>(&service) == nullptr;
}

} // namespace

DravellSdkImpl::DravellSdkImpl() = default;
DravellSdkImpl::~DravellSdkImpl() = default;

DravellProfile DravellSdkImpl::EditorCurrentProfile() {
    return {"GAMER_PROFILE_ID", "", EditorAccessToken, {"en", "US", ""}, "PLAYER_ID"};
}

bool DravellSdkImpl::HasCrashReportClient() {
    return crashReportClient != nullptr;
}

void DravellSdkImpl::ResetShared() {
    lastSentProfile.reset();
    crashReportClient.reset();
}

void DravellSdkImpl::ShowDravellMenu(int) {
    DvLog::Log("DravellSdkDummyImpl ShowDravellMenu.");
}
void DravellSdkImpl::HideDravellMenu() {
    DvLog::Log("DravellSdkDummyImpl HideDravellMenu.");
}
void DravellSdkImpl::ShowDravellAccessButton() {
    DvLog::Log("DravellSdkDummyImpl ShowDravellAccessButton.");
}
void DravellSdkImpl::HideDravellAccessButton() {
    DvLog::Log("DravellSdkDummyImpl HideDravellAccessButton.");
}
void DravellSdkImpl::SetLocale(const Locale&) {
    DvLog::Log("DravellSdkDummyImpl SetLocale.");
}

SdkApi::CrashReporterConfig DravellSdkImpl::GetCrashReporterConfig() {
    return {"projectId", "guid"};
}

void DravellSdkImpl::SetupCrashReporter() {
    UpdateCrashReporterConfig();
    CrashReportClient::Attributes attributes = {{"CaptureNativeCrashes", "true"},
                                                {"nativeSDKVersion", GetNativeSdkVersion()}};
    std::unique_ptr<CrashReportClient> client = CrashReportClient::Create();
    if (!client) throw std::runtime_error("no crash-report component to set up");
    CrashReportClient::Configuration configuration;
    configuration.submissionUrl =
        client->SubmissionEndpoint() + "/dravell/" + GetCrashReporterConfig().ID + "/json";
    configuration.databaseFolder = DataFolder::File(CrashReportFolder);
    client->Initialise(configuration, attributes);
    crashReportClient = std::move(client);
}

void DravellSdkImpl::UpdateCrashReporterConfig() {
    crashReporterConfig_ = GetCrashReporterConfig();
    DvLog::Log("UpdateCrashReporterConfig guid: " + crashReporterConfig_.guid);
}

void DravellSdkImpl::LogHandledException(const std::exception* exception) {
    std::string text = exception ? exception->what() : "";
    if (crashReportClient) crashReportClient->SendReport(text);
    DvLog::Log("Crash Reporter LogHandledException: " + text);
}

void DravellSdkImpl::LeaveBreadcrumb(const std::string& message) {
    if (crashReportClient) crashReportClient->LeaveBreadcrumb(message);
    DvLog::Log("Crash Reporter LeaveBreadcrumb:" + message);
}

void DravellSdkImpl::SendCLEvent(const std::string& clTypeName, const std::string& eventDataJson) {
    DvLog::Log("DravellSdkDummyImpl SendCLEvent: " + clTypeName + " " + eventDataJson);
}

void DravellSdkImpl::LogInGameEvent(const InGameEvent& inGameEvent) {
    DvLog::Log("DravellSdkDummyImpl LogInGameEvent: " + inGameEvent.name + " " + inGameEvent.ToJson());
}

bool DravellSdkImpl::IsFeatureSupported(Feature feature) {
    switch (feature) {
    case Feature::PlayerIdentity:
        return IsReal<FakePlayerIdentityApi>(GetPlayerIdentityApi());
    case Feature::Messaging:
        return IsReal<FakeMessagingApi>(GetMessagingApi());
    case Feature::CloudSave:
        return IsReal<FakeCloudSaveApi>(GetCloudSaveApi());
    case Feature::Stats:
        return IsReal<FakeStatsApi>(GetStatsApi());
    case Feature::Leaderboards:
        return IsReal<FakeLeaderboardsApi>(GetLeaderboardsApi());
    case Feature::SecondScreenInputController:
        return IsReal<FakeSecondScreenInputController>(GetSecondScreenInputControllerApi());
    case Feature::Achievements:
        return IsReal<FakeAchievementsApi>(GetAchievementsApi());
    }
    return false;
}

std::string DravellSdkImpl::GetKestoSdkVersion() {
    return Unversioned;
}
std::string DravellSdkImpl::GetNativeSdkVersion() {
    return Unversioned;
}

void DravellSdkImpl::PublishToEventSink(const std::string&, const std::string&) {
    DvLog::Log("PublishToEventSink");
}

template <class Service>
Service& DravellSdkImpl::Cached(std::unique_ptr<Service>& field,
                                std::unique_ptr<Service> (DravellSdkImpl::*create)()) {
    std::lock_guard lock(ApiInitializationLock);
    if (!field) field = (this->*create)();
    return *field;
}

SdkApi::ILeaderboards& DravellSdkImpl::GetLeaderboardsApi() {
    return Cached(leaderboardsApi, &DravellSdkImpl::CreateLeaderboardsApi);
}
SdkApi::IStats& DravellSdkImpl::GetStatsApi() {
    return Cached(statsApi, &DravellSdkImpl::CreateStatsApi);
}
SdkApi::IAchievements& DravellSdkImpl::GetAchievementsApi() {
    return Cached(achievementsApi, &DravellSdkImpl::CreateAchievementsApi);
}
SdkApi::IPlayerIdentity& DravellSdkImpl::GetPlayerIdentityApi() {
    return Cached(playerIdentityApi, &DravellSdkImpl::CreatePlayerIdentityApi);
}
SdkApi::ICloudSave& DravellSdkImpl::GetCloudSaveApi() {
    return Cached(cloudSaveApi, &DravellSdkImpl::CreateCloudSaveApi);
}
SdkApi::IMessaging& DravellSdkImpl::GetMessagingApi() {
    return Cached(messagingApi, &DravellSdkImpl::CreateMessagingApi);
}
SdkApi::ISecondScreenInputController& DravellSdkImpl::GetSecondScreenInputControllerApi() {
    return Cached(secondScreenInputControllerApi, &DravellSdkImpl::CreateSecondScreenInputControllerApi);
}

std::unique_ptr<SdkApi::ILeaderboards> DravellSdkImpl::CreateLeaderboardsApi() {
    return std::make_unique<FakeLeaderboardsApi>();
}
std::unique_ptr<SdkApi::IStats> DravellSdkImpl::CreateStatsApi() {
    return std::make_unique<FakeStatsApi>();
}
std::unique_ptr<SdkApi::IPlayerIdentity> DravellSdkImpl::CreatePlayerIdentityApi() {
    return std::make_unique<FakePlayerIdentityApi>();
}
std::unique_ptr<SdkApi::IAchievements> DravellSdkImpl::CreateAchievementsApi() {
    return std::make_unique<FakeAchievementsApi>();
}
std::unique_ptr<SdkApi::ISecondScreenInputController> DravellSdkImpl::CreateSecondScreenInputControllerApi() {
    return std::make_unique<FakeSecondScreenInputController>();
}
std::unique_ptr<SdkApi::ICloudSave> DravellSdkImpl::CreateCloudSaveApi() {
    return std::make_unique<FakeCloudSaveApi>();
}
std::unique_ptr<SdkApi::IMessaging> DravellSdkImpl::CreateMessagingApi() {
    return std::make_unique<FakeMessagingApi>();
}

void DravellSdkImpl::SendEditorProfile() {
    DravellSdkState state{EditorCurrentProfile(), lastSentProfile};
    Event::DravellEvent event{std::string(Event::ON_USER_STATE_CHANGE), SdkStateJson::Write(state)};
    lastSentProfile = EditorCurrentProfile();
    DravellEventSenderImpl::AddDravellEvent(DravellEventSenderImpl::WriteEvent(event));
}

} // namespace mb::dravell
