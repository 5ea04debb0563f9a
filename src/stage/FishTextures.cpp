/*
 * Finds the SVG file for a fish from its table row, draws it as a square texture on first request
 * and answers later requests for that id from the map.
 */
#include "stage/FishTextures.h"

#include "engine/core/Content.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UiTexture.h"
#include "foundation/AssetManager.h"

namespace mb {

std::string FishTextures::PictureOf(int id) {
    const Entity_Fish::Param* row = AssetManager::Instance().asset_fish.list.Find(id);
    if (!row) return {};
    if (row->type != RewardFish) return Folder + ("fish" + std::to_string(id)) + ".svg";
    if (row->rewardType == CoinReward) return std::string(Folder) + "fish_coin.svg";
    // Equipment files are named by the reward's value, not the fish's id: a value of 3 gives
    // ui/fish/fish_equip3.svg, whichever fish carries it.
    if (row->rewardType == EquipReward)
        return Folder + ("fish_equip" + std::to_string(row->rewardValue)) + ".svg";
    return {};
}

std::shared_ptr<UiTexture> FishTextures::GetFishTex(int id) {
    if (auto cached = dic_fishTex.find(id); cached != dic_fishTex.end()) return cached->second;
    const std::string file = PictureOf(id);
    if (file.empty() || !Content::Exists(file)) return nullptr;
    std::shared_ptr<Texture> picture = Texture::FromSvgFile(file, PicturePixels, PicturePixels);
    if (!picture) return nullptr;
    return dic_fishTex[id] = UiTexture::FromPicture(*picture);
}

} // namespace mb
