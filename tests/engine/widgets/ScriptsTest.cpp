/*
 * Lays out one marked-up sentence per script in a column of labels, checks that each one wraps,
 * then draws the page to a picture and expects no faults.
 */
#include "WidgetFixture.h"
#include "engine/widgets/Anchor.h"

using namespace mb;
using namespace mb::test;

namespace {

// One sentence per script, each with markup and an inline symbol; the Thai one carries the
// positioned marks the game's Thai texts hold.
const char* const Sentences[] = {
    "[b]English:[/b] the soup pot earns gold 12a and a [c][58a066]fresh[-][/c] t_c1 x 3.",
    "[b]Русский:[/b] котята сварили суп и получили gold 12a, [c][ee6f62]ура[-][/c]!",
    "[b]Tiếng Việt:[/b] mèo con nấu súp và nhận được gold 12a [sup]mới[/sup].",
    ("[b]ไทย:[/b] แมวต\uF70Bมซุปอร\uF70Aอยและได\uF70Bรับ gold 12a "
     "[c][5a96cf]มากมาย[-][/c]แล\uF70Aวแบ\uF70Aงให\uF70Bเพื\uF70Aอนทุกคน"),
    "[b]العربية:[/b] القطط تطبخ الحساء وتكسب gold 12a [c][ee6f62]اليوم[-][/c]",
    "[b]한국어:[/b] 고양이가 수프를 끓여 gold 12a 를 벌었어요 [c][3f8c6c]최고[-][/c]!",
    "[b]中文:[/b] 小猫们在森林里煮了一锅热汤，赚了 gold 12a，[c][fb9440]真棒[-][/c]！",
    "[b]日本語:[/b] ねこたちはスープをにこんで gold 12a をかせぎました[sub]。[/sub]",
};

} // namespace

TEST_F(WidgetTest, EveryScriptIsShapedWrappedAndMarkedUp) {
    GameObject* root = Object("ui");
    root->AddComponent<Panel>();
    GameObject* bg = Object("bg", root);
    bg->AddComponent<Anchor>()->fill = true;
    bg->GetComponent<Anchor>()->canvas = true;
    AddSprite(bg, "panel", {1080, 1920});
    float y = 780;
    for (const char* sentence : Sentences) {
        Label* label = AddLabel(Object("line", root, {0, y}), sentence, {900, 180}, 44);
        // Symbols are switched on per label, so that names such as gold and t_c1 in the text can
        // be drawn as inline pictures.
        label->symbols = true;
        label->color = Color::FromBytes(0x5a, 0x3a, 0x30);
        // At a size of 44, a height of 100 or more takes at least two lines.
        EXPECT_GE(label->printedSize().y, 100) << "not wrapped: " << sentence;
        // Boxes 180 high at steps of 205 leave a gap of 25; the eighth is centred at 780 - 7 * 205
        // = -655, still on the page.
        y -= 205;
    }
    Frames(2);
    Picture("scripts.png");
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}
