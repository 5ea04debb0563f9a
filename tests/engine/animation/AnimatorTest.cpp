#include "engine/animation/Animator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <functional>

using namespace mb;

namespace {

// Notes every event message it is sent, in order.
class EventLog : public Component {
public:
    static inline std::vector<std::string> heard;
    void OnBeat(std::string arg) { heard.push_back(arg); }
};
const RegisterComponent<EventLog> registration("AnimationTestEventLog", {{"OnBeat", &EventLog::OnBeat}});

// Notes when each event reached this body.
class TimedLog : public Component {
public:
    std::vector<std::pair<std::string, double>> heard;
    void OnBeat(std::string arg) { heard.push_back({arg, Time::time()}); }
};
const RegisterComponent<TimedLog> timedRegistration("AnimationTestTimedLog", {{"OnBeat", &TimedLog::OnBeat}});

class AnimationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventLog::heard.clear();
        // One second, looping, with beats at the start, a quarter and the very end.
        WriteContent("clips/beat.xml", R"(<clip name="beat" length="1" loop="1">
            <curve path="arm" property="rot.z" keys="0 0, 1 90"/>
            <event time="0" fn="OnBeat" arg="a"/><event time=".25" fn="OnBeat" arg="b"/>
            <event time="1" fn="OnBeat" arg="c"/></clip>)");
        WriteContent("clips/once.xml", R"(<clip name="once" length=".5" loop="0">
            <event time=".5" fn="OnBeat" arg="end"/></clip>)");
        WriteContent("animators/cook.xml", R"(<animator name="cook">
            <param name="Stir" type="bool"/><param name="Cheer" type="trigger"/><param name="Mood" type="int"/>
            <state name="idle" clip="beat" default="1"/><state name="stir" clip="beat" speed="2"/>
            <state name="cheer" clip="once"/>
            <transition from="idle" to="stir" when="Stir" duration=".1" seconds="1"/>
            <transition from="any" to="cheer" when="Cheer;Mood==2"/>
            <transition from="cheer" to="idle" exit="1"/></animator>)");
    }
    // A camera on a tall screen, looking at the body from in front.
    static Camera* Eye() {
        Graphics::SetScreenSize(400, 800);
        GameObject* eye = GameObject::Create("eye");
        eye->SetPosition(Vec3(0, 0, -10));
        return eye->AddComponent<Camera>();
    }
    // A mesh of two corners, from -half to half on every axis: enough for a body to have a part seen.
    static std::shared_ptr<Mesh> Stick(float half) {
        auto mesh = std::make_shared<Mesh>();
        mesh->Vertices() = {{.position = Vec3(-half)}, {.position = Vec3(half)}};
        mesh->Changed();
        return mesh;
    }
    GameObject* Body() {
        GameObject* body = GameObject::Create("body");
        GameObject::Create("arm", body);
        body->AddComponent<EventLog>();
        return body;
    }
};

} // namespace

TEST_F(AnimationTest, EventsFireOnceEachInOrderAcrossLongStepsAndWraps) {
    auto clip = AnimationClip::Get("beat");
    ASSERT_TRUE(clip);
    struct Case {
        double from, to;
        std::string heard;
    };
    const Case cases[] = {
        {-1e-9, 0.1, "a"},     // the start fires on the first step
        {0.1, 0.2, ""},        // nothing between
        {0.2, 2.3, "bcabcab"}, // two wraps in one long step: each beat once per lap, in order
        {0.25, 0.25, ""},      // a step of no length fires nothing
        {0.9, 1.0, "ca"},      // the end of a lap and the start of the next both fall on 1
    };
    for (const Case& c : cases) {
        std::string heard;
        clip->ForEachEvent(c.from, c.to, [&](const AnimationClip::Event& e) { heard += e.argument; });
        EXPECT_EQ(heard, c.heard) << c.from << " .. " << c.to;
    }
}

TEST_F(AnimationTest, PlayerEventsRunWithNothingDrawnAndPosesWait) {
    GameObject* body = Body();
    auto* player = body->AddComponent<ClipPlayer>();
    player->clips = {"beat", "once"};
    player->Play("beat");
    Frames(45); // 1.5 s, never drawn
    EXPECT_EQ(EventLog::heard, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
    EXPECT_TRUE(player->IsPlaying("beat"));
    EXPECT_FLOAT_EQ(player->Length("once"), 0.5f);
    // No renderer at all: the pose is written (widgets are keyed this way).
    EXPECT_NEAR(body->Find("arm")->localEulerAngles().z, 45.0f, 1.5f);
    player->Play("once");
    Frames(30);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(EventLog::heard.back(), "end");
    EXPECT_FALSE(player->Play("none"));
    EXPECT_EQ(Faults::Count(), 1u);
    Faults::Clear();
}

TEST_F(AnimationTest, AnimatorStatesTransitionsTriggersAndFades) {
    GameObject* body = Body();
    auto* animator = body->AddComponent<Animator>();
    std::vector<std::string> entered;
    animator->StateEntered().Add([&](const std::string& s) { entered.push_back(s); });
    animator->SetController("cook");
    EXPECT_EQ(animator->currentState(), "idle");
    Frames(60);
    EXPECT_GT(animator->normalizedTime(), 1.9); // grows past 1
    animator->SetBool("Stir", true);
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->currentState(), "idle"); // the source until the fade ends
    Frames(4);
    EXPECT_EQ(animator->currentState(), "stir");
    animator->SetBool("Stir", false);
    // A trigger latches until its whole condition holds, then is taken once.
    animator->SetTrigger("Cheer");
    Frames(3);
    EXPECT_EQ(animator->currentState(), "stir");
    animator->SetInteger("Mood", 2);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "cheer");
    Frames(20); // exit time at the end of the clip goes back to idle
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_EQ(entered, (std::vector<std::string>{"idle", "stir", "cheer", "idle"}));
    // Two fades asked for in one frame: the second replaces the first.
    animator->CrossFadeInFixedTime("stir", 1);
    animator->CrossFadeInFixedTime("cheer", 1);
    ASSERT_NE(animator->nextState(), nullptr);
    EXPECT_EQ(*animator->nextState(), "cheer");
    EXPECT_EQ(Faults::Count(), 0u);
}

// Each kind of condition, on a bool, a number that is not 2, above 1 and below a half.
TEST_F(AnimationTest, EachKindOfConditionLetsItsTransitionGoWhenItHolds) {
    struct Case {
        const char* when;
        std::function<void(Animator&)> set;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"Shut", [](Animator& a) { a.SetBool("Shut", true); }, true},
        {"Shut", [](Animator&) {}, false},
        {"!Shut", [](Animator&) {}, true},
        {"!Shut", [](Animator& a) { a.SetBool("Shut", true); }, false},
        {"Mood==2", [](Animator& a) { a.SetInteger("Mood", 2); }, true},
        {"Mood==2", [](Animator& a) { a.SetInteger("Mood", 3); }, false},
        {"Mood!=2", [](Animator& a) { a.SetInteger("Mood", 3); }, true},
        {"Mood!=2", [](Animator& a) { a.SetInteger("Mood", 2); }, false},
        {"Speed>1", [](Animator& a) { a.SetFloat("Speed", 1.5f); }, true},
        {"Speed>1", [](Animator& a) { a.SetFloat("Speed", 1); }, false},
        {"Speed<0.5", [](Animator& a) { a.SetFloat("Speed", 0.25f); }, true},
        {"Speed<0.5", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
        {"Shut;Mood==2", [](Animator& a) { a.SetBool("Shut", true); }, false},
        {"Nobody", [](Animator&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.when) + (c.opens ? " opens" : " stays"));
        std::string name = std::string("gate") + std::to_string(&c - cases.data());
        std::string text = R"(<animator name="NAME">
            <param name="Shut" type="bool"/><param name="Mood" type="int"/><param name="Speed" type="float"/>
            <state name="idle" clip="beat" default="1"/><state name="open" clip="beat"/>
            <transition from="idle" to="open" when="WHEN"/></animator>)";
        text.replace(text.find("NAME"), 4, name);
        text.replace(text.find("WHEN"), 4, c.when);
        WriteContent("animators/" + name + ".xml", text);
        auto* animator = Body()->AddComponent<Animator>();
        animator->SetController(name);
        c.set(*animator);
        Frames(1);
        EXPECT_EQ(animator->currentState(), c.opens ? "open" : "idle");
    }
    EXPECT_EQ(Faults::Count(), 0u);
}

// A body that no camera sees keeps its bones as they were through the animation phase; posing it
// for a snapshot writes the pose at once, at that share of the state's clip (its speed aside), and
// the clip's events up to there fire on the way.
TEST_F(AnimationTest, PosingAnUnseenBodyWritesThePoseAtOnce) {
    GameObject* body = Body();
    body->AddComponent<MeshRenderer>(); // a renderer no camera sees
    auto* animator = body->AddComponent<Animator>();
    animator->SetController("cook");
    GameObject* arm = body->Find("arm");
    Frames(15);
    EXPECT_NEAR(arm->localEulerAngles().z, 0.0f, 0.01f);
    EventLog::heard.clear();
    animator->PoseAt("stir", 0.5f);
    EXPECT_EQ(animator->currentState(), "stir");
    EXPECT_NEAR(animator->normalizedTime(), 0.5, 1e-6);
    EXPECT_NEAR(arm->localEulerAngles().z, 45.0f, 0.5f);
    EXPECT_EQ(EventLog::heard, (std::vector<std::string>{"a", "b"}));
    // An unknown state is a fault and leaves the pose alone.
    animator->PoseAt("none", 0.5f);
    EXPECT_EQ(animator->currentState(), "stir");
    EXPECT_NEAR(arm->localEulerAngles().z, 45.0f, 0.5f);
    EXPECT_EQ(Faults::Count(), 1u);
    Faults::Clear();
}

TEST_F(AnimationTest, APoseWaitsWhileNothingIsSeenAndFollowsPartsAddedAndHidden) {
    Eye();
    GameObject* body = Body();
    body->AddComponent<MeshRenderer>(); // a renderer with nothing to show
    auto* player = body->AddComponent<ClipPlayer>();
    player->clips = {"beat"};
    player->Play("beat");
    GameObject* arm = body->Find("arm");
    Frames(9);
    EXPECT_NEAR(arm->localEulerAngles().z, 0.0f, 0.01f);
    // A part the camera sees, added later, asks for the pose.
    auto mesh = Stick(0.5f);
    GameObject* paw = GameObject::Create("paw", arm);
    paw->AddComponent<MeshRenderer>()->SetMesh(mesh);
    Frames(1);
    const float posed = arm->localEulerAngles().z;
    EXPECT_GT(posed, 20.0f);
    // Hidden, it asks for nothing: the pose stays where it was.
    paw->SetActive(false);
    Frames(6);
    EXPECT_NEAR(arm->localEulerAngles().z, posed, 0.01f);
    // Shown again and then taken away.
    paw->SetActive(true);
    Frames(1);
    EXPECT_GT(arm->localEulerAngles().z, posed + 10.0f);
    GameObject::Destroy(paw);
    Frames(1);
    const float later = arm->localEulerAngles().z;
    Frames(3);
    EXPECT_NEAR(arm->localEulerAngles().z, later, 0.01f);
}

// A renderer switched off counts as one not seen while its part is shown, and as none once the part
// is hidden, though nothing tells the body when a switched-off renderer's part comes or goes.
TEST_F(AnimationTest, ASwitchedOffPartHoldsThePoseUntilItsPartIsHidden) {
    Eye();
    GameObject* body = Body();
    GameObject* arm = body->Find("arm");
    auto mesh = Stick(0.5f);
    GameObject* paw = GameObject::Create("paw", body);
    auto* renderer = paw->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetEnabled(false);
    auto* player = body->AddComponent<ClipPlayer>();
    player->clips = {"beat"};
    player->Play("beat");
    Frames(6);
    EXPECT_NEAR(arm->localEulerAngles().z, 0.0f, 0.01f);
    paw->SetActive(false);
    Frames(1);
    const float posed = arm->localEulerAngles().z;
    EXPECT_GT(posed, 10.0f);
    paw->SetActive(true);
    Frames(3);
    EXPECT_NEAR(arm->localEulerAngles().z, posed, 0.01f);
}

// Two cooks stir alike, one in view and one far off to the right; then the far one walks across
// the view and out again.
TEST_F(AnimationTest, AFarBodyKeepsItsTimeAndIsSeenTheFrameItWalksIntoView) {
    Camera* camera = Eye();
    camera->orthographicSize = 5; // half the view is 2.5 wide
    auto mesh = Stick(0.25f);
    struct Cook {
        GameObject* body;
        GameObject* arm;
        MeshRenderer* paw;
        MeshRenderer* tail;
        Animator* animator;
        TimedLog* log;
    };
    auto cook = [&](Vec3 at) {
        GameObject* body = GameObject::Create("body");
        body->SetPosition(at);
        GameObject* arm = GameObject::Create("arm", body);
        GameObject* paw = GameObject::Create("paw", arm);
        paw->SetLocalPosition(Vec3(0.5f, 0, 0));
        auto* renderer = paw->AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        // Behind, on the other side: whichever part comes into view first, both must be asked.
        GameObject* tail = GameObject::Create("tail", body);
        tail->SetLocalPosition(Vec3(-0.5f, 0, 0));
        auto* tailRenderer = tail->AddComponent<MeshRenderer>();
        tailRenderer->SetMesh(mesh);
        auto* animator = body->AddComponent<Animator>();
        animator->SetController("cook");
        return Cook{body, arm, renderer, tailRenderer, animator, body->AddComponent<TimedLog>()};
    };
    Cook near = cook(Vec3(0)), far = cook(Vec3(40, 0, 0));
    for (Cook* c : {&near, &far}) {
        c->animator->SetBool("Stir", true);
        c->animator->SetInteger("Mood", 2);
    }
    Frames(40);
    for (Cook* c : {&near, &far})
        c->animator->SetTrigger("Cheer");
    Frames(50);
    // The far cook's beats and the end of its cheer came at the same moments, unposed.
    ASSERT_FALSE(near.log->heard.empty());
    EXPECT_EQ(far.log->heard, near.log->heard);
    EXPECT_EQ(far.animator->currentState(), near.animator->currentState());
    EXPECT_TRUE(near.paw->isVisible());
    EXPECT_FALSE(far.paw->isVisible());
    EXPECT_NEAR(far.arm->localEulerAngles().z, 0.0f, 0.01f);
    // Across the view and out, one way and back, at a fifth of a unit a frame: each part seen
    // exactly when the camera sees it, and posed like its twin from the frame it is. The tail is
    // judged by a stand-in where it stands, so that nothing here reads its pose for the pass.
    GameObject* standIn = GameObject::Create("stand-in");
    standIn->AddComponent<MeshRenderer>()->SetMesh(mesh);
    int seenFrames = 0;
    for (float way : {1.0f, -1.0f})
        for (float x = -6 * way; x * way < 6; x += 0.2f * way) {
            far.body->SetPosition(Vec3(x, 0, 0));
            Frames(1);
            SCOPED_TRACE(x);
            standIn->SetPosition(Vec3(x - 0.5f, 0, 0));
            ASSERT_EQ(far.tail->isVisible(), standIn->GetComponent<MeshRenderer>()->SeenBy(*camera));
            ASSERT_EQ(far.paw->isVisible(), far.paw->SeenBy(*camera));
            if (!far.paw->isVisible() && !far.tail->isVisible()) continue;
            ++seenFrames;
            EXPECT_NEAR(far.arm->localEulerAngles().z, near.arm->localEulerAngles().z, 0.01f);
        }
    EXPECT_GT(seenFrames, 40);
    // Put down in the middle of the view from far off: both parts seen that frame.
    far.body->SetPosition(Vec3(40, 0, 0));
    Frames(1);
    far.body->SetPosition(Vec3(0));
    Frames(1);
    EXPECT_TRUE(far.paw->isVisible());
    EXPECT_TRUE(far.tail->isVisible());
}
