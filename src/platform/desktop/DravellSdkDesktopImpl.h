#pragma once
#include "platform/DravellSdkImpl.h"
#include "platform/WorkerThread.h"
#include "platform/desktop/DesktopProfile.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace mb::dravell {

// The desktop as the platform: the profile file says who plays, the player's folder under
// <data>/cloud holds the cloud slots, and one thread of its own carries out the slot calls in
// order. Ending it finishes every call already made. Crash reports stay in <data>; boards, stats
// and the rest stay the fakes.
class DravellSdkDesktopImpl : public DravellSdkImpl {
public:
    // On a profile's first launch the log-in waits this long, so that the logos play first.
    static constexpr double FirstLaunchLogInSeconds = 4.0;

    DravellSdkDesktopImpl();
    ~DravellSdkDesktopImpl() override;

    // Handled failures and breadcrumbs stay on the machine, in the crash-report log.
    void LogHandledException(const std::exception* exception) override;
    void LeaveBreadcrumb(const std::string& message) override;

    // Queues the log-in of the profile: at once, or after the first launch's wait.
    void AnnounceProfile();
    const DesktopProfile& Profile() const { return profile_; }
    // The folder of the current player's slots.
    std::string CloudFolder() const;

    // The wait of a first launch; the play driver sets 0 so that every run starts alike.
    static void SetFirstLaunchDelay(double seconds);

protected:
    std::unique_ptr<IPlayerIdentity> CreatePlayerIdentityApi() override;
    std::unique_ptr<ICloudSave> CreateCloudSaveApi() override;

private:
    void PostLogIn() const;

    DesktopProfile profile_;
    WorkerThread worker_{"desktop platform"};
    std::mutex timerLock_;
    std::condition_variable timerStop_;
    bool stopping_ = false;
    std::thread logInTimer_;
};

} // namespace mb::dravell
