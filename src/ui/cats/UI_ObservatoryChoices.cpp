// The observatory's choice panel: one tab per kind of make-over (a new cat, a new look, a new skill and
// one per kind of breed ticket held), what each costs and pays with, the daily free looks, and the
// small openers beside them.
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/device/Links.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/AnalyticsEvents.h"
#include "flow/GameManager.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "state/DataManager.h"
#include "ui/cats/ScreenBits.h"
#include "ui/cats/UI_KittyHome.h"
#include "ui/cats/UI_Observatory.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

// Keys into the shop asset's list, looked up through ShopRow; a row gives both the kind of money
// and the amount that Pay takes.
constexpr int NewCatShop = 1, NewLookShop = 2, NewSkillShop = 35;
// Values of slotIndex. FirstLimitedTab has to equal UI_Observatory::Tabs, because ShowUI counts
// the tabs from Tabs while LimitedTicketOfTab counts back from FirstLimitedTab. The numbers also
// end the text keys, such as info_catGacha1 for the look tab, so reordering the tabs means
// renaming texts.
constexpr int NewCatTab = 0, NewLookTab = 1, NewSkillTab = 2, FirstLimitedTab = 3;
// While the work's level is below this, the skill tab sells its own unlocking for gold instead of
// a re-roll.
constexpr int SkillUnlockLevel = 2;
// Level of the first skill from which SkillLossCheck warns about losing a high grade.
constexpr int HighGrade = 4;
constexpr int AdsReroll = 11;
constexpr int KoreanLanguage = 1;
// A row of the panel (the cat's and the result's), by child: the type icon, the two skill slots.
enum RowPiece { TypeIcon = 0, FirstSkill = 1, SecondSkill = 2 };
const Color DotOn = Color::FromBytes(255, 100, 0), DotOff = Color::FromBytes(192, 176, 133);
constexpr float DotSpan = 50;
const WaitSeconds EverySecond{1};
constexpr const char* RatesKey = "ratesPage";
constexpr const char* RatesKeyKorean = "ratesPageKorean";

// May return null, so callers check before they price or charge anything.
const Entity_Shop::Param* ShopRow(int index) {
    return AssetManager::Instance().asset_shop.list.Find(index);
}

const Entity_Ability::Param* AbilityRow(int index) {
    return AssetManager::Instance().asset_ability.list.Find(index);
}

// The page of the re-rolls' rates for the game's language; empty when none is set, and then the
// panel has no "?" button.
std::string RatesPage() {
    // Without a game manager there is no language to ask for, so the general page is used.
    const bool korean = GameManager::HasInstance() && GameManager::Instance().languageIndex == KoreanLanguage;
    return Links::ConfiguredAddress(korean ? RatesKeyKorean : RatesKey);
}

// Puts the shared question under the given text, in its own colour through the label's inline
// tags.
std::string Confirm(const std::string& info) {
    return info + "\n[c][44aaff]" + Localization::Get("mas_needDicision") + "[-][/c]";
}

// The cost goes in negated, as a change to the balance. The last argument is true to really spend;
// CanPayPlayPoints passes false because it merely asks. A false result means nothing may be handed
// out.
bool Pay(const Entity_Shop::Param& row) {
    return DataManager::Instance().ConsumeMoney(row.costType, -row.cost, true);
}

// A missing shop row gives an empty price rather than stopping the panel's redraw.
std::string Price(const Entity_Shop::Param* row) {
    return row ? NumberTexts::Instance().GetMoneyCost(row->costType, row->cost) : "";
}

void SetSprite(GameObject* object, const std::string& name) {
    if (Sprite* sprite = object ? object->GetComponentInChildren<Sprite>(true) : nullptr)
        sprite->SetSprite(name);
}

// The face on a row's type button.
GameObject* TypeFace(GameObject& row) {
    GameObject* button = row.TryGetChild(TypeIcon);
    return button ? button->Find("icon") : nullptr;
}

// Gives null when the group, its "price" child or the label is absent; ShowUI then leaves that
// price alone.
Label* PriceLabel(const Ref<GameObject>& group) {
    GameObject* g = group.TryGet();
    GameObject* price = g ? g->Find("price") : nullptr;
    return price ? price->GetComponentInChildren<Label>(true) : nullptr;
}

// A trial of the payment, used to colour the button and to decide whether to ask at all.
// ChangeNewLookAds still has to check the real payment, since the balance can change while its
// popup is open.
bool CanPayPlayPoints() {
    return DataManager::Instance().ConsumeMoney(defMoneyType::PLAY_POINT,
                                                -Singleton<BALANCE>::Instance().UseAds_PlayPoint, false);
}

} // namespace

// Tabs follow the iteration order of the held tickets, so the type behind a tab can shift when a
// kind of ticket is added or used up. Callers should fetch it again after such a change.
int UI_Observatory::LimitedTicketOfTab(int tab) const {
    const auto& tickets = DataManager::Instance().mGameData.ticket_limitedChange;
    int k = tab - FirstLimitedTab;
    if (k < 0) return -1;
    // Counts k down to the wanted entry. With ticket types 7 and 9 held, tab 4 starts at k = 1,
    // passes 7 and returns 9; tab 5 starts at k = 2, runs out and gives -1.
    for (const auto& [type, count] : tickets)
        if (k-- == 0) return type;
    return -1;
}

// Fills one skill slot of either row. With shown false the ability and level are ignored and the
// slot becomes a question mark without a star.
void UI_Observatory::SetSkillSlot(GameObject* slot, int ability, int level, bool shown) {
    if (!slot) return;
    auto* id = slot->GetComponent<ButtonHelper>();
    // The id is what UIOn_SkillInfo reads from the pressed button; -1 makes it ignore the press.
    if (id) id->id = shown ? ability : -1;
    GameObject* icon = slot->Find("icon");
    GameObject* star = slot->Find("star");
    if (icon) {
        // The rows hide this icon for an empty slot, and the same slot is reused on the next
        // redraw, so it has to be switched on again here.
        icon->SetActive(true);
        SetSprite(icon, shown ? "skill" + std::to_string(ability) : "skill_unknown");
    }
    const Entity_Ability::Param* row = shown ? AbilityRow(ability) : nullptr;
    // Abilities with a single level carry no star. For the others the level picks the sprite, so
    // level 3 shows star_circle_3; an ability without a row counts as ungraded.
    const bool graded = row && row->maxLv > 1;
    if (star) {
        star->SetActive(graded);
        if (graded) SetSprite(star, "star_circle_" + std::to_string(level));
    }
}

// Shows the cat as it is now: its breed and its first two skills in the container's order.
void UI_Observatory::ShowCatRow() {
    GameObject* row = set_catRow.TryGet();
    if (!row || !myUnit || !myUnit->_data) return;
    SetSprite(TypeFace(*row), ViewStrings::CatIconSpriteName(myUnit->_data->_type));
    const auto& skills = myUnit->_data->_skill;
    auto it = skills.begin();
    for (int k = 0; k < 2; ++k) {
        GameObject* slot = row->TryGetChild(FirstSkill + k);
        if (it != skills.end()) {
            SetSkillSlot(slot, it->first, it->second, true);
            ++it;
        } else {
            SetSkillSlot(slot, -1, 0, false);
            // Must follow SetSkillSlot, which turns the icon on. A skill the cat lacks is shown as
            // an empty slot, not as the question mark that stands for an unknown result.
            if (GameObject* icon = slot ? slot->Find("icon") : nullptr) icon->SetActive(false);
        }
    }
}

// Previews what the make-over keeps and what it leaves to chance: a new cat hides everything, a
// new look keeps the skills, a new skill keeps the breed, and a ticket names the breed and keeps
// the skills. On a ticket tab curSelectLimitedChangeTicketType must already be set, which ShowUI
// does first.
void UI_Observatory::ShowResultRow() {
    GameObject* row = set_resultRow.TryGet();
    if (!row || !myUnit || !myUnit->_data) return;
    GameObject* first = row->TryGetChild(FirstSkill);
    GameObject* second = row->TryGetChild(SecondSkill);
    const auto& skills = myUnit->_data->_skill;
    // Used where the skills survive the change, so the slots match those of ShowCatRow, with
    // missing skills blank.
    auto copySkills = [&] {
        auto it = skills.begin();
        for (GameObject* slot : {first, second}) {
            if (it != skills.end()) {
                SetSkillSlot(slot, it->first, it->second, true);
                ++it;
            } else {
                SetSkillSlot(slot, -1, 0, false);
                if (GameObject* icon = slot ? slot->Find("icon") : nullptr) icon->SetActive(false);
            }
        }
    };
    if (slotIndex == NewCatTab) {
        SetSprite(TypeFace(*row), "cat_unknown");
        SetSkillSlot(first, -1, 0, false);
        SetSkillSlot(second, -1, 0, false);
    } else if (slotIndex == NewLookTab) {
        SetSprite(TypeFace(*row), "cat_unknown");
        copySkills();
    } else if (slotIndex == NewSkillTab) {
        SetSprite(TypeFace(*row), ViewStrings::CatIconSpriteName(myUnit->_data->_type));
        SetSkillSlot(first, -1, 0, false);
        SetSkillSlot(second, -1, 0, false);
    } else {
        const int type = GameExtensions::GetLimitedChangeCatType(curSelectLimitedChangeTicketType);
        SetSprite(TypeFace(*row), ViewStrings::CatIconSpriteName(type));
        copySkills();
    }
}

// Keeps one dot per tab. The first child is the template for new ones, so at least one dot has to
// exist in the layout.
void UI_Observatory::ShowDots() {
    GameObject* dots = set_dot.TryGet();
    if (!dots || dots->childCount() == 0) return;
    GameObject* first = dots->GetChild(0);
    // Adds the dots that are lacking and never removes any. Going from 3 tabs to 5 creates dot3
    // and dot4; back at 3 tabs those two are hidden below and kept for later.
    for (int i = dots->childCount(); i < MAXTYPE; ++i)
        GameObject::Instantiate(*first, dots)->SetName("dot" + std::to_string(i));
    for (int i = 0; i < dots->childCount(); ++i) {
        GameObject* dot = dots->GetChild(i);
        dot->SetActive(i < MAXTYPE);
        // The place depends on the number of tabs as well as the index, so every dot is placed
        // again on each redraw.
        dot->SetLocalPosition(GuiHelpers::SetIconArrayPosX(MAXTYPE, i, DotSpan));
        if (Sprite* sprite = dot->GetComponentInChildren<Sprite>(true))
            sprite->SetColor(i == slotIndex ? DotOn : DotOff);
    }
}

// Redraws the whole panel for slotIndex from the current tickets, prices and cat. It is called
// again after a tab change or an unlock, so whatever one tab switches on or off has to be set for
// the others too.
void UI_Observatory::ShowUI(bool _effectOn) {
    DataManager& data = DataManager::Instance();
    MAXTYPE = Tabs + int(data.mGameData.ticket_limitedChange.size());
    // Spending the last ticket of a kind removes its tab, which can leave slotIndex past the end;
    // the panel then falls back to the first tab.
    if (slotIndex >= MAXTYPE) slotIndex = 0;
    curSelectLimitedChangeTicketType = -1;
    mb::Show(set_bts, true);
    if (!myUnit || !myUnit->_data) return;
    ShowCatRow();
    if (_effectOn) {
        // Ends a sparkle still running before starting the next, so two never play over each
        // other.
        StopCoroutine(coSkillSparkle);
        coSkillSparkle = StartCoroutine(ShowNewSkillParticle(this, myUnit->_data->_skill.Size() > 1),
                                        "UI_Observatory.ShowNewSkillParticle");
    }
    // Applies to the skill tab alone. It swaps the gold price and unlock text in for the two rows,
    // the marks and the info line.
    const bool lockedSkill =
        slotIndex == NewSkillTab && myWork && myWork->_data && myWork->_data->_level < SkillUnlockLevel;
    int limitedType = 0;
    if (slotIndex >= FirstLimitedTab) {
        // Has to come before the price and ShowResultRow, which both read the selected ticket
        // type.
        curSelectLimitedChangeTicketType = LimitedTicketOfTab(slotIndex);
        limitedType = GameExtensions::GetLimitedChangeCatType(curSelectLimitedChangeTicketType);
    }
    // Special tickets pay for a new cat and for a new skill, normal ones for a new look. The
    // prices below use the same "fewer than one" test as the paying methods, so the button shows
    // what will really be taken.
    const int special = data.GetChangeTicketSpecialCount(), normal = data.GetChangeTicketNormalCount();
    if (slotIndex == NewCatTab) {
        // With two special tickets the label reads "t_c1 x 2"; with none it shows the shop price.
        if (Label* price = PriceLabel(set_newCat))
            price->SetText(special < 1 ? Price(ShopRow(NewCatShop)) : "t_c1 x " + std::to_string(special));
    } else if (slotIndex == NewLookTab) {
        ShowAdsButton();
        if (Label* price = PriceLabel(set_newLook))
            price->SetText(normal < 1 ? Price(ShopRow(NewLookShop)) : "t_c2 x " + std::to_string(normal));
    } else if (slotIndex == NewSkillTab) {
        // The lock is tested first: tickets do not open the skill tab, so the gold price shows
        // even when special tickets are held.
        if (Label* price = PriceLabel(set_newSkill))
            price->SetText(lockedSkill
                               ? NumberTexts::Instance().GetStringNumber(skillPrice, defMoneyType::GOLD)
                           : special < 1 ? Price(ShopRow(NewSkillShop))
                                         : "t_c1 x " + std::to_string(special));
        SetText(lb_unlock, lockedSkill ? Localization::Get("mas_newoption") : "");
        // Until the telescope is open its button opens it, for the gold shown.
        if (GameObject* group = set_newSkill.TryGet())
            if (GameObject* go = group->Find("bt_go"))
                if (Label* caption = go->GetComponentInChildren<Label>(true))
                    caption->SetText(Localization::Get(lockedSkill ? "bt_openSkill" : "bt_reroll"));
    } else if (Label* price = PriceLabel(set_newCat)) {
        // Ticket tabs borrow the new cat group, and ChangeNewCat passes them on to ChangeNewLook.
        price->SetText("t_t" + std::to_string(limitedType) + " x " +
                       std::to_string(data.GetLimitedChangeTicketCount(curSelectLimitedChangeTicketType)));
    }
    ShowResultRow();
    mb::Show(set_newCat, slotIndex == NewCatTab || slotIndex >= FirstLimitedTab);
    mb::Show(set_newLook, slotIndex == NewLookTab);
    mb::Show(set_newSkill, slotIndex == NewSkillTab);
    for (const Ref<GameObject>& part : {set_catRow, set_resultRow, set_marks})
        mb::Show(part, !lockedSkill);
    if (Label* info = lb_info.TryGet()) info->gameObject().SetActive(!lockedSkill);
    if (Label* unlock = lb_unlock.TryGet()) unlock->gameObject().SetActive(lockedSkill);
    // The ticket tabs share one title: tabs 3, 4 and 5 all use title_catGacha3, while the info
    // line below differs by breed.
    SetText(lb_title,
            Localization::Get("title_catGacha" + std::to_string(std::min(slotIndex, FirstLimitedTab))));
    SetText(lb_info, slotIndex >= FirstLimitedTab
                         ? Localization::Get("info_catChange" + std::to_string(limitedType))
                         : Localization::Get("info_catGacha" + std::to_string(slotIndex)));
    ShowDots();
    mb::Show(bt_rates, !RatesPage().empty());
    // The methods that begin a make-over return at once while showing is true, so clearing it
    // makes the panel usable again. It comes last, when the panel is fully drawn.
    showing = false;
}

void UI_Observatory::NextSlot() {
    // Wraps from the last tab to the first: with 3 tabs, 2 goes to 0. MAXTYPE is at least Tabs
    // after ShowUI, so the division never meets zero.
    slotIndex = (slotIndex + 1) % MAXTYPE;
    ShowUI(false);
}

void UI_Observatory::PrevSlot() {
    // The first tab is a case of its own because the remainder of a negative number stays negative
    // in C++: -1 % 3 is -1, not 2.
    slotIndex = slotIndex == 0 ? MAXTYPE - 1 : slotIndex - 1;
    ShowUI(false);
}

// Needs myUnit and its data to be set. It asks at most one question, the high grade coming first:
// levels 4 and 1 warn of the grade, 2 and 1 of the extra skill, and a lone level 2 runs next at
// once. Otherwise next runs on a yes.
void UI_Observatory::SkillLossCheck(std::function<void()> next) {
    const auto& skills = myUnit->_data->_skill;
    auto it = skills.begin();
    // Reads the level and steps on to the second skill in one go. A missing skill counts as level
    // 0, which triggers neither warning.
    const int first = it != skills.end() ? (it++)->second : 0;
    const int second = it != skills.end() ? it->second : 0;
    CommonPopupManager& popups = CommonPopupManager::Instance();
    if (first >= HighGrade)
        popups.StartPopup(ePopupType::YESNO, Localization::Get("warning_highGrade"), next);
    else if (second >= 1)
        popups.StartPopup(ePopupType::YESNO, Localization::Get("warning_extraSkill"), next);
    else
        next();
}

void UI_Observatory::ChangeNewCat() {
    if (showing || !myUnit || !myUnit->_data) return;
    // On a ticket tab this button stands for the ticket's breed, which is a change of look, so the
    // skills stay and no loss warning is needed.
    if (slotIndex != NewCatTab) {
        ChangeNewLook();
        return;
    }
    // The popup can outlive the screen, so its answers hold a Ref and look the screen up again
    // instead of keeping a plain this.
    Ref<UI_Observatory> self = this;
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Confirm(Localization::Get("info_catGacha0")),
                                              [self] {
                                                  if (UI_Observatory* screen = self.TryGet())
                                                      screen->SkillLossCheck([self] {
                                                          if (UI_Observatory* live = self.TryGet())
                                                              live->ConfirmChange();
                                                      });
                                              });
}

void UI_Observatory::ConfirmChange() {
    // Checked again because two popups may have passed since the button was pressed, and a show
    // may have begun.
    if (showing || !myUnit) return;
    const Entity_Shop::Param* row = ShopRow(NewCatShop);
    if (!row) return;
    DataManager& data = DataManager::Instance();
    // A ticket goes before money: the shop price is charged when no special ticket is left. Either
    // way a failed payment ends here with the cat untouched.
    const bool paid = data.GetChangeTicketSpecialCount() < 1 ? Pay(*row) : data.ConsumeChangeTicketSpecial();
    if (!paid) return;
    // The cat is changed before the show starts, so the show reveals a result that is already
    // settled.
    data.ChangeNewUnit(*myUnit);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    StartShow();
}

// Serves both the look tab and the ticket tabs. A ticket fixes the breed; otherwise type stays -1
// and no breed is named.
void UI_Observatory::ChangeNewLook() {
    if (showing || !myUnit || !myUnit->_data) return;
    const Entity_Shop::Param* row = ShopRow(NewLookShop);
    if (!row) return;
    const bool limited = slotIndex >= FirstLimitedTab;
    // Copied now and captured by value, so the answer spends the ticket that the question was
    // about even if the panel has since been redrawn and the selection changed.
    const int ticket = curSelectLimitedChangeTicketType;
    const int type = limited ? GameExtensions::GetLimitedChangeCatType(ticket) : -1;
    const std::string info = limited ? Localization::Get("info_catChange" + std::to_string(type))
                                     : Localization::Get("info_catGacha1");
    Ref<UI_Observatory> self = this;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, Confirm(info), [self, limited, ticket, type] {
            UI_Observatory* screen = self.TryGet();
            if (!screen) return;
            DataManager& data = DataManager::Instance();
            if (limited) {
                // The ticket is taken before the look changes; if that fails, a toast names the
                // ticket type and the cat stays as it was.
                if (!data.ConsumeChangeTicketLimited(ticket)) {
                    CommonPopupManager::Instance().StartPopup(ePopupType::TOAST,
                                                              "Consume error: " + std::to_string(ticket));
                    return;
                }
                screen->ConfirmNewLook(type, false);
                // The ticket's tab may be gone now; the show goes on as for a new cat.
                screen->slotIndex = NewCatTab;
                return;
            }
            // Looked up afresh when the answer comes, and needed just for the money path; with a
            // normal ticket in hand the price is not used.
            const Entity_Shop::Param* price = ShopRow(NewLookShop);
            const bool paid = data.GetChangeTicketNormalCount() < 1 ? price && Pay(*price)
                                                                    : data.ConsumeChangeTicketNormal();
            if (paid) screen->ConfirmNewLook(-1, false);
        });
}

// The daily look paid in play points. Here _currentValue is the number of such looks left, and at
// zero the press does nothing.
void UI_Observatory::ChangeNewLookAds() {
    if (showing || !myUnit || !myWork || !myWork->_data || myWork->_data->_currentValue < 1) return;
    if (!CanPayPlayPoints()) {
        GameExtensions::GetShortGoodsPopup(defMoneyType::PLAY_POINT, false, "");
        return;
    }
    Ref<UI_Observatory> self = this;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, Confirm(Localization::Get("info_catGacha1")), [self] {
            UI_Observatory* screen = self.TryGet();
            if (!screen) return;
            // This is the real charge, and the look changes only if it succeeds. The count of
            // looks left is lowered afterwards in ConfirmNewLook, so a refused or failed payment
            // does not use one up.
            if (!DataManager::Instance().ConsumeMoney(defMoneyType::PLAY_POINT,
                                                      -Singleton<BALANCE>::Instance().UseAds_PlayPoint, true))
                return;
            screen->ConfirmNewLook(-1, true);
        });
}

// Takes no payment itself: callers must have charged already. type is the breed to give, or -1
// when no ticket names one.
void UI_Observatory::ConfirmNewLook(int type, bool isAds) {
    if (!myUnit) return;
    DataManager& data = DataManager::Instance();
    data.ChangeNewLook(*myUnit, type);
    // Just the play point path uses up a daily look; the new count is saved at once, before the
    // show.
    if (isAds && myWork && myWork->_data) {
        --myWork->_data->_currentValue;
        data.SaveWorkData();
        AnalyticsEvents::Instance().AppsFlyerAdsWatchedEvent(AdsReroll);
    }
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    StartShow();
}

void UI_Observatory::ChangeNewSkill() {
    if (showing || !myUnit || !myWork || !myWork->_data) return;
    DataManager& data = DataManager::Instance();
    // The same button first buys the unlock and later the re-roll. The price is multiplied by
    // minus one so that AddGold takes it away, and a failure leaves the level unchanged.
    if (myWork->_data->_level < SkillUnlockLevel) {
        // Unlocking asks nothing: the price shows on the button.
        if (!data.AddGold(skillPrice * BigNumber(-1, 0), true)) return;
        // From level 1 one purchase reaches 2 and opens the tab; the redraw that follows replaces
        // the gold price with the re-roll's price.
        ++myWork->_data->_level;
        data.SaveWorkData();
        ShowUI(false);
        return;
    }
    // Stops before the questions when there is no row, since ConfirmNewSkill could not go through
    // with the change.
    if (!ShopRow(NewSkillShop)) return;
    Ref<UI_Observatory> self = this;
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Confirm(Localization::Get("info_catGacha2")),
                                              [self] {
                                                  if (UI_Observatory* screen = self.TryGet())
                                                      screen->SkillLossCheck([self] {
                                                          if (UI_Observatory* live = self.TryGet())
                                                              live->ConfirmNewSkill();
                                                      });
                                              });
}

void UI_Observatory::ConfirmNewSkill() {
    if (showing || !myUnit) return;
    const Entity_Shop::Param* row = ShopRow(NewSkillShop);
    if (!row) return;
    DataManager& data = DataManager::Instance();
    // Draws on the same special tickets as a new cat, and falls back to the shop price when none
    // are left.
    const bool paid = data.GetChangeTicketSpecialCount() < 1 ? Pay(*row) : data.ConsumeChangeTicketSpecial();
    if (!paid) return;
    data.ChangeNewSkill(*myUnit);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    StartShow();
}

void UI_Observatory::CalculateNextTime() {
    // True while daily looks remain, whatever the play points. Missing work data counts as none
    // left.
    readyAdsOn = myWork && myWork->_data && myWork->_data->_currentValue > 0;
    // nextTime is the moment TimeFlow counts down to, and TimeFlow reads it only while readyAdsOn
    // is false, so an old value does no harm otherwise.
    if (!readyAdsOn) nextTime = GameExtensions::GetTomorrowTime();
}

void UI_Observatory::ShowAdsButton() {
    // Must run first, because the colours, the count and the dot mark below all depend on
    // readyAdsOn.
    CalculateNextTime();
    GameObject* button = bt_ads.TryGet();
    if (!button) return;
    GameObject* cost = button->Find("cost");
    Label* costLabel = cost ? cost->GetComponentInChildren<Label>(true) : nullptr;
    if (costLabel) {
        costLabel->SetText(NumberTexts::Instance().GetMoneyCost(
            defMoneyType::PLAY_POINT, Singleton<BALANCE>::Instance().UseAds_PlayPoint));
        cost->SetActive(true);
    }
    if (GameObject* first = button->Find("txt")) first->SetActive(false);
    // Green needs both a look left and enough play points. With looks left but too few points the
    // button turns gray, yet a press still opens the short goods popup.
    const bool ready = readyAdsOn && CanPayPlayPoints();
    if (Sprite* face = button->GetComponent<Sprite>())
        face->SetSprite(ready ? "button_green" : "button_gray");
    if (costLabel) {
        costLabel->SetColor(ready ? ViewColors::White : ViewColors::DisableFontEffect);
        costLabel->outlineColor = ready ? ViewColors::GreenFontEffect : ViewColors::White;
    }
    if (Label* count = lb_num.TryGet()) {
        count->outlineColor = ready ? ViewColors::GreenFontEffect : ViewColors::DisableFontEffect;
        // With 2 of 3 looks left this reads "2 / 3". At none left the text is not touched here,
        // because TimeFlow writes the countdown into the same label. readyAdsOn also guarantees
        // that the work's data exists.
        if (readyAdsOn && myWork && myWork->_asset)
            count->SetText(std::to_string(myWork->_data->_currentValue) + " / " +
                           std::to_string(myWork->_asset->dailyCount));
    }
    // The mark follows the looks left and not the play points, so it can sit on a gray button.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->SetDotMark(*button, readyAdsOn, 0, 0);
}

Routine UI_Observatory::TimeFlow(Ref<UI_Observatory> self) {
    // The Ref is tested again after each wait, so the routine ends once the screen is gone.
    while (self) {
        if (!self->readyAdsOn) {
            self->remainSecond = UI_KittyHome::SecondsUntil(UnbiasedTime::Instance().Now(), self->nextTime);
            // Held at zero, since the remaining time can fall below it before the round ends.
            SetText(self->lb_num, TimeTexts::Instance().GetTimeString2(std::max(self->remainSecond, 0)));
            if (self->remainSecond < 0) {
                self->readyAdsOn = true;
                self->ShowAdsButton();
            }
        }
        // Outside the test on purpose: the loop has to give way each round even when looks are
        // available, or it would never return control.
        co_await EverySecond;
    }
}

void UI_Observatory::UIOn_MiniPopup() {
    if (!myUnit || !myUnit->_data) return;
    const int type = myUnit->_data->_type;
    UI_Control::Instance().UIOn_MiniPopUP("atlas_food", ViewStrings::CatIconSpriteName(type),
                                          Localization::Get("catType" + std::to_string(type)), "", "", 0,
                                          false);
}

void UI_Observatory::UIOn_SkillInfo() {
    Button* pressed = Button::current();
    // Slots that are empty or show a question mark carry -1 from SetSkillSlot, so pressing them
    // opens nothing.
    if (ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr) == -1 || !myUnit) return;
    UI_Control::Instance().UIOn_SkillInfo(myUnit);
}

void UI_Observatory::OpenURL_GachaInfo() {
    if (const std::string url = RatesPage(); !url.empty()) Links::Open(url);
}

} // namespace mb
