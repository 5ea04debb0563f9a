#pragma once
#include <string>
#include <string_view>

namespace mb {

// A log file in the data folder that never grows past its limit: when it does, the oldest half of its
// lines goes. Notifications, analytics and crash reports stay on the machine in logs like this.
class BoundedLog {
public:
    static constexpr size_t DefaultLimit = 256 * 1024;

    explicit BoundedLog(std::string fileName, size_t limit = DefaultLimit)
        : fileName_(std::move(fileName)), limit_(limit) {}

    // One line, stamped with the game clock's time.
    void Append(std::string_view line) const;
    std::string Path() const;
    // The whole log as it stands.
    std::string Read() const;

private:
    void Trim(const std::string& path) const;

    std::string fileName_;
    size_t limit_;
};

} // namespace mb
