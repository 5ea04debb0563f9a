#pragma once
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace mb {

// A fresh data folder for each test, removed afterwards.
class DeviceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("mossbrook-test");
        DataFolder::Set(folder_);
        Faults::Clear();
    }
    void TearDown() override {
        RemoveTempFolder(folder_);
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
