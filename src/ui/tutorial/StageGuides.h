#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_Work.h"

namespace mb {

class GameObject;

enum class eGuideType { None = 0, LongPress = 1, Upgrade = 2 };

// The HUD's small guides: the guide mark that points at the next thing to press, on a HUD button
// or over something in the world; the newbie panel that says how much gold the next work still
// needs; and the bubble that suggests upgrading the recommended work or holding its icon.
class StageGuides : public MethodGroup<StageGuides> {
public:
    static constexpr const char* GuideTemplate = "UI/Tutorial/set_guide";
    static constexpr const char* NewbieTemplate = "UI/Tutorial/set_newbieGuide";
    static constexpr int UnitHintFrom = 4, UnitHintTo = 6;

    // The newbie panel's children, in their order.
    enum NewbieChild { Advice = 0, Progress = 1, Frame = 2, Icon = 3, Close = 4 };
    enum ProgressChild { ProgressText = 1, UnitHint = 2 };

    // Loads the mark and finds the guide pieces of the HUD; once, as the HUD wakes.
    void InitGuides();

    // The mark on a HUD button (its first child, or the button itself) or, with followWorld, over
    // a world object. It shows a frame later, after the delay; the button's first tap hides it.
    void ShowGuideOn(GameObject* target, float delay, bool followWorld);
    // The same, once no common popup covers the screen any more.
    void ShowGuideOnAfterPopups(GameObject* target);
    void ShowGuideOff();
    bool IsGuideShown() const;
    bool IsGuideFollowing() const { return guideFollowWorld; }
    // What the mark points at now, while it shows.
    GameObject* GuideTarget() const;

    void NewbieGuideOn();
    void NewbieGuideOff();
    // The guide's time is over (the order board is built): off, with no button to bring it back
    // over the special order that takes its place, as on a later start.
    void NewbieGuideDone();
    void ShowNewbieGuide(BigNumber nextCost, const Entity_Work::Param* nextAsset);
    bool IsNewbieGuideOn() const { return newbieGuideOn; }

    void ShowUpgradeGuide(eGuideType type);
    void ShowGuideLongPressOff(eGuideType type);

    Ref<GameObject> set_guide, set_newbieGuide, set_newbieButton, set_guideLongPress;
    eGuideType guideType = eGuideType::None;

private:
    static Routine PlaceGuide(Ref<GameObject> target, float delay, bool followWorld);
    static Routine PlaceGuideAfterPopups(Ref<GameObject> target);
    void PutGuide(GameObject& target, float delay, bool followWorld);
    GameObject* NewbiePanel();

    Ref<GameObject> guideTarget;
    bool guideFollowWorld = false;
    bool newbieGuideOn = false;
};

} // namespace mb
