#pragma once
#include "cats/SampleBody.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace mb {

class Camera;
class GameObject;
class Label;
class Sprite;
class Unit;

// What the HUDs of both play scenes share: the main group with its top bar and hiding it while
// screens cover the scene, the gem, coin, play-point and cat counters, the message banner, the
// title bar over a screen and the context sub menu's visibility.
class UI_MainRoot : public Component {
public:
    static UI_MainRoot* Instance();

    // A message stays this long; the newest one always replaces the current one.
    static constexpr float MsgSeconds = 2, LongMsgSeconds = 4;
    // Where a title's first line sits when a second line is shown under it.
    static constexpr float TitleRaise = 12;
    static constexpr float TitleDepth = 400;
    // The title plate is as wide as its words and this much more, within the widest plate: a
    // window's own title, which it lies under, hides it whole.
    static constexpr float TitlePadding = 150, MinTitleWidth = 300, MaxTitleWidth = 440;
    // While a screen covers the stage the music plays at half and the effects at 30 %.
    static constexpr float CoveredMusic = 0.5f, CoveredEffects = 0.3f;

    // The cat screen's focus view: the extra camera shows the screen cat, dressed as the cat, in its
    // room, from the screen's opening to its closing. The camera stands before the room's middle and
    // frames 0.9 of its height; its window is 0.66 x 0.465 of a 9:16 screen, raised 120 units.
    static inline const Vec3 FocusCamPos{0, 0, -10};
    static constexpr float FocusCamSize = 0.45f, FocusViewWidth = 0.66f, FocusViewHeight = 0.465f;
    static constexpr int FocusViewY = 120;
    void FocusOn(bool _on, std::shared_ptr<Unit> _unit);
    virtual void FocusOn_ExtraCamOn();
    virtual void FocusOn_ExtraCamOff();
    // The focus cat's room rebuilt from its record and shown, with the cat seen in it; hidden.
    virtual void ShowRoomOn();
    void ShowRoomOff();
    const std::shared_ptr<Unit>& FocusUnit() const { return focusUnit; }

    bool IsMainUIOff() const { return mainUIOff; }
    // Hides (off) or restores the menu groups; the top bar goes too only with topBarOff.
    virtual void MainUIOff(bool off, bool topBarOff);

    // The banner: txt for 2 s (or 4 s), posY units above the HUD's centre; ef plays its sparkle.
    virtual void ShowMsg(const std::string& txt, bool ef, int posY);
    virtual void ShowLongMsg(const std::string& txt, bool ef, int posY);
    void ShowMsgOff();
    bool IsShowingMsg() const { return bool(coShowMsg); }

    // The title over a screen: an English heading in main, the localised one in sub. Unless
    // fixed, only sub shows, one line, raised a little; a sub equal to main counts as none.
    virtual void ShowTitleOn(const std::string& main, const std::string& sub, int posY, bool fixedTitle);
    void ShowTitleOn();
    virtual void SetSubTitle(const std::string& sub);
    void ShowTitleOff();
    // A screen whose window reaches up under the title hangs a plate of its own over it, with the
    // same words; sized as the title's, it covers the title whole, ears and all.
    void MatchTitlePlate(Sprite& plate) const;

    void RefreshGemUI();
    void RefreshCoinUI();
    void RefreshPointUI();
    virtual void RefreshUnitCountUI();

    // The screen cat body the scene's world owner hands over once it is made.
    virtual void SetSampleCat(const SampleBody& cat) { sampleBody = cat; }
    const SampleBody& SampleCat() const { return sampleBody; }

    // With checkForce, whether the menu itself is switched on; without, whether it shows.
    bool IsShowSubMenu(bool checkForce) const;
    void ShowSubMenuOff(bool checkForce);
    virtual void SubMenuOffAction() {}
    virtual void UIOn_Option();

    // Child 0 is the top bar, children 1 and up are the menu groups.
    Ref<GameObject> set_mainUI;
    Ref<Label> num_gem;
    Ref<Label> num_coin;
    Ref<Label> num_point;
    Ref<Label> num_unit;
    // Child 0 holds the banner's text, child 1 its sparkle.
    Ref<GameObject> set_msg;
    // Children 0 and 1 each hold a label: the first and second line.
    Ref<GameObject> set_title;
    Ref<GameObject> set_subMenu;
    Ref<GameObject> set_speech;
    MB_FIELDS(UI_MainRoot, MB_FIELD(set_mainUI), MB_FIELD(num_gem), MB_FIELD(num_coin), MB_FIELD(num_point),
              MB_FIELD(num_unit), MB_FIELD(set_msg), MB_FIELD(set_title), MB_FIELD(set_subMenu),
              MB_FIELD(set_speech))

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The cats of the scene's world owner.
    virtual int UnitCount() const { return 0; }
    // The focus view's turning on or off, across frames; a HUD readies its scene's screen cat first.
    virtual Routine FocusOnCoroutine(bool on, std::shared_ptr<Unit> unit);
    static Routine FocusOnBase(Ref<UI_MainRoot> hud, bool on, std::shared_ptr<Unit> unit);
    // The extra camera of the scene, or none.
    Camera* ExtraCamera();

    std::shared_ptr<Unit> focusUnit;
    Ref<Camera> extraCam;

private:
    void StartMsg(const std::string& txt, bool ef, int posY, float seconds);
    static Routine ShowMsgRoutine(Ref<UI_MainRoot> hud, std::string txt, bool ef, int posY, float seconds);
    Label* TitleLine(int line) const;
    void FitTitlePlate();

    bool mainUIOff = false;
    SampleBody sampleBody;
    RoutineHandle coShowMsg;
    Ref<Label> lb_msg;
};

} // namespace mb
