/*
 * Checks that the HUD reuses what it has made instead of making it again: pooled icons, the dots
 * on its buttons and the word sheets drawn for each language. The tests keep the pointer to an
 * object or texture, let the HUD give it up, ask again and compare pointers or pool counts. The
 * pool tests read a pool's active and cached lists directly, while the language test switches the
 * language under an open HUD and reads the texture its material holds.
 */
#include "HudFixture.h"

#include "engine/particles/ParticlePictures.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "flow/GameLanguage.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"

#include <algorithm>

using namespace mb;
using namespace mb::test;

namespace {

class HudPoolsTest : public HudTest {};

// Counts the objects on loan; those given back wait in trans_cache instead.
int Active(const Pool& pool) {
    return int(pool.trans_active.size());
}

// Whether a cell of the word sheet holds a word that stays clear of the cell's edges.
bool WordInside(const Texture& sheet, int column, int row) {
    // Rows count down from the sheet's top while y grows upwards, so row 0 takes the highest
    // pixels, from height - h to height - 1.
    const int w = StageTxtParticle::CellWidth, h = StageTxtParticle::CellHeight;
    const int x0 = column * w, top = sheet.height() - row * h;
    int inked = 0;
    for (int y = top - h; y < top; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (sheet.GetPixel(x, y).a < 0.5f) continue;
            // One solid pixel on the outermost ring of the cell means the word is cut off or runs
            // into its neighbour.
            if (x == x0 || x == x0 + w - 1 || y == top - h || y == top - 1) return false;
            ++inked;
        }
    // An empty cell touches no edge either, so a minimum of solid pixels is needed to tell a word
    // from a blank.
    return inked > 200;
}

} // namespace

// Energy icons, their amounts and add-cat icons are handed out by the HUD's pools and come back
// to them: the next one is the same object, and the pools' holders step aside with the menus.
TEST_F(HudPoolsTest, WorldIconsComeFromThePoolsAndGoBackToThem) {
    UI_Stage& hud = OpenHud();
    // An empty pool stops the test here, before the lines below reach into it.
    for (auto* pool : {&hud.pool_foodParticle, &hud.pool_energy, &hud.pool_hud, &hud.pool_addCat,
                       &hud.pool_dotMark, &hud.pool_mole})
        ASSERT_TRUE(pool->has_value());
    hud.ShowEnergyIcon({0, 0, 0}, Amount(3), [] {});
    // The address is kept only to recognise the same object when it is lent out a second time.
    GameObject* first = hud.pool_energy->trans_active.front().TryGet();
    ASSERT_NE(first, nullptr);
    Seconds(StageSpeedUp::EnergyIconSeconds + 0.2);
    EXPECT_EQ(Active(*hud.pool_energy), 0) << "a collected icon goes back";
    EXPECT_EQ(Active(*hud.pool_hud), 1) << "its amount rises meanwhile";
    Seconds(StageSpeedUp::EnergyTextSeconds + 0.2);
    EXPECT_EQ(Active(*hud.pool_hud), 0) << "and goes back once shown";
    hud.ShowEnergyIcon({0, 0, 0}, Amount(3), [] {});
    EXPECT_EQ(hud.pool_energy->trans_active.front().TryGet(), first);
    // A count still at 1 after two icons shows that the second was not a new object.
    EXPECT_EQ(hud.pool_energy->GetCount(), 1);

    std::shared_ptr<Work> work = stage.Add(3);
    GameObject* place = GameObject::Create("place");
    // Works from the fixture have no place, so this one is given one before its icon is asked for.
    work->_place = place;
    hud.ShowAddUnitIcon(*work);
    hud.ShowAddUnitIcon(*work);
    EXPECT_EQ(Active(*hud.pool_addCat), 1) << "one icon a work";
    GameObject* addCat = hud.AddUnitIconOf(*work);
    hud.RemoveAddUnitIcon(*work);
    EXPECT_EQ(hud.AddUnitIconOf(*work), nullptr);
    hud.ShowAddUnitIcon(*work);
    EXPECT_EQ(hud.AddUnitIconOf(*work), addCat);

    // The switch is tried both ways, since holders left inactive would keep later icons hidden.
    hud.MainUIOff(true, false);
    for (auto* pool : {&hud.pool_energy, &hud.pool_hud, &hud.pool_addCat, &hud.pool_foodParticle})
        EXPECT_FALSE((*pool)->parent->activeSelf());
    hud.MainUIOff(false, false);
    for (auto* pool : {&hud.pool_energy, &hud.pool_hud, &hud.pool_addCat, &hud.pool_foodParticle})
        EXPECT_TRUE((*pool)->parent->activeSelf());
}

// A dot switched off goes back to the pool and serves the next button that asks.
TEST_F(HudPoolsTest, DotsAreLentToButtonsAndGivenBack) {
    UI_Stage& hud = OpenHud();
    GameObject* shop = hud.bt_shop.TryGet();
    GameObject* quest = hud.bt_quest.TryGet();
    ASSERT_TRUE(shop && quest);
    // Both buttons start without a dot, whatever the HUD lit while opening, so the counts below
    // depend on this test's calls alone.
    for (GameObject* button : {shop, quest})
        hud.SetDotMark(*button, false, 0, 0);
    hud.SetDotMark(*shop, true, 0, 0);
    // Taken after the first dot is lit, so a second request for the same button, or one served
    // from the cache, must leave the number unchanged.
    const int made = hud.pool_dotMark->GetCount();
    hud.SetDotMark(*shop, true, 0, 0);
    GameObject* dot = hud.DotOf(*shop);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(hud.pool_dotMark->GetCount(), made) << "one dot a button, from the pool";
    hud.SetDotMark(*shop, false, 0, 0);
    EXPECT_EQ(hud.DotOf(*shop), nullptr);
    const auto& cached = hud.pool_dotMark->trans_cache;
    EXPECT_NE(std::find(cached.begin(), cached.end(), Ref<GameObject>(dot)), cached.end());
    hud.SetDotMark(*quest, true, 0, 0);
    ASSERT_NE(hud.DotOf(*quest), nullptr);
    EXPECT_EQ(hud.pool_dotMark->GetCount(), made) << "the next button takes a dot given back";
    // The quest button still holds its dot here, so the shop has to get another one.
    hud.SetDotMark(*shop, true, 0, 0);
    EXPECT_NE(hud.DotOf(*shop), hud.DotOf(*quest)) << "a lent dot is not taken back from its button";
}

TEST_F(HudPoolsTest, TheRisingWordsAreWrittenInThePlayersLanguageAndAgainWhenItChanges) {
    using L = defLanguage;
    // Both Chinese languages share slot 2, and English, German and Thai share slot 3, so a switch
    // within a slot cannot be told from the slot number alone.
    const std::pair<int, int> slots[] = {{L::Korean, 0},
                                         {L::Japanese, 1},
                                         {L::ChineseSimplified, 2},
                                         {L::ChineseTraditional, 2},
                                         {L::English, 3},
                                         {L::German, 3},
                                         {L::Thai, 3}};
    for (auto [language, slot] : slots)
        EXPECT_EQ(StageTxtParticle::TxtParticleSlot(language), slot) << language;

    GameLanguage::Instance().SetLanguage(L::English);
    UI_Stage& hud = OpenHud();
    ASSERT_TRUE(hud.mat_ptTxt);
    EXPECT_EQ(hud.mat_ptTxt, ParticlePictures::Get(StageTxtParticle::PictureName))
        << "the places' word particles share the HUD's picture";
    const std::shared_ptr<Texture> english = hud.mat_ptTxt->GetTexture("_MainTex");
    ASSERT_TRUE(english);
    EXPECT_EQ(english, hud.tex_ptTxt[3]);
    // Tiles fill the sheet row by row: the remainder gives the column and the quotient the row.
    for (int tile = 0; tile < StageTxtParticle::WordCount; ++tile)
        EXPECT_TRUE(WordInside(*english, tile % StageTxtParticle::SheetColumns,
                               tile / StageTxtParticle::SheetColumns))
            << Localization::Get(StageTxtParticle::WordKey(tile));

    GameLanguage::Instance().SetLanguage(L::German);
    // The English texture is still held by the test, so a different pointer means a different
    // texture and not a reused address.
    const std::shared_ptr<Texture> german = hud.mat_ptTxt->GetTexture("_MainTex");
    EXPECT_NE(german, english) << "German shares the sheet's slot, written again";
    // Korean uses slot 0, which takes the material off the German sheet, so the return to German
    // below is a real change.
    GameLanguage::Instance().SetLanguage(L::Korean);
    EXPECT_EQ(hud.mat_ptTxt->GetTexture("_MainTex"), hud.tex_ptTxt[0]);
    GameLanguage::Instance().SetLanguage(L::German);
    EXPECT_EQ(hud.mat_ptTxt->GetTexture("_MainTex"), german) << "a sheet already written is kept";
    // The language belongs to a singleton and not to the fixture, so the test ends on the English
    // it began with.
    GameLanguage::Instance().SetLanguage(L::English);
}
