#pragma once
#include "economy/HudPort.h"
#include "engine/core/Math.h"
#include "foundation/sheets/Entity_TowerProp.h"
#include "ui/hud/UI_MainRoot.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace mb {

class SpriteRenderer;
class Texture;

// The tower's HUD: the coin, gem and play-point counters, the floor's title, the elevator between
// built floors, the way out to the forest, and the row of up to four buttons with the name plate
// that the tower's manager shows for a prop being placed or chosen. While it lives it is the HUD the
// rules tell of spending, so its counters follow every price paid in the tower.
class UI_Tower : public UI_MainRoot, public HudPort {
public:
    using Action = std::function<void()>;
    using Func = std::function<bool()>;
    static constexpr int SubButtons = 4;
    static constexpr float SubMenuSpan = 140;
    static constexpr const char* ExitScene = "main";

    static UI_Tower* Instance();

    Ref<GameObject> exitBtnTrans;
    Ref<Label> _propName;
    Ref<Label> _title, _subTitle;
    Ref<GameObject> _titleBlock;
    Ref<GameObject> _elevatorBox;
    Ref<Label> _curFloorText;
    Ref<GameObject> _elevatorCircle;
    // The set far above the room where the screens' previews are built: child 0 holds the pattern
    // behind the prop, child 1 the prop itself. Found by name in the scene when not given.
    Ref<GameObject> extraRoot;
    MB_FIELDS_OF(UI_Tower, UI_MainRoot, MB_FIELD(exitBtnTrans), MB_FIELD(_propName), MB_FIELD(_title),
                 MB_FIELD(_subTitle), MB_FIELD(_titleBlock), MB_FIELD(_elevatorBox), MB_FIELD(_curFloorText),
                 MB_FIELD(_elevatorCircle), MB_FIELD(extraRoot))

    // The preview set's layer: seen by the extra camera, never by the room's.
    static constexpr int PreviewLayer = 9;
    static constexpr const char* PreviewSetName = "PreviewSet";
    // The storage and purchase screens' view of the preview set.
    static constexpr Vec3 PreviewCamPosition{2, 52, 2}, PreviewCamAngles{30, -135, 0};
    static constexpr float PreviewCamSize = 0.45f;

    Ref<GameObject> extra_propRoot;
    Ref<SpriteRenderer> extra_Bg;

    // Builds the preview of one prop (none: only the pattern) under the preview set's prop root.
    void SetExtraObject(const Entity_TowerProp::Param* asset);
    // The prop previewed last, or none.
    GameObject* ExtraObject() const;
    // Turns the extra camera on the preview set and shows it in the screen's picture box (view),
    // with the prop built; without a tower HUD or camera the box keeps its still picture (still)
    // and the answer is false.
    static bool ShowPreview(GameObject* view, GameObject* still, const Entity_TowerProp::Param* asset, int y,
                            float width, float height);
    static void HidePreview(GameObject* view);

    // The cat screen's view of a cat in the tower: the screen cat, dressed as the tower's dummy
    // cat, stands before the extra camera beside the preview set (on), or is parked again.
    static constexpr Vec3 FocusCamOffset{0, 0, -10}, FocusCatSpot{0, -0.26f, 0};
    static constexpr float FocusCamSize = 0.45f, FocusViewWidth = 0.66f, FocusViewHeight = 0.465f;
    static constexpr int FocusViewY = 120;
    void FocusOn_ExtraCamOn() override;
    void FocusOn_ExtraCamOff() override;
    void FocusOn(bool on);

    // What the rules tell the tower's HUD: the three counters it shows.
    void RefreshGemUI(std::optional<Vec2>) override { UI_MainRoot::RefreshGemUI(); }
    void RefreshCoinUI(std::optional<Vec2>) override { UI_MainRoot::RefreshCoinUI(); }
    void RefreshPointUI(std::optional<Vec2>) override { UI_MainRoot::RefreshPointUI(); }
    using UI_MainRoot::RefreshCoinUI;
    using UI_MainRoot::RefreshGemUI;
    using UI_MainRoot::RefreshPointUI;

    // Also sends the screens' sample cat out of sight, whichever way the menu goes.
    void MainUIOff(bool off, bool topBarOff) override;
    void ExitBtnView(bool view);
    void ViewTitle(bool viewTitle);
    bool IsTitleShown() const;
    // Marks the shown floor and, with mode 0, which floors are built.
    void UpdateElevatorBox(int mode);
    using UI_MainRoot::SetSubTitle;
    void SetSubTitle(int layer);
    void ChangeViewElevatorBox();
    void ViewElevatorBox(bool view);
    void ElevatorBoxOff();
    void SelectFloor(int floor);
    // A floor button: its id is the floor.
    void OnClickFloor();
    void OnExit_Tower();

    void ShowSubMenuOn(Vec3 worldPos, Action callBack1, Action callBack2, Func callBack3, Action callBack4);
    void SetSubMenuIcon(int index, const std::string& spriteName);
    void SetPropName(int assetIndex);
    void OnSubMenuButton1();
    void OnSubMenuButton2();
    void OnSubMenuButton3();
    void OnSubMenuButton4();
    // The menu's button k (1 to 4) and the name plate, for the driver and tests.
    GameObject* SubMenuButton(int k) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    int UnitCount() const override;

private:
    GameObject* FloorButton(int floor) const;
    // The HUD steps aside while a screen is open, and comes back unless a prop is being arranged.
    void OnAnyOpenChanged(bool anyOpen);

    void FindPreviewSet();

    std::array<Action, SubButtons> subMenuCallBack;
    std::shared_ptr<Texture> extraBgTexture;
    Func subMenuFunc;
    bool titleShown_ = true, exitShown_ = true;
};

} // namespace mb
