#pragma once
#include "engine/device/Http.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mb {

// The game server of a desktop that has none: answered in process, with no socket, at an address
// that never resolves elsewhere. It tells the date by the game's clock, switches the instance
// events on, and answers as for a tester when the game runs with --tester. Tests put the very same
// handler behind a real loopback server, with replies of their choosing.
class LocalServer {
public:
    static constexpr const char* Address = "http://game-server.invalid/";

    explicit LocalServer(bool tester = false) : tester_(tester) {}

    // Answers POST {base}//source/NAME.php/ (any number of slashes before "source"): 200 and the
    // command's reply, never a redirect. An address of no command is 404.
    mb::HttpResponse Answer(const HttpRequest& request) const;
    // Replaces the reply to one command: the body as it stands, with that status.
    void SetReply(std::string name, std::string body, long status = 200);
    void ClearReplies() { replies_.clear(); }

    // The command an address names: "req_date" for ".../source/req_date.php/".
    static std::optional<std::string> CommandOf(std::string_view url);
    // The reply the stand-in gives a command, "protocol" first.
    std::string DefaultReply(const std::string& name) const;

    // Mounts a stand-in on Address for the whole run.
    static void MountBuiltIn(bool tester);
    // The mounted stand-in, whose replies a script may choose; null before the first mount.
    static LocalServer* BuiltIn();

private:
    struct Reply {
        std::string body;
        long status = 200;
    };
    bool tester_ = false;
    std::map<std::string, Reply> replies_;
};

} // namespace mb
