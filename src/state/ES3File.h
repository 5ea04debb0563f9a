#pragma once
#include "state/CloudData.h"

#include <string_view>

namespace mb {

// The data manager's writer of keys: a value goes into the slot dictionary under its key, and a
// sync asks the save store to write the slot out by its policy.
class ES3File {
public:
    template <class T>
    void Save(std::string_view key, const T& value) {
        CloudData::SetUp();
        CloudData::Save(key, value);
    }
    // What the policy answered; on Fail nothing was written.
    CloudData::SaveMode Sync() { return CloudData::CreateBackup(); }
};

} // namespace mb
