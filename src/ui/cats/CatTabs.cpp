/*
 * Lays out a tab bar in two passes: one counts the shown tabs to find the leftmost position, the
 * next places and sizes them.
 */
#include "ui/cats/CatTabs.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace mb {

void CatTabs::Lay(GameObject& bar, unsigned shownMask) const {
    int shown = 0;
    for (int i = 0; i < bar.childCount(); ++i)
        if (shownMask & (1u << unsigned(i))) ++shown;
    // Integer halves, as the bars have always been laid out.
    const int first = -(width * (shown - 1) / 2);
    // Counts the tabs placed so far, not the children, so a hidden tab leaves no gap: with mask 5
    // over three children, child 0 stands at first and child 2 at first + step.
    int k = 0;
    for (int i = 0; i < bar.childCount(); ++i) {
        GameObject& tab = *bar.GetChild(i);
        const bool on = (shownMask & (1u << unsigned(i))) != 0;
        tab.SetActive(on);
        if (!on) continue;
        tab.SetLocalPosition({float(first + k++ * step), 0, 0});
        if (Button* button = tab.GetComponent<Button>())
            button->hitSize = {float(width + hitExtra), HitHeight};
        if (GameObject* txt = tab.Find("txt"))
            if (Label* label = txt->GetComponent<Label>())
                label->SetSize(float(width - labelInset), LabelHeight);
        if (GameObject* bg = tab.Find("bg"))
            if (Sprite* face = bg->GetComponent<Sprite>()) face->SetSize(float(width), FaceHeight);
    }
}

} // namespace mb
