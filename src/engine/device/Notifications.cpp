/*
 * Keeps the registered channels and the pending notifications in one state shared by every
 * function here, and appends a JSON line of texts to the log when one is scheduled or cancelled. A
 * channel has to be registered before Schedule accepts it, and an entry stays pending until a
 * cancel or a reset removes it.
 */
#include "engine/device/Notifications.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/BoundedLog.h"
#include "engine/device/Json.h"

#include <map>

namespace mb {
namespace {

struct State {
    // The transparent comparator lets HasChannel look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> channels;
    std::vector<Notifications::Scheduled> pending;
    int lastId = 0;
};

State& S() {
    static State state;
    return state;
}

const BoundedLog& Log() {
    static const BoundedLog log(Notifications::LogName);
    return log;
}

const bool resetHook = (Engine::OnReset([] { Notifications::Reset(); }), true);

} // namespace

void Notifications::RegisterChannel(std::string_view id, std::string_view name) {
    (void)resetHook;
    S().channels[std::string(id)] = std::string(name);
}

bool Notifications::HasChannel(std::string_view id) {
    return S().channels.find(id) != S().channels.end();
}

int Notifications::Schedule(std::string_view channel, std::string_view title, std::string_view body,
                            DateTime fireAt) {
    if (!HasChannel(channel)) {
        Faults::Report("notification channel", channel, "no channel of that id is registered");
        return 0;
    }
    // The counter rises before use, so the first id is 1 and 0 stays free to mean refused.
    Scheduled entry{++S().lastId, std::string(channel), std::string(title), std::string(body), fireAt};
    S().pending.push_back(entry);
    Log().Append(Json::ObjectOfTexts({{"schedule", std::to_string(entry.id)},
                                      {"channel", entry.channel},
                                      {"title", entry.title},
                                      {"body", entry.body},
                                      {"at", fireAt.ToIso()}}));
    return entry.id;
}

void Notifications::Cancel(int id) {
    // An id that is unknown or already cancelled removes nothing and so leaves no line in the log.
    if (std::erase_if(S().pending, [id](const Scheduled& s) { return s.id == id; }) > 0)
        Log().Append(Json::ObjectOfTexts({{"cancel", std::to_string(id)}}));
}

void Notifications::CancelAll() {
    if (S().pending.empty()) return;
    S().pending.clear();
    Log().Append(Json::ObjectOfTexts({{"cancel", "all"}}));
}

const std::vector<Notifications::Scheduled>& Notifications::Pending() {
    return S().pending;
}

void Notifications::Reset() {
    // Channels go too and must be registered again; ids restart at 1.
    S() = State{};
}

} // namespace mb
