#include "support/TempFolder.h"
#include "ui/framework/UI_Restore.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/device/DataFolder.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ProgressBar.h"
#include "flow/InitLoading.h"
#include "ui/framework/UI_Control.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mb;

namespace {

class RestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Set(RunFolder("restore"));
        Engine::Reset();
        Faults::Clear();
        // Asleep, so that its gauge never moves on to the stage.
        GameObject* init = GameObject::Create("init");
        init->SetActive(false);
        loader_ = init->AddComponent<InitLoading>();
    }
    void TearDown() override {
        for (const Faults::Entry& entry : Faults::Entries())
            ADD_FAILURE() << "fault: " << entry.kind << " " << entry.path << " " << entry.message;
        Engine::Reset();
        Faults::Clear();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(1.0 / 30.0, false);
    }
    UI_Restore* Screen() const {
        GameObject* screen = loader_->set_restore.TryGet();
        return screen ? screen->GetComponent<UI_Restore>() : nullptr;
    }
    void Type(const std::string& text) { Screen()->input->SetValue(text); }
    InitLoading* loader_ = nullptr;
};

} // namespace

// The screen is loaded once under the root UI and knows its loader; only "RESTORE" in capitals
// confirms, a wrong word shows the note for three seconds with the screen left open, and cancel
// hands the loader back its first step.
TEST_F(RestoreTest, OnlyTheWordInCapitalsConfirms) {
    loader_->RestoreData();
    UI_Restore* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject().parent(), &UI_Control::UIRoot());
    EXPECT_EQ(screen->initLoading.TryGet(), loader_);
    EXPECT_EQ(loader_->restoreStep, InitLoading::eRestoreStep::WaitStartConfirm);
    Frames(1);
    GameObject* note = screen->set_wrongInput.TryGet();
    ASSERT_NE(note, nullptr);
    Type("restore");
    screen->Confirm();
    EXPECT_TRUE(note->activeSelf());
    EXPECT_TRUE(screen->gameObject().activeSelf());
    Frames(95);
    EXPECT_FALSE(note->activeSelf());
    Type(UI_Restore::ConfirmWord);
    screen->Confirm();
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_FALSE(note->activeSelf());
    // A second press while waiting changes nothing; cancel returns to the first step, and the
    // next press finds the same screen.
    loader_->RestoreData();
    EXPECT_EQ(Screen(), screen);
    screen->Cancel();
    EXPECT_EQ(loader_->restoreStep, InitLoading::eRestoreStep::None);
    loader_->RestoreData();
    EXPECT_EQ(Screen(), screen);
}
