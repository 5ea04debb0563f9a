#include "engine/device/Settings.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Json.h"
#include "engine/device/ShallowJson.h"

#include <fmt/format.h>
#include <map>

namespace mb {
namespace {

constexpr const char* EmptySettings = "{}\n";

std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

const bool resetHook = (Engine::OnReset([] { Settings::Reset(); }), true);

// A setting is a text, a number or a switch; a list, an object or null is no setting of ours and
// is left out, with a fault naming it.
void Fill(const nlohmann::json& root, const std::string& path) {
    if (!root.is_object()) {
        Faults::Report("settings", path + ":1", "the settings file must hold one JSON object");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_string())
            Values()[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            Values()[key] = value.dump();
        else
            Faults::Report("settings", path,
                           fmt::format("{} is not a text, a number or a switch", Json::Quote(key)));
    }
}

} // namespace

void Settings::Load() {
    (void)resetHook;
    Values().clear();
    std::string path = DataFolder::File(FileName);
    auto text = Content::ReadFile(path);
    if (!text) {
        // In a folder the game may not make there is nothing to write into: the save says why.
        if (DataFolder::CannotBeMade()) return;
        std::string error;
        if (!AtomicFile::Write(path, EmptySettings, error)) Faults::Report("settings", path, error);
        return;
    }
    LoadText(*text, path);
}

void Settings::LoadText(std::string_view text, const std::string& path) {
    Values().clear();
    JsonProblem problem;
    auto root = ShallowJson::Parse(text, problem);
    if (!root) {
        Faults::Report("settings", fmt::format("{}:{}", path, problem.line), problem.reason);
        return;
    }
    Fill(*root, path);
}

std::string Settings::Text(std::string_view key) {
    auto it = Values().find(key);
    return it == Values().end() ? std::string() : it->second;
}

bool Settings::Has(std::string_view key) {
    return !Text(key).empty();
}

void Settings::Reset() {
    Values().clear();
}

} // namespace mb
