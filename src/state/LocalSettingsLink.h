#pragma once
#include "foundation/LocalSettingsPort.h"

namespace mb {

// The ground's settings flags answered from the settings store. The data manager holds one,
// attached for as long as it lives.
class LocalSettingsLink : public LocalSettingsPort {
public:
    LocalSettingsLink() { Attach(this); }
    ~LocalSettingsLink() override { Detach(this); }
    LocalSettingsLink(const LocalSettingsLink&) = delete;
    LocalSettingsLink& operator=(const LocalSettingsLink&) = delete;

    bool GetBool(std::string_view key, bool fallback) const override;
    void SetBool(std::string_view key, bool value) override;
};

} // namespace mb
