#include "engine/device/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace mb {
namespace {
std::string& Slot() {
    static std::string path = DataFolder::Default();
    return path;
}
} // namespace

std::string DataFolder::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/mossbrook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/mossbrook";
    return "mossbrook-data";
}

const std::string& DataFolder::Path() {
    return Slot();
}

void DataFolder::Set(std::string path) {
    Slot() = std::move(path);
    std::error_code error;
    std::filesystem::create_directories(Slot(), error);
}

std::string DataFolder::File(const std::string& name) {
    return Slot() + "/" + name;
}

} // namespace mb
