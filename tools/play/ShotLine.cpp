// The driver's `shot FILE.png` line: draws a frame at the script's screen size and saves it.
#include "PlayDriver.h"
#include "PlayTiming.h"
#include "engine/render/Graphics.h"

namespace mb {
namespace {

bool Shot(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (line.args.size() != 1) {
        error = "shot takes one file name";
        return false;
    }
    driver.UseScreenSize();
    if (!Graphics::EnsureContext(error)) return false;
    PlayTiming::Frame(0.0, true);
    return Graphics::SaveFrame(driver.OutputPath(line.args[0]), error);
}

struct Registration {
    Registration() { PlayDriver::Register("shot", Shot); }
} registration;

} // namespace
} // namespace mb
