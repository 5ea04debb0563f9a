/*
 * Draws the hut's ticket section from live state: AdTickets gives the counts, Production the
 * sloth's work data and Purchases the upgrades bought. Start and refresh both run ShowUI, which
 * redraws the section, hands its count and capacity to FillUpgrades and restarts the countdown
 * routine. No ticket count is kept between calls, so a changed balance shows after the next
 * ShowUI. The shop upgrades form a ladder: UpgradesBought reads its highest rung, Upgrade looks
 * for its first free one, and owning the last also changes the layout.
 */
#include "ui/passes/UI_TicketAds.h"

#include "economy/AdTickets.h"
#include "economy/Production.h"
#include "economy/Purchases.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defShopIndex.h"
#include "ui/book/UI_PointManage.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_TicketAds> registration("UI_TicketAds",
                                                   {{"OnStartUI", &UI_TicketAds::OnStartUI},
                                                    {"RefreshUI", &UI_TicketAds::RefreshUI},
                                                    {"Upgrade", &UI_TicketAds::Upgrade},
                                                    {"OpenStampShop", &UI_TicketAds::OpenStampShop}});

constexpr const char* OutOfTickets = "[c][ff6622]{0}[-][/c]";
constexpr const char* OfCapacity = "{0} / {1}";
// The text of tickets that never run out: the sign for infinity.
constexpr const char* Unlimited = "infinity";
constexpr const char* UpgradeCaption = "{0}\n{1}";
constexpr const char* NextLevel = "[sub]LV.{0}[/sub]";
constexpr const char* TopLevel = "MAX";
// The experience upgrade's parts, in their order.
enum NormalPart { NormalGroup = 0, ExpBar = 1, ExpText = 2, MaxMark = 3 };
constexpr int SpecialGroup = 0;

bool Bought(int shopIndex) {
    return Purchases::Instance().IsAlreadyPurchase(shopIndex) != nullptr;
}

void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A group's "now" and "after" labels.
void SetNowAndAfter(GameObject* group, const std::string& now, const std::string& after) {
    if (!group) return;
    SetText(ScreenParts::PartOf<Label>(*group, "now"), now);
    SetText(ScreenParts::PartOf<Label>(*group, "after"), after);
}

} // namespace

// Both parts are found by position, so reordering the panel's children would swap the experience
// upgrade with the shop upgrade.
void UI_TicketAds::Awake() {
    if (GameObject* panel = set_upgrade.TryGet()) {
        set_upgrade_normal = panel->TryGetChild(0);
        set_upgrade_special = panel->TryGetChild(1);
    }
}

// A count of 5 gives plain "5", while 0 gives "[c][ff6622]0[-][/c]". The result is text so that it
// can stand as the first value of OfCapacity with its colour tags kept.
std::string UI_TicketAds::CountText(int count) {
    return count < 1 ? Format(OutOfTickets, count) : std::to_string(count);
}

// Asked from the top down, so owning Sloth3 answers 3 even if no lower upgrade is recorded.
int UI_TicketAds::UpgradesBought() {
    if (Bought(defShopIndex::Sloth3)) return 3;
    if (Bought(defShopIndex::Sloth2)) return 2;
    return Bought(defShopIndex::Sloth1) ? 1 : 0;
}

void UI_TicketAds::ShowUI() {
    AdTickets& tickets = AdTickets::Instance();
    auto keeper = Production::Instance().GetWorkData(defWorkIndex::Sloth);
    // Every figure below depends on the sloth's work data, so without it the screen closes before
    // a label is touched.
    if (!keeper) {
        UI_Control::Instance().CloseUI(eGUISetID::TicketAds);
        return;
    }
    const std::string count = CountText(tickets.GetCurrentAdsTicketCount_Sloth(keeper));
    const int capacity = tickets.GetMaxAdsTicketCount(keeper);
    // The bound itself is still a limit: 900 shows as a number, 901 as unlimited.
    const bool unlimited = capacity > UnlimitedAbove;
    // Stopped on every showing, before the branch: a refresh would otherwise leave two countdowns
    // writing the same label, and one would run on after the tickets became unlimited.
    StopCoroutine(coTimeFlow);
    if (unlimited) {
        SetText(lb_curValue.TryGet(), Localization::Get(Unlimited));
        SetText(lb_info2.TryGet(), Localization::Get("info_ticket_infinity"));
    } else {
        SetText(lb_curValue.TryGet(), Format(OfCapacity, count, capacity));
        SetText(lb_info2.TryGet(), Localization::Get("info_ticket_ads2"));
        coTimeFlow = StartCoroutine(TimeFlow(this), "UI_TicketAds.TimeFlow");
    }
    if (Label* reset = lb_resetTime.TryGet()) reset->gameObject().SetActive(!unlimited);
    const bool upgrades = !Bought(defShopIndex::Sloth3);
    ScreenParts::Show(set_upgrade, upgrades);
    if (upgrades) FillUpgrades(count, capacity);
    if (Sprite* panel = bg.TryGet()) panel->height = upgrades ? PanelHeight : ShortPanelHeight;
    PlaceHut(gameObject());
}

float UI_TicketAds::Drop() {
    return Bought(defShopIndex::Sloth3) ? AllBoughtDrop : 0;
}

void UI_TicketAds::PlaceHut(GameObject& root) {
    // The height is set outright and not added to the present one, so repeated refreshes do not
    // sink the hut further. With a window drop of 0 and all upgrades bought it stands at -300.
    root.SetLocalPosition({0, UI_PointManage::Drop() + Drop(), 0});
}

void UI_TicketAds::FillUpgrades(const std::string& count, int capacity) {
    AdTickets& tickets = AdTickets::Instance();
    const std::string now = Format(OfCapacity, count, capacity);
    if (GameObject* normal = set_upgrade_normal.TryGet()) {
        // The count after an upgrade is shown as a full stock: 12 reads "12 / 12".
        const int byExp = tickets.GetNextAdsTicketCount_Exp(nullptr);
        SetNowAndAfter(normal->TryGetChild(NormalGroup), now, Format(OfCapacity, byExp, byExp));
        const AdTickets::ExpLevel exp = tickets.GetAdsExpLevel();
        // The top level equals the number of rows in the factor table: with 10 rows, level 10 is
        // the last.
        const bool top = exp.level == int(AssetManager::Instance().asset_adsFactor.list.size());
        ProgressBar* bar = ScreenParts::PartOf<ProgressBar>(normal, ExpBar);
        // The top level and a need of zero or less leave the bar empty, which also keeps the
        // division away from zero. The casts matter, as whole numbers would give 0 until the level
        // is full; 30 of 120 gives 0.25.
        if (bar) bar->SetValue(top || exp.needed <= 0 ? 0 : float(exp.gained) / float(exp.needed));
        SetText(ScreenParts::PartOf<Label>(normal, ExpText),
                top ? TopLevel : Format(OfCapacity, exp.gained, exp.needed));
        if (GameObject* group = normal->TryGetChild(NormalGroup)) group->SetActive(!top);
        if (GameObject* mark = normal->TryGetChild(MaxMark)) mark->SetActive(top);
    }
    if (GameObject* special = set_upgrade_special.TryGet()) {
        const int byShop = tickets.GetNextAdsTicketCount_Special(nullptr);
        SetNowAndAfter(special->TryGetChild(SpecialGroup), now,
                       byShop > UnlimitedAbove ? Localization::Get(Unlimited)
                                               : Format(OfCapacity, byShop, byShop));
    }
    // The level named is one above those bought: none gives LV.1, two give LV.3. The cap holds it
    // at 3, the last level on sale.
    SetText(lb_upgrade.TryGet(), Format(UpgradeCaption, Localization::Get("additionalUpgrade"),
                                        Format(NextLevel, std::min(UpgradesBought(), 2) + 1)));
}

// Until the tickets fill again at the next day boundary.
Routine UI_TicketAds::TimeFlow(Ref<UI_TicketAds> screen) {
    // The screen may be destroyed during the wait, so it is looked up anew each turn, and the
    // routine ends once it is gone.
    while (UI_TicketAds* self = screen.TryGet()) {
        // Worked out from the clock each time and not counted down, so a late tick cannot make the
        // shown time drift.
        const double left =
            (GameExtensions::GetTomorrowTime() - UnbiasedTime::Instance().Now()).TotalSeconds();
        SetText(self->lb_resetTime.TryGet(), TimeTexts::Instance().GetTimeString2(int(left)));
        co_await WaitSeconds{1};
    }
}

void UI_TicketAds::OpenStampShop() {
    UI_Control::Instance().UIOn_ShopAds();
}

// The next upgrade the shop sells; the purchase itself refills the tickets and redraws the screen.
void UI_TicketAds::Upgrade() {
    int index = defShopIndex::Sloth1;
    // Steps past each owned upgrade to the first one not bought: with only Sloth1 owned it stops
    // at the step after it. An index of -1 means the ladder has ended, and nothing is sold.
    while (index != -1 && Bought(index))
        index = defShopIndex::NextStepIndex(index);
    if (index == -1) return;
    if (const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(index))
        Purchases::Instance().Purchase(*row, nullptr, nullptr);
}

} // namespace mb
