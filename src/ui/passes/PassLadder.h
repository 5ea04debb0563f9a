#pragma once
#include "engine/core/GameObject.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/passes/PassTierRow.h"

#include <vector>

namespace mb {

// Lays out a pass screen's ladder once: the row model copied into the list, each copy's two reward
// cells answering a tap with the screen's popup and their claim buttons with its claim, the skip
// with its skip, and the list filled by the screen. The cells and buttons carry their cell's
// position, so one handler serves both.
template <class Screen>
std::vector<PassTierRow> BuildPassLadder(Screen& screen, GameObject& model, UIWrapContent& list, int count) {
    std::vector<PassTierRow> rows;
    for (GameObject* copy : ListRows::CopyModel(model, list, count)) {
        if (!copy->GetComponent<ButtonHelper>()) copy->AddComponent<ButtonHelper>();
        PassTierRow parts = PassTierRow::Bind(*copy);
        for (int c = 0; c < PassTierRow::Cells; ++c) {
            if (GameObject* cell = parts.cells[c].root.TryGet()) {
                cell->AddComponent<ButtonHelper>()->id = c;
                ListRows::OnClick(cell, screen, &Screen::UIOn_MiniPopUP);
            }
            if (GameObject* button = parts.cells[c].button.TryGet()) {
                button->AddComponent<ButtonHelper>()->id = c;
                ListRows::OnClick(button, screen, &Screen::GetReward);
            }
        }
        ListRows::OnClick(copy->Find("skip/bt_skip"), screen, &Screen::Skip);
        rows.push_back(parts);
    }
    list.InitScroll();
    ListRows::FillWith(list, screen, &Screen::SetItemData);
    return rows;
}

} // namespace mb
