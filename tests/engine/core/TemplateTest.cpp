#include "EngineFixture.h"
#include "engine/core/Handler.h"

using namespace mb;
using namespace mb::test;

namespace {

class Panel : public Component {
public:
    std::string title;
    int size = 0;
    std::vector<float> widths;
    Ref<GameObject> closeButton;
    std::vector<Ref<GameObject>> parts;
    Handler onClose;
    int closes = 0;
    void Close() { ++closes; }
    MB_FIELDS(Panel, MB_FIELD(title), MB_FIELD(size), MB_FIELD(widths), MB_FIELD(closeButton),
              MB_FIELD(parts), MB_FIELD(onClose))
};

class Tinted : public Panel {
public:
    Color tint;
    MB_FIELDS_OF(Tinted, Panel, MB_FIELD(tint))
};

const RegisterComponent<Panel> panelType("TestPanel", {{"Close", &Panel::Close}});
const RegisterComponent<Tinted, Panel> tintedType("TestTinted");

bool HasFault(const std::string& where, const std::string& what) {
    for (const auto& e : Faults::Entries())
        if (e.path == where && e.message.find(what) != std::string::npos) return true;
    return false;
}

} // namespace

TEST_F(EngineTest, TemplateBuildsObjectsFieldsReferencesAndHandlers) {
    WriteContent("templates/UI/Button.xml", R"(<template>
  <param name="label" value="OK"/>
  <param name="hint" value="$label!"/>
  <object name="button">
    <object name="text"><TestPanel title="$label"/></object>
    <object name="hint"><TestPanel title="$hint"/></object>
  </object>
</template>)");
    WriteContent("templates/UI/Window.xml", R"(<template>
  <object name="window" pos="1 2 3" rot="0 90 0">
    <TestPanel title="Build" size="48" widths="1;2.5;3" closeButton="bar/bt_close"
      parts="bar;bar/bt_close;bar/bt_close/text;bar/bt_close/hint;bar" onClose="TestPanel.Close"/>
    <object name="bar">
      <include template="UI/Button" name="bt_close" label="Close ${label}" pos="10 0 0"/>
    </object>
  </object>
</template>)");
    GameObject* window = Templates::Instantiate("UI/Window", nullptr, {{"label", "now"}});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Faults::Count(), 0u);
    auto* panel = window->GetComponent<Panel>();
    EXPECT_EQ(panel->title, "Build");
    EXPECT_EQ(panel->size, 48);
    EXPECT_EQ(panel->widths, (std::vector<float>{1, 2.5f, 3}));
    EXPECT_EQ(panel->closeButton.TryGet(), window->Find("bar/bt_close"));
    // A list of references, linked once the whole template is built.
    std::vector<GameObject*> parts;
    for (const auto& part : panel->parts)
        parts.push_back(part.TryGet());
    EXPECT_EQ(parts, (std::vector<GameObject*>{window->Find("bar"), window->Find("bar/bt_close"),
                                               window->Find("bar/bt_close/text"),
                                               window->Find("bar/bt_close/hint"), window->Find("bar")}));
    EXPECT_EQ(window->Find("bar/bt_close/text")->GetComponent<Panel>()->title, "Close now");
    EXPECT_EQ(window->Find("bar/bt_close/hint")->GetComponent<Panel>()->title, "Close now!")
        << "a default names the parameters above it";
    EXPECT_TRUE(math::Approximately(window->Find("bar/bt_close")->localPosition(), Vec3(10, 0, 0)));
    panel->onClose.Invoke();
    EXPECT_EQ(panel->closes, 1);

    // A live copy rebinds what points inside it, and keeps its fields.
    GameObject* copy = GameObject::Instantiate(*window);
    auto* copied = copy->GetComponent<Panel>();
    EXPECT_EQ(copied->title, "Build");
    EXPECT_EQ(copied->closeButton.TryGet(), copy->Find("bar/bt_close"));
    copied->onClose.Invoke();
    EXPECT_EQ(copied->closes, 1);
    EXPECT_EQ(panel->closes, 1);
}

TEST_F(EngineTest, TemplateFaultsNameFileLineAndName) {
    WriteContent("templates/Bad.xml", "<template>\n"
                                      "  <object name='root'>\n"
                                      "    <NoSuchThing/>\n"
                                      "    <TestPanel colour='red'/>\n"
                                      "    <TestPanel closeButton='missing/child'/>\n"
                                      "    <TestPanel onClose='TestPanel.Open'/>\n"
                                      "    <TestPanel size='big'/>\n"
                                      "  </object>\n"
                                      "</template>\n");
    Templates::Instantiate("Bad");
    EXPECT_TRUE(HasFault("content/templates/Bad.xml:3", "unknown component 'NoSuchThing'"));
    EXPECT_TRUE(HasFault("content/templates/Bad.xml:4", "unknown field 'TestPanel.colour'"));
    EXPECT_TRUE(HasFault("content/templates/Bad.xml:5", "unknown reference 'missing/child'"));
    EXPECT_TRUE(HasFault("content/templates/Bad.xml:6", "unknown handler 'TestPanel.Open'"));
    EXPECT_TRUE(HasFault("content/templates/Bad.xml:7", "big"));
    EXPECT_EQ(Faults::Count(), 5u);
}

TEST_F(EngineTest, TemplateMissingOrMalformedIsAFaultAndExistsIsQuiet) {
    EXPECT_FALSE(Templates::Exists("Nowhere"));
    EXPECT_EQ(Faults::Count(), 0u);
    EXPECT_EQ(Templates::Instantiate("Nowhere"), nullptr);
    EXPECT_TRUE(HasFault("content/templates/Nowhere.xml", "missing file"));
    WriteContent("templates/Broken.xml", "<template>\n<object name='a'>\n</template>\n");
    EXPECT_EQ(Templates::Instantiate("Broken"), nullptr);
    EXPECT_EQ(Faults::Entries().back().kind, "template");
    EXPECT_NE(Faults::Entries().back().path.find("Broken.xml:"), std::string::npos);
}

TEST_F(EngineTest, DerivedComponentsInheritFieldsAndMethods) {
    WriteContent("templates/Tint.xml",
                 "<template><object name='t'><TestTinted title='x' tint='#ff8000'/></object></template>");
    GameObject* object = Templates::Instantiate("Tint");
    auto* tinted = object->GetComponent<Tinted>();
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->title, "x");
    EXPECT_FLOAT_EQ(tinted->tint.g, 128 / 255.0f);
    object->SendMessage("Close");
    object->SendMessage("NobodyListens");
    EXPECT_EQ(tinted->closes, 1);
    EXPECT_EQ(Faults::Count(), 0u);
}
