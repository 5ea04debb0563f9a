#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/BigNumber.h"

#include <memory>

namespace mb {

class ClipPlayer;
class Label;
class ParticleSystem;
class Sprite;
class Unit;
class Work;

// The observatory, where a cat is made over under the stars. Outside, the chosen cat waits at the
// great arched door; the door opens, the view zooms through it and the cat runs in to the star rug
// under the turning orb. There the choice panel offers a new cat, a new look, a new skill or a
// ticket's breed, each paid its own way. A paid choice plays the show: the room fills with light,
// the cat rides a beam up into the night, the room sinks away, a star falls back with the result's
// line and strikes the rug, and the made-over cat stands there with its skills sparkling in. While
// the show runs the screen will not close; inside, a close walks the cat out first.
//
// The building is laid out in the units of the observatory's stage (canvas units over WorldUnit): the
// door, the cat and the star move in them as the building's own measures say.
class UI_Observatory : public Component {
public:
    // Canvas units to one unit of the observatory's stage.
    static constexpr float WorldUnit = 1056;
    static constexpr int Tabs = 3;

    Ref<GameObject> observatory_og;
    Ref<GameObject> bt_open, set_bts, bt_select, msg_outDoor;
    Ref<Label> lb_catType;
    Ref<GameObject> bt_skip, set_skill, icon_skill_og;
    Ref<ParticleSystem> pt_showSkill;
    Ref<Label> lb_num;
    Ref<GameObject> bt_ads, set_dot, ltv_Root, stage, cat_spot;
    // The choice panel's parts.
    Ref<Label> lb_title, lb_info, lb_unlock;
    Ref<GameObject> set_catRow, set_resultRow, set_newCat, set_newLook, set_newSkill, set_marks, bt_rates;
    MB_FIELDS(UI_Observatory, MB_FIELD(observatory_og), MB_FIELD(bt_open), MB_FIELD(set_bts),
              MB_FIELD(bt_select), MB_FIELD(msg_outDoor), MB_FIELD(lb_catType), MB_FIELD(bt_skip),
              MB_FIELD(set_skill), MB_FIELD(icon_skill_og), MB_FIELD(pt_showSkill), MB_FIELD(lb_num),
              MB_FIELD(bt_ads), MB_FIELD(set_dot), MB_FIELD(ltv_Root), MB_FIELD(stage), MB_FIELD(cat_spot),
              MB_FIELD(lb_title), MB_FIELD(lb_info), MB_FIELD(lb_unlock), MB_FIELD(set_catRow),
              MB_FIELD(set_resultRow), MB_FIELD(set_newCat), MB_FIELD(set_newLook), MB_FIELD(set_newSkill),
              MB_FIELD(set_marks), MB_FIELD(bt_rates))

    // The building's parts, found when the screen is made.
    Ref<GameObject> observatory, set_extUI, set_room, set_innerBg, set_planeRoot, set_core, ball, mainStar,
        set_beam;
    Ref<ClipPlayer> doorAnim;
    Ref<ParticleSystem> pt_colume, pt_dash, pt_whiteOut, pt_homing, pt_catColor, pt_explode, pt_catStar;
    Ref<Sprite> spr_innerBg, spr_core, spr_sky;
    Ref<Sprite> spr_front, spr_doorLeft, spr_doorRight, spr_ground;

    std::shared_ptr<Unit> myUnit;
    std::shared_ptr<Work> myWork;
    BigNumber skillPrice;
    int curSelectLimitedChangeTicketType = -1;
    int MAXTYPE = Tabs;
    int slotIndex = 0;
    bool isInside = false;
    bool showing = false;
    float rotateSpeed = 1;
    bool readyAdsOn = false;
    int remainSecond = 0;
    DateTime nextTime;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void SetUnit(std::shared_ptr<Unit> unit) { myUnit = std::move(unit); }
    void UIOn_SelectCat();
    void OpenDoor();
    // True refuses the close: always during the show; inside, the cat walks out instead.
    bool CloseAction();
    void ConvertFinish();
    void Skip();
    void StartShow();

    // The choice panel.
    void ShowUI(bool _effectOn);
    void NextSlot();
    void PrevSlot();
    void ChangeNewCat();
    void ConfirmChange();
    void ChangeNewLook();
    void ChangeNewLookAds();
    void ConfirmNewLook(int type, bool isAds);
    void ChangeNewSkill();
    void ConfirmNewSkill();
    void ShowAdsButton();
    void CalculateNextTime();
    void UIOn_MiniPopup();
    void UIOn_SkillInfo();
    void OpenURL_GachaInfo();
    void CheckLTVPackage() {}
    void BuyLTVPackage() {}
    void RefreshUI() {}
    // The limited ticket type of a tab from 3 on, or -1.
    int LimitedTicketOfTab(int tab) const;
    // Asks again before a cat loses a high grade or a special skill, then goes on.
    void SkillLossCheck(std::function<void()> next);

protected:
    void Awake() override;

private:
    void ShowUnit();
    void FindParts(GameObject& building);
    GameObject* CatRoot() const;
    void SetTint(Color color);
    // The stone front, its door and the ground outside fade as the view passes through the door, and
    // the room is seen only from the door in.
    void SetFrontAlpha(float alpha);
    void PlayDoor(const char* clip);
    static Routine GoInside(Ref<UI_Observatory> self);
    static Routine GoOut(Ref<UI_Observatory> self);
    static Routine ConvertStart(Ref<UI_Observatory> self);
    static Routine ShakeBg(Ref<UI_Observatory> self, float duration, float dy, float wave);
    static Routine RotateBall(Ref<UI_Observatory> self);
    static Routine ShowSkill(Ref<UI_Observatory> self);
    static Routine ShowNewSkillParticle(Ref<UI_Observatory> self, bool existSpecial);
    static Routine TimeFlow(Ref<UI_Observatory> self);
    void ShowCatRow();
    void ShowResultRow();
    void ShowDots();
    void SetSkillSlot(GameObject* slot, int ability, int level, bool shown);
    std::string ConfirmText(const std::string& infoKey) const;

    RoutineHandle coRotateBall, coConvertStart, coShakeBg, coTimeFlow, coWalk, coSkillSparkle;
    // The walk in holds the input until the cat is inside; a close before then lets it go.
    bool walkLocked = false;
};

} // namespace mb
