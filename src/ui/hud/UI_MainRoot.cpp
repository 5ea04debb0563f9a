#include "ui/hud/UI_MainRoot.h"

#include "economy/Currencies.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/Localization.h"

namespace mb {
namespace {

Ref<UI_MainRoot> instance;

} // namespace

UI_MainRoot* UI_MainRoot::Instance() {
    return instance.TryGet();
}

void UI_MainRoot::Awake() {
    if (!instance) instance = this;
}

void UI_MainRoot::Start() {
    RefreshGemUI();
}

void UI_MainRoot::OnDestroy() {
    if (instance.TryGet() == this) instance.Reset();
}

void UI_MainRoot::MainUIOff(bool off, bool topBarOff) {
    mainUIOff = off;
    GameObject& main = *set_mainUI.Get();
    const auto& groups = main.Children();
    for (size_t i = 1; i < groups.size(); ++i)
        groups[i]->SetActive(!off);
    if (GameObject* topBar = main.TryGetChild(0)) topBar->SetActive(!topBarOff);
}

void UI_MainRoot::RefreshGemUI() {
    if (Label* label = num_gem.TryGet())
        label->SetText(Localization::Change_ThousandSeparator(Currencies::Instance().GetGem()));
}

} // namespace mb
