#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Tabs.h"

#include <gtest/gtest.h>
#include <initializer_list>

using namespace mb;

namespace {

// A handler that moves the choice elsewhere while it runs.
class TabScreen : public Component {
public:
    int heard = -1;
    void OnTab() {
        auto* tabs = gameObject().GetComponentInChildren<UI_Tabs>();
        heard = tabs->tabIndex;
        if (heard == 1) tabs->SetIndex_NoExecute(2);
    }
};
const RegisterComponent<TabScreen> screenType("TabScreen", {{"OnTab", &TabScreen::OnTab}});

// A window with its title sign at y 700 and a tab bar 92 high at y 530, tabs at the given x.
struct SignedBar {
    GameObject* screen;
    Sprite* plate;
    GameObject* bar;
    UI_Tabs* tabs;
};

SignedBar MakeSignedBar(float barWidth, std::initializer_list<float> tabXs) {
    SignedBar made{};
    made.screen = GameObject::Create("screen");
    GameObject* sign = GameObject::Create("title", made.screen);
    sign->SetLocalPosition({0, 700, 0});
    made.plate = sign->AddComponent<Sprite>();
    made.bar = GameObject::Create("tabs", made.screen);
    made.bar->SetLocalPosition({0, 530, 0});
    made.bar->AddComponent<Sprite>()->SetSize(barWidth, 92);
    for (float x : tabXs)
        GameObject::Create("tab", made.bar)->SetLocalPosition({x, 0, 0});
    made.tabs = made.bar->AddComponent<UI_Tabs>();
    return made;
}

} // namespace

TEST(TabsTest, AClickChoosesAndTheHandlerMayChooseAgain) {
    Engine::Reset();
    Faults::Clear();
    GameObject* screen = GameObject::Create("screen");
    auto* handler = screen->AddComponent<TabScreen>();
    GameObject* bar = GameObject::Create("tabs", screen);
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = GameObject::Create("tab" + std::to_string(i), bar);
        tab->AddComponent<Button>();
        GameObject* bg = GameObject::Create("bg", tab);
        bg->AddComponent<Sprite>()->sprite = "tab_off";
    }
    auto* tabs = bar->AddComponent<UI_Tabs>();
    tabs->onClick.push_back(Handler{handler->GetId(), ComponentType::Of<TabScreen>().FindMethod("OnTab")});
    auto face = [&](int i) { return bar->GetChild(i)->Find("bg")->GetComponent<Sprite>()->sprite; };
    EXPECT_EQ(ButtonHelper::IdOf(bar->GetChild(2)), 2);

    bar->GetChild(0)->GetComponent<Button>()->Click();
    EXPECT_EQ(handler->heard, 0);
    EXPECT_EQ(face(0), "tab_on");
    EXPECT_EQ(face(1), "tab_off");

    bar->GetChild(1)->GetComponent<Button>()->Click();
    EXPECT_EQ(handler->heard, 1);
    EXPECT_EQ(tabs->tabIndex, 2);
    EXPECT_EQ(face(2), "tab_on");
    EXPECT_EQ(face(1), "tab_off");
    Engine::Reset();
    EXPECT_EQ(Faults::Count(), 0u);
}

// The screen cat stands just over the chosen tab's face, unless it would cover the window's title
// sign close above the bar: then it stands at that height just beside the sign, on the tab's side.
TEST(TabsTest, TheCatOverATabKeepsClearOfTheTitleSign) {
    Engine::Reset();
    Faults::Clear();
    auto [screen, plate, bar, tabs] = MakeSignedBar(860, {-321, -107, 107, 321});
    plate->SetSize(400, 144);
    const float top = 530 + 46 + UI_Tabs::FeetGap, beside = 200 + UI_Tabs::TitleGap + UI_Tabs::CatHalfWidth;
    // With no sign named, every cat stands over its tab.
    EXPECT_EQ(tabs->TopOf(1), Vec3(-107, top, 0));
    // A tab whose face stands taller than the track lifts its cat to clear the face.
    GameObject* face = GameObject::Create("bg", bar->GetChild(0));
    face->AddComponent<Sprite>()->SetSize(214, 110);
    EXPECT_EQ(tabs->TopOf(0), Vec3(-321, 530 + 55 + UI_Tabs::FeetGap, 0));
    face->SetActive(false);
    tabs->title = plate;
    struct Case {
        int tab;
        float x;
    };
    for (Case c : {Case{0, -321}, Case{1, -beside}, Case{2, beside}, Case{3, 321}})
        EXPECT_EQ(tabs->TopOf(c.tab), Vec3(c.x, top, 0)) << "tab " << c.tab;
    // A bar far enough below the sign leaves the cat over its tab.
    bar->SetLocalPosition({0, 700 - 72 - UI_Tabs::CatHeight - 46 - UI_Tabs::FeetGap, 0});
    EXPECT_EQ(tabs->TopOf(1).x, -107);
    Engine::Reset();
    EXPECT_EQ(Faults::Count(), 0u);
}

// Beside the sign the cat keeps clear of the close button too: it stands between the two when
// there is room, and past the sign, on its other side, when there is none.
TEST(TabsTest, TheCatBesideTheSignKeepsClearOfTheCloseButton) {
    Engine::Reset();
    Faults::Clear();
    auto [screen, plate, bar, tabs] = MakeSignedBar(600, {-150, 150});
    GameObject* button = GameObject::Create("bt_close", screen);
    button->SetLocalPosition({458, 766, 0});
    auto* close = button->AddComponent<Sprite>();
    close->SetSize(96, 96);
    tabs->title = plate;
    tabs->close = close;
    const float side = UI_Tabs::TitleGap + UI_Tabs::CatHalfWidth;
    struct Case {
        float signWidth;
        int tab;
        float x;
    };
    for (Case c : {Case{340, 1, 170 + side}, Case{420, 1, -210 - side}, Case{420, 0, -210 - side}}) {
        plate->SetSize(c.signWidth, 144);
        EXPECT_EQ(tabs->TopOf(c.tab).x, c.x) << "sign " << c.signWidth << ", tab " << c.tab;
    }
    Engine::Reset();
    EXPECT_EQ(Faults::Count(), 0u);
}
