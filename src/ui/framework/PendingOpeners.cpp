// The openers of screens that are not built yet. Each names, in its mark, who builds the screen
// and what the opener hands it; whoever builds a screen moves its opener beside it.
#include "ui/framework/UI_Control.h"

namespace mb {

void UI_Control::UIOn_FishInven() {
    // PENDING(UI_FishInven): opens screen FishInven.
}

void UI_Control::UIOn_Collection() {
    // PENDING(UI_Collection): opens screen Collection.
}

void UI_Control::UIOn_PurchaseConfirm(int, std::string, std::vector<int>, Action, Action) {
    // PENDING(UI_PurchaseConfirm): opens screen PurchaseConfirm; set-up: UI_PurchaseConfirm.SetAsset (after
    // it starts).
}

void UI_Control::UIOn_PurchaseConfirm(const Entity_Shop::Param*, Action, Action) {
    // PENDING(UI_PurchaseConfirm): opens screen PurchaseConfirm; set-up: UI_PurchaseConfirm.SetAsset (after
    // it starts).
}

void UI_Control::UIOn_PurchaseConfirm(std::vector<int>, std::string, bool, Action, Action) {
    // PENDING(UI_PurchaseConfirm): opens screen PurchaseConfirm; set-up: UI_PurchaseConfirm.SetAsset (after
    // it starts).
}

void UI_Control::UIOn_Notice() {
    // PENDING(UI_Notice): opens screen Notice.
}

void UI_Control::UIOn_TicketAds() {
    // PENDING(UI_TicketAds): opens screen TicketAds.
}

void UI_Control::UIOn_Fishing() {
    // PENDING(UI_Fishing): opens screen Fishing.
}

void UI_Control::UIOn_Test() {
    // PENDING(UI_Fishing): opens screen Fishing.
}

void UI_Control::UIOn_Crane() {
    // PENDING(UI_Crane): opens screen Crane; set-up: sets UI_Crane.eventMode false
    // (before it starts).
}

void UI_Control::UIOn_Aquarium() {
    // PENDING(UI_Aquarium): opens screen Aquarium.
}

void UI_Control::UIOn_FishPopUP(int, std::string, std::string, std::string) {
    // PENDING(UI_FishPopup): opens screen FishPopUP; set-up: UI_FishPopup.SetFish (after
    // it starts).
}

void UI_Control::UIOn_AquaInven() {
    // PENDING(UI_AquaInven): opens screen AquaInven.
}

void UI_Control::UIOn_EventPlace(std::shared_ptr<Work>) {
    // PENDING(UI_EventPlace): opens screen EventPlace; set-up: UI_EventPlace.SetWork (before it
    // starts).
}

void UI_Control::UIOn_CollectGuest() {
    // PENDING(UI_CollectGuest): opens screen CollectGuest.
}

void UI_Control::UIOn_MoreGame() {
    // PENDING(UI_MoreGame): opens screen MoreGame.
}

void UI_Control::UIOn_Support() {
    // PENDING(UI_Support): opens screen Support.
}

void UI_Control::UIOn_PlayGround() {
    // PENDING(UI_PlayGround): opens screen PlayGround.
}

void UI_Control::UIOn_Observatory() {
    // PENDING(UI_Observatory): opens screen Observatory.
}

void UI_Control::UIOn_FurnitureShop() {
    // PENDING(UI_FurnitureShop): opens screen FurnitureShop.
}

void UI_Control::UIOn_FurnitureShopGuide() {
    // PENDING(UI/Guide/set_guide_furnitureshop): opens screen FurnitureShopGuide.
}

void UI_Control::UIOn_FurnitureShopCatalog() {
    // PENDING(UI_FurnitureShopCatalog): opens screen FurnitureShopCatalog.
}

void UI_Control::UIOn_FurnitureShopSell() {
    // PENDING(UI_FurnitureShopSell): opens screen FurnitureShopSell.
}

void UI_Control::UIOn_UnitStorage() {
    // PENDING(UI_UnitStorage): opens screen UnitStorage.
}

void UI_Control::UIOn_PictureBook() {
    // PENDING(UI_PictureBook): opens screen PictureBook.
}

void UI_Control::UIOn_MonthlyEvent() {
    // PENDING(UI_MonthlyPass): opens screen MonthlyEvent.
}

void UI_Control::UIOn_EventPass_Season() {
    // PENDING(UI_EventSeasonPass): opens screen EventPass_Season.
}

void UI_Control::UIOn_EventPass_Mission() {
    // PENDING(UI_EventPassMission): opens screen EventPass_Mission.
}

void UI_Control::UIOn_ChangeSelectCat(std::shared_ptr<Unit>) {
    // PENDING(UI_CatChange): opens screen ChangeSelectCat; set-up: UI_CatChange.SetUnit (before it starts).
}

void UI_Control::UIOn_AttendanceReward() {
    // PENDING(UI_EventDaily_Monthly): opens screen Event_AttendanceReward.
}

void UI_Control::UIOn_ActiveReward() {
    // PENDING(UI_ActiveReward): opens screen Event_ActiveReward.
}

void UI_Control::UIOn_EventCrane(int) {
    // PENDING(UI_Crane): opens screen Event_Crane with the template its event index
    // picks; set-up: sets UI_Crane.eventMode true (before it starts).
}

void UI_Control::UIOn_ChangeForestSize() {
    // PENDING(UI_ChangeForestSize): opens screen ChangeForestSize; set-up: ends the stage HUD's
    // move mode (UI_Stage.MoveModeOff) before it starts.
}

void UI_Control::UIOn_Shop(int, int, bool) {
    // PENDING(UI_Shop): opens screen Shop; set-up: _tabIndex clamped to 0..3, then UI_Shop.Jump (after it
    // starts).
}

void UI_Control::UIOn_MailAni(Action) {
    // PENDING(MailAnim): opens screen MailAni; set-up: MailAnim.SetAction (after it
    // starts).
}

void UI_Control::UIOn_CuriosShop(int, int, bool) {
    // PENDING(UI_CuriosShop): opens screen CuriosShop; set-up: UI_CuriosShop.Jump (after it starts).
}

void UI_Control::UIOn_ShopAds() {
    // PENDING(UI_ShopAds): opens screen ShopAds.
}

void UI_Control::UIOn_ButterflyShop(bool, Travel_ItemType) {
    // PENDING(UI_ButterflyShop): opens screen ButterflyShop; set-up: UI_ButterflyShop.Jump (after it starts).
}

void UI_Control::UIOn_KittyHouse(std::shared_ptr<Work>, int) {
    // PENDING(UI_KittyHome): opens screen Kitty_Home; set-up: UI_KittyHome.SetWork (before it starts).
}

void UI_Control::UIOn_SelectTravelDestType(IntAction, std::vector<const Entity_TravelDestination::Param*>,
                                           int, int) {
    // PENDING(UI_SelectDestination): opens screen Select_TravelDest; set-up: UI_SelectDestination.SetData
    // (after it starts).
}

void UI_Control::UIOn_RecommendRewardPopup() {
    // PENDING(UI_Recommend): opens screen Recommend_Reward.
}

void UI_Control::UIOn_EmoticonRewardPopup() {
    // PENDING(UI_EmoticonReward): opens screen Emoticon_Reward.
}

void UI_Control::UIOn_CatTower_CatArrange() {
    // PENDING(UI_TownCatArrange): opens screen CatTower_CatArrange.
}

void UI_Control::UIOn_CatTower_EnterTower() {
    // PENDING(UI_EnterCatTower): opens screen CatTower_EnterTower.
}

void UI_Control::UIOn_CatTower_PropShop() {
    // PENDING(UI_TowerCatalog): opens screen CatTower_PropShop.
}

void UI_Control::UIOn_CatTower_PropPurchase(const Entity_TowerProp::Param*) {
    // PENDING(UI_PropPurchase): opens screen CatTower_PropPurchase; set-up: sets UI_PropPurchase.target
    // (before it starts).
}

void UI_Control::UIOn_CatTower_PropStorage() {
    // PENDING(UI_TowerStorage): opens screen CatTower_PropStorage.
}

void UI_Control::UIOn_CatTower_ExpandTower() {
    // PENDING(UI_TowerExpand): opens screen CatTower_ExpandTower.
}

void UI_Control::UIOn_LTV_PackagePopup(const Entity_Shop::Param*) {
    // PENDING(UI_LTVShop): opens screen LTV_PackagePopup; set-up: sets UI_LTVShop.asset (before it starts).
}

void UI_Control::UIOn_LTV_NodePopup(const Entity_Shop::Param*) {
    // PENDING(UI_NodeShop): opens screen LTV_NodePopup; set-up: sets UI_NodeShop.asset (before it starts).
}

void UI_Control::UIOn_EventDailySeason() {
    // PENDING(UI_EventDaily_Season): opens screen EventDailySeason.
}

void UI_Control::UIOn_SeasonEvent_Holloween() {
    // PENDING(UI_EventSeasonFree): opens screen SeasonEvent_Holloween.
}

void UI_Control::UIOn_SeasonEvent_Xmas() {
    // PENDING(UI_EventXmax): opens screen SeasonEvent_Xmas.
}

void UI_Control::UIOn_SeasonEvent_NewYear() {
    // PENDING(UI_EventSeason): opens screen SeasonEvent_NewYear.
}

void UI_Control::UIOn_SeasonEvent_Valentine() {
    // PENDING(UI_EventValentine): opens screen SeasonEvent_Valentine.
}

void UI_Control::UIOn_SeasonEvent_Mission(int) {
    // PENDING(UI_EventCherryBlossom): opens screen SeasonEvent_Mission with the template its event
    // index picks.
}

void UI_Control::UIOn_SeasonEvent_Shop() {
    // PENDING(UI_EventCherryBlossomMake): opens screen SeasonEvent_Shop.
}

void UI_Control::UIOn_SeasonEvent_Easter() {
    // PENDING(UI_EventEaster): opens screen SeasonEvent_Easter.
}

void UI_Control::UIOn_SeasonEvent_Children() {
    // PENDING(UI_EventChildren): opens screen SeasonEvent_Children.
}

void UI_Control::UIOn_SeasonEvent_RouletteReward(int) {
    // PENDING(UI_EventDownload20M): opens screen SeasonEvent_RouletteReward with the template its
    // event index picks.
}

void UI_Control::UIOn_SeasonEvent_DiceMap(int) {
    // PENDING(UI_DiceBoard): opens screen SeasonEvent_DiceMap with the template its
    // event index picks.
}

void UI_Control::UIOn_SeasonEvent_CatGiftReward(int) {
    // PENDING(UI_EventGoodByeSummer): opens screen SeasonEvent_CatGiftReward with the template its
    // event index picks.
}

void UI_Control::UIOn_SeasonEvent_Bingo(int) {
    // PENDING(UI_BingoBoard): opens screen SeasonEvent_Bingo with the template its event
    // index picks.
}

void UI_Control::UIOn_SeasonEvent_StepGacha(int) {
    // PENDING(UI_StepGacha): opens screen SeasonEvent_StepGacha with the template its
    // event index picks.
}

void UI_Control::UIOn_SeasonEvent_EventWork(int) {
    // PENDING(UI_EventWork): opens screen SeasonEvent_EventWork.
}

void UI_Control::UIOn_SeasonEvent_ChapterMission(int) {
    // PENDING(UI_ChapterMission): opens screen SeasonEvent_ChapterMission.
}

void UI_Control::UIOn_Guide_EventPass() {
    // PENDING(UI/Guide/set_guideEvent_eventPass): opens screen EventGuide_EventPass.
}

void UI_Control::UIOn_SeasonEventGuide_Holloween() {
    // PENDING(UI_GuideSeasonEvent): opens screen SeasonEventGuide_Holloween.
}

void UI_Control::UIOn_SeasonEventGuide_Valentine() {
    // PENDING(UI/Guide/set_guideSeasonEvent_valentine): opens screen SeasonEventGuide_Valentine.
}

void UI_Control::UIOn_SeasonEventGuide_Children() {
    // PENDING(UI/Guide/set_guideSeasonEvent_children): opens screen SeasonEventGuide_Children.
}

void UI_Control::UIOn_SeasonEventGuide_DiceMap(int) {
    // PENDING(SeasonEventGuide_Active): opens screen SeasonEventGuide_DiceMap with the template its
    // event index picks.
}

void UI_Control::UIOn_SeasonEventGuide_Easter() {
    // PENDING(UI_EventEasterGuide): opens screen SeasonEventGuide_Easter.
}

void UI_Control::UIOn_SeasonEventGuide_RouletteReward(int) {
    // PENDING(UI/Guide/set_guideSeasonEvent_20m): opens screen SeasonEventGuide_RouletteReward with the
    // template its event index picks.
}

void UI_Control::UIOn_Guide_MonthlyPass() {
    // PENDING(UI/Guide/set_guideEvent_monthlyPass_dravell): opens screen EventGuide_MonthlyPass.
}

void UI_Control::UIOn_SeasonEventGuide_Bingo(int) {
    // PENDING(SeasonEventGuide_Active): opens screen SeasonEventGuide_Bingo with the template its
    // event index picks.
}

void UI_Control::UIOn_SeasonEventGuide_StepGacha(int) {
    // PENDING(SeasonEventGuide_Active): opens screen SeasonEventGuide_StepGacha with the template
    // its event index picks.
}

void UI_Control::UIOn_SeasonEventGuide_EventWork(int) {
    // PENDING(UI/Guide/set_guideSeasonEvent_beach23): opens screen SeasonEventGuide_EventWork.
}

void UI_Control::UIOn_SeasonEventGuide_ChapterMission(int) {
    // PENDING(UI/Guide/set_guideSeasonEvent_2nd): opens screen SeasonEventGuide_ChapterMission.
}

void UI_Control::UIOn_SeasonEventGuide_MissionShop(int, bool) {
    // PENDING(UI_SeasonEventGuideCherryBlossom): opens screen SeasonEventGuide_MissionShop with the template
    // its event index picks.
}

void UI_Control::UIOn_InstanceEvent(int, int, std::string) {
    // PENDING(UI_InstanceEvent): opens its screen; set-up: UI_InstanceEvent.SetEventIndex
    // with _eventIndex, _uiIndex (before it starts).
}

} // namespace mb
