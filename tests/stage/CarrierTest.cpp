// The basket a delivering cat carries: it holds its work's product, goes into the paw and comes
// back empty, and the product's little show goes back to the pool it came from.
#include "stage/Carrier.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "foundation/AssetManager.h"
#include "support/FreshEngineTest.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

class CarrierTest : public FreshEngineTest {
protected:
    static std::shared_ptr<Work> Carrying(int index) {
        auto work = std::make_shared<Work>();
        work->_data = std::make_shared<WorkData>();
        work->_data->_assetIndex = index;
        work->_asset = AssetManager::Instance().asset_work.list.Find(index);
        work->_carrier = Ref<GameObject>(Carrier::Make(*work));
        return work;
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
    Ref<GameObject> show = Carrier::PutIn(*acorns);
    ASSERT_TRUE(show);
    EXPECT_TRUE(carrier->GetChild(0)->GetComponent<ClipPlayer>()->IsPlaying("carrier_put"));
    EXPECT_TRUE(show->IsChildOf(*carrier));
    Carrier::Release(*acorns, show);
    EXPECT_FALSE(carrier->activeSelf());
    EXPECT_EQ(show->parent(), nullptr);
    // With no stage to wait a second on, it is back in the pool at once.
    EXPECT_FALSE(show->activeSelf());
}

} // namespace
} // namespace mb
