#pragma once
#include "economy/Unit.h"
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Equip.h"

#include <functional>
#include <memory>

namespace mb {

// The world owner's services on cat bodies, reached by the cat screens: taking a cat's body out
// of the town while its record and unit stay, putting equipment on or taking it all off, the
// change-clothes motion kept for the screen cat, and the heart level.
class CatBodies : public MethodGroup<CatBodies> {
public:
    // Stops the cat's moves, frees the rest work it sits on (its tool goes home and its finish
    // action runs), removes its pet, accessory, body and shadow, and ends a running photo mission.
    // Nothing for no unit.
    static void DeleteUnitBody(const std::shared_ptr<Unit>& unit);
    // Only destroys the body's nodes: what a body built for one dressing leaves behind.
    static void RemoveBodyNodes(Unit& unit);

    static void LoadEquipAll(Unit& unit);
    // Equips the row's piece (saved; with otherCheck it leaves another cat that wore it); a cat
    // resting at a place that hides its hat keeps it hidden.
    static void ChangeEquip(Unit& unit, const Entity_Equip::Param* row, bool otherCheck);
    // Takes every piece off the body and rebuilds its bare look from its type; with dataReset the
    // four slots are emptied and saved too. The portrait is dropped, and the equipment screen's cat
    // redressed next frame.
    static void UnEquipAndRefreshBody(Unit& unit, bool dataReset);

    // Remembers the motion the screen cat plays for a piece put on (type 0 hat, 1 garment, 2
    // accessory, 3 friend); taking a piece off (index 0) leaves the one remembered.
    void ChangeEquipMotion(int equipType, int equipIndex);
    // Plays the remembered motion once, if any.
    void ClothMotionInvoke();
    bool HasClothMotion() const { return bool(clothMotion); }

    static void RefreshUnitHeartLevel(Unit& unit);
    // Ends a running photo mission.
    static void InitScreenShotMissionOn();

    virtual ~CatBodies() = default;

protected:
    // What a scene's world owner adds to a change made on a cat's body: the tower carries it over
    // to the same cat walking on the shown floor. The forest adds nothing.
    virtual void EquipChanged(Unit& unit, const Entity_Equip::Param& row) {}
    virtual void BodyUnEquipped(Unit& unit) {}
    // The body's bare look of its type: every piece off, coat, head and tail as first built.
    static void DressBare(Unit& unit);

private:
    std::function<void()> clothMotion;
};

} // namespace mb
