#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_DiceBoard.h"

#include <string>
#include <vector>

namespace mb {

class Label;
class Sprite;

// On a dice board's guide: the last lap reward's picture, and the lap it comes at, with the parts
// this edition leaves out hidden. It changes no state.
class UI_EventGuideController_Dravell : public Component {
public:
    Ref<GameObject> hideObj;
    Ref<Sprite> limited, rewardItemIcon;
    Ref<Label> rewardItemRound;
    MB_FIELDS(UI_EventGuideController_Dravell, MB_FIELD(hideObj), MB_FIELD(limited), MB_FIELD(rewardItemIcon),
              MB_FIELD(rewardItemRound))

    std::vector<const Entity_DiceBoard::Param*> curSeasonAsset;
    // The season the rows were read for; -1 before. The guide's object outlives a season within a
    // scene, so a later dice season reads its own.
    int loadedSeason = -1;

protected:
    void OnEnable() override;
};

} // namespace mb
