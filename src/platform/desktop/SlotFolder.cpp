/*
 * Translates between slot ids and file names, and inspects the folder that holds them. Escape and
 * a suffix turn an id into a name, and SlotIdOf reverses both, so List can recover the ids from
 * the directory alone. The local and the remote copy of a slot share the escaped part and differ
 * only in suffix.
 */
#include "platform/desktop/SlotFolder.h"

#include "engine/device/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fmt/format.h>
#include <set>

namespace mb::dravell {
namespace {

constexpr std::string_view LocalSuffix = ".slot";
constexpr std::string_view RemoteSuffix = ".remote";
// Well inside the 255 bytes a file name may take, with room for the suffixes.
constexpr size_t LongestName = 200;

bool KeptAsIs(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
}

// Only capitals count, as Escape writes them: %2F is read back as a slash, while %2f is refused.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (!KeptAsIs(static_cast<unsigned char>(text[i]))) return std::nullopt;
            out += text[i];
            continue;
        }
        // A missing digit counts as -1, so a name ending in % or %4 is refused without reading
        // past its end.
        int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

} // namespace

std::optional<std::string> SlotFolder::Unescape(std::string_view name) {
    return Unescaped(name);
}

std::string SlotFolder::Escape(const std::string& text) {
    std::string out;
    // Unsigned, so that a byte above 127 is a valid argument to isalnum and prints as two digits.
    // For example, a/b becomes a%2Fb.
    for (unsigned char c : text)
        out += KeptAsIs(c) ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    return out;
}

std::optional<std::string> SlotFolder::FileNameOf(const std::string& slotId, Copy copy) {
    std::string name = Escape(slotId);
    // The limit applies to the escaped length: 66 slashes take 198 characters and pass, 67 take
    // 201 and give none.
    if (name.empty() || name.size() > LongestName) return std::nullopt;
    return name + std::string(copy == Copy::Local ? LocalSuffix : RemoteSuffix);
}

std::optional<std::string> SlotFolder::SlotIdOf(const std::string& fileName) {
    std::string_view name = fileName;
    for (std::string_view suffix : {LocalSuffix, RemoteSuffix})
        if (name.size() > suffix.size() && name.ends_with(suffix))
            return Unescaped(name.substr(0, name.size() - suffix.size()));
    return std::nullopt;
}

bool SlotFolder::HasRemote(const std::string& slotId) const {
    auto name = FileNameOf(slotId, Copy::Remote);
    std::error_code ignored;
    return name && std::filesystem::is_regular_file(PathOf(*name), ignored);
}

bool SlotFolder::Prepare(std::string& error) const {
    std::error_code failure;
    // The player's slots are theirs alone, as the rest of the data folder is.
    if (DataFolder::MakeFolder(folder_, failure)) return true;
    error = "cannot make " + folder_ + (failure ? ": " + failure.message() : ": not a folder");
    // Set last, so that building the text above cannot disturb the errno left for the caller.
    errno = failure ? failure.value() : ENOTDIR;
    return false;
}

bool SlotFolder::List(std::vector<std::string>& slotIds, std::string& error) const {
    slotIds.clear();
    std::error_code failure;
    // A folder not made yet is a valid, empty list.
    if (!std::filesystem::exists(folder_, failure)) return !failure;
    // A slot with both copies appears twice in the folder but once in the set, which also supplies
    // the name order.
    std::set<std::string> found;
    for (auto it = std::filesystem::directory_iterator(folder_, failure);
         !failure && it != std::filesystem::directory_iterator(); it.increment(failure)) {
        if (!it->is_regular_file()) continue;
        if (auto id = SlotIdOf(it->path().filename().string())) found.insert(*id);
    }
    // A listing that broke off midway is reported, and slotIds stays empty rather than partial.
    if (failure) {
        error = "cannot list " + folder_ + ": " + failure.message();
        return false;
    }
    slotIds.assign(found.begin(), found.end());
    return true;
}

} // namespace mb::dravell
