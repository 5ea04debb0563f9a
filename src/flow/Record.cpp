/*
 * Records one loop of an animator's state through the GIF recorder on the same object. Start
 * subscribes to the recorder's events, whose handlers keep the saving flag, the progress and the
 * last path; RecordStart runs the routine that records and saves. Update turns those fields into
 * the label's text every frame.
 */
#include "flow/Record.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "platform/gif/GifRecorder.h"

#include <cstdio>

namespace mb {
namespace {

const RegisterComponent<Record> registration("Record");

constexpr float Percent = 100;

} // namespace

// A missing controller, state or clip gives 0. Otherwise the speeds multiply: a 3-second clip with
// state speed 2 and animator speed 1 lasts 1.5 seconds.
float Record::StateLength(const Animator& animator) {
    std::shared_ptr<const AnimatorController> controller = AnimatorController::Get(animator.controller);
    const AnimatorController::State* state = controller ? controller->Find(animator.currentState()) : nullptr;
    std::shared_ptr<const AnimationClip> clip = state ? AnimationClip::Get(state->clip) : nullptr;
    if (!clip) return 0;
    const float speed = state->speed * animator.speed;
    // A speed of zero or below would divide by zero or give a negative time, so the clip's own
    // length is used.
    return speed > 0 ? clip->length / speed : clip->length;
}

void Record::Start() {
    GifRecorder* recorder = gameObject().GetComponent<GifRecorder>();
    m_Recorder = recorder;
    if (!recorder) return;
    preProcessed_ = recorder->OnPreProcessingDone.Add([this] { m_IsSaving = true; });
    progressed_ =
        recorder->OnFileSaveProgress.Add([this](int, float share) { m_Progress = share * Percent; });
    saved_ = recorder->OnFileSaved.Add([this](int, const std::string& path) {
        m_IsSaving = false;
        m_LastFile = path;
    });
}

void Record::OnDestroy() {
    // The handlers capture this object, so they must be removed while the recorder still lives; if
    // it is gone or was never found, there is nothing to remove.
    if (!m_Recorder) return;
    m_Recorder->OnPreProcessingDone.Remove(preProcessed_);
    m_Recorder->OnFileSaveProgress.Remove(progressed_);
    m_Recorder->OnFileSaved.Remove(saved_);
}

void Record::RecordStart(Animator& animator) {
    if (m_IsSaving) return;
    StartCoroutine(SaveRoutine(Ref<Animator>(&animator)));
}

Routine Record::SaveRoutine(Ref<Animator> animator) {
    co_await WaitFrame{};
    // The length is taken from the current state, so it is read only after the transition has
    // ended. The animator may be destroyed during these waits, hence the test in the loop and
    // again after it.
    while (animator && animator->IsInTransition())
        co_await WaitFrame{};
    if (!animator || !m_Recorder) co_return;
    float length = StateLength(*animator);
    m_Recorder->Setup(false, Size, Size, FramesPerSecond, length, Repeat, Quality);
    m_Recorder->Record();
    co_await WaitSeconds{length};
    co_await WaitFrame{};
    // The recorder may have gone during the recording, so it is tested again before saving.
    if (!m_Recorder) co_return;
    m_Recorder->Save();
    m_Progress = 0;
}

std::string Record::Text() const {
    std::string text = "Press [SPACE] to export the buffered frames to a gif file.\nRecorder State : ";
    text += m_Recorder ? GifRecorder::StateName(m_Recorder->state()) : "";
    if (m_IsSaving) {
        char progress[32];
        std::snprintf(progress, sizeof progress, "%.2f", double(m_Progress));
        text += std::string("\nProgress Report : ") + progress + "%";
    }
    if (!m_LastFile.empty()) text += "\nLast File Saved : " + m_LastFile;
    return text;
}

void Record::Update() {
    if (m_Label) m_Label->SetText(Text());
}

} // namespace mb
