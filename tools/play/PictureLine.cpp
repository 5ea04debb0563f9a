// The driver's `picture NAME` line: fails unless the pictures folder holds NAME.png as a picture the
// game shared or saved there, and prints its size.
#include "PlayDriver.h"
#include "engine/device/Share.h"
#include "engine/render/Png.h"

#include <cstdio>
#include <filesystem>

namespace mb {
namespace {

bool Picture(PlayDriver&, const PlayLine& line, std::string& error) {
    if (line.args.size() != 1) {
        error = "picture takes one name";
        return false;
    }
    const std::filesystem::path file =
        std::filesystem::path(Share::PicturesFolder()) / (line.args[0] + ".png");
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!std::filesystem::exists(file) || !Png::Read(file.string(), width, height, rgba)) {
        error = "no picture " + file.string();
        return false;
    }
    std::printf("picture %s %d x %d\n", line.args[0].c_str(), width, height);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("picture", Picture); }
} registration;

} // namespace
} // namespace mb
