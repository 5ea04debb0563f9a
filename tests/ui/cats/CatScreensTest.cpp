// The cat screens' guards: paid gifts are never lost to an early close, a reveal's input lock goes
// with its screen, a refused placement keeps the room's unsaved changes, another cat is shown only
// after those are saved, a piece's popup without a cat offers nothing to take off, and the gift
// guide lists one cell per kind of common gift and marks the limited ones owned; the night helper
// tells a gain as more and a saving as less.
#include "cats/ScreenCatsFixture.h"
#include "collections/CatRoom.h"
#include "economy/Currencies.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CameraView.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "flow/ExtraCam.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Ids.h"
#include "foundation/Singleton.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/cats/RoomView.h"
#include "ui/cats/UI_BuffInfo.h"
#include "ui/cats/UI_Gacha.h"
#include "ui/cats/UI_GuideCatGift.h"
#include "ui/cats/UI_PopItem.h"
#include "ui/cats/UI_UnitGift.h"
#include "ui/cats/UI_UnitInfo.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int Ginger = 23;
constexpr int Bed = 18;
constexpr int PieceSlot = 2;
constexpr int LimitedHat = 179;

class CatScreensTest : public ScreenCatsFixture {
protected:
    void SetUp() override {
        ScreenCatsFixture::SetUp();
        for (int type = 0; type < 4; ++type)
            dm().dicEquipType[type];
        dm().ValidOwnEquip(true, false);
    }
    template <class T>
    T* Screen(const char* path) {
        GameObject* screen = Templates::Instantiate(path);
        return screen ? screen->GetComponent<T>() : nullptr;
    }
    static DataManager& dm() { return DataManager::Instance(); }
};

TEST_F(CatScreensTest, GiftsPaidForOpenAtOnceWhenTheScreenClosesEarly) {
    UI_UnitGift* gift = Screen<UI_UnitGift>("UI/Unit/set_unitGift");
    ASSERT_TRUE(gift);
    gift->SetUnit(factory->SetUnit(Record(Ginger, 1)));
    dm().SetScreenShotMissionOn(2);
    gift->OnStartUI();
    gift->GetReward(0);
    Currencies::Instance().AddPlayPoint(100, true);
    gift->GetRewardAll();
    EXPECT_FALSE(gift->getComplete[1]) << "the paid gifts open one after another";
    gift->OnCloseUI();
    EXPECT_TRUE(
        std::all_of(gift->getComplete.begin(), gift->getComplete.end(), [](bool open) { return open; }));
    EXPECT_EQ(dm().screenShotMissionOn, 0) << "the gift mission ends, so that a later one can come";
}

TEST_F(CatScreensTest, ARevealsLockGoesWithItsScreen) {
    UI_Gacha* box = Screen<UI_Gacha>("UI/FunctionWork/set_gacha");
    ASSERT_TRUE(box);
    box->OnStartUI();
    box->OpenBox_Ads();
    ASSERT_TRUE(box->IsRevealing()) << "the free box opens";
    EXPECT_TRUE(InputLock::IsDisabled());
    box->OnCloseUI();
    EXPECT_FALSE(InputLock::IsDisabled());
    EXPECT_FALSE(box->IsRevealing());
}

// In the forest the cat screen's focus view goes through the stage's extra camera: it frames the
// screen cat standing in the room's world, drawn among the room's pieces over the room's own
// widgets (so it clears depth alone), and goes off with the screen.
TEST_F(CatScreensTest, TheCatScreenShowsItsCatThroughTheExtraCamera) {
    GameObject* eye = GameObject::Create("ExtraCam");
    auto* camera = eye->AddComponent<Camera>();
    eye->AddComponent<ExtraCam>();
    UI_Stage* hud = Screen<UI_Stage>("UI/Stage/UI_Stage");
    UI_UnitInfo* info = Screen<UI_UnitInfo>("UI/Unit/set_unitInfo");
    ASSERT_TRUE(hud && info && RoomView::Current());
    std::shared_ptr<Unit> cat = factory->SetUnit(Record(Ginger, 1));
    info->SetUnit(cat);
    info->OnStartUI();
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(hud->FocusUnit(), cat);
    const Vec3 framed = RoomView::InWorld(UI_MainRoot::FocusCamPos) +
                        Vec3(0, -UI_MainRoot::FocusCamSize * (1 - 1 / RoomView::Current()->Zoom()), 0);
    EXPECT_LT(glm::length(eye->position() - framed), 1e-4f);
    EXPECT_FLOAT_EQ(camera->orthographicSize * RoomView::Current()->Zoom(), UI_MainRoot::FocusCamSize);
    EXPECT_EQ(camera->clear, int(Camera::Clear::Depth));
    EXPECT_EQ(camera->cullingMask, 1 << RoomView::CatLayer);
    GameObject* view = RoomView::Current()->catView.TryGet();
    ASSERT_TRUE(view && view->activeInHierarchy());
    EXPECT_EQ(view->GetComponent<CameraView>()->camera.TryGet(), camera);
    EXPECT_EQ(bodies().d_sampleBody->layer(), RoomView::CatLayer);
    Frames(10);
    Picture("focus-view.png");
    info->OnCloseUI();
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FALSE(RoomView::Current()->room->activeSelf());
    EXPECT_NE(camera->cullingMask, 1 << RoomView::CatLayer) << "the camera sees as it did before";
}

TEST_F(CatScreensTest, ARefusedPlacementKeepsTheRoomsUnsavedChanges) {
    UI_UnitInfo* info = Screen<UI_UnitInfo>("UI/Unit/set_unitInfo");
    ASSERT_TRUE(info);
    std::shared_ptr<Unit> cat = factory->SetUnit(Record(Ginger, 1));
    cat->_data->_furniture.resize(CatRoom::MaxPieces);
    dm().AddFurniture(CatRoom::Row(Bed), false, 1);
    info->SetUnit(cat);
    info->subIndex = PieceSlot;
    info->needSave = true;
    info->PutFurniture_FromIndex(0);
    EXPECT_TRUE(info->needSave) << "a full room places nothing and saves nothing";
    EXPECT_EQ(int(cat->_data->_furniture.size()), CatRoom::MaxPieces);
}

TEST_F(CatScreensTest, TheNextCatIsShownOnlyAfterTheRoomIsSavedAndWithNoSelection) {
    UI_UnitInfo* info = Screen<UI_UnitInfo>("UI/Unit/set_unitInfo");
    ASSERT_TRUE(info);
    std::shared_ptr<Unit> first = factory->SetUnit(Record(Ginger, 1));
    std::shared_ptr<Unit> second = factory->SetUnit(Record(Ginger, 2));
    dm().mGameData.ltUnitData = {first->_data, second->_data};
    first->_data->_furniture.push_back(RoomData{Bed, Vec3(0), 0});
    info->SetUnit(first);
    info->OnStartUI();
    info->SetSelectFurniture(0);
    info->RotateFurniture();
    ASSERT_TRUE(info->needSave);
    info->NextUnit();
    EXPECT_EQ(info->GetUnit(), second);
    EXPECT_FALSE(info->needSave) << "the mirror was saved before the next cat";
    EXPECT_EQ(info->selectFurniture, -1) << "the old room's selection is gone";
    info->OnCloseUI();
}

TEST_F(CatScreensTest, APiecesPopupWithoutACatOffersNothingToTakeOffAndATopLevelBarIsFull) {
    UI_PopItem* popup = Screen<UI_PopItem>("UI/set_detail");
    ASSERT_TRUE(popup);
    const Entity_Equip::Param* hat = AssetManager::Instance().asset_equip.list.Find(106);
    ASSERT_TRUE(hat);
    std::shared_ptr<EquipData> record = dm().GetEquipData(*hat);
    ASSERT_TRUE(record);
    record->_level = dm().EquipTopLevel(*hat);
    popup->SetIndex(hat->index, {});
    EXPECT_FALSE(popup->bt_unEquipAll->activeSelf());
    popup->AllUnEquip();
    EXPECT_FALSE(CommonPopupManager::Instance().IsOpenPopup()) << "nothing is asked";
    EXPECT_FLOAT_EQ(popup->gauge_exp->Value(), 1.0f);
}

TEST_F(CatScreensTest, TheGiftGuideShowsEachCommonKindOnceAndMarksOwnedLimitedGifts) {
    UI_GuideCatGift* guide = Screen<UI_GuideCatGift>("UI/Guide/set_guideCatGift");
    ASSERT_TRUE(guide);
    // The sheet's six common rows are of four kinds: gold and energy by time, gems and coins.
    std::vector<int> kinds;
    for (const auto* row : guide->commonRewards)
        kinds.push_back(row->rewardType);
    EXPECT_EQ(kinds, (std::vector<int>{101, 102, 3, 4}));
    EXPECT_EQ(guide->limitedRewards.size(), 5u);
    // The first opening shows the page about gifts, confirmed by a tap anywhere; then the list.
    guide->OnStartUI();
    EXPECT_TRUE(guide->InactivePanel->activeSelf());
    EXPECT_FALSE(guide->ActivePanel->activeSelf());
    EXPECT_EQ(guide->guide_confirmBtn->hitSize, Canvas::Size() * 2.0f);
    guide->ConfirmGuide();
    EXPECT_TRUE(guide->ActivePanel->activeSelf());
    EXPECT_TRUE(LocalSave::GetBool("ViewCatGiftInfo", false));
    guide->OnCloseUI();
    guide->OnStartUI();
    EXPECT_TRUE(guide->ActivePanel->activeSelf()) << "seen once, it opens on the list";
    guide->ShowGuide();
    EXPECT_EQ(guide->guide_confirmBtn->hitSize, Vec2(280, 140));
    // A limited hat not yet made, then made.
    GameObject& item = *guide->wrapContent_LimitedRewards->gameObject().GetChild(0);
    auto shown = [&](int part) { return item.GetChild(part)->activeSelf(); };
    guide->SetLimitedRewardItemData(item, 0, 0);
    ASSERT_EQ(guide->limitedRewards[0]->rewardValue, LimitedHat);
    EXPECT_EQ(item.GetChild(UI_GuideCatGift::Tag)->GetComponent<Sprite>()->sprite, "icon_limited");
    EXPECT_TRUE(shown(UI_GuideCatGift::NotOwned));
    EXPECT_FALSE(shown(UI_GuideCatGift::OwnedMark));
    const Entity_Equip::Param* hat = AssetManager::Instance().asset_equip.list.Find(LimitedHat);
    ASSERT_TRUE(hat);
    dm().GetEquipData(*hat)->_level = 1;
    guide->SetLimitedRewardItemData(item, 0, 0);
    EXPECT_TRUE(shown(UI_GuideCatGift::OwnedFrame));
    EXPECT_TRUE(shown(UI_GuideCatGift::OwnedMark));
    EXPECT_FALSE(shown(UI_GuideCatGift::NotOwned));
    guide->OnCloseUI();
}

// The night factor multiplies the energy rest places bring back: the shipped 1.5 is half as much
// again, never "-50% less".
TEST_F(CatScreensTest, TheNightHelperTellsAGainAsMoreAndASavingAsLess) {
    float& factor = Singleton<BALANCE>::Instance().NightEnergyFactor;
    const float shipped = factor;
    struct Case {
        float factor;
        const char* words;
    };
    for (Case c : {Case{1.5f, "50% more"}, Case{0.8f, "20% less"}}) {
        factor = c.factor;
        std::string text = UI_BuffInfo::GetInfoTxt(defBuffIndex::nightBuff);
        EXPECT_NE(text.find(c.words), std::string::npos) << c.factor << ": " << text;
        EXPECT_EQ(text.find('-'), std::string::npos) << text;
    }
    factor = shipped;
}

} // namespace
} // namespace mb
