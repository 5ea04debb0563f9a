// The extra camera's two views in the tower: a prop's live model in the storage and purchase
// screens, and a cat in the cat screen.
#include "TowerFixture.h"
#include "cats/SampleBodies.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/CameraView.h"
#include "engine/widgets/Sprite.h"
#include "flow/ExtraCam.h"
#include "foundation/AssetManager.h"
#include "tower/SpawnTower.h"
#include "tower/UI_Tower.h"
#include "ui/framework/UI_Control.h"
#include "ui/tower/PropMenus.h"
#include "ui/tower/UI_TowerCatalog.h"

namespace mb {
namespace {

// Works the tower's HUD and screens from outside and then reads the scene back: the object under
// the preview root, the extra camera's switch and the picture box of the open screen. The props'
// tests hand table rows to UI_Tower directly or open a screen that leads there; the last test does
// the same for a cat. A live picture needs both a camera that is on and a box that shows, so
// CameraOn and ViewShows are asked together after an opening. The constants are indexes of rows in
// the prop table.
constexpr int Chair = 7, PlainFloor = 2, LeftWallShelf = 6, RightWallShelf = 13, Pattern = 24, Sofa = 1;

// The pointer is into the table held by AssetManager, so nobody frees it. The index must be one
// the table has, since tests dereference the result without a check.
const Entity_TowerProp::Param* Row(int index) {
    return AssetManager::Instance().asset_TowerProp.list.Find(index);
}

// A missing ExtraCam or a missing camera counts as off. A false answer therefore proves a closing
// only where the camera was seen on before it, which is why the tests ask in that order.
bool CameraOn() {
    ExtraCam* extra = ExtraCam::Instance();
    Camera* eye = extra ? extra->GetCamera() : nullptr;
    return eye && eye->enabled();
}

// The picture box's live view of a screen, when it shows.
bool ViewShows(eGUISetID id, const char* path) {
    // The path starts below the screen's own root. A screen or child that is not found gives
    // false, but an object found and showing must carry a CameraView, as the component is
    // dereferenced at once.
    GameObject* screen = UI_Control::Instance().GetUIObj(id);
    GameObject* view = screen ? screen->Find(path) : nullptr;
    return view && view->activeInHierarchy() && view->GetComponent<CameraView>()->camera;
}

class TowerPreviewTest : public TowerFixture {};

// One HUD shows the cases in turn, each replacing the last. The pattern comes at the end on
// purpose of the count: a shelf stands there before it, so a child count of 0 shows that the old
// model was taken away though no new one came.
TEST_F(TowerPreviewTest, EachKindOfPropIsBuiltOnThePreviewLayerAtItsShopScale) {
    OpenTower();
    UI_Tower* hud = UI_Tower::Instance();
    ASSERT_NE(hud, nullptr);
    struct Case {
        int prop;
        bool object;
        Vec3 scale;
        const char* why;
    };
    const Case cases[] = {
        {Chair, true, Vec3(1, 1, 1), "furniture as it stands"},
        {PlainFloor, true, Vec3(0.4f), "a floor as a patch of tiles"},
        {LeftWallShelf, true, Vec3(1, 1, 1), "a negative shop scale shows a wall prop unmirrored"},
        {RightWallShelf, true, Vec3(-1, 1, 1), "a wall prop is otherwise mirrored"},
        {Pattern, false, Vec3(0), "a pattern shows behind, with no object"},
    };
    for (const Case& c : cases) {
        hud->SetExtraObject(Row(c.prop));
        GameObject* shown = hud->ExtraObject();
        ASSERT_EQ(shown != nullptr, c.object) << c.why;
        // No frame runs between two cases, so the former model has to leave the root within
        // SetExtraObject itself; one removed later would make the count 2 here.
        EXPECT_EQ(hud->extra_propRoot->childCount(), c.object ? 1 : 0) << c.why << ": the last one is gone";
        // The pattern stops here, so the zero scale in its case is a filler that is not compared.
        if (!shown) continue;
        EXPECT_EQ(shown->layer(), UI_Tower::PreviewLayer) << c.why;
        EXPECT_EQ(shown->localScale(), c.scale) << c.why;
    }
    // A null row is a valid request: it empties the preview.
    hud->SetExtraObject(nullptr);
    EXPECT_EQ(hud->ExtraObject(), nullptr);
}

// A prop whose row gives it no place stands in the middle of the preview camera's picture at its shop
// scale, so that a wall shelf is not cut at its foot.
TEST_F(TowerPreviewTest, APropWithNoPlaceOfItsOwnStandsInTheMiddleOfThePicture) {
    OpenTower();
    UI_Tower* hud = UI_Tower::Instance();
    ASSERT_NE(hud, nullptr);
    // Turning the world's axes by the camera's angles gives the picture's own right, up and
    // forward, so the offsets below are measured as the viewer sees them, however the camera is
    // tilted.
    const Quat turn = math::Euler(UI_Tower::PreviewCamAngles);
    const Vec3 forward = turn * Vec3(0, 0, 1), right = turn * Vec3(1, 0, 0), up = turn * Vec3(0, 1, 0);
    for (int prop : {LeftWallShelf, Sofa}) {
        // A zero place in the row is what asks for centring. If the table gave the prop a place,
        // the checks below would test something else, so the test stops here.
        ASSERT_EQ(Row(prop)->UI_Pos(), Vec3(0)) << prop;
        hud->SetExtraObject(Row(prop));
        GameObject* shown = hud->ExtraObject();
        ASSERT_NE(shown, nullptr) << prop;
        // The box starts inside out, so that the first mesh sets both corners: with bounds from 0
        // to 2 on an axis, low falls to 0 and high rises to 2.
        Vec3 low(1e9f), high(-1e9f);
        for (MeshRenderer* mesh : shown->GetComponentsInChildren<MeshRenderer>()) {
            Vec3 a, b;
            mesh->WorldBounds(a, b);
            low = glm::min(low, a);
            high = glm::max(high, b);
        }
        // The middle of all the meshes' joined bounds is measured, not the object's origin, which
        // may lie at a foot or a back edge.
        const Vec3 fromEye = (low + high) * 0.5f - UI_Tower::PreviewCamPosition;
        EXPECT_NEAR(glm::dot(fromEye, right), 0, 0.01f) << prop << ": in the middle across";
        EXPECT_NEAR(glm::dot(fromEye, up), 0, 0.01f) << prop << ": in the middle up and down";
        // The two checks above would also pass for a model straight behind the camera; a positive
        // distance along forward rules that out.
        EXPECT_GT(glm::dot(fromEye, forward), 0) << prop << ": before the camera";
        // Both signs are dropped because a negative shop scale speaks of mirroring, not of size.
        EXPECT_EQ(std::abs(shown->localScale().y), std::abs(Row(prop)->shopScale)) << prop;
    }
}

TEST_F(TowerPreviewTest, StorageAndPurchaseShowTheLiveModelUntilTheyClose) {
    OpenTower();
    UI_Control& screens = UI_Control::Instance();
    screens.UIOn_CatTower_PropStorage();
    Frames(3);
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(ViewShows(eGUISetID::CatTower_PropStorage, "window/info/picture/view"));
    // The storage screen was opened without naming a prop, so the model found here is one the
    // screen chose by itself.
    EXPECT_NE(UI_Tower::Instance()->ExtraObject(), nullptr) << "the chosen prop stands in the view";
    screens.CloseAllUI();
    Frames(3);
    EXPECT_FALSE(CameraOn());

    // The camera has just been seen off, so finding it on again is the work of this second screen
    // and not a leftover of the first.
    screens.UIOn_CatTower_PropPurchase(Row(Chair));
    Frames(3);
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(ViewShows(eGUISetID::CatTower_PropPurchase, "body/picture/view"));
    screens.CloseAllUI();
    Frames(3);
    EXPECT_FALSE(CameraOn());
}

// The purchase window pops in as it opens, and the live picture inside it grows with it rather
// than standing at its full size over a small window.
TEST_F(TowerPreviewTest, ThePurchaseWindowPopsInAndItsLiveViewGrowsWithIt) {
    OpenTower();
    UI_Control::Instance().UIOn_CatTower_PropPurchase(Row(Chair));
    GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::CatTower_PropPurchase);
    ASSERT_NE(screen, nullptr);
    GameObject* body = screen->Find("body");
    auto* view = screen->Find("body/picture/view")->GetComponent<CameraView>();
    // Scale and width are read before any frame runs, while the pop is at its start. They are kept
    // in variables because the same calls give the full size after the wait.
    const float opening = body->localScale().x;
    const float openingWidth = view->WorldBounds().width;
    EXPECT_LT(opening, 0.9f) << "the window starts small";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(body->localScale().x, 1.0f);
    // The view must have been smaller by the window's own factor: a window opening at 0.8 needs a
    // view at 0.8 of its final width. A view that ignored its parent's scale would give 1.
    EXPECT_NEAR(openingWidth / view->WorldBounds().width, opening, 1e-3f);
    EXPECT_TRUE(ViewShows(eGUISetID::CatTower_PropPurchase, "body/picture/view"));
}

// A detail's sub-tab is its picture; the first, all of the kind, keeps its word.
TEST_F(TowerPreviewTest, TheCataloguesSubTabsShowTheirDetailsPictures) {
    OpenTower();
    UI_Control::Instance().UIOn_CatTower_PropShop();
    Frames(2);
    GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::CatTower_PropShop);
    ASSERT_NE(screen, nullptr);
    auto* catalog = screen->GetComponent<UI_TowerCatalog>();
    GameObject* bar = screen->Find("window/subTabs");
    struct Case {
        PropMenus::MenuType menu;
        std::vector<std::string> icons;
    };
    // The number of icons is also the number of detail tabs that must be on. Background comes
    // after two kinds with four each, so its single icon checks that tabs 2 to 4 are switched off
    // again.
    for (const Case& c : {Case{PropMenus::MenuType::Furniture,
                               {"prop_type1_2", "prop_type1_3", "prop_type1_4", "prop_type1_5"}},
                          Case{PropMenus::MenuType::Interior,
                               {"prop_type3_2", "prop_type3_3", "prop_type3_4", "prop_type3_5"}},
                          Case{PropMenus::MenuType::Background, {"prop_type4_2"}}}) {
        catalog->SetMenuType(c.menu, true);
        Frames(1);
        EXPECT_TRUE(bar->GetChild(0)->Find("txt")->activeInHierarchy()) << "all of the kind";
        // Child 0 is the tab for all of the kind, so detail number at sits at child at + 1.
        for (size_t at = 0; at < 4; ++at) {
            GameObject* tab = bar->GetChild(int(at) + 1);
            ASSERT_EQ(tab->activeSelf(), at < c.icons.size()) << c.icons.size() << " " << at;
            if (at >= c.icons.size()) continue;
            EXPECT_FALSE(tab->Find("txt")->activeSelf());
            GameObject* icon = tab->Find("icon");
            EXPECT_TRUE(icon->activeInHierarchy());
            EXPECT_EQ(icon->GetComponent<Sprite>()->sprite, c.icons[at]);
        }
    }
}

TEST_F(TowerPreviewTest, TheCatScreenShowsTheCatBeforeTheExtraCamera) {
    DataManager& dm = DataManager::Instance();
    // The test fills the data itself, with one cat and the first floor, before entering, so the
    // tower opens with both already there.
    dm.ResetAllData();
    dm.AddUnitData(1, 0, true);
    dm.AddLayerData(1);
    dm.loadDataComplete = true;
    Enter("cattower");
    Frames(3);
    std::shared_ptr<Unit> dummy = SpawnTower::Instance()->DummyUnit();
    ASSERT_NE(dummy, nullptr);
    UI_Control::Instance().UIOn_UnitInfo(dummy);
    Frames(3);
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(ViewShows(eGUISetID::UnitInfo, "room/focusView"));
    const Vec3 set = UI_Tower::Instance()->extraRoot->position();
    // The sample body hangs under a holder, and it is the holder that is moved, so its position is
    // the one compared. FocusCatSpot is an offset from the extra root, not a place in the world.
    GameObject* holder = SampleBodies::Instance().d_sampleBody->parent();
    EXPECT_LT(math::Distance(holder->position(), set + UI_Tower::FocusCatSpot), 0.01f)
        << "the cat stands at the set";
    UI_Control::Instance().CloseAllUI();
    Frames(3);
    EXPECT_FALSE(CameraOn());
    // The body outlives the screen: closing lifts its holder far above the room and the body can
    // still be reached.
    EXPECT_GT(SampleBodies::Instance().d_sampleBody->parent()->position().y, 1000.0f) << "parked again";
}

} // namespace
} // namespace mb
