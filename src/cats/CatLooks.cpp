#include "cats/CatLooks.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace mb {
namespace {

constexpr const char* CoatsFile = "models/cats/coats.csv";
const char* const SharedEyes[CatLooks::EyeTiles] = {"", "eyes.closed", "eyes.happy", "eyes.wink"};

std::optional<std::map<int, std::string>>& Coats() {
    static std::optional<std::map<int, std::string>> coats;
    return coats;
}

struct ResetHook {
    ResetHook() { Engine::OnReset(CatLooks::Reset); }
} resetHook;

// Rows of "type,coat"; the first line names the columns.
std::map<int, std::string> ReadCoats() {
    std::map<int, std::string> coats;
    auto text = Content::ReadText(CoatsFile);
    if (!text) {
        Faults::Report("content", CoatsFile, "missing file");
        return coats;
    }
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (number == 1 || line.empty()) continue;
        size_t comma = line.find(',');
        int type = 0;
        auto [end, error] = std::from_chars(line.data(), line.data() + std::min(comma, line.size()), type);
        if (comma == std::string::npos || error != std::errc{} || end != line.data() + comma) {
            Faults::Report("content", std::string(CoatsFile) + ":" + std::to_string(number),
                           "a row that is not type,coat");
            continue;
        }
        std::string coat = line.substr(comma + 1);
        if (!coat.empty() && coat.back() == '\r') coat.pop_back();
        coats[type] = coat;
    }
    return coats;
}

} // namespace

std::string CatLooks::CoatOf(int catType) {
    if (!Coats()) Coats() = ReadCoats();
    auto it = Coats()->find(catType);
    return it == Coats()->end() ? DefaultCoat : it->second;
}

std::string CatLooks::OpenEyes(int eyeColour) {
    if (eyeColour < 0 || eyeColour >= EyeColours) eyeColour = 0;
    return "eyes.colour" + std::to_string(eyeColour);
}

std::string CatLooks::EyeTile(int eyeColour, int index) {
    if (index <= 0 || index >= EyeTiles) return OpenEyes(eyeColour);
    return SharedEyes[index];
}

void CatLooks::Reset() {
    Coats().reset();
}

} // namespace mb
