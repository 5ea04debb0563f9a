#include "engine/device/Links.h"

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace mb {
namespace {

constexpr std::string_view AllowedSchemes[] = {"http://", "https://", "mailto:"};

std::string opener = Links::DefaultOpener;

std::vector<std::string>& History() {
    static std::vector<std::string> history;
    return history;
}

const bool resetHook = (Engine::OnReset([] { Links::Reset(); }), true);

bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// Some openers stay until the page is closed, so the game never waits for one: a thread of its own
// reaps it. The opener gets standard input, output and error and no other file of the game's: a
// descriptor some library left open across programs would hand it the save, a lock or a socket.
bool Spawn(const std::string& url) {
    constexpr int FirstOwnDescriptor = 3;
    pid_t child = 0;
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, FirstOwnDescriptor);
    int failed = posix_spawnp(&child, opener.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace

bool Links::IsAllowed(std::string_view url) {
    // A control character or blank would let one address pose as another.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    for (std::string_view scheme : AllowedSchemes)
        if (HasScheme(url, scheme)) return true;
    return false;
}

std::string Links::ConfiguredAddress(std::string_view settingKey) {
    std::string url = Settings::Text(settingKey);
    return IsAllowed(url) ? url : std::string();
}

bool Links::Open(std::string_view url) {
    (void)resetHook;
    if (!IsAllowed(url)) return false;
    History().emplace_back(url);
    if (Application::IsHeadless()) return true;
    return Spawn(std::string(url));
}

const std::vector<std::string>& Links::Opened() {
    return History();
}

void Links::SetOpener(std::string program) {
    opener = std::move(program);
}

void Links::Reset() {
    History().clear();
}

} // namespace mb
