#pragma once
#include "engine/core/Fields.h"

#include <vector>

namespace mb {

// Saved settings that travel with the player's slot: volumes, vibration, guides already shown and
// the work places whose sound is off.
struct DravellLocalData {
    float vol_bgm = 1;
    float vol_sfx = 1;
    float vol_ui = 1;
    float vol_cat = 0.5f;
    bool vibration = true;
    bool ViewWorkSkinPackage = false;
    bool ViewBalloonSkinPackage = false;
    bool ViewCatGiftInfo = false;
    bool BalloonTouch = false;
    bool monthlyEventGuide = false;
    bool seasonEventGuide = false;
    bool furnitureShopGuide = false;
    std::vector<int> notOnWorkSFX;

    MB_FIELDS(DravellLocalData, MB_FIELD(vol_bgm), MB_FIELD(vol_sfx), MB_FIELD(vol_ui), MB_FIELD(vol_cat),
              MB_FIELD(vibration), MB_FIELD(ViewWorkSkinPackage), MB_FIELD(ViewBalloonSkinPackage),
              MB_FIELD(ViewCatGiftInfo), MB_FIELD(BalloonTouch), MB_FIELD(monthlyEventGuide),
              MB_FIELD(seasonEventGuide), MB_FIELD(furnitureShopGuide), MB_FIELD(notOnWorkSFX))
};

} // namespace mb
