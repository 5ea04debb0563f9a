// A world object destroyed through the game manager takes its models with it a frame later.
#include "foundation/ObjectLoading.h"
#include "engine/core/EngineFixture.h"
#include "engine/render/Model.h"

using namespace mb;
using namespace mb::test;

TEST_F(EngineTest, ADestroyedObjectsModelIsLetGoOfAFrameLater) {
    WriteContent("models/palette.xml", R"(<palette ink="#5a3a30"/>)");
    WriteContent("models/sled.xml", R"(<model name="sled"><ball r=".1" col="#ffc247" line="0"/></model>)");
    GameObject* sled = Models::Instantiate("sled");
    std::weak_ptr<const Model> model = Models::Get("sled");
    ASSERT_FALSE(model.expired());
    ObjectLoading::Instance().DestroyObj(sled);
    EXPECT_FALSE(model.expired()) << "not before the destruction is done";
    Frames(3);
    EXPECT_TRUE(model.expired());
    EXPECT_EQ(Faults::Count(), 0u);
}
