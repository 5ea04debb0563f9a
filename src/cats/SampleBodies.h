#pragma once
#include "cats/SampleBody.h"
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "foundation/Constants.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class SampleMotion;
class Unit;

// The world owner's four display bodies, which never walk or work: a cat and a kitten that the
// screens show among their widgets, and a cat and a kitten that portraits are rendered from. Each is
// made once a scene and dressed like whichever cat it is to show: coat, shader, proportions, eyes,
// hat, garment and accessory. The screen bodies hang in one holder; a screen puts the holder under
// one of its widgets (SetSampleBodyParent), where the cat stands among them posed in canvas units,
// sorted with that widget's panel.
class SampleBodies : public MethodGroup<SampleBodies> {
public:
    // Hidden bodies are parked at DEFINE::SAMPLEBODY_UNVISIBLE; the screen body switched off stands
    // aside at DEFINE::SAMPLEBODY_LOCALHIDE in the holder.
    // The shown screen body's scale: a cat .67 tall stands 268 canvas units high.
    static inline const Vec3 Default_SampleBody_Scale{400, 400, 400};
    static inline const Vec3 PortraitScale{0.4f, 0.4f, 0.4f};
    // The layer portrait bodies are drawn on, seen by no camera but the portrait's.
    static constexpr int PortraitLayer = 30;
    static constexpr const char* HolderName = "SampleBodyHolder";

    Ref<GameObject> d_sampleBody;
    SampleBody sampleBody_Cat, portraitBody_Cat, sampleBody_Kitty, portraitBody_Kitty;

    // Makes the four bodies and parks them; once a scene, before anything else here.
    void ReadySampleCat();
    // Whether the kitten body is the one shown, and how much higher than the cat's it then stands
    // (in the units of a screen, none while the cat is shown), so that both stand on the same floor.
    bool KittenShown() const;
    float KittenRaise() const;
    bool IsReady() const { return bool(sampleBody_Cat._body); }
    // A fifth body for a picture of the world (the facility's copy of a place), kept by its caller:
    // posed by its animator alone, with no looks round or blinks, until it is destroyed.
    static SampleBody MakeStillBody(bool isKitty, const std::string& name);
    // Copies of the screen bodies' records.
    SampleBody GetSampleBody() const { return sampleBody_Cat; }
    SampleBody GetSampleBody(bool isKitty) const { return isKitty ? sampleBody_Kitty : sampleBody_Cat; }

    // Dresses the screen body of the unit's kind like the unit and shows it (unlit, as screens are;
    // its place stays), or with isSampleBody false the portrait body, lit unless hideAmbient.
    void RefreshSampleCat(Unit& unit, bool isSampleBody, bool hideAmbient);
    // Dresses one body like the unit; a cat without a body gets one for the length of the dressing.
    void RefreshSampleCat(Unit& unit, SampleBody& body, bool hideAmbient);

    // Shows the kitten screen body, or the cat's; the other is switched off.
    void SetSampleBody_Active(bool isKitty);
    // Puts the screen bodies' holder under a widget of a screen, or back at the scene root (null).
    void SetSampleBodyParent(GameObject* parent);
    // Places the shown screen body: the holder at pos (its parent's units, or the world's) turned
    // by rot, the body inside it turned childRot degrees round the vertical. A y of 10000 or more
    // parks it, back at the scene root. Answers the shown body, or none before ReadySampleCat.
    virtual GameObject* SetSampleBodyTransform(Vec3 pos, Quat rot, bool animOn, int childRot, bool worldPos);
    // Shows the cat body and places it: what most screens call.
    GameObject* SetSampleCatTransform(Vec3 pos, Quat rot, bool animOn, int childRot, bool worldPos);
    // The cat body shown among a screen's widgets at pos under parent, facing the viewer: what the
    // screens that show the stage's sample cat call. Nothing before the bodies are made.
    void StandOn(GameObject& parent, Vec3 pos, bool animOn);
    void Park() { SetSampleBodyTransform(DEFINE::SAMPLEBODY_UNVISIBLE, Quat(1, 0, 0, 0), false, 0, false); }

    // The shown body's motions: a state faded to over a share of its length (0: at once).
    void SetSampleBodyMotion(const std::string& state, float duration, bool isKitty);
    void SetSampleBodySpecialMotion(bool on);
    void SetSampleBodyGiftMode(bool on, bool skipMotion);
    void SetSampleBodyEyeControl(int index);
    void SetSampleBodyResetHeadDir();
    // Shows or hides the screen cat's pet and a worn accessory that stands apart from the body (a
    // ride, a floating friend); an accessory worn on the body is part of its fur and stays.
    void ViewSampleBody_Acce_Pet(bool viewPet, bool viewAcce);
    // The accessory kind that rides beside the cat and makes way on some screens.
    static constexpr int RideAside = 24;

    // The screen body's motion of that kind, while the world owner has its bodies.
    static SampleMotion* ScreenMotion(bool isKitty);

    std::vector<std::shared_ptr<Unit>> GetUnits() const;
    // The cat's own record among the scene's cats and kittens, or none.
    static std::shared_ptr<Unit> Find(const Unit& unit);
    // While the equipment screen is open, its cat is dressed again next frame, and plays the
    // change motion of the slot when one is given.
    void RefreshOpenEquipScreen(const Unit& unit, int slot = -1, int item = 0);

    virtual ~SampleBodies() = default;

protected:
    // The cat a screen shows, held for a later frame: one of the scene's cats, or none. A scene whose
    // screens show a stand-in answers it too.
    virtual std::shared_ptr<Unit> ScreenUnit(const Unit& unit) const { return Find(unit); }

private:
    SampleBody CreateSampleBody(bool isKitty, const std::string& name, bool inHolder);
    // The screen body switched on or off; a body switched off stands aside in the holder.
    static void ShowBody(SampleBody& body, bool show);
};

} // namespace mb
