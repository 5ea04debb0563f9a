/*
 * Writes content that could not be read into a folder of its own under a fresh, time-stamped name,
 * and reports either outcome to the crash reports.
 */
#include "state/SetAsideCopies.h"

#include "engine/core/Clock.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/CrashReports.h"
#include "engine/device/DataFolder.h"

#include <filesystem>
#include <fmt/format.h>

namespace mb {
namespace {

std::string FreshPath(std::string_view what) {
    DateTime now = Clock::Current().UtcNow();
    std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                    now.Hour(), now.Minute(), now.Second());
    std::string base = SetAsideCopies::Folder() + "/" + std::string(what) + "-" + stamp;
    std::string path = base + ".slot";
    // Copies of one kind kept within the same second would share a name, so the loop tries
    // base.slot, then base-2.slot, then base-3.slot.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = base + "-" + std::to_string(n) + ".slot";
    return path;
}

} // namespace

std::string SetAsideCopies::Folder() {
    return DataFolder::File(FolderName);
}

std::string SetAsideCopies::Keep(std::string_view what, std::string_view content) {
    std::error_code made;
    DataFolder::MakeFolder(Folder(), made);
    std::string path = FreshPath(what), error;
    // A folder failure skips the write and leaves error empty, so the report takes its reason from
    // made in that case.
    if (made || !AtomicFile::Write(path, content, error)) {
        CrashReports::Record("save", fmt::format("an unreadable {} could not be kept aside: {}", what,
                                                 made ? made.message() : error));
        return {};
    }
    CrashReports::Record("save", fmt::format("an unreadable {} is kept aside as {}", what, path));
    return path;
}

} // namespace mb
