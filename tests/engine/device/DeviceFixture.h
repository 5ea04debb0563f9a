#pragma once
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace mb {

// A fresh data folder for each test, removed afterwards.
class DeviceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mossbrook-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        DataFolder::Set(folder_);
        Faults::Clear();
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        Faults::Clear();
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        FILE* file = std::fopen(DataFolder::File(name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    std::string folder_;
};

} // namespace mb
