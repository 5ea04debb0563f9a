/*
 * Opens real templates through UI_Control and checks which screens are open and in what order they
 * hear that they start, close or come back. The four screen templates written in SetUp each carry
 * a TestScreen, whose handlers add a line to the one list behind Heard(). A test opens screens
 * with Open, then compares that list or asks the manager. The list and the manager are shared by
 * all the tests, so SetUp clears the one and deletes the other before anything opens.
 */
#include "ui/framework/UI_Control.h"
#include "ScreenTestData.h"
#include "engine/core/Content.h"
#include "engine/core/EngineFixture.h"

#include <filesystem>

using namespace mb;
using namespace mb::test;

namespace {

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// A screen that says what happens to it, and can open or close screens from inside its handlers.
class TestScreen : public Component {
public:
    std::string label;
    bool closeAllOnStart = false;
    void OnStartUI(ObjectId) {
        Heard().push_back(label + ".start");
        // This runs while the manager is still inside the call that opens this screen, so the
        // closing re-enters it.
        if (closeAllOnStart) UI_Control::Instance().CloseAllUI();
    }
    // The manager is asked during the close itself, so "build.close(covered)" means another screen
    // pushed it aside and a plain "recipe.close" means it was closed in its own right.
    void OnCloseUI() {
        Heard().push_back(
            label + ".close" +
            (UI_Control::Instance().IsClosedByOther(Id()) ? std::string("(covered)") : std::string()));
    }
    void ReOpenUI() { Heard().push_back(label + ".reopen"); }
    // Only "build" is told apart. The other labels, "popup" included, answer Recipe, and that is
    // the id their close line asks about.
    eGUISetID Id() const { return label == "build" ? eGUISetID::Build : eGUISetID::Recipe; }
    MB_FIELDS(TestScreen, MB_FIELD(label), MB_FIELD(closeAllOnStart))
};
// The templates name the component by this string, and the handlers are bound by name too, so a
// renamed method needs its string kept in step.
const RegisterComponent<TestScreen> screenType("TestScreen", {{"OnStartUI", &TestScreen::OnStartUI},
                                                              {"OnCloseUI", &TestScreen::OnCloseUI},
                                                              {"ReOpenUI", &TestScreen::ReOpenUI}});

class ScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mb::test::UseTestDataFolder();
        Heard().clear();
        UI_Control::Delete();
        for (const char* name : {"build", "recipe", "popup", "closer"})
            WriteContent(std::string("templates/UI/") + name + ".xml",
                         std::string("<template><object name='") + name + "'><TestScreen label='" + name +
                             "'" + (std::string(name) == "closer" ? " closeAllOnStart='1'" : "") +
                             "/></object></template>");
        // The overlay behind popup screens and the dusk over the stage, and the sound of an opening.
        WriteContent(
            "templates/UI/ui_black.xml",
            "<template><object name='ui_black'><object name='bt'><Button/></object></object></template>");
        WriteContent("templates/UI/ui_dim.xml",
                     "<template><object name='ui_dim'><Panel/></object></template>");
        std::filesystem::create_directories(content_ / "audio");
        // copy_file throws if the target already exists, so content_ must hold no catalogue yet.
        std::filesystem::copy_file(std::filesystem::path(Content::ShippedRoot()) / "audio/catalogue.csv",
                                   content_ / "audio/catalogue.csv");
    }
    void TearDown() override {
        UI_Control::Delete();
        EngineTest::TearDown();
    }
    // The id and the template are chosen apart: "closer" is opened under Recipe, for one.
    static void Open(eGUISetID id, const char* name, eGUILayer layer) {
        UI_Control::Instance().UIOn_ByID(id, eTwinUI_Type::Scale, layer, std::string("UI/") + name, true);
    }
};

} // namespace

TEST_F(ScreenTest, SameLayerScreensStackAndComeBack) {
    auto& ui = UI_Control::Instance();
    Open(eGUISetID::Build, "build", eGUILayer::Main1);
    Open(eGUISetID::Popup_Item, "popup", eGUILayer::Sub1);
    Open(eGUISetID::Recipe, "recipe", eGUILayer::Main1);
    // The popup closed for good; the build screen waits on the back stack.
    EXPECT_FALSE(ui.IsOpenUI(eGUISetID::Popup_Item));
    EXPECT_FALSE(ui.IsOpenUI(eGUISetID::Build));
    EXPECT_TRUE(ui.IsOpenUI(eGUISetID::Recipe));
    // A covered screen is switched off but keeps its object, which is what lets it come back.
    EXPECT_FALSE(ui.GetUIObj(eGUISetID::Build)->activeSelf());
    EXPECT_TRUE(ui.CloseLastUI());
    EXPECT_TRUE(ui.IsOpenUI(eGUISetID::Build));
    EXPECT_FALSE(ui.IsOpenUI(eGUISetID::Popup_Item));
    // Both old screens close before the new one starts, and a screen that comes back hears its
    // start again before the reopen.
    std::vector<std::string> expected = {"build.start", "popup.start",  "build.close(covered)",
                                         "popup.close", "recipe.start", "recipe.close",
                                         "build.start", "build.reopen"};
    EXPECT_EQ(Heard(), expected);
    // Build is the last one left: this closes it, and the next call finds nothing to close.
    ui.CloseLastUI();
    EXPECT_EQ(ui.GetOpenUICount(), 0);
    EXPECT_FALSE(ui.CloseLastUI());
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(ScreenTest, APopupLeavesTheScreenUnderItOpen) {
    auto& ui = UI_Control::Instance();
    Open(eGUISetID::Build, "build", eGUILayer::Main1);
    Open(eGUISetID::Popup_Item, "popup", eGUILayer::Sub1);
    EXPECT_TRUE(ui.IsOpenUI(eGUISetID::Build));
    EXPECT_EQ(ui.GetOpenUIID(eGUILayer::Sub1), eGUISetID::Popup_Item);
    ui.CloseUI(eGUISetID::Popup_Item);
    EXPECT_TRUE(ui.IsOpenUI(eGUISetID::Build));
    // The popup did not push the build screen onto the back stack, so nothing waits there.
    EXPECT_FALSE(ui.ExistLastUI());
}

TEST_F(ScreenTest, AScreenMayCloseEverythingFromItsOwnStart) {
    auto& ui = UI_Control::Instance();
    std::vector<bool> anyOpen;
    ui.AnyOpenChanged().Add([&](bool open) { anyOpen.push_back(open); });
    SceneManager::LoadScene("main");
    WriteContent("scenes/main.xml", "<scene/>");
    Frames(1);
    Open(eGUISetID::Build, "build", eGUILayer::Main1);
    // Same layer as build, which is therefore waiting on the back stack when closer starts;
    // closing everything must empty that stack as well.
    Open(eGUISetID::Recipe, "closer", eGUILayer::Main1);
    EXPECT_EQ(ui.GetOpenUICount(), 0);
    EXPECT_FALSE(ui.ExistLastUI());
    // Build opens (true), is covered (false), closer opens (true) and closes everything from its
    // start (false).
    EXPECT_EQ(anyOpen, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ScreenTest, AMissingTemplateOpensNothing) {
    auto& ui = UI_Control::Instance();
    Open(eGUISetID::Quest, "nowhere", eGUILayer::Main1);
    EXPECT_FALSE(ui.IsExist(eGUISetID::Quest));
    // Starting or closing a screen that never loaded fails quietly: neither call adds to the
    // single fault counted below.
    EXPECT_EQ(ui.StartUI(eGUISetID::Quest), nullptr);
    EXPECT_FALSE(ui.CloseUI(eGUISetID::Quest));
    EXPECT_EQ(Faults::Count(), 1u); // the missing template itself
}

TEST_F(ScreenTest, AScreenOfAnOldSceneLoadsAgain) {
    auto& ui = UI_Control::Instance();
    WriteContent("scenes/next.xml", "<scene/>");
    Open(eGUISetID::Build, "build", eGUILayer::Main1);
    ui.CloseUI(eGUISetID::Build);
    SceneManager::LoadScene("next");
    Frames(1);
    // The object went with its scene, so the manager must answer null here and build a new one on
    // the next opening.
    EXPECT_EQ(ui.GetUIObj(eGUISetID::Build), nullptr);
    Open(eGUISetID::Build, "build", eGUILayer::Main1);
    EXPECT_NE(ui.GetUIObj(eGUISetID::Build), nullptr);
    EXPECT_TRUE(ui.IsOpenUI(eGUISetID::Build));
}
