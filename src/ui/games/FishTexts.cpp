/*
 * Builds the fish popup's words from a fish's sheet row, translating through Localization.
 */
#include "ui/games/FishTexts.h"

#include "collections/Fish.h"
#include "engine/core/Format.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"

namespace mb {

std::string FishTexts::Title(const Entity_Fish::Param& row) {
    // The row's name is a localization key, not the text to show.
    return Localization::Get(row.name);
}

std::string FishTexts::Info(const Entity_Fish::Param& row) {
    const std::string price =
        NumberTexts::Instance().GetStringNumber(mb::Fish::Instance().GetFishPrice(row), 0);
    // The price goes on a second line, inside markup tags that must stay properly nested.
    return Localization::Format("info_fish", row.heartValue) + "\n[sub][c][5599cc]" +
           Localization::Get("fish_price") + " " + price + "[-][/c][/sub]";
}

std::string FishTexts::Heart(const Entity_Fish::Param& row) {
    return Format("h_half {0}", row.heartValue);
}

const Entity_Fish::Param* FishTexts::Row(int id) {
    return AssetManager::Instance().asset_fish.list.Find(id);
}

} // namespace mb
