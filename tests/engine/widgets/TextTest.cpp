#include "WidgetFixture.h"
#include "engine/core/Utf.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Symbols.h"
#include "engine/widgets/TextLayout.h"

using namespace mb;
using namespace mb::test;

TEST(Markup, BrokenOrUnknownTagsStayText) {
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"[b]Soup[/b] pot", "Soup pot"},
        {"[ff0000]red[-] and [b]bold", "red and bold"},
        {"[b", "[b"},
        {"a [/b] b", "a [/b] b"},
        {"[zz]x[-]", "[zz]x[-]"},
        {"[12345]", "[12345]"},
        {"[url=shop]Shop[/url][/url]", "Shop[/url]"},
        {"[sup]2[/sup][sub]x", "2x"},
        {"]]][[[", "]]][[["},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodepointsToUtf8(Markup::Parse(Utf8ToCodepoints(c.text), true).Plain()), c.plain) << c.text;
    Markup m = Markup::Parse(U"x [5a3a30aa][c]y[/c][-] [url=a]z[/url]", true);
    ASSERT_EQ(m.runs.size(), 4u);
    EXPECT_TRUE(m.runs[1].style.color.has_value());
    EXPECT_TRUE(m.runs[1].style.ignoreTint);
    EXPECT_NEAR(m.runs[1].style.color->a, 0xaa / 255.0f, 1e-4);
    EXPECT_EQ(m.runs[3].style.link, 0);
    EXPECT_EQ(m.links, std::vector<std::string>{"a"});
    EXPECT_EQ(Markup::Parse(U"[b]x[/b]", false).Plain(), U"[b]x[/b]");
}

TEST(Markup, PositionedThaiMarksTurnBack) {
    // Tone marks raised or shifted, an upper vowel moved left, a lower vowel lowered, a cut letter.
    EXPECT_EQ(UnpositionThaiMark(0xF705), 0x0E48u);
    EXPECT_EQ(UnpositionThaiMark(0xF70A), 0x0E48u);
    EXPECT_EQ(UnpositionThaiMark(0xF717), 0x0E4Cu);
    EXPECT_EQ(UnpositionThaiMark(0xF701), 0x0E34u);
    EXPECT_EQ(UnpositionThaiMark(0xF718), 0x0E38u);
    EXPECT_EQ(UnpositionThaiMark(0xF70F), 0x0E0Du);
    EXPECT_EQ(UnpositionThaiMark(0x0E01), 0x0E01u);
    // Shaped, the adjusted text draws the same glyphs as the plain one.
    TextRequest plain, adjusted;
    plain.text = "\u0E1B\u0E48\u0E32";
    adjusted.text = "\u0E1B\uF705\u0E32";
    TextLayout a = TextLayout::Build(plain), b = TextLayout::Build(adjusted);
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    for (size_t i = 0; i < a.glyphs.size(); ++i)
        EXPECT_EQ(a.glyphs[i].glyph, b.glyphs[i].glyph);
}

TEST(TextLayout, InvalidUtf8AndBrokenMarkupAreDrawnAsText) {
    const std::string texts[] = {std::string("gold \xff\xfe 12"), std::string("\xc3"), "[b][/b][", "[ff00",
                                 "\xed\xa0\x80"};
    for (const std::string& text : texts) {
        TextRequest r;
        r.text = text;
        r.maxWidth = 200;
        TextLayout layout = TextLayout::Build(r);
        EXPECT_FALSE(layout.glyphs.empty()) << text;
        EXPECT_GT(layout.size.x, 0) << text;
    }
}

TEST(TextLayout, WrapsAtWordsAndKeepsLinesInsideTheWidth) {
    TextRequest r;
    r.text = "Simmers carrots into a warm, golden soup.";
    r.size = 32;
    r.maxWidth = 300;
    TextLayout layout = TextLayout::Build(r);
    EXPECT_GE(layout.lines, 2);
    for (const auto& g : layout.glyphs)
        EXPECT_LE(g.pen.x, 300);
    EXPECT_LE(layout.widest, 300);
    EXPECT_FALSE(layout.cutWord);
    r.maxLines = 1;
    EXPECT_TRUE(TextLayout::Build(r).truncated);
    // A word longer than the line is cut between its letters, and the layout says so.
    r.text = "Supercalifragilistic";
    r.maxLines = 0;
    r.maxWidth = 120;
    TextLayout cut = TextLayout::Build(r);
    EXPECT_TRUE(cut.cutWord);
    EXPECT_GE(cut.lines, 2);
    EXPECT_LE(cut.widest, 120);
    // Thai has no spaces between words; ICU still finds where lines may break.
    TextRequest thai;
    thai.text = "ภาษาไทยเป็นภาษาที่สวยงามมากและอ่านง่าย";
    thai.maxWidth = 250;
    EXPECT_GE(TextLayout::Build(thai).lines, 2);
}

TEST(TextLayout, ArabicRunsRightToLeft) {
    TextRequest r;
    r.text = "abc مرحبا";
    TextLayout layout = TextLayout::Build(r);
    ASSERT_GE(layout.glyphs.size(), 5u);
    // The Latin word stays first on the left, the Arabic one follows it.
    EXPECT_LT(layout.glyphs.front().pen.x, layout.glyphs.back().pen.x);
    EXPECT_NE(layout.glyphs.front().face, layout.glyphs.back().face);
}

TEST(Symbols, WholeWordsOnlyAndTheLongestWins) {
    Symbols::Add("gold", "icons", "icon_gold");
    Symbols::Add("t_c1", "icons", "ticket_catChange1");
    Symbols::Add("t_c12", "icons", "ticket_gold1");
    TextRequest r;
    r.symbols = true;
    r.text = "gold 12a, t_c12 x 3, golden";
    TextLayout layout = TextLayout::Build(r);
    ASSERT_EQ(layout.symbols.size(), 2u);
    EXPECT_EQ(layout.symbols[0].sprite, "icon_gold");
    EXPECT_EQ(layout.symbols[1].sprite, "ticket_gold1");
    r.symbols = false;
    EXPECT_TRUE(TextLayout::Build(r).symbols.empty());
    Symbols::Clear();
}

TEST_F(WidgetTest, UnchangedLabelIsNotShapedAgain) {
    Label* label = AddLabel(Object("txt"), "Build a Honey Hive?", {600, 100});
    Frames();
    Picture("label.png");
    long shaped = TextLayout::BuildCount();
    for (int i = 0; i < 3; ++i)
        Picture("label.png");
    label->SetText("Build a Honey Hive?");
    Picture("label.png");
    EXPECT_EQ(TextLayout::BuildCount(), shaped);
    label->SetText("Build a Soup Pot?");
    Picture("label.png");
    EXPECT_GT(TextLayout::BuildCount(), shaped);
}

TEST_F(WidgetTest, LongTextShrinksToFitAndLinksAnswerTheHitTest) {
    Label* label =
        AddLabel(Object("txt"), "A [url=help]very long[/url] line of text that will not fit", {300, 50}, 40);
    EXPECT_LT(label->FinalFontSize(), 40);
    EXPECT_LE(label->printedSize().y, 50.5f);
    // Somewhere along the label the link is found; outside it nothing is.
    bool found = false;
    for (float x = -150; x <= 150; x += 5)
        for (float y = -25; y <= 25; y += 5)
            found |= label->GetUrlAtPosition({x, y}) == "help";
    EXPECT_TRUE(found);
    EXPECT_EQ(label->GetUrlAtPosition({400, 400}), "");
    // Cut rather than shrunk, it keeps the lines that fit and its size.
    label->overflow = LabelOverflow::ClampContent;
    label->SetSize(300, 110);
    EXPECT_FLOAT_EQ(label->FinalFontSize(), 40);
    EXPECT_LE(label->printedSize().y, 110);
    EXPECT_GT(label->printedSize().y, 50);
}

TEST_F(WidgetTest, LongWordShrinksToFitTheWidthWhole) {
    // The box has room for many lines, so only the width can make the word shrink.
    Label* label = AddLabel(Object("txt"), "Supercalifragilistic", {120, 300}, 32);
    EXPECT_LT(label->FinalFontSize(), 32);
    EXPECT_GT(label->FinalFontSize(), 32 * 0.3f);
    EXPECT_FALSE(label->SpillsOut(0));
    // A sentence of short words wraps at its full size instead.
    label->SetText("A warm soup for a cold day");
    EXPECT_FLOAT_EQ(label->FinalFontSize(), 32);
    EXPECT_FALSE(label->SpillsOut(0));
    // A word too long even at the smallest size stops there, and is seen to run out.
    label->SetText("Supercalifragilisticexpialidocious");
    label->SetSize(60, 300);
    EXPECT_FLOAT_EQ(label->FinalFontSize(), 32 * 0.3f);
    EXPECT_TRUE(label->SpillsOut(2));
    // A label that grows down keeps its size, but a word cut in it still runs out sideways.
    label->overflow = LabelOverflow::ResizeHeight;
    label->SetText("Supercalifragilistic");
    EXPECT_TRUE(label->SpillsOut(2));
    label->SetText("a b");
    EXPECT_FALSE(label->SpillsOut(2));
}

// Each slot leads with its own face and falls back through the others, so a language's texts
// draw in its font and a stray character of another script still shows.
TEST(Fonts, SlotsLeadWithTheirOwnFaceAndFallBack) {
    const int main = Fonts::SlotNamed("main"), second = Fonts::SlotNamed("second");
    const int thai = Fonts::SlotNamed("thai"), polish = Fonts::SlotNamed("polish");
    EXPECT_EQ(Fonts::SlotNamed(""), Fonts::MainSlot);
    EXPECT_EQ(Fonts::SlotNamed("comic"), -1);
    for (int slot : {main, second, thai, polish}) {
        ASSERT_GE(slot, 0);
        for (char32_t c : {U'a', U'ł', U'ก', U'한', U'直', U'ж'})
            EXPECT_GE(Fonts::FaceFor(slot, c), 0) << "slot " << slot << " has no face for U+" << uint32_t(c);
    }
    // Latin: the rounded face, except in the plain Polish slot.
    EXPECT_EQ(Fonts::FaceFor(main, 'a'), Fonts::FaceFor(second, 'a'));
    EXPECT_NE(Fonts::FaceFor(main, 'a'), Fonts::FaceFor(polish, 'a'));
    // Thai: the looped face in its own slot.
    EXPECT_NE(Fonts::FaceFor(thai, U'ก'), Fonts::FaceFor(main, U'ก'));
    // Han: Japanese shapes in the main slot, Korean ones in the second.
    EXPECT_NE(Fonts::FaceFor(main, U'直'), Fonts::FaceFor(second, U'直'));
}
