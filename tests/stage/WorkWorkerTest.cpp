// A work place's skin manager: the equipped look, timer perch, lamp and festival stage it shows, and
// what it refuses.
#include "stage/WorkWorker.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"
#include "stage/WorkRegistry.h"
#include "stage/effects/ChangeSprite.h"
#include "state/DataManager.h"
#include "support/FreshTownTest.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

constexpr int Soup = 0, Hammock = 20, Festival = 501;

class WorkWorkerTest : public FreshTownTest {
protected:
    // A placed work of the row built from its own template, on a saved record (a record of its own
    // unless one is given: the same record again is the work after a restart).
    static std::shared_ptr<Work> Placed(int index, std::shared_ptr<WorkData> data = nullptr) {
        auto work = std::make_shared<Work>();
        if (!data) {
            data = std::make_shared<WorkData>();
            data->_assetIndex = index;
            data->_level = 1;
        }
        work->_data = data;
        work->_asset = AssetManager::Instance().asset_work.list.Find(index);
        GameObject* place = Templates::Instantiate(WorkRegistry::PlacePath(index));
        work->_place = Ref<GameObject>(place);
        work->_torch = Ref<GameObject>(place ? place->FindDeep("handLight") : nullptr);
        work->Worker = std::make_shared<WorkWorker>();
        return work;
    }
    // The look of the place that shows, or -1.
    static int Shown(const Work& work) {
        GameObject* looks = work._place->FindDeep(WorkWorker::SkinGroup);
        int shown = -1;
        for (int i = 0; looks && i < looks->childCount(); ++i)
            if (looks->GetChild(i)->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two looks show";
                shown = i;
            }
        return shown;
    }
    static GameData& Game() { return DataManager::Instance().mGameData; }
};

TEST_F(WorkWorkerTest, AnOwnedSkinShowsItsLookAndKeepsItAfterARestart) {
    Game().ownWorkSkins = {0, 4};
    std::shared_ptr<Work> soup = Placed(Soup);
    soup->Worker->Reset(soup);
    EXPECT_EQ(Shown(*soup), 0);
    // Not owned, or already worn: refused, nothing changes.
    EXPECT_FALSE(soup->Worker->EquipWorkSkin(7));
    EXPECT_FALSE(soup->Worker->EquipWorkSkin(0));
    EXPECT_EQ(Shown(*soup), 0);
    // Kind 4 is the third in the soup pot's list.
    DataManager::Instance().existSave = false;
    EXPECT_TRUE(soup->Worker->EquipWorkSkin(4));
    EXPECT_EQ(Shown(*soup), 2);
    EXPECT_EQ(soup->_data->EquipedWorkSkin, 4);
    EXPECT_TRUE(DataManager::Instance().existSave);
    EXPECT_FALSE(soup->Worker->EquipWorkSkin(4));
    // The stage built again from the saved record wears the same skin.
    std::shared_ptr<Work> again = Placed(Soup, soup->_data);
    again->Worker->Reset(again);
    EXPECT_EQ(Shown(*again), 2);
}

// Every skin of every place: each one its row lists shows its own look, and only that one.
TEST_F(WorkWorkerTest, EveryPlacePutsOnEverySkinItsRowLists) {
    int worn = 0;
    for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list) {
        if (row->existWorkSkins.size() < 2 || !Templates::Exists(WorkRegistry::PlacePath(row->index)))
            continue;
        SCOPED_TRACE(row->index);
        Game().ownWorkSkins = row->existWorkSkins;
        std::shared_ptr<Work> work = Placed(row->index);
        if (work->IsEventWork()) continue;
        work->Worker->Reset(work);
        ASSERT_NE(work->_place->FindDeep(WorkWorker::SkinGroup), nullptr);
        EXPECT_EQ(work->_place->FindDeep(WorkWorker::SkinGroup)->childCount(),
                  int(row->existWorkSkins.size()));
        for (int p = int(row->existWorkSkins.size()) - 1; p >= 0; --p) {
            EXPECT_TRUE(work->Worker->EquipWorkSkin(row->existWorkSkins[size_t(p)]));
            EXPECT_EQ(Shown(*work), p);
            ++worn;
        }
        GameObject::DestroyImmediate(work->_place.TryGet());
    }
    EXPECT_GT(worn, 40);
}

// The theme each of the place's mats shows: its picture's theme, 0 for the forest's (none), -1 for
// another picture.
std::vector<int> MatThemes(GameObject& place) {
    std::vector<int> themes;
    for (ChangeSprite* mat : place.GetComponentsInChildren<ChangeSprite>(true)) {
        auto* quad = mat->GetComponent<MeshRenderer>();
        std::shared_ptr<Texture> shown = quad && quad->enabled() && quad->sharedMaterial()
                                             ? quad->material().GetTexture("_MainTex")
                                             : nullptr;
        int theme = shown ? -1 : 0;
        for (size_t t = 1; shown && t < mat->spriteType.size(); ++t)
            if (shown ==
                ResourceManager::Instance().LoadTexture(mat->spriteType[t], ChangeSprite::PicturePixels))
                theme = int(t);
        themes.push_back(theme);
    }
    return themes;
}

TEST_F(WorkWorkerTest, TheMatsTakeTheThemeAskedForWithTheBasicLookAndTheCurrentOneWithASkin) {
    Game().ownWorkSkins = {0, 25};
    Game().themeType = 1;
    std::shared_ptr<Work> hammock = Placed(Hammock);
    hammock->_info = Ref<WorkPlaceInfo>(hammock->_place->GetComponent<WorkPlaceInfo>());
    hammock->Worker->Reset(hammock);
    EXPECT_EQ(MatThemes(*hammock->_place), (std::vector<int>{1, 1}));
    hammock->Worker->Check_ChangeSprite(3);
    EXPECT_EQ(MatThemes(*hammock->_place), (std::vector<int>{3, 3}));

    // In the camping skin only its own look's mat follows, and in the current theme.
    EXPECT_TRUE(hammock->Worker->EquipWorkSkin(25));
    hammock->Worker->Check_ChangeSprite(3);
    EXPECT_EQ(MatThemes(*hammock->_place), (std::vector<int>{3, 1}));
    Game().themeType = 0;
    hammock->Worker->Check_ChangeSprite(-1);
    EXPECT_EQ(MatThemes(*hammock->_place), (std::vector<int>{3, 0}));
}

TEST_F(WorkWorkerTest, ASkinTheRowDoesNotListFallsBackToTheBasicOne) {
    Game().ownWorkSkins = {0, 23};
    std::shared_ptr<Work> soup = Placed(Soup);
    soup->_data->EquipedWorkSkin = 23;
    soup->Worker->Reset(soup);
    EXPECT_EQ(soup->_data->EquipedWorkSkin, 0);
    EXPECT_EQ(Shown(*soup), 0);
}

TEST_F(WorkWorkerTest, AFestivalPlaceShowsTheStageItHasReachedAndNoSkin) {
    Game().ownWorkSkins = {0, 4};
    std::shared_ptr<Work> stall = Placed(Festival);
    ASSERT_TRUE(stall->IsEventWork());
    stall->_data->_level = 3;
    stall->Worker->Reset(stall);
    EXPECT_EQ(Shown(*stall), 0);
    EXPECT_FALSE(stall->Worker->EquipWorkSkin(4));
    EXPECT_FALSE(stall->Worker->EquipEventWorkSkin(4));
    EXPECT_EQ(Shown(*stall), 0);
    EXPECT_TRUE(stall->Worker->EquipEventWorkSkin(3));
    EXPECT_EQ(Shown(*stall), 2);
    // Asked again, the same stage is stored and shown again.
    EXPECT_TRUE(stall->Worker->EquipEventWorkSkin(3));
    // Past its last look a stage shows that last look.
    stall->_data->_level = 20;
    EXPECT_TRUE(stall->Worker->EquipEventWorkSkin(20));
    EXPECT_EQ(Shown(*stall), 3);
}

// A stored festival place has no place of its own: the copy it is shown on (the take-out preview)
// shows the stage it was stored at, counted among the copy's looks.
TEST_F(WorkWorkerTest, AStoredFestivalPlaceShowsItsStageOnACopy) {
    std::shared_ptr<Work> stall = Placed(Festival);
    stall->_data->_level = 3;
    stall->Worker->Reset(stall);
    ASSERT_TRUE(stall->Worker->EquipEventWorkSkin(3));
    GameObject::Destroy(stall->_place.TryGet());
    stall->_place = {};
    auto copy = Placed(Festival);
    stall->Worker->Display_UI_EquipedWorkSkin(*copy->_place);
    EXPECT_EQ(Shown(*copy), 2);
}

TEST_F(WorkWorkerTest, ATimerSkinMovesTheBirdsPerchAndTheBasicOneMovesItBack) {
    Game().ownTimerSkins = {0, 2};
    std::shared_ptr<Work> soup = Placed(Soup);
    soup->Worker->Reset(soup);
    GameObject* perch = soup->_place->FindDeep("d_bird");
    ASSERT_NE(perch, nullptr);
    const Vec3 start = perch->localPosition();
    EXPECT_FALSE(soup->Worker->EquipTimerSkin(5));
    // The second timer skin's row raises the perch by 20 hundredths.
    EXPECT_TRUE(soup->Worker->EquipTimerSkin(2));
    EXPECT_NEAR(perch->localPosition().y, start.y + 0.2f, 1e-5f);
    // The pot's timer shows the skin's look over the kitchen, and that one alone.
    GameObject* timers = soup->_place->FindDeep(WorkWorker::TimerGroup);
    ASSERT_NE(timers, nullptr);
    for (int i = 0; i < timers->childCount(); ++i)
        EXPECT_EQ(timers->GetChild(i)->activeSelf(), i == 2) << i;
    EXPECT_TRUE(soup->Worker->EquipTimerSkin(0));
    EXPECT_NEAR(perch->localPosition().y, start.y, 1e-5f);
}

TEST_F(WorkWorkerTest, ALampHangsOnlyWhenOwnedAndReplacesTheOldOne) {
    std::shared_ptr<Work> soup = Placed(Soup);
    soup->Worker->Reset(soup);
    GameObject* holder = soup->_torch->GetChild(0);
    ASSERT_EQ(holder->childCount(), 1);
    EXPECT_FALSE(soup->Worker->EquipLampSkin(0, true, {}));
    EXPECT_FALSE(soup->Worker->EquipLampSkin(2, true, {}));
    Game().ltLampList = {2};
    EXPECT_TRUE(soup->Worker->EquipLampSkin(2, true, {}));
    EXPECT_EQ(soup->_data->EquipedLamp, 2);
    // The old lamp has left the holder at once; the new one's night light is off by day.
    ASSERT_EQ(holder->childCount(), 1);
    EXPECT_FALSE(holder->GetChild(0)->GetChild(0)->activeSelf());
}

TEST_F(WorkWorkerTest, OnlyAPlaceWithASoundSourceAndASoundRowHasASound) {
    std::shared_ptr<Work> soup = Placed(Soup);
    soup->Worker->Reset(soup);
    ASSERT_TRUE(soup->_asset->HaveSound());
    // No source on the place: the switch reads off.
    EXPECT_EQ(soup->Worker->SFXOnOffState(), WorkSFXOnOffState::Off);
    std::shared_ptr<Work> quiet = Placed(Soup);
    Entity_Work::Param silent = *quiet->_asset;
    silent.haveSound = 0;
    quiet->_asset = &silent;
    quiet->Worker->Reset(quiet);
    EXPECT_EQ(quiet->Worker->SFXOnOffState(), WorkSFXOnOffState::NotHas);
}

} // namespace
} // namespace mb
