#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "state/SlotCodec.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mb {

class AudioSource;
class Camera;
class Panel;
class Unit;
class Work;

// The forest stage's camera and pointer input: a drag pans with a smoothed follow, a pinch (or the
// wheel) zooms, a tap picks a cell, and the back key closes what is open. It sits on the object
// tagged "GameController"; input waits until the start camera enables it.
class Control : public Component {
public:
    static constexpr const char* Tag = "GameController";
    // Pan distance per share of the screen dragged.
    static constexpr float PanFactor = 3;
    static constexpr float PressSpeed = 14, IdleSpeed = 2, StartSpeed = 5;
    static constexpr float MaxCamSize = 6, ZoomRange = 0.8f, PinchFactor = 0.2f;
    // The camera may wander this far past the forest's edge.
    static constexpr float EdgeMargin = 3;
    // A press in this share of the screen's bottom is taken for the system's bar: it pans but never taps.
    static constexpr float BottomBand = 0.02f;
    static constexpr float DragThreshold = 0.002f;
    static constexpr float RefreshDistanceSq = 3;
    // The start camera zooms in from this size: quickly under the logo, slowly under the credits.
    static constexpr float StartZoomFrom = 4, LogoZoomSpeed = 0.5f, IntroZoomSpeed = 0.15f;
    static constexpr float AccessButtonSeconds = 3.5f;
    static constexpr const char* IntroPath = "UI/set_intro";
    static constexpr const char* FirstGuideKey = "guide0";
    static inline const Vec3 NoTarget{0, -10000, 0};

    float speed = StartSpeed;
    float startCamSize = 2.5f, minCamSize = 2.5f;
    bool startControl = false;
    bool lookAtMode = false;
    bool moveMode = false, buildMode = false;
    Ref<GameObject> cursor;
    MB_FIELDS(Control, MB_FIELD(cursor), MB_FIELD(startControl))

    // 2 x (height div width): an integer quotient, so 2 on 9:16, 4 on screens twice as tall, 0 in landscape.
    static int ScreenRatioOf(int pixelWidth, int pixelHeight);
    static Control* Find();

    void SetTargetCamPos(Vec3 offset);
    Vec3 LastTargetCamPos() const { return lastTargetCamPos_; }
    Vec3 TargetCamPos() const { return targetCamPos_; }
    void LookAtModeOn(Ref<GameObject> target, std::function<void()> finish);
    void LookAtModeOff() { lookAtMode = false; }
    void CancelSelect(bool force);
    void SetBuildMode(bool on);
    void MoveModeOn();
    void MoveModeOff();
    void SetCursorOn(Vec3 position);
    void SetCursorOff();
    // The move mode's keep button: asks, then puts the chosen place into the facility storage.
    void KeepBuild();
    // The place last tapped, whose ring shows and which a tap on a free cell moves in move mode; or none.
    std::shared_ptr<Work> selectWork;
    // The cats' voices, heard at their own volume, not the effects'.
    void SetCatVolume(float volume);
    AudioSource* CatVoice() const;
    Camera* MainCamera() const;
    // The start and smallest zoom from the screen's shape; the camera keeps its zoom within them.
    void RefreshStartCamSize();
    // A new game: one work place and nothing cooked yet. It plays the credits before input comes.
    static bool IsNewGame();
    // Whether the stage opens with the credits or the logo: a new game, or the first entry of a run.
    // The HUD stays hidden from its first frame then.
    static bool PlaysOpening();
    // The credits' page texts: produced, published, then developed by.
    static std::string IntroPageText(int page);

protected:
    void Start() override;
    void Update() override;

private:
    // Only the pointer, fingers and the back key count as presses.
    static bool AnyPress();
    bool Pinch();
    void Press(Vec2 normalised);
    // False when the press ends this frame: the back key, or a press on a widget.
    bool FirstFrameOfPress(Vec2 normalised);
    void Release();
    void BackKey();
    void Tap();
    // Move mode: a tap on a place chooses it, a tap on a free cell moves the chosen place there.
    void MoveModeTap(std::optional<Vector2Int> cell, const std::shared_ptr<Work>& work);
    // Chooses the place to move and shows its keep button when it may go into the storage.
    void ChooseToMove(const std::shared_ptr<Work>& work);
    // A tap on a place outside move mode: it is chosen, and its cat greets the player and its menu
    // opens, or a cat comes to a place waiting for one; the bird flies over to it.
    void TapWork(const std::shared_ptr<Work>& work);
    // The place chosen wears the ring round its mat.
    void SelectWork(const std::shared_ptr<Work>& work);
    // A tapped place's cat looks up at the player and meows.
    void GreetFromWork(const Unit& cat);
    std::optional<Vector2Int> TappedCell() const;
    // Runs the click of the event object under the press; false when there is none.
    bool TouchEventObject() const;
    void Follow();
    // Lays the flat trees round what the camera looks at.
    void RefreshForest() const;
    Vec3 ClampToForest(Vec3 local) const;
    static Routine LookAtCamCoroutine(Ref<Control> control, Ref<GameObject> target,
                                      std::function<void()> finish);
    // The opening of the stage (ControlStart.cpp): a zoom in under the logo, or under the credits of a
    // new game, before input is enabled; a later entry only restores the zoom.
    static Routine StartCam(Ref<Control> control);
    static Routine ShowIntro(Ref<Control> control);
    static Routine ShowLogo(Ref<Control> control);
    static Routine IntroPage(Ref<Panel> page);
    void EnableInput();

    Ref<Camera> mainCam_;
    Ref<AudioSource> myAudio_;
    Vec3 originCamPos_{0}, targetCamPos_{0}, lastTargetCamPos_ = NoTarget, lastCamPos_{0, 100, 100};
    Vec2 inputPos_s_{0};
    Vec3 inputPos_{0};
    int screenRatio_ = 2;
    bool keyDown_ = false, dragOn_ = false, isOverUI_ = false, objectTouch_ = false, multiTouch_ = false,
         escapeOn_ = false, popupClosed_ = false;
    RoutineHandle coLookAtCam_, coStartCam_;
};

} // namespace mb
