#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mb::dravell {

// What a damaged profile still tells, so that the player's town is never left behind under an id
// no later start knows: the player id, wherever the file still holds one as a text, or else the
// town the data folder already holds.
class ProfileRescue {
public:
    // A town kept in the data folder: whose it is, and when it was last written (Unix seconds).
    struct Town {
        std::string playerId;
        double savedAt = 0;
    };
    using Finder = std::function<std::vector<Town>()>;

    // The text of the top object's "playerId", however damaged or deep the rest of the file is:
    // read as far as it goes, so a file cut short after the id still gives it.
    static std::optional<std::string> ReadableId(std::string_view text);
    // The towns of the data folder: every player's cloud folder, and what the finders add (the
    // game's own backups, which this layer does not know).
    static std::vector<Town> Towns();
    // The player whose town was written last; none when the folder holds no town.
    static std::optional<std::string> NewestTown();
    static void AddFinder(Finder finder);
};

} // namespace mb::dravell
