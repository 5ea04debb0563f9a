#include "engine/device/Settings.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Json.h"

#include <map>
#include <nlohmann/json.hpp>

namespace mb {
namespace {

constexpr const char* EmptySettings = "{}\n";

std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

const bool resetHook = (Engine::OnReset([] { Settings::Reset(); }), true);

void Fill(const nlohmann::json& root, const std::string& path) {
    if (!root.is_object()) {
        Faults::Report("settings", path + ":1", "the settings file must hold one JSON object");
        return;
    }
    for (const auto& [key, value] : root.items())
        Values()[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void Settings::Load() {
    (void)resetHook;
    Values().clear();
    std::string path = DataFolder::File(FileName);
    auto text = Content::ReadFile(path);
    if (!text) {
        std::string error;
        if (!AtomicFile::Write(path, EmptySettings, error)) Faults::Report("settings", path, error);
        return;
    }
    JsonProblem problem = Json::Check(*text);
    if (!problem.reason.empty()) {
        Faults::Report("settings", fmt::format("{}:{}", path, problem.line), problem.reason);
        return;
    }
    Fill(nlohmann::json::parse(*text), path);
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
