#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class Button;
class ClipPlayer;
class Hinge2D;
class Label;
class Sprite;
class Work;

// The claw crane: a glass case of capsule balls and a claw on a line, in a little physics world
// of its own. Holding a move button swings the claw along the top; the grab button opens it, lets
// it down onto the ball below, closes it and lifts it, and every ball that ends high enough is
// won. Plays are the crane's charges (refilled by its work cycle), or in a season's machine three
// a day; with none left, an extra play costs play points.
class UI_Crane : public Component {
public:
    std::string machineTemplate = "Games/CraneMachine";
    Ref<GameObject> view;
    Ref<Button> bt_right, bt_left;
    Ref<GameObject> bt_down;
    // The no-play panel: when the next play comes, and the extra-play button.
    Ref<GameObject> set_wait;
    Ref<Label> lb_waitMsg;
    Ref<GameObject> bt_ads;
    Ref<Sprite> spr_ads;
    Ref<Label> lb_adsTitle, lb_adsPrice;
    Ref<GameObject> set_wifi;
    // The play coins; child 0 is copied for more.
    Ref<GameObject> set_bait;
    Ref<GameObject> ef_show;
    // The icons of won prizes; child 0 is copied when all are flying.
    Ref<GameObject> set_item;
    MB_FIELDS(UI_Crane, MB_FIELD(machineTemplate), MB_FIELD(view), MB_FIELD(bt_right), MB_FIELD(bt_left),
              MB_FIELD(bt_down), MB_FIELD(set_wait), MB_FIELD(lb_waitMsg), MB_FIELD(bt_ads),
              MB_FIELD(spr_ads), MB_FIELD(lb_adsTitle), MB_FIELD(lb_adsPrice), MB_FIELD(set_wifi),
              MB_FIELD(set_bait), MB_FIELD(ef_show), MB_FIELD(set_item))

    // The machine's numbers: heights are the line's local y, speeds in units per second.
    static constexpr float OpenSpeed = 150, CloseSpeed = 100;
    static constexpr float GrabSeconds = 1;
    static constexpr float LineSpeed = 2;
    static constexpr float RestHeight = 4, ParkHeight = 15, DropInFrom = 10, DropInSpeed = 5;
    static constexpr float RayLength = 100;
    static constexpr float StopAboveBall = 1.2f, NoBallDepth = -1;
    static constexpr float WinHeight = 2.5f;
    static constexpr float SideLimit = 2.3f, SideSpeed = 2, SideAccel = 5;
    static constexpr float SwingTorque = 100;
    static constexpr float SpawnHalfWidth = 2, SpawnStep = 0.35f, RestackStep = 0.4f, SpawnBase = -2;
    static constexpr int NormalBalls = 15, EventBalls = 10;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void SetEventMode(bool active) { _eventMode = active; }
    bool EventMode() const { return _eventMode; }

    void CraneMoveLeft();
    void CraneMoveRight();
    void CraneMoveDown();
    void AddExtraCrane();

    // What a look from outside wants to know: the balls now in the case, the line's side place,
    // whether a grab or the drop-in runs, and the plays shown.
    const std::vector<Ref<GameObject>>& Balls() const { return balls; }
    GameObject* Machine() const { return machine.TryGet(); }
    GameObject* Line() const { return line.TryGet(); }
    bool IsBusy() const { return moveDown; }
    int Plays() const { return coinCount; }
    // Puts the claw at a side place straight away, as if it had been moved there.
    void PlaceClaw(float x);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Work> CraneWork();
    int PlaysLeft();
    bool CanPlay();
    bool CheckRespawnBall(int& maxBall);
    void ForceSpawnBall();
    void RemoveBalls();
    void ShowUI();
    void SetAdsButton();
    void ShowTimeUI();
    void RewardAds();
    void ShowMachine(bool on);
    void Lock(bool on);
    void Motors(float speed0, float speed1, bool on);
    void SwingFingers(float torque);
    void WinBalls(std::vector<int> won);
    void ParkLine(float height);
    void StartMove(float target);
    void OnHoldPress(bool pressed, float target);

    static Routine SpawnBall(Ref<UI_Crane> self, int maxBall);
    static Routine TestPos(Ref<UI_Crane> self);
    static Routine RespawnBalls(Ref<UI_Crane> self, int maxBall);
    static Routine StartCrane(Ref<UI_Crane> self);
    static Routine ReadyCrane(Ref<UI_Crane> self);
    static Routine MoveCoroutine(Ref<UI_Crane> self, float target);
    static Routine CraneMoveStartCoroutine(Ref<UI_Crane> self);
    static Routine ShowBall(Ref<UI_Crane> self, int id, Vec3 target, Vec3 from, Ref<GameObject> ball);
    static Routine TimeFlow(Ref<UI_Crane> self);
    static Routine GlassOn(Ref<UI_Crane> self);

    Ref<GameObject> machine, line, crane, set_ball, ball_og;
    Ref<Hinge2D> fingers[2];
    Ref<ClipPlayer> ef_glass;
    Ref<GameObject> pt_close;
    std::vector<Ref<GameObject>> balls;
    std::weak_ptr<Work> myWork;
    RoutineHandle coTimeFlow, coCraneMove, coGlass, coStart, coSpawn;
    bool ready = false;
    bool _eventMode = false;
    bool _start = true;
    bool moveDown = false;
    bool holdsLock = false;
    int coinCount = 0;
    float speed = 0;
};

} // namespace mb
