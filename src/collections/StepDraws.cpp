/*
 * Draws a prize from the current step of the step prize box by building a pool of tickets, and
 * stores the draw separately. Draw changes no counts, so its result can be shown first; Mark then
 * records it through StepPrizeBoxes, which owns the counts and the round.
 */
#include "collections/StepDraws.h"

#include "collections/StepPrizeBoxes.h"
#include "foundation/AssetManager.h"
#include "foundation/RandomHelpers.h"

#include <algorithm>

namespace mb {

const Entity_StepGacha::Param* StepDraws::SlotRow(int index) {
    for (const Entity_StepGacha::Param* row : StepPrizeBoxes::Instance().CurrentStepRows())
        if (row->index == index) return row;
    return nullptr;
}

std::vector<const Entity_StepGacha::Param*> StepDraws::ProceedRows(int season) {
    return AssetManager::Instance().asset_StepGacha.list.Where([season](const Entity_StepGacha::Param& row) {
        return row.season == season && row.type == GachaRewardType::Proceed;
    });
}

StepDraw StepDraws::Draw() {
    StepDraw draw;
    StepPrizeBoxes& box = StepPrizeBoxes::Instance();
    for (const Entity_StepGacha::Param* row : box.CurrentStepRows()) {
        // A prize drawn as often as allowed has 0 left and is skipped, so it is neither a
        // candidate nor in the pool.
        const int left = row->enableCount - box.StepGachaRewardCount(row->index);
        if (left <= 0) continue;
        draw.candidates.push_back(row);
        // One copy of the index per draw left: prize 1 with three left and prize 2 with one left
        // give 1, 1, 1, 2, so prize 1 comes up three times in four.
        draw.tickets.insert(draw.tickets.end(), size_t(left), row->index);
    }
    if (draw.tickets.empty()) return draw;
    const int at = draw.tickets.size() < 2 ? 0 : RandomHelpers::GetRandom(int(draw.tickets.size()));
    const int index = draw.tickets[size_t(at)];
    // The search always finds a row, because tickets are made only from rows that were added to
    // the candidates.
    draw.drawn = *std::find_if(draw.candidates.begin(), draw.candidates.end(),
                               [index](const Entity_StepGacha::Param* row) { return row->index == index; });
    return draw;
}

void StepDraws::Mark(const Entity_StepGacha::Param& drawn) {
    StepPrizeBoxes& box = StepPrizeBoxes::Instance();
    if (!box.CheckStepGachaInfo()) return;
    box.AddStepGachaRewardCount(drawn.index);
    // Setting the round also saves the record, and with it the count raised just above, so it has
    // to come second.
    box.SetStepGachaRound(box.GetStepGachaRound() + 1);
}

} // namespace mb
