/*
 * Runs the screen on which a cat gives three gifts, one free and the rest for play points.
 * OnStartUI resets the round and poses the shared sample cat; GiftDrop then lets the box fall, and
 * MoveGiftBox reveals the gift buttons. A press opens the free gift and brings up the paid offer,
 * which GetRewardAll charges for and a coroutine carries out. Every gift goes through GetReward,
 * with getComplete recording what is open. The flag finish says whether ClickNo may close the
 * screen, and paidPending whether OnCloseUI still owes gifts.
 */
#include "ui/cats/UI_UnitGift.h"

#include "cats/SampleBodies.h"
#include "collections/CatGifts.h"
#include "economy/Currencies.h"
#include "economy/FlowPort.h"
#include "economy/Unit.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/defMoneyType.h"
#include "state/DataManager.h"
#include "ui/cats/CatNames.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_UnitGift> registration("UI_UnitGift",
                                                  {{"OnStartUI", &UI_UnitGift::OnStartUI},
                                                   {"OnCloseUI", &UI_UnitGift::OnCloseUI},
                                                   {"GiftDrop", &UI_UnitGift::GiftDrop},
                                                   {"GetRewardAll", &UI_UnitGift::GetRewardAll},
                                                   {"ClickNo", &UI_UnitGift::ClickNo}});

// Where the three gifts stand: the middle one first, then right and left.
constexpr Vec3 GiftSlots[UI_UnitGift::Gifts] = {{0, 0, 0}, {180, 0, 0}, {-180, 0, 0}};
constexpr float ButtonStep = 0.2f, AfterAll = 0.5f;
// The box falls from the cat's paws to the floor before it.
constexpr Vec3 HeldAt{0, 60, 0}, DroppedAt{0, -150, 0};
// The fall of 210 units at 1400 a second takes 0.15 seconds. The scale eases toward 1.2 only
// during that time, so it goes from 0.8 to about 0.95 before the box is hidden.
constexpr float DropSpeed = 1400, HeldScale = 0.8f, DroppedScale = 1.2f, ScaleRate = 3;
constexpr Vec3 CatAt{0, -100, 200};
constexpr float CatTilt = 5, CatTurn = 180;
constexpr float MoneyIcon = 54, ItemIcon = 70;
constexpr int PaidGiftsEvent = 13;
constexpr const char* NameBrackets = "\u300c{0}\u300d";

// The colours of the screen by the running season event: its panel, ribbon, pattern and two trims.
struct Theme {
    // Compared with the index of the running season event; -1 in the default matches no entry of
    // the table.
    int season;
    Color panel, ribbon, pattern, trim, trimLight;
};
constexpr Color Rgb(int r, int g, int b, int a = 255) {
    return Rgb255(r, g, b, a);
}
constexpr Theme Themes[] = {
    {4, Rgb(253, 214, 216), Rgb(253, 214, 216), Rgb(255, 255, 255), Rgb(246, 179, 183), Rgb(246, 179, 183)},
    {6, Rgb(249, 223, 153), Rgb(249, 223, 153), Rgb(253, 240, 185), Rgb(238, 196, 131), Rgb(238, 196, 131)},
    {7, Rgb(170, 217, 205), Rgb(170, 217, 205), Rgb(220, 238, 223), Rgb(139, 189, 217), Rgb(139, 189, 217)},
    {11, Rgb(251, 199, 179), Rgb(251, 199, 179), Rgb(255, 255, 255, 75), Rgb(255, 189, 141),
     Rgb(255, 189, 141)},
    {13, Rgb(148, 173, 167), Rgb(185, 212, 196), Rgb(255, 255, 255, 128), Rgb(167, 202, 193),
     Rgb(192, 255, 239)},
    {16, Rgb(146, 168, 183), Rgb(179, 204, 220), Rgb(223, 249, 255), Rgb(154, 181, 204),
     Rgb(103, 171, 231, 121)},
};
constexpr Theme DefaultTheme{
    -1, Rgb(91, 109, 125), Rgb(91, 109, 125), Rgb(112, 138, 161), Rgb(112, 138, 161), Rgb(112, 138, 161)};

// A negative child means the group itself. A missing group, child or sprite is passed over, so a
// screen lacking one trim still gets its other colours.
void Tint(GameObject* group, int child, Color color) {
    GameObject* at = group ? (child < 0 ? group : group->TryGetChild(child)) : nullptr;
    if (Sprite* sprite = at ? at->GetComponent<Sprite>() : nullptr) sprite->SetColor(color);
}

// Both the price on the button and the charge come from here, so they cannot drift apart.
int PaidPrice() {
    return Singleton<BALANCE>::Instance().UseAds_PlayPoint;
}

} // namespace

void UI_Control::UIOn_UnitGift(std::shared_ptr<Unit> _targetUnit) {
    Open(
        eGUISetID::UnitGift,
        [_targetUnit](GameObject& screen) {
            if (auto* gift = screen.GetComponent<UI_UnitGift>()) gift->SetUnit(_targetUnit);
        },
        true);
}

void UI_UnitGift::Awake() {
    GameObject* holder = set_buttons.TryGet();
    GameObject* model = bt_catGift_og.TryGet();
    if (!holder || !model) return;
    model->SetActive(false);
    Ref<UI_UnitGift> self = this;
    // One index ties a gift together: its button, sprite, slot, getComplete entry and child of the
    // gift box. Reordering any one of them means reordering all.
    for (int i = 0; i < Gifts; ++i) {
        GameObject* button = GameObject::Instantiate(*model, holder);
        button->SetName("gift" + std::to_string(i));
        if (GameObject* face = button->TryGetChild(0))
            if (Sprite* sprite = face->GetComponent<Sprite>()) sprite->SetSprite(Format("gift{0}", i));
        // OnButtonGetReward reads this id back from the pressed button to learn which gift was
        // chosen.
        button->AddComponent<ButtonHelper>()->id = i;
        if (Button* b = button->GetComponent<Button>())
            b->onClick.Add([self] {
                if (UI_UnitGift* screen = self.TryGet()) screen->OnButtonGetReward();
            });
        button->SetLocalPosition(GiftSlots[i]);
        buttons.push_back(button);
    }
}

void UI_UnitGift::OnStartUI() {
    if (!targetUnit || !targetUnit->_data) return;
    // The state of the last round is cleared here and not on closing, so each opening starts with
    // three unopened gifts.
    getComplete = {};
    paidPending = false;
    // GetReward hides the box's children one at a time; all of them return for the new round.
    if (GameObject* box = giftBox.TryGet())
        for (int i = 0; i < box->childCount(); ++i)
            box->GetChild(i)->SetActive(true);
    const std::string& name = targetUnit->_data->_name;
    // A cat with no name yet gives as "your cat", as the gift guide says, so the ribbon is never blank.
    SetText(lb_title, Localization::Format("title_catGift",
                                           name.empty() ? Localization::Get("cat")
                                                        : Format(NameBrackets, CatNames::AsText(name))));
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.ReadySampleCat();
    bodies.SetSampleBodyParent(cat_spot.TryGet());
    bodies.RefreshSampleCat(*targetUnit, true, true);
    bodies.SetSampleCatTransform(CatAt, math::Euler(CatTilt, CatTurn, 0), false, 0, false);
    bodies.SetSampleBodyGiftMode(true, false);
    if (GameObject* box = giftBox.TryGet()) {
        box->SetLocalPosition(HeldAt);
        box->SetLocalScale(Vec3(HeldScale));
        box->SetActive(true);
    }
    // Until a gift has been opened ClickNo does nothing, so the player cannot decline by accident
    // and lose the free one.
    finish = false;
    Show(set_adsPopup, false);
    Show(set_select, false);
    Show(set_hint, true);
    ApplyTheme();
    // The cat's gift motion drops the box as it lets go (SampleMotion.GiftDrop).
    StopCoroutine(coDrop);
}

// Starts from the default theme and replaces it on a match, so both no event and an event without
// an entry keep the default colours.
void UI_UnitGift::ApplyTheme() {
    const DataManager& dm = DataManager::Instance();
    const int season = dm.IsSeasonEventActive() ? DataManager::Instance().GetSeasonEvent()._index : -1;
    const Theme* chosen = &DefaultTheme;
    for (const Theme& t : Themes)
        if (t.season == season) chosen = &t;
    GameObject* group = theme.TryGet();
    Tint(group, -1, chosen->panel);
    Tint(group, 0, chosen->ribbon);
    Tint(group, 1, chosen->pattern);
    Tint(group, 2, chosen->trim);
    Tint(group, 3, chosen->trimLight);
}

void UI_UnitGift::GiftDrop() {
    if (!giftBox) return;
    // A second call starts the fall anew from where the box is, without two routines pulling at
    // it.
    StopCoroutine(coDrop);
    coDrop = StartCoroutine(MoveGiftBox(this), "UI_UnitGift.MoveGiftBox");
}

// Drops the box, hides it and then shows the gift buttons one by one, 0.2 seconds apart. Self is
// checked after each wait because the screen may be gone by then.
Routine UI_UnitGift::MoveGiftBox(Ref<UI_UnitGift> self) {
    GameObject* box = self->giftBox.TryGet();
    if (!box) co_return;
    while (box->localPosition() != DroppedAt) {
        const float dt = Time::deltaTime();
        const Vec3 at = box->localPosition();
        const Vec3 to = DroppedAt - at;
        const float step = dt * DropSpeed, left = glm::length(to);
        // The last step snaps to the target, which lets the loop compare positions exactly. The
        // loop also ends before the distance can be 0, so the division is always defined.
        box->SetLocalPosition(left <= step ? DroppedAt : at + to * (step / left));
        const float scale = box->localScale().x;
        box->SetLocalScale(Vec3(scale + (DroppedScale - scale) * std::clamp(dt * ScaleRate, 0.0f, 1.0f)));
        co_await WaitFrame{};
        if (!self) co_return;
    }
    box->SetActive(false);
    Show(self->set_adsPopup, false);
    Show(self->set_select, true);
    // The hint waits for the first gift, so that it never asks to pick from an empty row.
    Show(self->set_hint, false);
    for (const Ref<GameObject>& button : self->buttons)
        if (GameObject* b = button.TryGet()) b->SetActive(false);
    for (int i = 0; i < Gifts; ++i) {
        co_await WaitSeconds{ButtonStep};
        if (!self) co_return;
        // The first button can be pressed while the others are still appearing, so a gift opened
        // in the meantime must not have its button shown again.
        if (GameObject* b = self->buttons[size_t(i)].TryGet()) b->SetActive(!self->getComplete[size_t(i)]);
        if (i == 0) Show(self->set_hint, true);
    }
    SampleBodies::Instance().SetSampleBodyGiftMode(false, false);
}

// Opens the free gift. Later presses on the other buttons are ignored; those gifts open only
// through the paid offer.
void UI_UnitGift::OnButtonGetReward() {
    // Only one gift is free.
    if (std::any_of(getComplete.begin(), getComplete.end(), [](bool opened) { return opened; })) return;
    Button* pressed = Button::current();
    const int index = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // A press that carries no valid gift id is dropped before it can use up the free choice.
    if (index < 0 || index >= Gifts) return;
    GetReward(index);
    finish = true;
    Show(set_hint, false);
    SetAdsButton();
    SampleBodies::Instance().SetSampleBodyMotion("nod", 0, false);
}

// Hands out a reward icon from a pool that is built at first use. Returns null when the model or
// its parent is missing.
GameObject* UI_UnitGift::TakeIcon() {
    if (!pool_complete) {
        GameObject* model = icon_complete_og.TryGet();
        GameObject* parent = set_complete.TryGet();
        if (!model || !parent) return nullptr;
        pool_complete.emplace(*model, parent);
    }
    const int made = pool_complete->GetCount();
    GameObject* icon = pool_complete->GetTransFromCache();
    // The pool's count grows only when it had to make a new icon, so only new ones are named: the
    // first, made at count 0, becomes reward0, and a reused icon keeps its name.
    if (icon && pool_complete->GetCount() > made) icon->SetName("reward" + std::to_string(made));
    return icon;
}

// Opens one gift and shows what was in it. An index out of range or a gift already open is
// ignored, which lets callers run over all three without checking.
void UI_UnitGift::GetReward(int index) {
    if (index < 0 || index >= Gifts || getComplete[size_t(index)]) return;
    if (GameObject* button = buttons.size() > size_t(index) ? buttons[size_t(index)].TryGet() : nullptr)
        button->SetActive(false);
    // Marked before the gift is opened, so a repeated call for the same index cannot open it
    // twice.
    getComplete[size_t(index)] = true;
    if (GameObject* box = giftBox.TryGet(); box && index < box->childCount())
        box->GetChild(index)->SetActive(false);
    // The gift is opened before its icon is fetched, so a missing icon costs only the picture.
    std::optional<CatGifts::Gift> gift = CatGifts::Open();
    GameObject* icon = TakeIcon();
    if (!icon || !gift) return;
    Sprite* sprite = icon->TryGetChild(0) ? icon->GetChild(0)->GetComponent<Sprite>() : nullptr;
    Label* amount = icon->TryGetChild(1) ? icon->GetChild(1)->GetComponent<Label>() : nullptr;
    DataManager::Instance().SetRewardIcon(gift->rewardType, gift->rewardValue, sprite, amount, "",
                                          gift->forceAmount);
    const float size = gift->money ? MoneyIcon : ItemIcon;
    // The constants are half sizes: currency icons are 108 units square and others 140.
    if (sprite) sprite->SetSize(size * 2, size * 2);
    icon->SetLocalPosition(GiftSlots[index]);
    icon->SetActive(true);
}

void UI_UnitGift::SetAdsButton() {
    const int price = PaidPrice();
    SetText(lb_adsPrice, NumberTexts::Instance().GetMoneyCost(defMoneyType::PLAY_POINT, price));
    // With false as the last argument the answer only chooses the button's look; GetRewardAll
    // passes true when the player buys. A grey button can still be pressed, and that later call
    // then decides.
    const bool canPay = Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -price, false);
    if (Sprite* face = spr_ads.TryGet())
        face->SetSprite(canPay ? ViewStrings::Btn_Green : ViewStrings::Btn_Gray);
    const Color rim = canPay ? ViewColors::AdsFont : ViewColors::DisableFontEffect;
    if (Label* caption = lb_adsCaption.TryGet()) caption->outlineColor = rim;
    if (Label* cost = lb_adsPrice.TryGet()) {
        cost->outlineColor = rim;
        cost->gameObject().SetActive(true);
    }
    Show(set_adsPopup, true);
}

// Checks that something is left to open before charging, and goes no further when the payment is
// refused.
void UI_UnitGift::GetRewardAll() {
    if (std::all_of(getComplete.begin(), getComplete.end(), [](bool opened) { return opened; })) return;
    if (!Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -PaidPrice(), true)) return;
    RewardAds();
}

void UI_UnitGift::RewardAds() {
    // Set as soon as the payment is through and before the first wait, so a close at any moment
    // from here on still delivers the gifts.
    paidPending = true;
    Show(set_adsPopup, false);
    StopCoroutine(coAll);
    coAll = StartCoroutine(GetRewardAllCoroutine(this), "UI_UnitGift.GetRewardAll");
    SampleBodies::Instance().SetSampleBodyMotion("nod", 0, false);
    FlowPort::Current().AdsWatchedEvent(PaidGiftsEvent);
}

// Opens the remaining gifts 0.2 seconds apart. With two left, the last opens after 0.4 seconds and
// ClickNo works again after 0.9.
Routine UI_UnitGift::GetRewardAllCoroutine(Ref<UI_UnitGift> self) {
    self->finish = false;
    Show(self->set_select, true);
    for (int i = 0; i < Gifts; ++i) {
        if (self->getComplete[size_t(i)]) continue;
        co_await WaitSeconds{ButtonStep};
        if (!self) co_return;
        // Currency gains fly from the gift as from a pressed button.
        GameObject* gift = self->buttons[size_t(i)].TryGet();
        if (Button* button = gift ? gift->GetComponent<Button>() : nullptr) Button::SetCurrent(button);
        self->GetReward(i);
        Button::ClearCurrent();
    }
    // Nothing is owed any more, so closing during the last pause has no gifts to open.
    self->paidPending = false;
    co_await WaitSeconds{AfterAll};
    if (self) self->finish = true;
}

void UI_UnitGift::ClickNo() {
    if (finish) UI_Control::Instance().CloseUI(eGUISetID::UnitGift);
}

void UI_UnitGift::OnCloseUI() {
    // The back key, a tap outside or the day's reset may close the screen while paid gifts are still
    // to open: they open now.
    if (paidPending)
        for (int i = 0; i < Gifts; ++i)
            GetReward(i);
    paidPending = false;
    StopCoroutine(coAll);
    StopCoroutine(coDrop);
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.SetSampleBodyGiftMode(false, false);
    bodies.Park();
    if (GameObject* box = giftBox.TryGet()) box->SetActive(false);
    if (pool_complete) pool_complete->ReturnCacheAll();
    DataManager::Instance().SetScreenShotMissionOn(0);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->UnitGiftFinish();
}

} // namespace mb
