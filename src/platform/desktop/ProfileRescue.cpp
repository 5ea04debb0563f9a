/*
 * Recovers a player id from two sources: the text of a damaged profile, or the towns stored in the
 * data folder. ReadableId streams the text through a JSON reader that keeps what it found before
 * any error. NewestTown compares the write times that Towns gathers from the cloud folders and
 * then from the registered finders. The finder list is shared by the whole process and guarded by
 * finderLock.
 */
#include "platform/desktop/ProfileRescue.h"

#include "engine/device/DataFolder.h"
#include "platform/desktop/SlotFolder.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace mb::dravell {
namespace {

constexpr const char* IdKey = "playerId";

// Walks the document without building it, so no depth exhausts the stack: it notes the text of
// the top object's id and nothing else.
class IdReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<std::string> id;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    // Depth 1 is directly inside the top value, so an id nested deeper is not taken:
    // {"a":{"playerId":"x"}} gives none.
    bool string(string_t& text) override {
        if (depth_ == 1 && atId_) id = text;
        return Value();
    }
    bool start_object(std::size_t) override {
        if (depth_ == 0) topIsObject_ = true;
        // Runs before the depth grows, so that a container given as the id's value clears atId_
        // and no key or text inside it can match.
        Value();
        ++depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        ++depth_;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // As when the file is read whole, the last id of the object is the one that counts.
    bool key(string_t& name) override {
        if (depth_ == 1) atId_ = topIsObject_ && name == IdKey;
        // A repeated key drops the earlier id even when its new value is not a text:
        // {"playerId":"a","playerId":7} ends with none.
        if (atId_) id.reset();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Stops the parse but leaves id alone, so {"playerId":"ab","ha still gives ab.
        return false;
    }

private:
    int depth_ = 0;
    bool topIsObject_ = false;
    bool atId_ = false;

    bool Value() {
        if (depth_ == 1) atId_ = false;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
};

std::mutex finderLock;
// Built on first use, so a finder can be registered while other globals are still being
// initialised. Callers hold finderLock.
std::vector<ProfileRescue::Finder>& Finders() {
    static std::vector<ProfileRescue::Finder> finders;
    return finders;
}

double ModifiedAt(const std::filesystem::path& path) {
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) * 1e-9;
}

// Every player folder under cloud/ that holds a slot, written when its newest slot was.
void AddCloudTowns(std::vector<ProfileRescue::Town>& towns) {
    std::error_code failed;
    std::filesystem::directory_iterator players(DataFolder::File(SlotFolder::PlayersFolderName), failed);
    if (failed) return;
    for (const auto& player : players) {
        std::optional<std::string> id = SlotFolder::Unescape(player.path().filename().string());
        if (!id || id->empty() || !player.is_directory(failed)) continue;
        // Below the 0 that ModifiedAt returns on failure: a slot whose time cannot be read still
        // makes its folder a town, while a folder without slots stays at -1 and is left out.
        double newest = -1;
        std::filesystem::directory_iterator slots(player.path(), failed);
        if (failed) continue;
        for (const auto& slot : slots)
            if (SlotFolder::SlotIdOf(slot.path().filename().string()) && slot.is_regular_file(failed))
                newest = std::max(newest, ModifiedAt(slot.path()));
        if (newest >= 0) towns.push_back({*id, newest});
    }
}

} // namespace

std::optional<std::string> ProfileRescue::ReadableId(std::string_view text) {
    IdReader reader;
    (void)nlohmann::json::sax_parse(text, &reader);
    // An id must still name a folder of its own for the player's cloud.
    if (!reader.id || !SlotFolder::FileNameOf(*reader.id)) return std::nullopt;
    return reader.id;
}

std::vector<ProfileRescue::Town> ProfileRescue::Towns() {
    std::vector<Town> towns;
    AddCloudTowns(towns);
    // Held while the finders run, so a finder must not call AddFinder or Towns itself: the mutex
    // is not recursive.
    std::lock_guard lock(finderLock);
    for (const Finder& finder : Finders())
        for (Town& town : finder())
            towns.push_back(std::move(town));
    return towns;
}

// On equal times the first town listed wins, which puts cloud folders ahead of the finders' towns.
std::optional<std::string> ProfileRescue::NewestTown() {
    std::optional<Town> newest;
    for (Town& town : Towns())
        if (!newest || town.savedAt > newest->savedAt) newest = std::move(town);
    if (!newest) return std::nullopt;
    return newest->playerId;
}

void ProfileRescue::AddFinder(Finder finder) {
    std::lock_guard lock(finderLock);
    Finders().push_back(std::move(finder));
}

} // namespace mb::dravell
