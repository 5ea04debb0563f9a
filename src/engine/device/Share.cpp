/*
 * Puts text on the clipboard and saves PNG bytes in the pictures folder. Picture joins
 * PicturesFolder with a cleaned name, writes through AtomicFile, and turns a failed write into a
 * fault report and an empty path.
 */
#include "engine/device/Share.h"

#include "engine/core/Faults.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/Clipboard.h"

#include <cstdlib>
#include <filesystem>

namespace mb {
namespace {

constexpr const char* SubFolder = "Mossbrook";

// A name from the game becomes a plain file name: no folders, no hidden files.
std::string SafeName(std::string_view name) {
    std::string out;
    // Each byte is judged alone, so "../My pic" becomes "___My_pic" and no separator or dot
    // survives.
    for (char c : name)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return out.empty() ? std::string("picture") : out;
}

} // namespace

void Share::Text(std::string_view text) {
    Clipboard::Set(text);
}

std::string Share::PicturesFolder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg)
        return std::string(xdg) + "/" + SubFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/Pictures/" + SubFolder;
    return SubFolder;
}

std::string Share::Picture(std::string_view png, std::string_view name) {
    std::string folder = PicturesFolder();
    // A folder that cannot be made is not reported here: the write below then fails and reports
    // it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string path = folder + "/" + SafeName(name) + ".png", error;
    if (!AtomicFile::Write(path, png, error, AtomicFile::SharedMode)) {
        Faults::Report("share", path, error);
        return {};
    }
    return path;
}

} // namespace mb
