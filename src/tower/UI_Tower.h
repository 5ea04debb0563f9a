#pragma once
#include "engine/core/Math.h"
#include "ui/hud/UI_MainRoot.h"

#include <array>
#include <functional>
#include <vector>

namespace mb {

// The tower's HUD: the coin, gem and play-point counters, the floor's title, the elevator between
// built floors, the way out to the forest, and the row of up to four buttons with the name plate
// that the tower's manager shows for a prop being placed or chosen.
class UI_Tower : public UI_MainRoot {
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
    MB_FIELDS_OF(UI_Tower, UI_MainRoot, MB_FIELD(exitBtnTrans), MB_FIELD(_propName), MB_FIELD(_title),
                 MB_FIELD(_subTitle), MB_FIELD(_titleBlock), MB_FIELD(_elevatorBox), MB_FIELD(_curFloorText),
                 MB_FIELD(_elevatorCircle))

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

    std::array<Action, SubButtons> subMenuCallBack;
    Func subMenuFunc;
    bool titleShown_ = true, exitShown_ = true;
};

} // namespace mb
