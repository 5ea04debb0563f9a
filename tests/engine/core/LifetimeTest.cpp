// The traps of object lifetimes, run under the sanitizers: routines waiting on dead objects,
// handlers that remove themselves or destroy their owner, scene changes from inside a routine.
#include "EngineFixture.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Routine.h"

using namespace mb;
using namespace mb::test;

namespace {

struct Log {
    // One list for the whole run, built on first use. Tests that read it clear it first, since
    // earlier ones may have left lines behind.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
};

// Writes each life call to the log under its label. Update is only counted, as it would otherwise
// add a line every frame.
class Recorder : public Component {
public:
    std::string label = "r";
    void Awake() override { Log::Lines().push_back(label + ".Awake"); }
    void OnEnable() override { Log::Lines().push_back(label + ".OnEnable"); }
    void Start() override { Log::Lines().push_back(label + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Log::Lines().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Log::Lines().push_back(label + ".OnDestroy"); }
    int updates = 0;
    // Lets a scene file set the label as an attribute, which is how two recorders are told apart
    // in the log.
    MB_FIELDS(Recorder, MB_FIELD(label))
};

// Holds the routines under test. Each one counts its steps, so a test can tell exactly how far it
// got before it was ended.
class Worker : public Component {
public:
    int steps = 0;
    bool finished = false;
    RoutineHandle own;

    // The target is taken as a Ref, which the routine keeps across the wait and which notices the
    // object's death; a plain pointer would dangle.
    Routine WaitOn(Ref<GameObject> target, WaitSeconds pause) {
        ++steps;
        co_await pause;
        ++steps;
        target->SetName("touched"); // throws if the target died meanwhile
        finished = true;
    }
    // The caller stores the handle in own only after StartCoroutine returns, and the first step
    // runs inside that call. The stop must therefore come after a wait, when own is set.
    Routine StopSelf() {
        ++steps;
        co_await WaitFrame{};
        StopCoroutine(own);
        ++steps; // the rest of this step still runs
        co_await WaitFrame{};
        ++steps;
    }
    Routine DestroyOwner() {
        co_await WaitFrame{};
        GameObject::DestroyImmediate(&gameObject());
        ++steps;
        co_await WaitFrame{};
        ++steps;
    }
    // Counts through a pointer to the test's own variable, which must outlive the routine.
    Routine Child(int* counter) {
        ++*counter;
        co_await WaitFrame{};
        ++*counter;
        co_await WaitSeconds{10};
        ++*counter;
    }
    Routine Parent(int* counter) {
        // The parent resumes only when the child has finished, so finished stays false if the
        // child is cut short.
        co_await Child(counter);
        finished = true;
    }
    Routine ChangeScene() {
        co_await WaitFrame{};
        SceneManager::LoadScene("second");
        ++steps;
        co_await WaitFrame{};
        ++steps;
    }
};

// Registered during static initialisation. These names are the element names that the scene texts
// below use.
const RegisterComponent<Recorder> recorderType("TestRecorder");
const RegisterComponent<Worker> workerType("TestWorker");

} // namespace

TEST_F(EngineTest, RoutineWaitingOnDestroyedObjectEndsQuietlyWithAFault) {
    GameObject* target = GameObject::Create("target");
    auto* worker = GameObject::Create("worker")->AddComponent<Worker>();
    worker->StartCoroutine(worker->WaitOn(target, WaitSeconds{0.1f}));
    GameObject::Destroy(target);
    Frames(10);
    // The ten frames cover a third of a second, past the 0.1 s pause. The routine does wake and
    // count its second step; it is the use of the dead target that throws, and this becomes a
    // single fault.
    EXPECT_EQ(worker->steps, 2);
    EXPECT_FALSE(worker->finished);
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_EQ(Faults::Entries()[0].kind, "routine");
}

TEST_F(EngineTest, RoutineThatStopsItselfEndsAfterItsStep) {
    auto* worker = GameObject::Create("worker")->AddComponent<Worker>();
    worker->own = worker->StartCoroutine(worker->StopSelf());
    EXPECT_EQ(worker->steps, 1); // the first step ran inside the start call
    Frames(5);
    // One step in the start call and one after the wait. The third is never reached.
    EXPECT_EQ(worker->steps, 2);
    EXPECT_FALSE(Routines::IsRunning(worker->own));
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(EngineTest, RoutineThatDestroysItsOwnerEnds) {
    GameObject* object = GameObject::Create("worker");
    auto* worker = object->AddComponent<Worker>();
    // After the owner is destroyed the raw pointer must not be used, so the checks go through this
    // Ref.
    Ref<Worker> ref = worker;
    worker->StartCoroutine(worker->DestroyOwner());
    Frames(1);
    EXPECT_FALSE(ref);
    Frames(3);
    EXPECT_EQ(Routines::Count(), 0u);
    // The exception is caught here, outside any routine, so it leaves no fault.
    EXPECT_THROW(ref->steps++, MissingObjectError);
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(EngineTest, StoppingAParentStopsTheRoutineItRuns) {
    auto* worker = GameObject::Create("worker")->AddComponent<Worker>();
    int counter = 0;
    RoutineHandle parent = worker->StartCoroutine(worker->Parent(&counter));
    EXPECT_EQ(counter, 1);
    Frames(1);
    EXPECT_EQ(counter, 2);
    // A parent waiting on a child counts as two routines.
    EXPECT_EQ(Routines::Count(), 2u);
    worker->StopCoroutine(parent);
    EXPECT_EQ(Routines::Count(), 0u);
    // 400 frames are over 13 s. A child that had survived would have passed its 10 s wait and
    // raised the counter to 3.
    Frames(400);
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(worker->finished);
    // The handle now names a routine that has already ended; stopping it again must do nothing.
    RoutineHandle stale = parent;
    Routines::Stop(stale); // harmless
}

TEST_F(EngineTest, HidingTheOwnerEndsItsRoutinesForGood) {
    GameObject* object = GameObject::Create("worker");
    auto* worker = object->AddComponent<Worker>();
    int counter = 0;
    worker->StartCoroutine(worker->Child(&counter));
    // Hiding ends the routine, and showing the object again neither resumes nor restarts it, so
    // only the step from the start call is counted.
    object->SetActive(false);
    object->SetActive(true);
    Frames(400);
    EXPECT_EQ(counter, 1);
}

TEST_F(EngineTest, SceneChangeFromInsideARoutine) {
    WriteContent("scenes/first.xml", "<scene><object name='w'><TestWorker/></object></scene>");
    WriteContent("scenes/second.xml",
                 "<scene><object name='fresh'><TestRecorder label='fresh'/></object></scene>");
    SceneManager::LoadScene("first");
    Frames(1);
    auto* worker = GameObject::FindInScenes("w")->GetComponent<Worker>();
    // The worker belongs to the scene that its own routine replaces.
    worker->StartCoroutine(worker->ChangeScene());
    // The first frame resumes the routine as far as LoadScene; the others show that nothing breaks
    // once its owner has gone.
    Frames(3);
    EXPECT_EQ(SceneManager::ActiveName(), "second");
    EXPECT_EQ(GameObject::FindInScenes("w"), nullptr);
    EXPECT_NE(GameObject::FindInScenes("fresh"), nullptr);
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(EngineTest, HandlerThatRemovesItselfOrDestroysItsOwner) {
    Callbacks<> list;
    int calls = 0;
    // Declared before Add because the handler captures it by reference and reads the id only when
    // called.
    Callbacks<>::Id self = 0;
    self = list.Add([&] {
        ++calls;
        list.Remove(self);
    });
    GameObject* owner = GameObject::Create("owner");
    list.Add([&] {
        ++calls;
        GameObject::DestroyImmediate(owner);
        // Empties the list while it is being invoked; the handler after this one must still get
        // its turn.
        list.Clear();
    });
    list.Add([&] { ++calls; }); // still runs: the list was copied before the call
    list.Invoke();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(list.Count(), 0u);
    list.Invoke();
    // The list is empty by now, so the second Invoke adds no calls.
    EXPECT_EQ(calls, 3);
}

TEST_F(EngineTest, LifeOrderAwakesAllBeforeAnyStart) {
    Log::Lines().clear();
    WriteContent("scenes/order.xml", "<scene><object name='a'><TestRecorder label='a'/></object>"
                                     "<object name='b'><TestRecorder label='b'/></object></scene>");
    SceneManager::LoadScene("order");
    Frames(2);
    // Each object gets Awake and OnEnable together, in file order, and Start waits until both
    // objects have had them.
    std::vector<std::string> expected = {"a.Awake",    "a.OnEnable", "b.Awake",
                                         "b.OnEnable", "a.Start",    "b.Start"};
    EXPECT_EQ(Log::Lines(), expected);
    Log::Lines().clear();
    GameObject::Destroy(GameObject::FindInScenes("a"));
    Frames(1);
    // Only a is destroyed, so b must add nothing to the log.
    expected = {"a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(Log::Lines(), expected);
}

TEST_F(EngineTest, ComponentAddedToHiddenObjectAwakesOnFirstActivation) {
    Log::Lines().clear();
    GameObject* object = GameObject::Create("late");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    // Awake is held back while the object is hidden, so a label set after AddComponent still
    // appears in it.
    recorder->label = "late";
    Frames(1);
    EXPECT_TRUE(Log::Lines().empty());
    object->SetActive(true);
    Frames(1);
    std::vector<std::string> expected = {"late.Awake", "late.OnEnable", "late.Start"};
    EXPECT_EQ(Log::Lines(), expected);
    // The hidden frame brought no update; the first visible one ran Start and Update together.
    EXPECT_EQ(recorder->updates, 1);
}
