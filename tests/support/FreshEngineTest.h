#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace mb {

// A fresh engine with the shipped content for each test; every fault the code reports fails it.
class FreshEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
    }
    void TearDown() override {
        FailOnFaults();
        Engine::Reset();
        Faults::Clear();
    }
};

} // namespace mb
