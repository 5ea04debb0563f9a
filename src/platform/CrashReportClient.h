#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace mb::dravell {

// The crash-report component the platform brings with it: set up once from a configuration,
// then sent handled failures and breadcrumbs. Where none is installed, none is set up.
class CrashReportClient {
public:
    struct Configuration {
        bool enabled = true;
        std::string submissionUrl;
        std::string databaseFolder;
        bool breadcrumbs = true;
    };
    using Attributes = std::map<std::string, std::string>;
    using Factory = std::function<std::unique_ptr<CrashReportClient>()>;

    virtual ~CrashReportClient() = default;
    // The service's submission endpoint, before the project's own path.
    virtual std::string SubmissionEndpoint() const = 0;
    virtual void Initialise(const Configuration& configuration, const Attributes& attributes) = 0;
    virtual void SendReport(const std::string& exceptionText) = 0;
    virtual void LeaveBreadcrumb(const std::string& message) = 0;

    static void InstallFactory(Factory factory);
    // A new client from the installed component; null when there is none.
    static std::unique_ptr<CrashReportClient> Create();
};

} // namespace mb::dravell
