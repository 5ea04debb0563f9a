#pragma once
#include "engine/core/MethodGroup.h"

#include <map>
#include <memory>
#include <string>

namespace mb {

class UiTexture;

// The world owner's pictures of fish, drawn once per fish and kept for the scene: what a fish that
// is fed to a cat or caught shows. A reward fish pictures its reward, a coin or the piece of
// equipment.
class FishTextures : public MethodGroup<FishTextures> {
public:
    static constexpr const char* Folder = "ui/fish/";
    // The picture's side in pixels; fish fly at up to a few hundred canvas units.
    static constexpr int PicturePixels = 256;
    static constexpr int RewardFish = 99;
    static constexpr int CoinReward = 4, EquipReward = 5;

    // The fish's picture, or none (a reward of another kind, a missing picture); only a picture
    // found is kept, so a fish without one is looked for again next time.
    std::shared_ptr<UiTexture> GetFishTex(int id);
    // The file the fish's picture is drawn from, or empty when its row has none.
    static std::string PictureOf(int id);

private:
    std::map<int, std::shared_ptr<UiTexture>> dic_fishTex;
};

} // namespace mb
