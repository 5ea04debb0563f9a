#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Tabs.h"

#include <gtest/gtest.h>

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
