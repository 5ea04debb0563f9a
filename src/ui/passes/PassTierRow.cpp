/*
 * Finds the parts of one pass-ladder row, draws them in their different states, and takes the
 * play-point fee for a claim. Bind looks the parts up by name once and keeps them as Refs. The
 * drawing methods test each Ref before use, so a row model lacking a part still draws the rest.
 * DrawLocked and DrawClaimed show the status picture and hide the claim button, while DrawFee does
 * the reverse, so moving between these states leaves no stale mark. In PassFee, Covered asks
 * whether the play points suffice and Pay repeats that test before it spends.
 */
#include "ui/passes/PassTierRow.h"

#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/defMoneyType.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>

namespace mb {
namespace {

using ScreenParts::PartOf;

constexpr Color LockTint = Rgb255(0, 0, 0, 48);
constexpr Color ActiveLine = Rgb255(255, 190, 52);
constexpr Color LockLine = Rgb255(234, 217, 198);
constexpr const char* ClaimToastFormat = "{0}\n[c][5599cc]{1}[-][/c]";

// Rewards whose picture fills the box, those a little smaller, the sweets drawn raised at 100,
// and the rest raised small over their amount.
constexpr int BigRewards[] = {5, 12, 14, 26, 30, 31, 32};
constexpr int MidRewards[] = {6, 201};
constexpr int SweetRewards[] = {23, 24, 7102, 7103, 7104, 7105};
// Raise is the height given to the icons that leave room for the amount below; the big and mid
// ones sit at height 0.
constexpr float BigIcon = 110, MidIcon = 90, SweetIcon = 100, SmallIcon = 54, Raise = 12;

template <size_t N>
bool In(const int (&list)[N], int type) {
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

void Show(const Ref<GameObject>& part, bool on) {
    ScreenParts::Show(part, on);
}

void Outline(const Ref<Label>& label, Color color) {
    if (Label* l = label.TryGet()) l->outlineColor = color;
}

} // namespace

PassTierRow PassTierRow::Bind(GameObject& row) {
    PassTierRow parts;
    parts.root = &row;
    parts.threshold = PartOf<Label>(row, "txt_threshold");
    // The segments are taken by their position under "line", and DrawLine relies on that order:
    // segments 0 and 1 lead up to the step's node, segment 2 leads on from it.
    for (int k = 0; k < 3; ++k)
        parts.line[k] = PartOf<Sprite>(row.Find("line"), k);
    parts.skip = row.Find("skip");
    parts.price = PartOf<Label>(row, "skip/bt_skip/txt_price");
    static constexpr const char* CellNames[Cells] = {"free", "pass"};
    for (int c = 0; c < Cells; ++c) {
        GameObject* cell = row.Find(CellNames[c]);
        // A model without this cell leaves its Refs empty, and the ladder builder and the drawing
        // methods then pass over it.
        if (!cell) continue;
        Cell& part = parts.cells[c];
        part.root = cell;
        part.icon = PartOf<Sprite>(*cell, "box/icon");
        part.amount = PartOf<Label>(*cell, "box/amount");
        part.status = PartOf<Sprite>(*cell, "status");
        part.button = cell->Find("bt_get");
        // The face is the sprite on the button object itself, so hiding the button hides the face,
        // the caption and the fee together.
        part.face = PartOf<Sprite>(*cell, "bt_get");
        part.text = PartOf<Label>(*cell, "bt_get/txt");
        part.fee = PartOf<Label>(*cell, "bt_get/txt_fee");
        part.limited = cell->Find("limited");
        part.lockOverlay = cell->Find("lock");
    }
    return parts;
}

void PassTierRow::DrawLine(int tier, int reached) const {
    for (int k = 0; k < 3; ++k) {
        Sprite* segment = line[k].TryGet();
        if (!segment) continue;
        // With reached at 3, step 2 lights all three segments, step 3 lights segments 0 and 1, and
        // step 4 lights none.
        const bool lit = tier < reached || (tier == reached && k < 2);
        segment->SetColor(lit ? ActiveLine : LockLine);
    }
}

void PassTierRow::DrawSkip(bool on, int costType, int costValue) const {
    Show(skip, on);
    // A hidden skip keeps its old price text, which is written again before the skip is next seen.
    if (!on) return;
    if (Label* label = price.TryGet())
        label->SetText(NumberTexts::Instance().GetMoneyCost(costType, costValue));
}

void PassTierRow::DrawReward(Cell& cell, int rewardType, int rewardValue) {
    Sprite* icon = cell.icon.TryGet();
    RewardTitles::Instance().SetRewardIcon(rewardType, rewardValue, icon, cell.amount.TryGet(), "x ", false);
    if (icon) {
        const bool big = In(BigRewards, rewardType), mid = In(MidRewards, rewardType),
                   sweet = In(SweetRewards, rewardType);
        // The first matching list wins. Type 12 gives 110 at height 0, type 6 gives 90 at height
        // 0, type 23 gives 100 raised by 12, and a type in no list gives 54 raised by 12.
        const float size = big ? BigIcon : mid ? MidIcon : sweet ? SweetIcon : SmallIcon;
        icon->SetSize(size, size);
        const Vec3 at = icon->gameObject().localPosition();
        // The height is set outright rather than added to, so drawing the same row again does not
        // lift the icon further; x and z stay as the model has them.
        icon->gameObject().SetLocalPosition({at.x, big || mid ? 0 : Raise, at.z});
    }
    Show(cell.limited, GameExtensions::CheckLimited(rewardType, rewardValue));
    // Every player holds the pass: its lock never shows.
    Show(cell.lockOverlay, false);
}

void PassTierRow::DrawLocked(Cell& cell) {
    if (Sprite* status = cell.status.TryGet()) {
        status->gameObject().SetActive(true);
        status->SetSprite("icon_lock_s");
        status->SetColor(LockTint);
    }
    Show(cell.button, false);
}

void PassTierRow::DrawClaimed(Cell& cell) {
    if (Sprite* status = cell.status.TryGet()) {
        status->gameObject().SetActive(true);
        status->SetSprite("icon_complete");
        // The same sprite may still carry the faint lock tint from DrawLocked, so the colour has
        // to be put back along with the picture.
        status->SetColor(ViewColors::White);
    }
    Show(cell.button, false);
}

void PassTierRow::DrawFee(Cell& cell, bool lit, const char* litSprite, bool seasonColours) {
    Show(cell.button, true);
    if (Sprite* status = cell.status.TryGet()) status->gameObject().SetActive(false);
    if (Label* fee = cell.fee.TryGet()) {
        fee->gameObject().SetActive(true);
        fee->SetText(NumberTexts::Instance().GetMoneyCost(defMoneyType::PLAY_POINT, PassFee::Fee()));
    }
    // Caption and fee share the button, so the caption gives way to the fee here.
    if (Label* text = cell.text.TryGet()) text->gameObject().SetActive(false);
    Sprite* face = cell.face.TryGet();
    if (face) face->SetSprite(lit ? litSprite : "button_gray");
    // An unlit face goes back to white because it may keep the season colour from an earlier lit
    // draw. Without seasonColours the face's colour is left alone.
    if (seasonColours && face)
        face->SetColor(lit ? ViewColors::EventPassSpecial_BtnColor : ViewColors::White);
    const Color outline =
        lit ? (seasonColours ? ViewColors::EventPassSpecial_LbColor : ViewColors::ActiveFontEffect)
            : ViewColors::DisableFontEffect;
    Outline(cell.fee, outline);
    Outline(cell.text, outline);
}

int PassFee::Fee() {
    return Singleton<BALANCE>::Instance().UseMontlyPass_PlayPoint;
}

// The last argument separates asking from taking: false here only tests the amount, true in Pay
// spends it. The fee goes in negated because it is a cost.
bool PassFee::Covered() {
    return Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -Fee(), false);
}

// A caller must hand over the reward only when this returns true; on false the shortage has
// already been shown to the player.
bool PassFee::Pay() {
    if (!Covered()) {
        GameExtensions::GetShortGoodsPopup(defMoneyType::PLAY_POINT, false, "");
        return false;
    }
    return Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -Fee(), true);
}

std::string PassFee::Title(int rewardType, int rewardValue) {
    return RewardTitles::Instance().GetRewardTitle(rewardType, rewardValue, false).first;
}

void PassFee::ClaimToast(int rewardType, int rewardValue) {
    CommonPopupManager::Instance().StartPopup(
        ePopupType::TOAST,
        Format(ClaimToastFormat, Localization::Get("msg_getReward"), Title(rewardType, rewardValue)));
}

} // namespace mb
