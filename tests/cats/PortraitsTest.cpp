// Portraits: one picture per cat, rendered from the portrait body on the frame after it is asked
// for, kept until the cat's equipment changes.
#include "cats/Portraits.h"
#include "ScreenCatsFixture.h"
#include "cats/CatBodies.h"
#include "cats/CatEquipment.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"
#include "foundation/AssetManager.h"

#include <set>

namespace mb {
namespace {

constexpr int Ginger = 23, FirstHat = 101, ChefHat = 102;
constexpr int Cats = 20, Columns = 4;
constexpr float Cell = 240;

class PortraitsTest : public ScreenCatsFixture {
protected:
    static Portraits& portraits() { return Portraits::Instance(); }
    static TextureWidget* Frame(GameObject* parent, int k) {
        GameObject* cell = GameObject::Create("portrait" + std::to_string(k), parent);
        cell->SetLocalPosition(
            {(float(k % Columns) - 1.5f) * Cell, 720 - float(k / Columns) * Cell * 1.2f, 0});
        auto* widget = cell->AddComponent<TextureWidget>();
        widget->SetSize(Portraits::PortraitSize * 1.6f, Portraits::PortraitSize * 1.6f);
        return widget;
    }
    static std::vector<uint8_t> PixelsOf(const TextureWidget& widget) {
        return widget.texture() ? widget.texture()->Pixels() : std::vector<uint8_t>{};
    }
};

// Twenty cats of different types, each in a hat of its own, asked for one every second frame:
// twenty different pictures, each cached under its cat. The sheet is saved to look at.
TEST_F(PortraitsTest, TwentyPortraitsAskedInTurnAreTwentyDifferentCats) {
    GameObject* sheet = GameObject::Create("sheet");
    sheet->AddComponent<Panel>();
    std::vector<TextureWidget*> widgets;
    for (int k = 0; k < Cats; ++k) {
        std::shared_ptr<Unit> unit = factory->SetUnit(Record(k * 2 + 1, k + 1));
        CatEquipment::ChangeEquip(*unit, FirstHat + k * 3, false);
        widgets.push_back(Frame(sheet, k));
        portraits().GetPortrait(k + 1, widgets.back());
        Frames(2);
    }
    Frames(1);
    std::set<std::vector<uint8_t>> seen;
    for (int k = 0; k < Cats; ++k) {
        ASSERT_TRUE(widgets[size_t(k)]->texture()) << "portrait " << k + 1;
        EXPECT_EQ(widgets[size_t(k)]->texture(), portraits().Cached(k + 1));
        seen.insert(PixelsOf(*widgets[size_t(k)]));
    }
    EXPECT_EQ(seen.size(), size_t(Cats));
    Picture("portraits.png");
    // Asked again, a cached portrait is shown at once.
    auto* again = Frame(sheet, 0);
    portraits().GetPortrait(1, again);
    EXPECT_EQ(again->texture(), portraits().Cached(1));
}

// Two cats asked for in the same frame, before either is cached: each picture is of its own cat,
// the same as when it is asked for alone.
TEST_F(PortraitsTest, TwoCatsAskedInOneFrameEachGetTheirOwnPicture) {
    std::shared_ptr<Unit> first = factory->SetUnit(Record(Ginger, 1));
    factory->SetUnit(Record(Ginger + 2, 2));
    CatEquipment::ChangeEquip(*first, ChefHat, false);
    GameObject* sheet = GameObject::Create("sheet");
    auto* alone = Frame(sheet, 0);
    portraits().GetPortrait(1, alone);
    Frames(2);
    const std::vector<uint8_t> own = PixelsOf(*alone);
    ASSERT_FALSE(own.empty());
    portraits().RemovePortrait(*first);

    auto* one = Frame(sheet, 1);
    auto* two = Frame(sheet, 2);
    portraits().GetPortrait(1, one);
    portraits().GetPortrait(2, two);
    Frames(4);
    ASSERT_TRUE(one->texture() && two->texture());
    EXPECT_EQ(PixelsOf(*one), own) << "the first cat keeps its own picture";
    EXPECT_NE(PixelsOf(*two), own);
    EXPECT_EQ(one->texture(), portraits().Cached(1));
    EXPECT_EQ(two->texture(), portraits().Cached(2));
}

// A change of hat changes the field cat, the screen cat and the portrait.
TEST_F(PortraitsTest, AChangeOfHatChangesTheFieldCatTheScreenCatAndThePortrait) {
    std::shared_ptr<Unit> unit = factory->SetUnit(Record(Ginger, 1));
    auto* widget = Frame(GameObject::Create("sheet"), 0);
    portraits().GetPortrait(1, widget);
    Frames(2);
    const std::vector<uint8_t> bare = PixelsOf(*widget);
    ASSERT_FALSE(bare.empty());
    bodies().RefreshSampleCat(*unit, true, true);
    EXPECT_FALSE(bodies().sampleBody_Cat._headTrans);

    CatBodies::ChangeEquip(*unit, AssetManager::Instance().asset_equip.list.Find(ChefHat), true);
    EXPECT_TRUE(unit->_headTrans) << "the field cat wears it";
    EXPECT_FALSE(portraits().Cached(1)) << "the old portrait is dropped";
    bodies().RefreshSampleCat(*unit, true, true);
    EXPECT_TRUE(bodies().sampleBody_Cat._headTrans) << "the screen cat wears it";
    portraits().GetPortrait(1, widget);
    Frames(2);
    EXPECT_NE(PixelsOf(*widget), bare) << "the portrait wears it";

    // Taking everything off drops the portrait again.
    CatBodies::UnEquipAndRefreshBody(*unit, true);
    EXPECT_FALSE(portraits().Cached(1));
    EXPECT_EQ(unit->_data->_equipSlot[0], 0);
}

// A kitten's portrait is rendered from the kitten body, with the cat body left parked; a kitten
// and a cat of one coat give different pictures.
TEST_F(PortraitsTest, AKittenPortraitShowsTheKitten) {
    factory->SetUnit(Record(Ginger, 1));
    auto kitten = std::make_shared<Unit>();
    kitten->_data = Record(Ginger, UnitData::KittyId + 1);
    factory->kitties.push_back(kitten);
    GameObject* sheet = GameObject::Create("sheet");
    auto* cat = Frame(sheet, 0);
    auto* young = Frame(sheet, 1);
    portraits().GetPortrait(1, cat);
    Frames(2);
    portraits().GetPortrait(UnitData::KittyId + 1, young);
    Frames(2);
    ASSERT_TRUE(young->texture());
    EXPECT_NE(PixelsOf(*young), PixelsOf(*cat));
    EXPECT_EQ(bodies().portraitBody_Cat._body->position(), DEFINE::SAMPLEBODY_UNVISIBLE);
    EXPECT_FALSE(kitten->_body) << "its body was built for the dressing only";
}

TEST_F(PortraitsTest, NoWidgetOrNoSuchCatChangesNothing) {
    factory->SetUnit(Record(Ginger, 1));
    portraits().GetPortrait(1, nullptr);
    auto* widget = Frame(GameObject::Create("sheet"), 0);
    portraits().GetPortrait(42, widget);
    Frames(2);
    EXPECT_FALSE(widget->texture());
    EXPECT_EQ(portraits().CachedCount(), 0u);
}

} // namespace
} // namespace mb
