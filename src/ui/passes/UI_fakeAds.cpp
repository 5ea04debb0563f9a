/*
 * Runs the promotion as one routine: it blocks input, narrows the UI camera to a layer of its own,
 * picks a random special good, fills the gauge by frame time and then puts everything back. Input
 * and camera layer are global state, so each path that takes them must return them; the playing
 * flag records that they are held. Banners are loaded on first use and kept in dic_item for later
 * runs.
 */
#include "ui/passes/UI_fakeAds.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "stage/Spawn.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"

#include <string>

namespace mb {
namespace {

const RegisterComponent<UI_fakeAds> registration("UI_fakeAds",
                                                 {{"FakeAdsStart", &UI_fakeAds::StartFromControl}});

constexpr int SpecialGoods = 0;
constexpr int NoPlaceNeeded = 0;
// The information labels under set_info, in their order.
enum InfoLine { Title = 0, FirstLine = 1, SecondLine = 2 };

// Key 12 with "_title" gives "goods12_title".
std::string GoodsKey(int key, const char* part) {
    return "goods" + std::to_string(key) + part;
}

Label* InfoLabel(GameObject* info, int line) {
    GameObject* child = info ? info->TryGetChild(line) : nullptr;
    return child ? child->GetComponent<Label>() : nullptr;
}

} // namespace

// The camera shows nothing but this layer during the promotion, so a child left on another layer
// would vanish.
void UI_fakeAds::Start() {
    gameObject().SetLayerRecursively(LAYER);
}

void UI_fakeAds::OnDisable() {
    // Without this check, disabling an idle object would switch input on and reset the camera
    // while something else may be holding them.
    if (!playing) return;
    playing = false;
    GuiHelpers::DisableInput(false);
    GuiHelpers::SetUIcamLayer(GuiHelpers::layer_gui);
}

std::vector<int> UI_fakeAds::Candidates() {
    std::vector<int> keys;
    Spawn* stage = Spawn::Instance();
    for (const auto* row : AssetManager::Instance().asset_shop.list) {
        if (row->shopType != SpecialGoods) continue;
        // A needWork of 0 or more must be found on the stage, and a negative one passes at once.
        // With no stage, just the negative ones are left.
        if (row->needWork >= NoPlaceNeeded && !(stage && stage->WorkRegistry::GetWork(row->needWork)))
            continue;
        keys.push_back(row->index);
    }
    return keys;
}

void UI_fakeAds::FakeAdsStart(std::function<void()> action) {
    // A call during a running promotion is dropped together with its action; it is not queued.
    if (playing) return;
    gameObject().SetActive(true);
    StopCoroutine(coPlay);
    coPlay = StartCoroutine(Play(this, std::move(action)), "UI_fakeAds.Play");
}

void UI_fakeAds::ShowBanner(int key) {
    GameObject* holder = set_banners.TryGet();
    if (!holder) return;
    GameObject* banner = nullptr;
    // A kept reference may point to a destroyed banner. It then resolves to null, and the banner
    // is loaded again and its entry replaced.
    if (auto cached = dic_item.find(key); cached != dic_item.end()) banner = cached->second.TryGet();
    const std::string path = "UI/Shop/list_goodsSpecial" + std::to_string(key);
    if (!banner && Templates::Exists(path)) {
        banner = GuiHelpers::Instance().ResourcesLoadGUI(*holder, path);
        if (banner) {
            banner->SetLayerRecursively(LAYER);
            banner->SetLocalPosition({0, 0, 0});
            dic_item[key] = banner;
        }
    }
    if (!banner) return;
    banner->SetActive(true);
    // The texts take their colours from the banner itself; one without a UIColor leaves the labels
    // in the colours they last had.
    const UIColor* colours = banner->GetComponentInChildren<UIColor>(true);
    GameObject* info = set_info.TryGet();
    if (Label* title = InfoLabel(info, Title)) {
        title->SetText(Localization::Get(GoodsKey(key, "_title")));
        if (colours) title->outlineColor = colours->txtEfColor;
    }
    if (Label* first = InfoLabel(info, FirstLine)) {
        first->SetText(Localization::Get(GoodsKey(key, "_info0")));
        if (colours) first->SetColor(colours->txtEfColor);
    }
    if (Label* second = InfoLabel(info, SecondLine)) {
        second->SetText(Localization::Get(GoodsKey(key, "_info1")));
        if (colours) second->SetColor(colours->txtColor);
    }
}

Routine UI_fakeAds::Play(Ref<UI_fakeAds> self, std::function<void()> action) {
    UI_fakeAds* ad = self.TryGet();
    if (!ad) co_return;
    ad->playing = true;
    // Banners of earlier runs are still children of the holder, so they are hidden before one is
    // chosen.
    if (GameObject* holder = ad->set_banners.TryGet())
        for (int i = 0; i < holder->childCount(); ++i)
            holder->TryGetChild(i)->SetActive(false);
    if (GameObject* shown = ad->set_show.TryGet()) shown->SetActive(true);
    GuiHelpers::DisableInput(true);
    const std::vector<int> keys = Candidates();
    // The camera takes a bit mask, not a layer number: layer 11 becomes 2048.
    GuiHelpers::SetUIcamLayer(1u << LAYER);
    // With no candidates the gauge still runs its full time, without a banner.
    if (!keys.empty()) ad->ShowBanner(keys[size_t(Random::Range(0, int(keys.size())))]);
    float t = 0;
    while (t < Duration) {
        t += Time::deltaTime();
        if (ProgressBar* bar = ad->gauge.TryGet()) bar->SetValue(t / Duration);
        co_await WaitFrame{};
        // The object may be gone after the wait; the routine then ends without running the action.
        if (!(ad = self.TryGet())) co_return;
    }
    // Input, camera and flag are restored before the action, so it runs with the interface usable
    // again.
    GuiHelpers::DisableInput(false);
    GuiHelpers::SetUIcamLayer(GuiHelpers::layer_gui);
    ad->playing = false;
    if (action) action();
    UI_Control& screens = UI_Control::Instance();
    // Asked after the action, so a screen that the action opened keeps the shop from opening over
    // it.
    if (!screens.GetAnyOpenUI()) screens.UIOn_Shop(0, 0, true);
    if ((ad = self.TryGet()))
        if (GameObject* shown = ad->set_show.TryGet()) shown->SetActive(false);
}

} // namespace mb
