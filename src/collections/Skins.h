#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// The owned looks of work places (work, sign and timer skins) and of the balloon, and the balloon
// skin in use. Skins every player owns come with the first load.
class Skins : public MethodGroup<Skins> {
public:
    void ValidOwnSkin();
    void AddWorkSkinsData(int id);
    void AddSignSkinsData(int id);
    void AddTimerSkinsData(int id);
    void AddBalloonSkinsData(int id);
    void RemoveWorkSkinsData(int id);
    void RemoveSignSkinsData(int id);
    void RemoveTimerSkinsData(int id);
    void RemoveBalloonSkinsData(int id);
    // The balloon skin in use; one no longer owned falls back to the default, stored.
    int GetEquipBalloonSkin();
    void SetEquipBalloonSkin(int id);
    bool GetAutoBalloon() const;
};

} // namespace mb
