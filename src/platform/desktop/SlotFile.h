#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mb::dravell {

// One file of a player's cloud, always whole: the old bytes or the new, never a mixture.
class SlotFile {
public:
    using Bytes = std::vector<uint8_t>;

    // The new bytes reach the disk beside the old file before they take its place; false with the
    // reason when the file could not be replaced, and the old file is then untouched.
    static bool Write(const std::string& path, const Bytes& bytes, std::string& error);
    // The file's bytes; none when it does not exist. False with the reason when it exists but
    // cannot be read.
    static bool Read(const std::string& path, std::optional<Bytes>& bytes, std::string& error);
    // Removes it if it is there; false with the reason when it is there and stays.
    static bool Remove(const std::string& path, std::string& error);
    // The file's last change as an ISO 8601 UTC text, or none.
    static std::optional<std::string> ModifiedTime(const std::string& path);
};

} // namespace mb::dravell
