// The basket a delivering cat carries: it holds its work's product, goes into the paw and comes
// back empty, and the product's little show goes back to the pool it came from; the show's drops
// take the colour of the kitchen's food in the skin it wears.
#include "stage/Carrier.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "support/FreshTownTest.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

class CarrierTest : public FreshTownTest {
protected:
    static std::shared_ptr<Work> Carrying(int index) {
        auto work = std::make_shared<Work>();
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = index;
        work->_asset = AssetManager::Instance().asset_work.list.Find(index);
        work->_carrier = Ref<GameObject>(Carrier::Make(*work));
        return work;
    }
    // A kitchen of the row on its own place, wearing a skin.
    static std::shared_ptr<Work> Kitchen(int index, int skin) {
        auto work = std::make_shared<Work>();
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = index;
        work->_data->EquipedWorkSkin = skin;
        work->_asset = AssetManager::Instance().asset_work.list.Find(index);
        work->_place = Ref<GameObject>(Templates::Instantiate(WorkRegistry::PlacePath(index)));
        return work;
    }
    static Color Drops(const Ref<GameObject>& show) {
        return show->GetChild(0)->GetComponent<ParticleSystem>()->startColor;
    }
};

TEST_F(CarrierTest, TheBasketHoldsItsWorksProductAndPutsItInWithAShowFromThePool) {
    // The acorn board's basket holds an acorn; a row with no product of its own, the first.
    EXPECT_EQ(Carrier::ProductOf(13), 1);
    EXPECT_EQ(Carrier::ProductOf(1), 0);
    std::shared_ptr<Work> acorns = Carrying(13);
    GameObject* carrier = acorns->_carrier.TryGet();
    ASSERT_NE(carrier, nullptr);
    EXPECT_FALSE(carrier->activeSelf());
    GameObject* product = carrier->GetChild(0)->GetChild(0);
    EXPECT_NE(product->GetComponent<MeshRenderer>(), nullptr);

    carrier->SetActive(true);
    std::shared_ptr<Work> soup = Kitchen(0, 0);
    Ref<GameObject> show = Carrier::PutIn(*acorns, *soup);
    ASSERT_TRUE(show);
    EXPECT_TRUE(carrier->GetChild(0)->GetComponent<ClipPlayer>()->IsPlaying("carrier_put"));
    EXPECT_TRUE(show->IsChildOf(*carrier));
    Carrier::Release(*acorns, show);
    EXPECT_FALSE(carrier->activeSelf());
    EXPECT_EQ(show->parent(), nullptr);
    // With no stage to wait a second on, it is back in the pool at once.
    EXPECT_FALSE(show->activeSelf());
}

// A work's product by its row, from the stage's list of products: a position the list does not
// reach falls back to the list's first, and a stage that lists none carries nothing.
TEST_F(CarrierTest, TheProductComesFromTheStagesListByTheWorksRow) {
    std::vector<std::string>& products = ResourceManager::Instance().tex_Material;
    const std::vector<std::string> listed = products;
    struct Case {
        std::vector<std::string> list;
        int workIndex;
        const char* product;
    };
    const Case cases[] = {
        {listed, 13, "acorn"},
        {listed, 65, "potato"},
        {listed, 1, "carrot_root"},
        {{"carrot_root", "acorn"}, 9, "carrot_root"},
        {{"carrot_root", "acorn"}, 13, "acorn"},
        {{}, 13, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workIndex);
        products = c.list;
        EXPECT_EQ(Carrier::GetMaterialTex(c.workIndex), c.product);
    }
    products = listed;
}

// Each kitchen's drops follow the skin it wears, by the skin's place in the row's list; a kitchen
// with no skin colours, or a skin the row does not list, has the show's own drops, even from a copy
// that went to a skinned kitchen before.
TEST_F(CarrierTest, TheShowsDropsTakeTheColourOfTheKitchensSkin) {
    DataManager::Instance().mGameData.ownWorkSkins = {0, 4, 9, 48};
    std::shared_ptr<Work> acorns = Carrying(13);
    const Color plain = *Color::ParseHtml("#ffcf70");
    struct Case {
        int kitchen, skin;
        Color drops;
    };
    const Case cases[] = {
        {0, 4, *Color::ParseHtml("#ff9a9a")},  // the strawberry pot, third in the list
        {1, 0, plain},                         // the carrot board has no skin colours
        {0, 0, *Color::ParseHtml("#ffb84e")},  // the basic pot's soup
        {0, 9, plain},                         // a skin the row does not list
        {7, 48, *Color::ParseHtml("#a98ad4")}, // the bat press's plum juice, last in its list
    };
    for (const Case& c : cases) {
        acorns->_carrier->SetActive(true);
        Ref<GameObject> show = Carrier::PutIn(*acorns, *Kitchen(c.kitchen, c.skin));
        ASSERT_TRUE(show);
        EXPECT_EQ(Drops(show), c.drops) << "kitchen " << c.kitchen << " skin " << c.skin;
        Carrier::Release(*acorns, show);
    }
}

} // namespace
} // namespace mb
