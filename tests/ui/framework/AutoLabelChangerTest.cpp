/*
 * Checks that a label's language overrides take hold in the language they name and give way to the
 * template's own values in another. A small template written in SetUp carries both sets of values,
 * and the test builds it once in Thai and once in English. It then shows the Thai copy again under
 * English, so the language index, which is shared state, has to be set before each build or
 * showing.
 */
#include "ui/framework/AutoLabelChanger.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Label.h"
#include "foundation/Localization.h"

using namespace mb;
using namespace mb::test;

namespace {

// Thai must equal the changeLanguage value in the template below, or the overrides would never
// apply.
constexpr int Thai = 12, English = 0;

class AutoLabelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("templates/UI/test_autoLabel.xml",
                     "<template><object name='caption' pos='10 20'>"
                     "<Label text='Track' fontSize='40' width='300' height='60' alignment='center'/>"
                     "<AutoLabelChanger changeLanguage='12' ChangeFontSize='30' ChangeAlignment='1'"
                     " ChangeLocalPosition='10 26 0' ChangeWidgetSize='360 60'/>"
                     "</object></template>");
    }
    void TearDown() override {
        // Drops the language index the test set, so that it does not carry over into the next
        // test.
        Localization::SetLanguageIndex(std::nullopt);
        EngineTest::TearDown();
    }
};

} // namespace

// The Thai look of a label comes on in Thai and leaves every value as the template made it in
// English; shown again after the language changed, the label follows the language of now.
TEST_F(AutoLabelTest, TheOverridesApplyInTheirLanguageOnlyAndFollowAChange) {
    Localization::SetLanguageIndex(Thai);
    GameObject* thai = Templates::Instantiate("UI/test_autoLabel");
    ASSERT_TRUE(thai);
    Frames(1);
    Label* label = thai->GetComponent<Label>();
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_EQ(label->alignment, LabelAlignment::Left);
    EXPECT_EQ(label->width, 360);
    EXPECT_EQ(thai->localPosition(), Vec3(10, 26, 0));

    Localization::SetLanguageIndex(English);
    GameObject* english = Templates::Instantiate("UI/test_autoLabel");
    Frames(1);
    Label* plain = english->GetComponent<Label>();
    EXPECT_EQ(plain->fontSize, 40);
    EXPECT_EQ(plain->alignment, LabelAlignment::Center);
    EXPECT_EQ(plain->width, 300);
    EXPECT_EQ(english->localPosition(), Vec3(10, 20, 0));

    // This label still has its Thai look from its first showing. Switching it off and on must
    // bring font size 30 back to 40 and y 26 back to 20, and no frame runs before the checks, so
    // the values have to be in place once SetActive returns.
    thai->SetActive(false);
    thai->SetActive(true);
    EXPECT_EQ(label->fontSize, 40);
    EXPECT_EQ(thai->localPosition(), Vec3(10, 20, 0));
}
