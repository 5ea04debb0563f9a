#pragma once
#include "engine/core/Faults.h"
#include "engine/device/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace mb {

// A new, empty folder under the system's temporary directory, named from the prefix; tests keep
// their saves there so they never touch the player's own data folder.
inline std::string MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "could not make a temporary folder for " << prefix;
        return {};
    }
    return pattern;
}

// A folder of this test program's own, NAME inside one made for the run under the system's temporary
// directory: private to its user and removed when the program ends, so that two users, or two runs
// side by side, never share a fixture's data.
inline std::string RunFolder(const std::string& name) {
    static TemporaryFolder run("mb-test");
    std::filesystem::path folder = std::filesystem::path(run.Path()) / name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) ADD_FAILURE() << "could not make the test folder " << folder << ": " << error.message();
    return folder.string();
}

// Removes a folder made by MakeTempFolder with everything in it; a folder already gone is fine.
inline void RemoveTempFolder(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Every fault the code under test reported becomes a failure of the running test.
inline void FailOnFaults() {
    for (const Faults::Entry& entry : Faults::Entries())
        ADD_FAILURE() << "fault: " << Faults::Describe(entry);
}

} // namespace mb
