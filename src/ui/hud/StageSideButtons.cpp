/*
 * Lays out the HUD's side buttons once, then shows, hides and restacks them and sends the camera
 * to what they stand for. InitSideButtons has to run first: it makes the extra buttons by copying
 * existing ones and records the home positions that later placement starts from. Changes to the
 * icon column end in ArrayTopSideIcons, which closes gaps and moves the jar and the offline gold's
 * badge clear of the column. The taps fetch their target anew from the stage and reach the camera
 * through StageControl.
 */
#include "ui/hud/StageSideButtons.h"

#include "cats/SampleBodies.h"
#include "collections/DailyCounters.h"
#include "collections/SeasonEvents.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "flow/Control.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/UnbiasedTime.h"
#include "stage/Spawn.h"
#include "stage/living/RainVisitor.h"
#include "state/DataManager.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

// A button's press box in canvas units, shown or not.
std::optional<Rect> HitRect(const GameObject& object) {
    // The box spans the smallest and largest corner values, so it also holds for a turned or
    // mirrored button. Without a Touchable, or when it gives no corners, there is no box.
    const auto* touchable = object.GetComponent<Touchable>();
    Vec2 c[4];
    if (!touchable || !touchable->HitCorners(c)) return std::nullopt;
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The layout's side state: not laid out yet, laid out, and a wider layout no edition asks for.
constexpr int SideUnset = 0, SideDone = 1, SideWide = 2;
// A kitten house's counter with no trip on it.
constexpr int NoTrip = 0;
// The recommendation button's picture, its season's pictures' prefix, and the season index of no
// season.
constexpr const char* FriendSprite = "bt_friend";
constexpr const char* SeasonFriendSprite = "bt_friend_";
constexpr int NoSeason = 0;

void RaiseY(Ref<GameObject>& button, float by) {
    if (GameObject* object = button.TryGet())
        object->SetLocalPosition(object->localPosition() + Vec3(0, by, 0));
}

void Hide(Ref<GameObject>& button) {
    if (GameObject* object = button.TryGet()) object->SetActive(false);
}

const char* BuffSprite(int buffIndex) {
    switch (buffIndex) {
    case defBuffIndex::nightBuff:
        return "buff_night";
    case defBuffIndex::umbrella:
        return "umbrella";
    case defBuffIndex::swan:
        return "swan";
    default:
        return "";
    }
}

// Whether a button's press box covers another shown button under the HUD's root.
bool CoversAButton(const GameObject& mine, const GameObject& root) {
    // The own side is measured by its press box, which needs no showing, so a hidden button can be
    // tested at a place before it appears there.
    const std::optional<Rect> own = HitRect(mine);
    if (!own) return false;
    for (const Button* button : root.GetComponentsInChildren<Button>()) {
        const GameObject& other = button->gameObject();
        if (&other == &mine || other.IsChildOf(mine)) continue;
        // The comparisons are strict: boxes that merely share an edge do not count as covering.
        const std::optional<Rect> shown = UIFollowTarget::ShownBounds(other);
        if (shown && own->x < shown->xMax() && shown->x < own->xMax() && own->y < shown->yMax() &&
            shown->y < own->yMax())
            return true;
    }
    return false;
}

// The jar and the offline gold's badge stand this far below where the column's next icon would
// go, clear of its last icon.
constexpr float JarBelowNextIcon = -30, OfflineGoldBelowNextIcon = -80;

// The jar and the badge keep their places under the column, or go lower when its shown icons reach
// down there, so that neither hides an icon of a busy column. The jar's cat moves with its jar.
void KeepClearOfColumn(UI_Stage& hud, const GameObject& column, int shown) {
    // Default_LeftSideIconsPos is still zero until InitSideButtons has read it from the column, so
    // nothing may be placed by it earlier.
    if (hud._lastSideState == SideUnset) return;
    // The lower of the column's default height and its next free slot. With the default at 0 and
    // the column raised to 170, one shown icon gives min(0, 50) = 0, so jar and badge keep their
    // usual places; two give min(0, -70) = -70, which puts the jar at -100 and the badge at -150.
    const float nextIcon = std::min(hud.Default_LeftSideIconsPos.y,
                                    column.localPosition().y + float(StageSideButtons::ColumnStep * shown));
    if (GameObject* badge = hud.set_offlineGold.TryGet()) {
        Vec3 at = badge->localPosition();
        badge->SetLocalPosition({at.x, nextIcon + OfflineGoldBelowNextIcon, at.z});
    }
    GameObject* jar = hud.set_jar.TryGet();
    if (!jar) return;
    const Vec3 was = jar->localPosition();
    jar->SetLocalPosition({was.x, nextIcon + JarBelowNextIcon, was.z});
    // The cat is placed anew only when the jar really moved and is on show, since this runs at
    // every restacking of the column.
    if (jar->localPosition() != was && hud.IsJarShown() && SampleBodies::Exists() && jar->parent())
        SampleBodies::Instance().StandOn(*jar->parent(), jar->localPosition() + StageJar::JarCatOffset,
                                         false);
}

} // namespace

void StageSideButtons::InitSideButtons() {
    UI_Stage& hud = HudOf(*this);
    // A finished layout stops here; the raises below add to the current positions, so running them
    // twice would push the buttons up twice.
    if (_lastSideState != SideUnset && _lastSideState != SideWide) return;
    if (_lastSideState == SideUnset) {
        RaiseY(bt_pictureBook, PictureBookRaise);
        RaiseY(bt_offerWall, OfferWallRaise);
    } else {
        RaiseY(hud.bt_quest, OfferWallRaise);
        RaiseY(hud.bt_collection, OfferWallRaise);
        RaiseY(bt_offerWall, OfferWallRaise);
        _lastSideState = SideDone;
    }
    Hide(bt_pictureBook);
    // This comes after the raises because it reads the offer wall button's final position.
    SetPosEventButton();
    // The wide layout was set to done above and ends here; a first layout is still unset at this
    // point and goes on to make the new buttons.
    if (_lastSideState != SideUnset) return;
    _lastSideState = SideDone;
    GameObject* column = hud.set_topSideIcons.TryGet();
    if (!column) return;
    Default_LeftSideIconsPos = column->localPosition();
    GameObject* frog = column->Find(Btn_Frog_Name);
    // Remembered before any copy or reordering, because child 0 changes below.
    Ref<GameObject> first = column->TryGetChild(0);
    if (frog) {
        // The tap handlers hold a Ref, not a bare pointer, so a tap that comes after the HUD is
        // gone does nothing.
        Ref<UI_Stage> owner = &hud;
        GameObject* butterfly = AddSideButton(
            *column, *frog,
            [owner] {
                if (UI_Stage* alive = owner.TryGet()) alive->GotoButterfly();
            },
            Btn_Butterfly_Name, "icon_butterfly_b");
        GameObject* recommend = AddSideButton(
            *column, *frog,
            [owner] {
                if (UI_Stage* alive = owner.TryGet()) alive->UIOn_Recommand();
            },
            Btn_Recommend_Name, FriendSprite);
        // The new icons exist from here on but wait hidden; ShowColumnIcon finds them by name when
        // they are wanted.
        butterfly->SetActive(false);
        recommend->SetActive(false);
        // The column starts with the first icon of the layout, then the recommendation, the visitor and
        // the butterfly, then the others.
        for (const char* name : {Btn_Butterfly_Name, Btn_Frog_Name, Btn_Recommend_Name})
            if (GameObject* icon = column->Find(name)) icon->SetAsFirstSibling();
        // Each call moves its icon to the front, so the list above runs backwards and this one
        // comes last. The result is the original first icon, recommendation, frog, butterfly,
        // which is also the order ArrayTopSideIcons stacks them in.
        if (GameObject* kept = first.TryGet()) kept->SetAsFirstSibling();
    }
    GameObject* photo = hud.bt_screenShot.TryGet();
    GameObject* side = photo ? photo->parent() : nullptr;
    if (!side) return;
    Ref<UI_Stage> owner = &hud;
    GameObject* trip = AddSideButton(*side, *photo,
                                     [owner] {
                                         if (UI_Stage* alive = owner.TryGet()) alive->GotoKittyHouse();
                                     },
                                     Btn_Trip_Name, "icon_trip2", {TripIconSize, TripIconSize});
    // The Events button must already stand in its final place, which SetPosEventButton above has
    // seen to; without an Events button the trip button stays where the copy was made.
    if (GameObject* events = hud.bt_openEvent.TryGet())
        trip->SetPosition(events->position() + Vec3(TripLeftOfEvents, 0, 0));
    trip->SetAsLastSibling();
    trip->SetActive(false);
    // Read back as a local position after the move, because PlaceTripButton returns the button
    // here by SetLocalPosition.
    tripHome = trip->localPosition();
    hud.bt_trip = trip;
}

GameObject* StageSideButtons::AddSideButton(GameObject& parent, const GameObject& original,
                                            std::function<void()> btnAction, const std::string& btnName,
                                            const std::string& spriteName, Vector2Int iconSize) {
    GameObject* copy = GameObject::Instantiate(original, &parent);
    copy->SetLayer(parent.layer());
    copy->SetName(btnName);
    if (auto* button = copy->GetComponent<Button>()) {
        // Both handler lists are emptied before the new action is added, so that the copy does not
        // also run the original's action.
        button->onClickHandlers.clear();
        button->onClick.Clear();
        button->onClick.Add(std::move(btnAction));
    }
    if (GameObject* icon = copy->TryGetChild(0))
        if (auto* sprite = icon->GetComponent<Sprite>()) {
            sprite->SetSprite(spriteName);
            // A size of (0, 0) leaves the size the copy took from the original's picture.
            if (iconSize != Vector2Int{0, 0}) sprite->SetSize(float(iconSize.x), float(iconSize.y));
        }
    return copy;
}

void StageSideButtons::SetPosEventButton() {
    UI_Stage& hud = HudOf(*this);
    GameObject* event = hud.bt_openEvent.TryGet();
    GameObject* wall = bt_offerWall.TryGet();
    if (!event || !wall) return;
    Vec3 at = wall->localPosition();
    // The Events button goes under a shown offer wall button and takes its very place when that
    // one is hidden. With the wall at y = 0 the button lands at -120 or 0, and the event box at
    // -285 or -165.
    if (wall->activeSelf()) at.y -= EventBelowOfferWall;
    event->SetLocalPosition(at);
    if (GameObject* box = hud.set_eventBox.TryGet()) {
        Vec3 boxAt = box->localPosition();
        boxAt.y = at.y - EventBoxBelowEvent;
        box->SetLocalPosition(boxAt);
    }
}

void StageSideButtons::CheckLeftSieRoot() {
    GameObject* column = HudOf(*this).set_topSideIcons.TryGet();
    if (!column) return;
    GameObject* order = HudOf(*this).set_specialOrder.TryGet();
    const bool orderShown = order && order->activeSelf();
    // Set from the stored default and not from the current position, so repeated calls do not add
    // up. The restacking follows because the jar and the badge are placed by the column's new
    // height.
    column->SetLocalPosition(Default_LeftSideIconsPos + Vec3(0, orderShown ? 0 : NoOrderRaise, 0));
    ArrayTopSideIcons();
}

void StageSideButtons::ArrayTopSideIcons() {
    GameObject* column = HudOf(*this).set_topSideIcons.TryGet();
    if (!column) return;
    int shown = 0;
    for (const auto& icon : column->Children()) {
        // Hidden icons take no slot, so the shown ones close up; the final count tells
        // KeepClearOfColumn how far down the column reaches.
        if (!icon->activeSelf()) continue;
        icon->SetLocalPosition(GuiHelpers::SetIconArrayPosY2(shown++, ColumnStep));
    }
    KeepClearOfColumn(HudOf(*this), *column, shown);
}

void StageSideButtons::ShowBuffIcon(bool on, int buffIndex) {
    GameObject* row = set_buff.TryGet();
    if (!row) return;
    GameObject* icon = nullptr;
    // Icons are told apart by the id on their ButtonHelper, the buff's index given when the icon
    // was made.
    for (const auto& child : row->Children())
        if (ButtonHelper::IdOf(child.get()) == buffIndex) icon = child.get();
    if (on) {
        const GameObject* original = icon_buff_og.TryGet();
        // A buff's icon is made once and afterwards only shown or hidden, so its tap handler is
        // added a single time. Without the original to copy, nothing new appears.
        if (!icon && original) {
            icon = GameObject::Instantiate(*original, row);
            const std::string sprite = BuffSprite(buffIndex);
            if (GameObject* face = icon->TryGetChild(0))
                if (auto* picture = face->GetComponent<Sprite>()) picture->SetSprite(sprite);
            ButtonHelper* id = icon->GetComponent<ButtonHelper>();
            if (!id) id = icon->AddComponent<ButtonHelper>();
            id->set_index(buffIndex);
            if (auto* button = icon->GetComponent<Button>())
                button->onClick.Add(
                    [buffIndex, sprite] { UI_Control::Instance().UIOn_BuffInfo(buffIndex, sprite); });
        }
        if (icon) icon->SetActive(true);
    } else if (icon) {
        icon->SetActive(false);
    }
    // Shown icons are packed from the left in child order: 0, 80, 160 and so on, with no gap for
    // hidden ones.
    int k = 0;
    for (const auto& child : row->Children())
        if (child->activeSelf()) child->SetLocalPosition({BuffSpacing * float(k++), 0, 0});
}

GameObject* StageSideButtons::ColumnIcon(const char* name) const {
    // HudOf is given a non-const group here, hence the cast; the lookup itself changes nothing.
    GameObject* column = HudOf(const_cast<StageSideButtons&>(*this)).set_topSideIcons.TryGet();
    return column ? column->Find(name) : nullptr;
}

void StageSideButtons::ShowColumnIcon(const char* name, bool on) {
    GameObject* icon = ColumnIcon(name);
    if (!icon) return;
    icon->SetActive(on);
    ArrayTopSideIcons();
}

bool StageSideButtons::CheckButterflyIcon() const {
    // True as soon as the icon exists in the column, even while it is hidden.
    return ColumnIcon(Btn_Butterfly_Name) != nullptr;
}

void StageSideButtons::ShowPlayGroundIcon() {
    GameObject* column = HudOf(*this).set_topSideIcons.TryGet();
    if (!column || PlayerState::Instance().mGameData.ltUnitData.size() <= 1) return;
    // Hides by position, not by name, and so relies on InitSideButtons having put the layout's own
    // first icon back in front.
    if (GameObject* first = column->TryGetChild(0)) first->SetActive(false);
}

Routine StageSideButtons::Dot_Recommend() {
    // The routine is static and gets a Ref to the HUD, since it may still be waiting when the HUD
    // goes away.
    return DotRecommend(Ref<UI_Stage>(&HudOf(*this)));
}

Routine StageSideButtons::DotRecommend(Ref<UI_Stage> hud) {
    // The flag is tested before each wait, so there is no delay if the server's time is already
    // there; otherwise it waits at most 61 steps of 0.05 s, about 3 seconds.
    const WaitSeconds step{ServerTimeStep};
    for (int tries = 0; tries < ServerTimeTries && !UnbiasedTime::Instance().thisIsServerTime; ++tries)
        co_await step;
    // The HUD may have been destroyed during the waits, so it is checked before its first use.
    if (!hud) co_return;
    // The running season's row, or the one for no season.
    const SheetList<Entity_Recommend::Param>& rows = AssetManager::Instance().asset_Recommend.list;
    // The rows are searched for the running season first and for no season second; the first match
    // is kept, so the general row serves only when the season has none.
    const int season = SeasonEvents::Instance().ActiveEventSeason();
    const Entity_Recommend::Param* row = nullptr;
    for (int wanted : {season, NoSeason})
        for (const Entity_Recommend::Param* candidate : rows)
            if (!row && candidate->season == wanted) row = candidate;
    GameObject* button = hud->ColumnIcon(Btn_Recommend_Name);
    if (!row || !button) co_return;
    GameObject* face = button->TryGetChild(0);
    if (Sprite* icon = face ? face->GetComponent<Sprite>() : nullptr)
        icon->SetSprite(row->season == NoSeason
                            ? std::string(FriendSprite)
                            : SeasonFriendSprite + DataManager::Instance().seasonEventName);
    // The counter is looked up by the chosen row's season, so after falling back to the general
    // row it is that of no season.
    hud->SetDotMark(*button, !DailyCounters::Instance().IsAccessComplete(row->season), 0, 0);
}

void StageSideButtons::ShowButterflyIcon() {
    // The icon is shown and stacked before the tutorial check, so a lesson that starts finds it in
    // place.
    ShowColumnIcon(Btn_Butterfly_Name, true);
    UI_Stage& hud = HudOf(*this);
    if (hud.CheckTutorial(TUTORIAL::Butterfly)) hud.CheckButterflyTutorial();
}

void StageSideButtons::HideButterflyIcon() {
    ShowColumnIcon(Btn_Butterfly_Name, false);
}

std::string StageSideButtons::VisitorIconSprite(int npcType, const Sprite* icon) {
    if (npcType == int(eNpcType::frog)) return "icon_frog";
    if (npcType != int(eNpcType::snail)) return "";
    // Some seasons dress the snail their own way; the others by the season's resource name.
    static constexpr std::pair<int, const char*> SeasonSnails[] = {{12, "icon_snail_1st"},
                                                                   {14, "icon_snail_halloween"},
                                                                   {17, "icon_snail_xmas"},
                                                                   {501, "icon_snail_40M"}};
    const DataManager& dm = DataManager::Instance();
    // The name built from the season's resource name is the default, and a season in the table
    // replaces it: index 14 gives icon_snail_halloween whatever the resource name is.
    std::string name = "icon_snail_" + dm.seasonEventName;
    for (auto [season, sprite] : SeasonSnails)
        if (dm.mGameData.seasonEvent._index == season) name = sprite;
    // Without an icon to ask, or if it lacks the picture, the plain snail is used.
    return icon && icon->HasSprite(name) ? name : "icon_snail";
}

void StageSideButtons::ShowFrogIcon(int npcType) {
    ShowColumnIcon(Btn_Frog_Name, true);
    GameObject* button = ColumnIcon(Btn_Frog_Name);
    GameObject* face = button ? button->TryGetChild(0) : nullptr;
    if (Sprite* icon = face ? face->GetComponent<Sprite>() : nullptr)
        icon->SetSprite(VisitorIconSprite(npcType, icon));
}

void StageSideButtons::HideFrogIcon() {
    ShowColumnIcon(Btn_Frog_Name, false);
}

Control* StageSideButtons::StageControl() {
    // The lookup is repeated whenever the Ref is empty, so callers still have to handle null when
    // no control is found.
    if (!cControl) cControl = Ref<Control>(Control::Find());
    return cControl.TryGet();
}

void StageSideButtons::GotoFrog() {
    Spawn* stage = Spawn::Instance();
    GameObject* frog = stage ? stage->GetFrogTrans() : nullptr;
    Control* control = StageControl();
    if (!frog || !control) return;
    // Look-at mode is ended before the new camera target is set; the other two camera jumps keep
    // the same order.
    if (control->lookAtMode) control->LookAtModeOff();
    control->SetTargetCamPos(frog->position());
}

void StageSideButtons::GotoButterfly() {
    Spawn* stage = Spawn::Instance();
    GameObject* butterfly = stage ? stage->GetButterflyTrans() : nullptr;
    Control* control = StageControl();
    if (!butterfly || !control) return;
    if (control->lookAtMode) control->LookAtModeOff();
    control->SetTargetCamPos(butterfly->position());
    UI_Stage& hud = HudOf(*this);
    // Only while the butterfly lesson is the active one does the tap also put the guide on the
    // butterfly's first child.
    if (hud.ActiveTutorialIndex() == TUTORIAL::Butterfly) hud.ShowGuideOn(butterfly->TryGetChild(0), 0, true);
}

// A kitten house whose kitten is back: a trip on its counter, its return time cleared.
std::vector<std::shared_ptr<Work>> StageSideButtons::GetCompleteTripWorks() {
    std::vector<std::shared_ptr<Work>> back;
    // Gathered anew from the stage at each call, so the trip button and its tap go by the houses'
    // present state. A house still waiting for its kitten has a return time set and is left out.
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
        if (work->_asset && work->_asset->type == WorkType::KittyHouse && work->_data &&
            work->_data->_currentValue != NoTrip && work->_data->_lastTargetTime == DateTime{})
            back.push_back(work);
    return back;
}

void StageSideButtons::CheckTripBtn() {
    if (GameObject* trip = HudOf(*this).bt_trip.TryGet()) trip->SetActive(!GetCompleteTripWorks().empty());
}

void StageSideButtons::GotoKittyHouse() {
    const std::vector<std::shared_ptr<Work>> back = GetCompleteTripWorks();
    Control* control = StageControl();
    // Several kittens may be back; the camera goes to the first house in the stage's order, and
    // emptiness is tested before front() is used.
    if (back.empty() || !control || !back.front()->_place) return;
    if (control->lookAtMode) control->LookAtModeOff();
    control->SetTargetCamPos(back.front()->_place->position());
}

void StageSideButtons::PlaceTripButton(const GameObject* missionButton) {
    GameObject* trip = HudOf(*this).bt_trip.TryGet();
    if (!trip) return;
    // Going home first makes every early return below leave the button at its own place.
    trip->SetLocalPosition(tripHome);
    const std::optional<Rect> under = missionButton ? HitRect(*missionButton) : std::nullopt;
    const std::optional<Rect> own = HitRect(*trip);
    if (!under || !own) return;
    const Vec3 at = trip->position();
    // Centred over the mission button, with half the button's own height added because the
    // position is taken as its middle. With the mission button's top at 200 and a height of 70,
    // that is 200 + 14 + 35 = 249, leaving the gap of 14.
    trip->SetPosition({under->center().x, under->yMax() + TripAboveMission + own->height * 0.5f, at.z});
    // The test needs the button already moved, since it measures the press box where it now
    // stands; if it covers another shown button, it goes back home.
    if (GameObject* main = HudOf(*this).set_mainUI.TryGet(); main && CoversAButton(*trip, *main))
        trip->SetLocalPosition(tripHome);
}

} // namespace mb
