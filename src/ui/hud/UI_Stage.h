#pragma once
#include "collections/EventHudPort.h"
#include "collections/QuestPort.h"
#include "collections/SeasonHudPort.h"
#include "economy/HudPort.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "flow/ExtraCam.h"
#include "ui/hud/StageCatTower.h"
#include "ui/hud/StageCounters.h"
#include "ui/hud/StageExpansion.h"
#include "ui/hud/StageFoodIcons.h"
#include "ui/hud/StageIndicators.h"
#include "ui/hud/StageJar.h"
#include "ui/hud/StageLTV.h"
#include "ui/hud/StageMoveMode.h"
#include "ui/hud/StageSampleColor.h"
#include "ui/hud/StageSideButtons.h"
#include "ui/hud/StageSkillUpgrade.h"
#include "ui/hud/StageSpeedUp.h"
#include "ui/hud/StageTxtParticle.h"
#include "ui/hud/StageWorkChecks.h"
#include "ui/hud/StageWorkMenu.h"
#include "ui/hud/UI_MainRoot.h"
#include "ui/tutorial/StageEventBox.h"
#include "ui/tutorial/StageGuides.h"
#include "ui/tutorial/StagePhotoMission.h"
#include "ui/tutorial/StageRecommend.h"
#include "ui/tutorial/StageTrackIcons.h"
#include "ui/tutorial/StageTutorial.h"

#include <array>
#include <functional>
#include <memory>

namespace mb {

class Widget;

// The forest stage's HUD: counters over the stage, the row of cooked dishes, the menus round the
// edges, the work menu over a tapped place and the small offers in between. It is the economy's
// HUD while it lives, and steps aside while a screen is open.
class UI_Stage : public UI_MainRoot,
                 public StageCounters,
                 public StageFoodIcons,
                 public StageSpeedUp,
                 public StageTxtParticle,
                 public StageWorkMenu,
                 public StageWorkChecks,
                 public StageExpansion,
                 public StageMoveMode,
                 public StageJar,
                 public StageIndicators,
                 public StageSideButtons,
                 public StageLTV,
                 public StageSkillUpgrade,
                 public StageSampleColor,
                 public StageGuides,
                 public StageTutorial,
                 public StageRecommend,
                 public StageTrackIcons,
                 public StageEventBox,
                 public StagePhotoMission,
                 public StageCatTower,
                 public HudPort,
                 public QuestPort,
                 public EventHudPort,
                 public SeasonHudPort {
public:
    // The stage's HUD, searched for in the scene when none is known; none outside the stage.
    static UI_Stage* Instance();
    static constexpr float SubMenuSpacing = 140;

    Ref<GameObject> set_topSideIcons, set_offlineGold, set_mailPop, bt_screenShot, bt_trip;
    // The table the menu stands on: the one part of the HUD that takes the world's night tint.
    Ref<Widget> bg_table;
    MB_FIELDS_OF(UI_Stage, UI_MainRoot, MB_FIELD(num_gold), MB_FIELD(num_energy), MB_FIELD(set_food),
                 MB_FIELD(icon_food_og), MB_FIELD(set_msgHud), MB_FIELD(bt_shop), MB_FIELD(bt_work),
                 MB_FIELD(bt_recipe), MB_FIELD(bt_quest), MB_FIELD(bt_quickMenu), MB_FIELD(bt_collection),
                 MB_FIELD(bt_option), MB_FIELD(set_dbSpeedBt), MB_FIELD(set_dbSpeedEf), MB_FIELD(set_jar),
                 MB_FIELD(set_topSideIcons), MB_FIELD(set_offlineGold), MB_FIELD(set_mailPop),
                 MB_FIELD(bt_screenShot), MB_FIELD(bt_Tester), MB_FIELD(bt_notice), MB_FIELD(logo),
                 MB_FIELD(bg_table), MB_FIELD(set_buff), MB_FIELD(icon_buff_og), MB_FIELD(pt_food_og),
                 MB_FIELD(energy_og), MB_FIELD(hud_og), MB_FIELD(addCat_og), MB_FIELD(dotMark_og),
                 MB_FIELD(mole_og))

    void MainUIOff(bool off, bool topBarOff) override;
    void ShowMsg(const std::string& txt, bool ef, int posY) override;
    void ShowLongMsg(const std::string& txt, bool ef, int posY) override;
    void RefreshUnitCountUI() override;
    void SubMenuOffAction() override;
    void UIOn_Option() override;

    // The two-button menu of the build preview over a world point; either action may be none.
    void ShowSubMenuOn(Vec3 worldPos, std::function<void()> callBack1, std::function<void()> callBack2);
    void OnSubMenuButton1();
    void OnSubMenuButton2();
    void UpdateSubMenuPos(Vec3 worldPos);

    void CheckMail() override;
    void CheckMoleSell() override;
    void ShowOfflineGold(bool on) override;
    Color GetUIColor() const;
    void SetByUIColor(Color color);
    bool IsOfflineGoldShown() const;

    // What the stage holds, for the groups.
    int StageUnitCount() const;
    std::shared_ptr<Work> StageWork(int index) const;

    // The screens the HUD's buttons open.
    void UIOn_Shop();
    void UIOn_Recipe();
    void UIOn_Bgm();
    void UIOn_Theme();
    void UIOn_Quest();
    void UIOn_QuickMenu();
    void UIOn_Collection();
    void UIOn_PictureBook();
    void UIOn_Notice();
    void UIOn_PlayGround();
    void OpenBuild();
    void OpenWorkAction(const std::shared_ptr<Work>& work);
    void OpenFunctionWork(const std::shared_ptr<Work>& work);
    void OpenPlace(const std::shared_ptr<Work>& work);
    void OpenFacility(const std::shared_ptr<Work>& work);
    void OpenKittyHouse(const std::shared_ptr<Work>& work);
    void OpenSelectBgm();
    void OpenTheme();
    void OpenProgressPopUp(const std::shared_ptr<Work>& work, int maxValue);
    void CloseQuickMenu();
    static constexpr double CloudSaveGapSeconds = 60;
    DateTime lastSaveCloudDataTimeAtUIOn_Option{};

    // What the economy tells the HUD.
    void RefreshGoldUI(std::optional<Vec2> effectFrom) override;
    void RefreshEnergyUI(std::optional<Vec2> effectFrom) override;
    void RefreshGemUI(std::optional<Vec2> effectFrom) override;
    void RefreshCoinUI(std::optional<Vec2> effectFrom) override;
    void RefreshPointUI(std::optional<Vec2> effectFrom) override;
    std::optional<Vec2> PressedButtonPosition() const override;
    void ShowMsg(const std::string& text) override { ShowMsg(text, false, -1); }
    void AddFoodIcon(Work& work, FoodData& food) override;
    void ShowEnergyIcon(Vec3 position, BigNumber amount, std::function<void()> collect) override;
    void CheckJar() override { StageJar::CheckJar(); }
    void ShowAddUnitIcon(Work& work) override { StageSpeedUp::ShowAddUnitIcon(work); }
    void RemoveAddUnitIcon(Work& work) override { StageSpeedUp::RemoveAddUnitIcon(work); }
    void UpdateAddUnitIcon(Work& work) override { StageSpeedUp::UpdateAddUnitIcon(work); }
    void SetWorkTimeUI(Work& work) override { StageSpeedUp::SetWorkTimeUI(work); }
    void CheckWork(int workIndex, bool quickMenuCheck) override {
        StageWorkChecks::CheckWork(workIndex, quickMenuCheck);
    }
    void RefreshUI() override { StageSpeedUp::RefreshUI(); }
    void ShowBuildDotMark() override { StageCounters::ShowBuildDotMark(); }
    void CheckTripBtn() override { StageSideButtons::CheckTripBtn(); }
    void UpdateSpecialOrder() override { StageRecommend::UpdateSpecialOrder(); }
    // What the quest rules tell the HUD.
    void CheckBoard(bool on) override { StageTrackIcons::CheckBoard(on); }
    void Check_ScreenShotReward() override { StagePhotoMission::Check_ScreenShotReward(); }
    void CheckPlayPointEvent() override { StageTrackIcons::CheckPlayPointEvent(); }
    void EventIconDotMarkOff_Instance(int index) override {
        StageTrackIcons::EventIconDotMarkOff_Instance(index);
    }
    // What the event rules tell the HUD.
    void CheckEventCrane() override { StageEventBox::CheckEventCrane(); }
    void UIOn_EventBeginner() override { StageTrackIcons::UIOn_EventBeginner(); }
    void CheckMainEvent() override { StageTrackIcons::CheckMainEvent(); }
    void ShowMonthlyPassOn(bool on) override { StageTrackIcons::ShowMonthlyPassOn(on); }
    void SetInstanceEventIcon() override { StageTrackIcons::SetInstanceEventIcon(); }
    // What the season rules tell the HUD.
    void ShowSeasonEventOn(bool newEvent, const std::string& eventName) override {
        StageEventBox::ShowSeasonEventOn(newEvent, eventName);
    }
    void ShowSeasonEventOff() override { StageEventBox::ShowSeasonEventOff(); }
    void SetSeasonEventDot(bool on) override { StageEventBox::SetSeasonEventDot(on); }
    void CheckEventPassDotMark() override { StageEventBox::CheckEventPassDotMark(); }
    void ShowEventPassOn(bool on) override { StageEventBox::ShowEventPassOn(on); }
    void CheckEventDaily_Season() override { StageEventBox::CheckEventDaily_Season(); }

    using StageCounters::RefreshCoinUI;
    using StageCounters::RefreshEnergyUI;
    using StageCounters::RefreshGemUI;
    using StageCounters::RefreshGoldUI;
    using StageCounters::RefreshPointUI;
    using StageFoodIcons::AddFoodIcon;
    // The forest's focus view: the screen cat stands in the room's world, and the camera frames the
    // room there; the room's widgets are drawn round it, so the camera clears depth alone.
    void FocusOn_ExtraCamOn() override;
    Color bgColor = ExtraCam::BackgroundColor;

    using UI_MainRoot::RefreshCoinUI;
    using UI_MainRoot::RefreshGemUI;
    using UI_MainRoot::RefreshPointUI;

protected:
    Routine FocusOnCoroutine(bool on, std::shared_ptr<Unit> unit) override;
    static Routine StageFocus(Ref<UI_Stage> hud, bool on, std::shared_ptr<Unit> unit);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // The base's frame step, then the limited-time package icons.
    void Update() override;
    void OnDisable() override;
    int UnitCount() const override { return StageUnitCount(); }

private:
    // The HUD's pools, from the layout's hidden icons, in the order the groups expect them.
    void CreatePools();
    static Routine SaveCloudData(Ref<UI_Stage> hud);
    void OnAnyOpenChanged(bool anyOpen);
    void RecheckAfterScreens();
    std::array<std::function<void()>, 2> subMenuCallBack;
};

// The whole HUD a group of it belongs to.
template <class Group>
UI_Stage& HudOf(Group& group) {
    return static_cast<UI_Stage&>(group);
}

} // namespace mb
