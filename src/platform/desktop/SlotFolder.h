#pragma once
#include "platform/desktop/SlotFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mb::dravell {

// One player's cloud on the desktop: <folder>/<slot>.slot holds a slot's raw bytes. A slot id
// never becomes a path as it stands: letters, digits, '_' and '-' stay, every other byte is
// written %XX, so no id can climb out of the folder or name a hidden file.
//
// A <slot>.remote file beside it stands for a newer copy made on another device: while it is
// there the slot is in conflict, until the player keeps one of the two.
class SlotFolder {
public:
    enum class Copy { Local, Remote };
    using Bytes = SlotFile::Bytes;
    // Every player's folder is <data>/cloud/<escaped player id>.
    static constexpr const char* PlayersFolderName = "cloud";

    explicit SlotFolder(std::string folder) : folder_(std::move(folder)) {}
    const std::string& Path() const { return folder_; }

    // The file name of a slot's copy; none for an id that cannot be one (empty or too long).
    static std::optional<std::string> FileNameOf(const std::string& slotId, Copy copy = Copy::Local);
    // The slot id a file name stands for; none for any other file.
    static std::optional<std::string> SlotIdOf(const std::string& fileName);
    // A text made safe as one file or folder name, the same way as slot ids.
    static std::string Escape(const std::string& text);
    // The text an escaped name stands for; none for a name no text escapes to.
    static std::optional<std::string> Unescape(std::string_view name);

    std::string PathOf(const std::string& fileName) const { return folder_ + "/" + fileName; }
    bool HasRemote(const std::string& slotId) const;
    // False with the reason when the folder cannot be made.
    bool Prepare(std::string& error) const;
    // Every slot id with a copy here, in name order.
    bool List(std::vector<std::string>& slotIds, std::string& error) const;

private:
    std::string folder_;
};

} // namespace mb::dravell
