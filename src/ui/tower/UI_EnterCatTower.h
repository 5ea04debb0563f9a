#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class Animator;
class ClipPlayer;

// The tower's entrance on the forest stage: the tower's door, seen through the extra camera, with a
// button that opens it. The door swings open, the room behind it glows and grows as the view goes in,
// the screen fades to white and the tower scene loads.
class UI_EnterCatTower : public Component {
public:
    // Where the door set stands, in front of the extra camera and on the screens' preview layer.
    static constexpr Vec3 DoorSetPosition{0, -0.05f, -9};
    static constexpr int PreviewLayer = 9;

    Ref<GameObject> enterDoor_og;
    Ref<GameObject> bt_open;
    MB_FIELDS(UI_EnterCatTower, MB_FIELD(enterDoor_og), MB_FIELD(bt_open))

    Ref<GameObject> enterDoor, set_room, set_innerBg, set_core, set_extUI;
    Ref<ClipPlayer> doorAnim;
    Ref<Animator> doorInnerAnim;
    bool isInside = false;
    bool showing = false;

    void OnStartUI();
    void OnCloseUI();
    void OpenDoor();
    void OnCloseButton();
    bool CloseAction();
    // The zoom into the room is running.
    bool IsGoingInside() const { return zooming_; }

protected:
    void Awake() override;

private:
    static Routine GoInside(Ref<UI_EnterCatTower> self);
    static Routine GoOut(Ref<UI_EnterCatTower> self);
    RoutineHandle goInside_;
    bool zooming_ = false;
};

} // namespace mb
