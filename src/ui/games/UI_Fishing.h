#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Fish.h"

#include <array>
#include <memory>

namespace mb {

class ClipPlayer;
class Label;
class LineRenderer;
class ParticleSystem;
class Sprite;
class Work;

// Fishing at the pier: a little pond with four fish, seen through the extra camera. The player
// casts; the fish wander, one takes the bait, nibbles and at last bites, and a raise within the
// short window lands a fish drawn from the fish sheet, which flies into the fish box. Catches and
// escapes each cost a bait (the pier's charges); a first catch is guided step by step.
class UI_Fishing : public Component {
public:
    static constexpr int MAXFISH = 4;

    Ref<GameObject> view;
    Ref<GameObject> bt_catch, bt_box, bt_aqua, bt_vibration;
    Ref<Sprite> spr_vibration;
    // The no-bait panel and its extra-bait button.
    Ref<GameObject> set_wait;
    Ref<Label> lb_waitMsg;
    Ref<GameObject> bt_ads;
    Ref<Sprite> spr_ads;
    Ref<Label> lb_adsTitle, lb_adsPrice;
    Ref<GameObject> set_wifi;
    // The bait icons; child 0 is copied for more.
    Ref<GameObject> set_bait;
    Ref<GameObject> set_guide;
    Ref<Label> lb_guide;
    // The picture of a catch that flies into the box.
    Ref<GameObject> sprFish;
    MB_FIELDS(UI_Fishing, MB_FIELD(view), MB_FIELD(bt_catch), MB_FIELD(bt_box), MB_FIELD(bt_aqua),
              MB_FIELD(bt_vibration), MB_FIELD(spr_vibration), MB_FIELD(set_wait), MB_FIELD(lb_waitMsg),
              MB_FIELD(bt_ads), MB_FIELD(spr_ads), MB_FIELD(lb_adsTitle), MB_FIELD(lb_adsPrice),
              MB_FIELD(set_wifi), MB_FIELD(set_bait), MB_FIELD(set_guide), MB_FIELD(lb_guide),
              MB_FIELD(sprFish))

    // One fish of the pond.
    struct Fish {
        Ref<GameObject> _body;
        Ref<ClipPlayer> _anim;
        float _delay = 0;
        // Where it swims, in the pond's own space.
        Vec3 _targetPos{0};
    };

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void OnClickRaise();
    void AddExtraBait();
    void OnClickVibration();
    void OnClickFishInven();
    void UIOn_Aqua();
    void UIOn_RewardGuide() {}

    // What a look from outside wants to know.
    bool BaitInWater() const { return existFeed; }
    bool Biting() const { return impact; }
    bool Landing() const { return landing; }
    int BiteCount() const { return biteCount; }
    bool IsTutorial() const { return isTutorial; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Work> FishingWork();
    int CurrentBait();
    Vec3 PondPoint(Vec3 local) const;
    Vec3 PondLocal(const GameObject& object) const;
    void PlaceFish(Fish& fish, Vec3 local);
    void FishMoveStart();
    void ShowUI();
    void ShowTimeUI();
    void SetVibrationIcon();
    void Vibrate();
    void SetAdsButton();
    void RewardAds();
    void ShowFishPlane(bool on, const Entity_Fish::Param* asset);
    void ShowGuideMessage(Vec3 pos, int msgIndex);
    void HideGuide();
    void Lock(bool on);
    void ShowWait(const std::string& text, bool button);
    void HideQuill();
    bool TakeBait();
    void StepFish(Fish& fish, int index, float dt);
    void Bite(Fish& fish);
    void Escape();
    void UpdateLine();

    static Routine FishingStart(Ref<UI_Fishing> self);
    static Routine TimeFlow(Ref<UI_Fishing> self);
    static Routine QuillStart(Ref<UI_Fishing> self);
    static Routine Reload(Ref<UI_Fishing> self, bool firstStart);
    static Routine PutFish(Ref<UI_Fishing> self, Vec3 target);
    static Routine HideGuideLater(Ref<UI_Fishing> self);

    Ref<GameObject> pond, set_quill, quill, set_fishPlane, fishModel, rodTip;
    Ref<ClipPlayer> anim_quill, anim_display;
    Ref<ParticleSystem> pt_cast, pt_ripple, pt_catch, pt_waterSplash;
    Ref<LineRenderer> line;
    std::array<Fish, MAXFISH> fishes;
    int targetFish = -1;
    int biteCount = 0;
    float biteSpeed = 0.2f;
    bool impact = false;
    bool existFeed = false;
    bool isTutorial = false;
    bool vibration = true;
    bool landing = false;
    bool holdsLock = false;
    bool showingCatch = false;
    int baitCount = -1;
    // The fish drawn at the raise, shown once the landing has waited; -1 while there is none.
    int caughtFish = -1;
    std::weak_ptr<Work> myWork;
    RoutineHandle coTimeFlow, coStart, coQuill, coReload, coPut, coGuide;
};

} // namespace mb
