/*
 * Fills the rain visitor's popup and settles its payment. OnStartUI reads the visitor's kind from
 * the stage into npcType, and that one value decides both the texts shown and, later, which gift
 * GetRewrad hands out. Payment comes first; only then does one of the two reward methods grant the
 * gift, send the visitor off the field and close the popup.
 */
#include "ui/tutorial/UI_Frog.h"

#include "collections/SeasonEvents.h"
#include "collections/SeasonMissions.h"
#include "economy/FlowPort.h"
#include "economy/Rewards.h"
#include "economy/SideIncomes.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "stage/Spawn.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"
#include "ui/rewards/PlayPointChoice.h"

#include <algorithm>
#include <iterator>

namespace mb {
namespace {

const RegisterComponent<UI_Frog> registration("UI_Frog", {{"OnStartUI", &UI_Frog::OnStartUI},
                                                          {"GetRewrad", &UI_Frog::GetRewrad},
                                                          {"OnCloseButton", &UI_Frog::OnCloseButton}});

constexpr int EnergyUnit = 2, EnergyBurst = 25, FrogAdsEvent = 12;
// Season kinds whose missions count snails, and those whose snail speaks of the anniversary.
constexpr int SnailMissionKind = 2;
constexpr int AnniversaryKinds[] = {2, 5, 7, 8, 9, 11};

// The snails of seasons that have their own name when the season's name gives none.
struct SnailName {
    int season;
    const char* key;
};
constexpr SnailName SnailNames[] = {{12, "npc_1yearSnail"},      {14, "npc_HalloweenSnail"},
                                    {995, "npc_HalloweenSnail"}, {20, "npc_VT23snail"},
                                    {21, "npc_semester23snail"}, {501, "npc_CB23Snail"}};
constexpr const char* PlainSnail = "npc_snail";

void SetLabel(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.TryGet()) l->SetText(text);
}

// Three sources are tried in order: a text named after the season event, the table by season
// index, then the plain snail. A season with index 14 and no text of its own gets
// npc_HalloweenSnail; an index missing from the table gets npc_snail.
std::string SnailTitle(const EventData& season) {
    const std::string own = Format("npc_{0}Snail", Rewards::Instance().seasonEventName);
    if (Localization::Exists(own)) return Localization::Get(own);
    for (const SnailName& name : SnailNames)
        if (name.season == season._index) return Localization::Get(name.key);
    return Localization::Get(PlainSnail);
}

} // namespace

void UI_Control::UIOn_Frog() {
    Open(eGUISetID::Frog);
}

void UI_Frog::OnStartUI() {
    Spawn* stage = Spawn::Instance();
    npcType = stage ? stage->GetFrogType() : eNpcType::none;
    // Opened with no visitor about (only the driver and the tester panel can), the frog's words and
    // price still show, so the popup is never a blank window; its button then only closes it.
    if (npcType == eNpcType::snail)
        ShowSnailUI();
    else
        ShowFrogUI();
}

void UI_Frog::ShowFrogUI() {
    SetLabel(lb_title, Localization::Get("frogGift"));
    SetLabel(lb_info, Localization::Get("info_frogGift"));
    SetLabel(lb_amount,
             NumberTexts::Instance().GetStringNumber(SideIncomes::Instance().GetFrogEnergy(), EnergyUnit));
    SetAdsButton();
}

void UI_Frog::ShowSnailUI() {
    EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    SetLabel(lb_title, SnailTitle(season));
    // Kind 2 stands in both lists, so its snail speaks of the anniversary and also counts for
    // missions; kind 7 only changes the words.
    const bool anniversary = std::find(std::begin(AnniversaryKinds), std::end(AnniversaryKinds),
                                       season._type) != std::end(AnniversaryKinds);
    SetLabel(lb_info, Localization::Get(anniversary ? "msg_npc1yearSnail" : "mas_npcSnail"));
    // RewardAds_EventItem grants this same Income_Snail value, so the two must stay in step or the
    // popup promises another amount than it pays.
    SetLabel(lb_amount, Format("{0} {1}", Rewards::Instance().seasonEventName,
                               Singleton<BALANCE>::Instance().Income_Snail));
    SetAdsButton();
}

void UI_Frog::SetAdsButton() {
    PlayPointChoice choice{lb_adsCaption, {}, lb_adsCost, spr_ads};
    choice.Show(Localization::Get("getReward"));
}

// The test for no visitor stands before Pay, so closing an empty popup costs nothing. When Pay
// returns false nothing else happens, and the popup stays open with the visitor still on the
// field.
void UI_Frog::GetRewrad() {
    if (npcType == eNpcType::none) return OnCloseButton();
    if (!PlayPointChoice::Pay()) return;
    if (npcType == eNpcType::snail)
        RewardAds_EventItem();
    else if (npcType == eNpcType::frog)
        RewardAds_Energy();
}

void UI_Frog::RewardAds_EventItem() {
    Rewards::Instance().GetReward(defRewardType::EVENTITEM, Singleton<BALANCE>::Instance().Income_Snail,
                                  false, "", false, false);
    if (Spawn* stage = Spawn::Instance()) stage->SpawnFrogOff();
    SeasonEvents& seasons = SeasonEvents::Instance();
    // Both conditions are needed: the snail counts as mission progress only while a season is
    // running and its kind is the one with snail missions.
    if (seasons.IsSeasonEventActive() && seasons.GetSeasonEvent()._type == SnailMissionKind)
        SeasonMissions::Instance().AddSeasonMissionValue(defSeasonMissionIndex::Snail, 1);
    UI_Control::Instance().CloseUI(eGUISetID::Frog);
}

void UI_Frog::RewardAds_Energy() {
    Spawn* stage = Spawn::Instance();
    GameObject* frog = stage ? stage->GetFrogTrans() : nullptr;
    // The position is copied before SpawnFrogOff, since the visitor's object should not be relied
    // on after that call. With no frog to ask, the particles start from the zero point.
    const Vec3 from = frog ? frog->position() : Vec3(0);
    SideIncomes::Instance().FundFrogEnergy();
    if (stage) stage->SpawnFrogOff();
    // EnergyBurst is a fixed number for the particle effect and does not follow the energy granted
    // by FundFrogEnergy.
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowMoneyParticle(from, defMoneyType::ENERGY, true, EnergyBurst);
    UI_Control::Instance().CloseUI(eGUISetID::Frog);
    FlowPort::Current().AdsWatchedEvent(FrogAdsEvent);
}

void UI_Frog::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Frog);
}

} // namespace mb
