// The driver's lines on the game's outside services. `server NAME BODY`: the built-in game server
// answers the command NAME with BODY as it stands from then on (`server NAME` alone brings its own
// reply back), to bring notices, link events or a newer least version as a real server would send
// them. `setting KEY VALUE`: the data folder's settings.json gets that text setting, and the game
// reads the file again, as if the player had written it before starting.
#include "PlayDriver.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Settings.h"
#include "net/LocalServer.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace mb {
namespace {

bool Server(PlayDriver&, const PlayLine& line, std::string& error) {
    LocalServer* server = LocalServer::BuiltIn();
    if (!server) {
        error = "the built-in game server is not running (--server names another)";
        return false;
    }
    if (line.args.empty()) {
        error = "server takes a command's name and its reply";
        return false;
    }
    const std::string& name = line.args[0];
    size_t at = line.text.find(name, line.text.find(line.verb) + line.verb.size());
    std::string body = at == std::string::npos ? std::string() : line.text.substr(at + name.size());
    body.erase(0, body.find_first_not_of(" \t"));
    server->SetReply(name, body.empty() ? server->DefaultReply(name) : body);
    return true;
}

bool Setting(PlayDriver&, const PlayLine& line, std::string& error) {
    if (line.args.size() != 2) {
        error = "setting takes a key and a value";
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(DataFolder::Path()) / Settings::FileName;
    nlohmann::json settings = nlohmann::json::object();
    if (std::ifstream in(file); in) settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) settings = nlohmann::json::object();
    settings[line.args[0]] = line.args[1];
    std::ofstream(file) << settings.dump(2) << "\n";
    Settings::Load();
    return true;
}

struct Registration {
    Registration() {
        PlayDriver::Register("server", Server);
        PlayDriver::Register("setting", Setting);
    }
} registration;

} // namespace
} // namespace mb
