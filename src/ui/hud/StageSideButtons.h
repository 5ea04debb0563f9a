#pragma once
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "state/SlotCodec.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mb {

class Control;
class GameObject;
class Sprite;
class UI_Stage;
class Work;

// The buttons down the HUD's sides: the column of top-side icons (visitors, the butterfly, the animals
// that play a work by themselves) stacked under the counters, the trip button beside the photo button,
// and the row of buff icons.
class StageSideButtons : public MethodGroup<StageSideButtons> {
public:
    static constexpr const char* Btn_Frog_Name = "bt_frog";
    static constexpr const char* Btn_Butterfly_Name = "bt_butterfly";
    static constexpr const char* Btn_Recommend_Name = "bt_recommend";
    static constexpr const char* Btn_Trip_Name = "bt_trip";
    // The publisher's emoticon button; no layout of this edition places it.
    static constexpr const char* Btn_Emoticon_Name = "bt_emoticon";
    // The column's icons stand this far apart; without the special order above it the column moves up.
    static constexpr int ColumnStep = -120;
    static constexpr float NoOrderRaise = 170;
    static constexpr float PictureBookRaise = 240, OfferWallRaise = 120, EventBelowOfferWall = 120,
                           EventBoxBelowEvent = 165;
    // The trip's button stands this far left of the Events button: the photo button's column has no
    // room above it, and the cat-gift button beside the photo button takes the row below.
    static constexpr float TripLeftOfEvents = -150;
    static constexpr int TripIconSize = 70;
    // While a cat's mission shows its button, the trip's button stands this far above it.
    static constexpr float TripAboveMission = 14;
    static constexpr float BuffSpacing = 80;

    // Lays the side buttons out and makes the butterfly, recommendation and trip buttons; once per HUD.
    void InitSideButtons();
    // A copy of a side button under parent, with its own name, action and picture (child 0's sprite),
    // sized when iconSize is not (0, 0).
    GameObject* AddSideButton(GameObject& parent, const GameObject& original, std::function<void()> btnAction,
                              const std::string& btnName, const std::string& spriteName,
                              Vector2Int iconSize = {0, 0});
    void SetPosEventButton();
    // The column sits at its own place under the special order, higher without it.
    void CheckLeftSieRoot();
    // Stacks the column's shown icons from the top.
    void ArrayTopSideIcons();
    // Shows or hides the icon of a buff (defBuffIndex) in the buff row, made on first showing.
    void ShowBuffIcon(bool on, int buffIndex);

    // Once the player owns more than one cat the banner panel's button, the column's first, goes.
    void ShowPlayGroundIcon();

    bool CheckButterflyIcon() const;
    void ShowButterflyIcon();
    void HideButterflyIcon();
    void GotoButterfly();
    // The rain visitor's icon, its picture by the visitor's kind (eNpcType).
    void ShowFrogIcon(int npcType);
    // The picture of a visitor kind: the frog's, a snail's by the running season (the plain snail
    // where the icon's atlas has no picture of that season), none for another kind.
    static std::string VisitorIconSprite(int npcType, const Sprite* icon);
    void HideFrogIcon();
    // The visitor icon's tap: the camera goes to the rain visitor.
    void GotoFrog();
    // The kitten houses whose kitten is back from its trip, in the stage's order.
    static std::vector<std::shared_ptr<Work>> GetCompleteTripWorks();
    void CheckTripBtn();
    void GotoKittyHouse();
    // While a cat's mission shows its button (the photo or the cat-gift button), the trip's button
    // stands above it, unless another shown button of the HUD is there; otherwise, and with none, at
    // its own place beside the Events button.
    void PlaceTripButton(const GameObject* missionButton);
    void UIOn_Recommand() {}
    // The friend-recommendation button stays hidden in this edition: showing it does nothing, and
    // the routine that would dress it and its dot for the running season is made but never started.
    void ShowRecommendBtn() {}
    Routine Dot_Recommend();
    // How long the dot's routine waits for the server's time, at most, before it goes on anyway.
    static constexpr int ServerTimeTries = 61;
    static constexpr float ServerTimeStep = 0.05f;

    Ref<GameObject> bt_pictureBook, bt_offerWall, set_buff, icon_buff_og;
    // The stage camera's control, found on first use.
    Ref<Control> cControl;
    int _lastSideState = 0;
    Vec3 Default_LeftSideIconsPos{0};
    Vec3 tripHome{0};

private:
    static Routine DotRecommend(Ref<UI_Stage> hud);
    Control* StageControl();
    GameObject* ColumnIcon(const char* name) const;
    void ShowColumnIcon(const char* name, bool on);
};

} // namespace mb
