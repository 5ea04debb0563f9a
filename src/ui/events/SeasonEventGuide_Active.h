#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_DiceBoard.h"
#include "foundation/sheets/Entity_StepGacha.h"
#include "state/records/EventData.h"

#include <vector>

namespace mb {

// On a board game's guide: the objects this edition hides and shows, and the reward slots filled
// with the season's round rewards, from the first or from the last. The rows are read once for
// each season the guide is shown in, as the guide's object outlives a season within a scene. It
// changes no state.
class SeasonEventGuide_Active : public Component {
public:
    enum class SlotType { Start = 0, End = 1 };

    std::vector<Ref<GameObject>> m_Global_Active, m_Dravell_Active, m_RewardSlot;
    SlotType slotType = SlotType::End;
    bool bigIcon = false;
    MB_FIELDS(SeasonEventGuide_Active, MB_FIELD(m_Global_Active), MB_FIELD(m_Dravell_Active),
              MB_FIELD(m_RewardSlot), MB_FIELD(slotType), MB_FIELD(bigIcon))

    // One round reward a slot may show; number -1 stands for every round past the others.
    struct SlotReward {
        int number = 0;
        int rewardType = 0;
        int rewardValue = 0;
    };
    // The round rewards of a season of that kind, in list order: none for a kind without a board.
    static std::vector<SlotReward> RoundRewards(int seasonType, int season);
    // Which of them the slots show: the first ones, or the last ones.
    static std::vector<SlotReward> Shown(const std::vector<SlotReward>& rewards, size_t slots, SlotType from);

    std::vector<const Entity_DiceBoard::Param*> seasonAsset_Dice;
    std::vector<const Entity_StepGacha::Param*> seasonAsset_Gacha;
    // The season the rows were read for; -1 before.
    int loadedSeason = -1;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FillSlots(const EventData& season);
    void SetRewardSlot(GameObject& slot, int number, int rewardType, int rewardValue) const;
};

} // namespace mb
