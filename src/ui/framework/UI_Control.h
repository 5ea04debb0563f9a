#pragma once
#include "engine/core/Callbacks.h"

// The sheet headers below use shared pointers without including them.
#include <memory>

#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/Entity_Shop.h"
#include "foundation/sheets/Entity_TowerProp.h"
#include "foundation/sheets/Entity_TravelDestination.h"
#include "foundation/sheets/Entity_Work.h"
#include "ui/framework/BaseTwinUIData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class Texture;
class Unit;
class Work;
struct FurnitureData;

// Opens and closes every screen and framed popup. A screen is loaded from its template the first
// time it opens in a scene and registered under its id; opening one closes the open screens of its
// layer and above (those of its own layer go on the back stack and come back when it closes).
// Handlers of screens run inside these operations and may open and close screens themselves.
class UI_Control {
public:
    using SetUp = std::function<void(GameObject&)>;
    static UI_Control& Instance();
    // Forgets every screen: on changing between the stage and the tower, and on a reload.
    static void Delete();

    // --- Opening by id: loads and registers when needed, then starts the screen.
    void UIOn_ByID(eGUISetID guid, eTwinUI_Type twin, eGUILayer layer, const std::string& path, bool useBlur,
                   const SetUp& action = {}, bool frontAction = false);

    // --- Openers: one per screen, each defined beside its screen. Each opens its catalogue row
    // through UIOn_ByID and hands the screen what it shows.
    using Action = std::function<void()>;
    using IntAction = std::function<void(int)>;
    // Opens a screen by its catalogue row; a path given replaces the row's template.
    void Open(eGUISetID id, const SetUp& action = {}, bool frontAction = false, const char* path = nullptr);
    void UIOn_UnitInfo(std::shared_ptr<Unit> _targetUnit);
    void UIOn_Recipe(int _type);
    void UIOn_Build();
    void UIOn_EquipInven(std::shared_ptr<Unit> _unit, int _slotIndex);
    void UIOn_Upgrade(std::shared_ptr<Work> _targetWork);
    void UIOn_Units(std::shared_ptr<Unit> _unit);
    void UIOn_FishInven();
    void UIOn_Quest();
    void UIOn_FuctionInfo(std::shared_ptr<Work> _targetWork, int guideId);
    void UIOn_HeartInfo(std::shared_ptr<Unit> _unit);
    void UIOn_PopupItem(int _assetIndex, Action _action);
    void UIOn_PopupItem(std::shared_ptr<Unit> _unit, int _type, int _index, Action _action);
    void UIOn_ShowCat(std::shared_ptr<Unit> _unit);
    void UIOn_SpecialOrder();
    void UIOn_UnitBuff();
    void UIOn_SkillInfo(std::shared_ptr<Unit> _unit);
    void UIOn_BuffInfo(int _buffIndex, std::string _sprName);
    void UIOn_Frog();
    void UIOn_Tracking();
    void UIOn_UnitsEquip(int _type);
    void UIOn_OfflineGold();
    void UIOn_Collection();
    void UIOn_MiniPopUP(std::string _atlas, std::string _sprName, std::string _title, std::string _info,
                        std::string _num, int _rewardType, bool _isLimitedTag);
    void UIOn_PurchaseConfirm(int _rewardType, std::string _strCost, std::vector<int> _index,
                              Action _confirmAction, Action _cancelAction);
    void UIOn_PurchaseConfirm(const Entity_Shop::Param* _asset, Action _conrifmAction, Action _cancelAction);
    void UIOn_PurchaseConfirm(std::vector<int> _subindex, std::string _name, bool _buttonEnable,
                              Action _confirmAction, Action _cancelAction);
    void UIOn_Notice();
    void UIOn_TicketAds();
    void UIOn_SelectBgm();
    void UIOn_Theme();
    void UIOn_QuickMenu();
    void UIOn_Fishing();
    void UIOn_Test();
    void UIOn_Crane();
    void UIOn_Aquarium();
    void UIOn_FishPopUP(int _index, std::string _sprName, std::string _title, std::string _info);
    void UIOn_UnitGift(std::shared_ptr<Unit> _targetUnit);
    void UIOn_AquaInven();
    void UIOn_EventPlace(std::shared_ptr<Work> _work);
    void UIOn_CollectGuest();
    void UIOn_MoreGame();
    void UIOn_Support();
    void UIOn_PlayGround();
    void UIOn_Observatory();
    void UIOn_Option(int _tabIndex);
    void UIOn_Mail();
    void UIOn_MailAds(std::string _txt, std::string _num, Action _adsAction, Action _normalAction,
                      int _moneyType);
    void UIOn_FurnitureShop();
    void UIOn_FurnitureShopGuide();
    void UIOn_FurnitureShopCatalog();
    void UIOn_FurnitureShopSell();
    void UIOn_UnitStorage();
    void UIOn_PictureBook();
    void UIOn_MonthlyEvent();
    void UIOn_EventPass_Season();
    void UIOn_EventPass_Mission();
    void UIOn_ChangeSelectCat(std::shared_ptr<Unit> _unit);
    void UIOn_ProgressPopUp(std::shared_ptr<Work> _work, int _maxValue);
    void UIOn_Facility(std::shared_ptr<Work> _targetWork, int skinGuideId);
    void UIOn_AttendanceReward();
    void UIOn_ActiveReward();
    void UIOn_EventCrane(int eventIndex);
    void UIOn_ChangeForestSize();
    void UIOn_Capture(const Texture* _tex);
    void UIOn_Gacha();
    void UIOn_Shop(int _tabIndex, int _startIndex, bool initTab);
    void UIOn_MailAni(Action _action);
    void UIOn_CuriosShop(int _tabIndex, int _startIndex, bool initTab);
    void UIOn_ShopAds();
    void UIOn_ButterflyShop(bool forceJump, Travel_ItemType itemType);
    void UIOn_KittyHouse(std::shared_ptr<Work> _targetWork, int guideId);
    void UIOn_SelectTravelDestType(IntAction _action,
                                   std::vector<const Entity_TravelDestination::Param*> list, int curIndex,
                                   int kittyIndex);
    void UIOn_RecommendRewardPopup();
    void UIOn_EmoticonRewardPopup();
    void UIOn_FurnitureList(bool keepIcon, std::vector<std::shared_ptr<FurnitureData>> list,
                            IntAction action);
    void UIOn_CatTower_CatArrange();
    void UIOn_CatTower_EnterTower();
    void UIOn_CatTower_PropShop();
    void UIOn_CatTower_PropPurchase(const Entity_TowerProp::Param* asset);
    void UIOn_CatTower_PropStorage();
    void UIOn_CatTower_ExpandTower();
    void UIOn_LTV_PackagePopup(const Entity_Shop::Param* asset);
    void UIOn_LTV_NodePopup(const Entity_Shop::Param* asset);
    void UIOn_EventDailySeason();
    void UIOn_Quit();
    void UIOn_EventBeginner();
    void UIOn_SeasonEvent_Holloween();
    void UIOn_SeasonEvent_Xmas();
    void UIOn_SeasonEvent_NewYear();
    void UIOn_SeasonEvent_Valentine();
    void UIOn_SeasonEvent_Mission(int eventIndex);
    void UIOn_SeasonEvent_Shop();
    void UIOn_SeasonEvent_Easter();
    void UIOn_SeasonEvent_Children();
    void UIOn_SeasonEvent_RouletteReward(int eventIndex);
    void UIOn_SeasonEvent_DiceMap(int eventIndex);
    void UIOn_SeasonEvent_CatGiftReward(int eventIndex);
    void UIOn_SeasonEvent_Bingo(int eventIndex);
    void UIOn_SeasonEvent_StepGacha(int eventIndex);
    void UIOn_SeasonEvent_EventWork(int eventIndex);
    void UIOn_SeasonEvent_ChapterMission(int eventIndex);
    void UIOn_Guide_EventPass();
    void UIOn_SeasonEventGuide_Holloween();
    void UIOn_SeasonEventGuide_Valentine();
    void UIOn_SeasonEventGuide_Children();
    void UIOn_SeasonEventGuide_DiceMap(int eventIndex);
    void UIOn_SeasonEventGuide_Easter();
    void UIOn_SeasonEventGuide_RouletteReward(int eventIndex);
    void UIOn_Guide_MonthlyPass();
    void UIOn_Guide_CatGift();
    void UIOn_SeasonEventGuide_Bingo(int eventIndex);
    void UIOn_SeasonEventGuide_StepGacha(int eventIndex);
    void UIOn_SeasonEventGuide_EventWork(int eventIndex);
    void UIOn_SeasonEventGuide_ChapterMission(int eventIndex);
    void UIOn_DeleteAccount();
    void UIOn_PictureTest(const Texture* tex);
    void UIOn_ScrollTest();
    void UIOn_SeasonEventGuide_MissionShop(int eventIndex, bool defaultMissionShop);
    void UIOn_InstanceEvent(int _eventIndex, int _uiIndex, std::string _resName);
    // After a work place is built: the event screens that its row starts.
    void UIOn_Build_Event(const Entity_Work::Param* asset);

    // --- Registry
    bool RegistUI(eGUISetID id, eTwinUI_Type uiType, eGUILayer layer, GameObject* transUI,
                  GameObject* transScript, std::string onFuncName, std::string offFuncName, bool enableBlur);
    bool RegistUI(std::shared_ptr<BaseTwinUIData> entry);
    BaseTwinUIData* Find(eGUISetID id) const;
    bool IsExist(eGUISetID id) const { return Find(id) != nullptr; }
    bool IsOpenUI(eGUISetID id) const;
    bool SetBlur(eGUISetID id, bool on);
    bool RemoveUI(eGUISetID id);
    void RemoveAll();
    void ClearData();

    // --- Opening and closing
    GameObject* StartUI(eGUISetID targetId);
    bool CloseUI(eGUISetID targetId, bool otherOpenUI = false);
    bool CloseLastUI();
    void CloseAllUI();
    void CloseLayerUI(eGUILayer layer);

    // --- The back stack
    bool IsClosedByOther(eGUISetID id) const;
    void ResetLastUI() { lastUIStack.clear(); }
    const std::vector<std::shared_ptr<BaseTwinUIData>>& GetLastUIStack() const { return lastUIStack; }
    bool ExistLastUI() const { return !lastUIStack.empty(); }

    // --- What is open
    GameObject* GetOpenUI(eGUILayer layer) const;
    eGUISetID GetOpenUIID(eGUILayer layer) const;
    GameObject* GetAnyOpenUI() const;
    int GetOpenUICount() const { return int(ltOpenUI.size()); }
    const std::vector<eGUISetID>& OpenIds() const { return ltOpenUI; }
    GameObject* GetUIObj(eGUISetID id) const;
    GameObject* GetScriptObj(eGUISetID id) const;

    void SetShowOn(GameObject* trans) { showOnTrans = trans; }
    bool IsShowOhterTrans() const { return bool(showOnTrans); }

    // The object every screen is created under: the scene's "UI Root", made when missing.
    static GameObject& UIRoot();

    // Told whenever the count of open screens goes from none to some (true) or back (false).
    Callbacks<bool>& AnyOpenChanged() { return anyOpenChanged_; }

    static constexpr const char* OnStartName = "OnStartUI";
    static constexpr const char* OnCloseName = "OnCloseUI";
    static constexpr const char* ReOpenName = "ReOpenUI";

private:
    void FirstScreenOpens(const BaseTwinUIData& target);
    void LastScreenClosed();
    void ReopenFromStack(eGUILayer closedLayer);

    std::vector<std::shared_ptr<BaseTwinUIData>> ltRegistUI;
    std::vector<eGUISetID> ltOpenUI;
    std::vector<std::shared_ptr<BaseTwinUIData>> lastUIStack;
    Ref<GameObject> showOnTrans;
    Callbacks<bool> anyOpenChanged_;
};

} // namespace mb
