/*
 * Shows one work's level, what it yields now and after the next purchase, and the price, and lets
 * the player buy levels or mute the work's sound. UIOn_Upgrade hands the work to the screen
 * through SetWork, and the other methods do nothing useful until targetWork is set. UpgradeWork
 * leaves prices and payment to Costs, then redraws through ShowUI. Bought levels are noted in
 * levelChange, so that the stage is told once, on closing. The sound button works apart from this,
 * on the work's audio source and a locally saved switch.
 */
#include "ui/options/UI_Upgrade.h"

#include <algorithm>

#include "cats/SampleBodies.h"
#include "economy/Costs.h"
#include "economy/Currencies.h"
#include "economy/FoodMarket.h"
#include "economy/RewardTitles.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/NumberTexts.h"
#include "stage/Spawn.h"
#include "stage/WorkWorker.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

const RegisterComponent<UI_Upgrade> registration("UI_Upgrade", {{"OnStartUI", &UI_Upgrade::OnStartUI},
                                                                {"OnCloseUI", &UI_Upgrade::OnCloseUI},
                                                                {"UpgradeWork", &UI_Upgrade::UpgradeWork},
                                                                {"SoundOff", &UI_Upgrade::SoundOff},
                                                                {"OnClose", &UI_Upgrade::OnClose}});

constexpr Vec3 SampleCatAt{0, 322, 100};
constexpr float SampleCatTurn = 180;
// The first place takes the new level, the second the number of levels gained.
constexpr const char* GainFormat = "[c][00ffff]{0}[-][/c] [c][ffcc44](+{1})[-][/c]";
constexpr const char* TitleMarkup = "[c][00ffff]{0}[-][/c]";
constexpr const char* FoodMarkup = "[c][00aaff]{0}[-][/c]";
// The largest gain that is still shown as a bare level number.
constexpr int PlainGain = 2;

// Gives null when the root, the child or the component is missing, so lookups can be nested and
// the callers test only the result.
template <class T>
T* ChildOf(GameObject* root, int child) {
    GameObject* part = root ? root->TryGetChild(child) : nullptr;
    return part ? part->GetComponent<T>() : nullptr;
}

using ScreenParts::Show;

AudioSource* SoundOf(const Work& work) {
    return work._audio.TryGet();
}

} // namespace

void UI_Control::UIOn_Upgrade(std::shared_ptr<Work> work) {
    // The callback owns a share of the work, which keeps it alive until it has been handed over.
    Open(
        eGUISetID::Upgrade,
        [work](GameObject& screen) {
            if (auto* popup = screen.GetComponent<UI_Upgrade>()) popup->SetWork(work);
        },
        true);
}

void UI_Upgrade::Awake() {
    GameObject& root = gameObject();
    // Parts are found by position, so the children of this screen must keep their order. A missing
    // part leaves its Ref empty, and ShowUI skips it.
    lb_tltle = ChildOf<Label>(&root, 0);
    spr_icon = ChildOf<Sprite>(&root, 1);
    lb_lv = ChildOf<Label>(&root, 2);
    lb_info = ChildOf<Label>(&root, 3);
    lb_numValue = ChildOf<Label>(&root, 4);
    set_next = root.TryGetChild(5);
    set_limit = root.TryGetChild(6);
    // The next-level group has its own two children: the first holds the coming amount, the second
    // the price and the button's background.
    if (GameObject* next = set_next.TryGet()) {
        lb_numNext = ChildOf<Label>(next->TryGetChild(0), 0);
        lb_cost = ChildOf<Label>(next->TryGetChild(1), 0);
        spr_costBg = ChildOf<Sprite>(next->TryGetChild(1), 1);
    }
}

void UI_Upgrade::OnStartUI() {
    // Reset on each opening, so that closing reacts only to levels bought during this visit.
    levelChange = false;
    if (SampleBodies::Exists())
        SampleBodies::Instance().SetSampleCatTransform(SampleCatAt, math::Euler(0, SampleCatTurn, 0), true, 0,
                                                       false);
    ShowUI();
    SetSoundButton();
}

void UI_Upgrade::OnCloseUI() {
    // Without a purchase nothing about the work has changed here, and the stage is left alone.
    if (!levelChange || !targetWork) return;
    if (Spawn* stage = Spawn::Instance()) stage->SetFlagRender(*targetWork);
}

void UI_Upgrade::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::Upgrade);
}

std::string UI_Upgrade::LevelText(int oldLevel, int newLevel) {
    // From level 5 to 7 the gain is 2 and the text is just "7"; from 5 to 8 the gain is 3 and
    // "(+3)" follows the 8.
    if (newLevel - oldLevel > PlainGain) return Format(GainFormat, newLevel, newLevel - oldLevel);
    return std::to_string(newLevel);
}

void UI_Upgrade::ShowUI() {
    if (!targetWork || !targetWork->_asset || !targetWork->_data) return;
    const Entity_Work::Param& row = *targetWork->_asset;
    const int level = targetWork->_data->_level;
    FoodMarket& market = FoodMarket::Instance();
    NumberTexts& numbers = NumberTexts::Instance();
    // The button buys as many levels at once as the gold allows, so the next amount and the price
    // are those of that whole step, not of one level.
    const Costs::UpgradeStep step = Costs::Instance().CanUpgradeLevel(*targetWork);
    // When the step holds no level, the preview still looks one level ahead: at level 10 a step of
    // 0 shows level 11, a step of 4 shows level 14.
    const int nextLevel = level + std::max(step.levels, 1);
    std::string prefix, info, now, next;
    // Cook and material works yield gold, and their amount also depends on the cat at work; rest
    // places yield energy. For any other type the prefix, both amounts and the info line stay
    // empty.
    if (row.type == WorkType::Cook || row.type == WorkType::Material) {
        const Unit* cat = targetWork->_unit.get();
        now = numbers.GetStringNumber(market.GetMaterialAmount(row, level, cat), 0);
        next = numbers.GetStringNumber(market.GetMaterialAmount(row, nextLevel, cat), 0);
        prefix = "+ gold ";
        const int food = FoodMarket::WorkToFood(targetWork->_data->_targetWorkIndex);
        info = Localization::Format("info_getGrade",
                                    Format(FoodMarkup, Localization::Get("foodType" + std::to_string(food))));
    } else if (row.type == WorkType::Rest) {
        now = numbers.GetStringNumber(market.GetEnergyAmount(row, level, false), 0);
        next = numbers.GetStringNumber(market.GetEnergyAmount(row, nextLevel, false), 0);
        prefix = "+ energy ";
        info = Localization::Get("info_getEnergy");
    }
    if (Label* title = lb_tltle.TryGet())
        title->SetText(RewardTitles::Instance().GetRewardTitle(BuildReward, row.index, false).first);
    if (Label* shown = lb_lv.TryGet()) shown->SetText(ViewStrings::LevelText(level));
    RewardTitles::Instance().SetRewardIcon(BuildReward, row.index, spr_icon.TryGet(), nullptr, "", false);
    if (Label* value = lb_numValue.TryGet()) value->SetText(prefix + now);
    if (Label* text = lb_info.TryGet()) text->SetText(info);
    // At the top level the coming amount and price are not refreshed, since their group is hidden
    // just below in favour of set_limit.
    if (level < MaxLevel) {
        if (Label* shown = lb_numNext.TryGet()) shown->SetText(prefix + next);
        const BigNumber& cost = step.price;
        Label* price = lb_cost.TryGet();
        if (price) price->SetText(numbers.GetStringNumber(cost, 1));
        // Gold equal to the price is enough. Background and outline follow the same test, so the
        // button looks grey as a whole or blue as a whole.
        const bool affordable = Currencies::Instance().GetGold() >= cost;
        if (Sprite* bg = spr_costBg.TryGet()) bg->SetSprite(affordable ? "button_blue" : "button_gray");
        if (price)
            price->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    }
    Show(set_next, level < MaxLevel);
    Show(set_limit, level >= MaxLevel);
    // Runs on every redraw, so the level number bounces on opening as well as after a purchase.
    if (GameObject* shown = lb_lv.TryGet() ? &lb_lv->gameObject() : nullptr)
        MotionHelpers::Instance().ScaleTweenButton(*shown);
}

void UI_Upgrade::UpgradeWork() {
    if (!targetWork || !targetWork->_data || !targetWork->_asset) return;
    // Must be read before the purchase, which changes the level in place; the message needs both
    // the old and the new one.
    const int oldLevel = targetWork->_data->_level;
    // A refused purchase ends here, with no message and no levelChange.
    if (!Costs::Instance().UpgradeWork(*targetWork, true)) return;
    levelChange = true;
    const std::string title =
        RewardTitles::Instance().GetRewardTitle(BuildReward, targetWork->_asset->index, false).first;
    const int newLevel = targetWork->_data->_level;
    const std::string message = Localization::Format("smg_quickUpgrade", Format(TitleMarkup, title),
                                                     std::to_string(oldLevel), LevelText(oldLevel, newLevel));
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowMsg(message, true, -1);
        hud->ShowGuideLongPressOff(eGuideType::Upgrade);
    }
    // Gold and level are both different now, so the next step has to be worked out afresh.
    ShowUI();
}

bool UI_Upgrade::IsSoundWorkOn(const Work& work) {
    return WorkWorker::IsSoundWorkOn(work);
}

void UI_Upgrade::SoundWorkOn(const Work& work) {
    // The switch is saved under the work's id, so each work is muted on its own. A work without
    // data has no id and nothing is written.
    if (work._data) LocalSave::SetBool(SaveKey::Work_SFX(work._data->_id), true);
}

void UI_Upgrade::SoundWorkOff(const Work& work) {
    if (work._data) LocalSave::SetBool(SaveKey::Work_SFX(work._data->_id), false);
}

void UI_Upgrade::SetSoundButton() {
    GameObject* button = bt_sound.TryGet();
    if (!button) return;
    AudioSource* sound = targetWork ? SoundOf(*targetWork) : nullptr;
    // A work without an audio source has nothing to mute, so its button is hidden.
    button->SetActive(sound != nullptr);
    if (!sound) return;
    // The icon shows whether the source is enabled at this moment, not what is saved.
    if (Sprite* icon = ChildOf<Sprite>(button, 0))
        icon->SetSprite(sound->enabled() ? "icon_notice" : "icon_noticeOff");
}

void UI_Upgrade::SoundOff() {
    AudioSource* sound = targetWork ? SoundOf(*targetWork) : nullptr;
    if (!sound) return;
    // The saved switch decides the direction. Both it and the live source are then changed: one
    // keeps the choice, the other makes it heard at once.
    if (IsSoundWorkOn(*targetWork)) {
        SoundWorkOff(*targetWork);
        sound->SetEnabled(false);
    } else {
        SoundWorkOn(*targetWork);
        sound->SetEnabled(true);
    }
    // Comes last because the icon is chosen from the source's new state.
    SetSoundButton();
}

} // namespace mb
