#pragma once
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace mb {

class GameObject;
class Work;

// Whether a work place plays its sound: it has none, it is switched off, or on.
enum class WorkSFXOnOffState { NotHas = -1, Off = 0, On = 1 };

// The skin manager of one work: puts the saved choices of work skin, sign skin, timer skin, lamp and
// (for festival places) the shown stage on the place, and stores a new choice. A place's template
// describes its skins (SkinObjects): one object group per entry of the row's skin list under
// "skins" (and per timer skin under "timers"), of which only the equipped one is shown, and the
// parts that each skin recolours, reshapes or hangs elsewhere.
class WorkWorker {
public:
    // Binds to the work and shows every saved choice; a skin the row does not list falls back to
    // the basic one.
    void Reset(const std::shared_ptr<Work>& work);

    // A new choice: stored and shown; false when refused (not owned, already worn, or an event work
    // asked for a skin), and nothing changes then.
    bool EquipWorkSkin(int kind);
    bool EquipSignSkin(int kind);
    bool EquipTimerSkin(int kind);
    // A festival place shows one of the stages it has reached.
    bool EquipEventWorkSkin(int level);
    // The lamp from its template, or the lamp's own one when the path is empty; the works are stored
    // only when `save`.
    bool EquipLampSkin(int lamp, bool save, const std::string& lampTemplate);

    // Shows one saved choice again.
    void DisplayEquipedWorkSkin();
    void DisplayEquipedSignSkin();
    void DisplayEquipedTimerSkin();
    void DisplayEquipedLampSkin(const std::string& lampTemplate);
    // The same skins on a screen copy of the place.
    void Display_UI_EquipedWorkSkin(GameObject& copy);
    void Display_UI_EquipedTimerSkin(GameObject& copy);

    // The bird's perch where the timer skin wants it.
    void Check_D_Bird_Pos();
    // The theme's pictures on the place; -1 is the current theme.
    void Check_ChangeSprite(int curThemeType);

    // Positions of the equipped skins in the row's lists; -1 when not listed. A festival stage is
    // bounded by the looks of the place it is shown on: the work's own, or a copy's.
    int WorkSkinIndex(const GameObject* shownOn = nullptr);
    int SignSkinIndex() const;
    int TimerSkinIndex();
    WorkSFXOnOffState SFXOnOffState() const;

    static bool IsOwnLamp(int index);
    // The work's sound switch, stored per work; false when the place has no sound.
    static bool IsSoundWorkOn(const Work& work);

    // Dresses the place (or its screen copy) in its work or timer skin at `position`; -1 leaves it.
    static void ShowSkin(GameObject& place, bool timer, int position, GameObject* copy = nullptr);
    // Takes the lamp out of its holder and lays the one of that template there, at the holder's
    // origin, its night light on when `lit`; null when there is none to lay.
    static GameObject* LayLamp(GameObject& holder, const std::string& path, bool lit);

    static constexpr const char* SkinGroup = "skins";
    static constexpr const char* TimerGroup = "timers";

private:
    std::shared_ptr<Work> Bound() const { return work_.lock(); }
    static void RestartRestLoop(Work& work);

    std::weak_ptr<Work> work_;
    Vec3 _default_D_Bird{0};
    bool birdPosSaved_ = false;
};

} // namespace mb
