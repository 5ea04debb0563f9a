/*
 * Builds the desktop's log-in, identity API and cloud API from the one profile that the
 * constructor loads. Nothing is announced until AnnounceProfile is called; the log-in event then
 * goes to the event sender, directly or through a timer thread. Both APIs share worker_, and the
 * cloud API works on the folder named after the escaped player id.
 */
#include "platform/desktop/DravellSdkDesktopImpl.h"

#include "engine/device/CrashReports.h"
#include "engine/device/DataFolder.h"
#include "platform/DravellEventSenderImpl.h"
#include "platform/DvLog.h"
#include "platform/desktop/DesktopCloudSaveApi.h"
#include "platform/desktop/DesktopPlayerIdentityApi.h"

#include <atomic>
#include <chrono>

namespace mb::dravell {
namespace {
std::atomic<double> firstLaunchDelay{DravellSdkDesktopImpl::FirstLaunchLogInSeconds};
} // namespace

DravellSdkDesktopImpl::DravellSdkDesktopImpl() : profile_(DesktopProfile::LoadOrCreate()) {
    DvLog::Log("DravellSdkDesktopImpl player " + profile_.playerId);
}

DravellSdkDesktopImpl::~DravellSdkDesktopImpl() {
    {
        // Set under the lock, so the timer cannot test the flag and then miss the wake-up. The
        // join must end before the members the timer uses are destroyed.
        std::lock_guard lock(timerLock_);
        stopping_ = true;
    }
    timerStop_.notify_all();
    if (logInTimer_.joinable()) logInTimer_.join();
    // The worker, a member, finishes the calls already made as it ends.
}

void DravellSdkDesktopImpl::LogHandledException(const std::exception* exception) {
    CrashReports::Record("handled", exception ? exception->what() : "");
    DravellSdkImpl::LogHandledException(exception);
}

void DravellSdkDesktopImpl::LeaveBreadcrumb(const std::string& message) {
    CrashReports::Record("breadcrumb", message);
    DravellSdkImpl::LeaveBreadcrumb(message);
}

void DravellSdkDesktopImpl::SetFirstLaunchDelay(double seconds) {
    firstLaunchDelay = seconds;
}

std::string DravellSdkDesktopImpl::CloudFolder() const {
    return DataFolder::File(std::string(SlotFolder::PlayersFolderName) + "/" +
                            SlotFolder::Escape(profile_.playerId));
}

void DravellSdkDesktopImpl::AnnounceProfile() {
    // The delay is read once here, so a later SetFirstLaunchDelay does not alter a wait already
    // begun.
    double delay = profile_.firstLaunch ? firstLaunchDelay.load() : 0.0;
    if (delay <= 0) {
        PostLogIn();
        return;
    }
    // At most one delayed announcement per object: assigning over a thread that is still joinable
    // ends the program.
    logInTimer_ = std::thread([this, delay] {
        std::unique_lock lock(timerLock_);
        // True means stopping_ was set, so no log-in is posted; false means the whole delay
        // passed.
        if (timerStop_.wait_for(lock, std::chrono::duration<double>(delay), [this] { return stopping_; }))
            return;
        PostLogIn();
    });
}

void DravellSdkDesktopImpl::PostLogIn() const {
    DravellSdkState state{profile_.ToPlatformProfile(), std::nullopt};
    Event::DravellEvent event{std::string(Event::ON_USER_STATE_CHANGE), SdkStateJson::Write(state)};
    DravellEventSenderImpl::AddDravellEvent(DravellEventSenderImpl::WriteEvent(event));
}

std::unique_ptr<SdkApi::IPlayerIdentity> DravellSdkDesktopImpl::CreatePlayerIdentityApi() {
    return std::make_unique<DesktopPlayerIdentityApi>(PlayerIdentity(profile_.playerId, profile_.handle),
                                                      worker_);
}

std::unique_ptr<SdkApi::ICloudSave> DravellSdkDesktopImpl::CreateCloudSaveApi() {
    return std::make_unique<DesktopCloudSaveApi>(SlotFolder(CloudFolder()), worker_);
}

} // namespace mb::dravell
