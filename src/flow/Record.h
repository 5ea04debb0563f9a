#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

namespace mb {

class Animator;
class GifRecorder;
class Label;

// The developer's GIF tool beside the camera's recorder: records one loop of the sample cat's
// animation and saves it, and shows the recorder's state, the progress and the last file.
class Record : public Component {
public:
    static constexpr int Size = 400;
    static constexpr int FramesPerSecond = 24;
    static constexpr int Quality = 1;
    // The GIF loops for ever.
    static constexpr int Repeat = 0;

    // The lines are drawn here.
    Ref<Label> m_Label;
    MB_FIELDS(Record, MB_FIELD(m_Label))

    // Ignored while a file is being saved.
    void RecordStart(Animator& animator);

    bool IsSaving() const { return m_IsSaving; }
    float Progress() const { return m_Progress; }
    const std::string& LastFile() const { return m_LastFile; }
    // The lines the tool shows now, one per line.
    std::string Text() const;
    // How long one loop of the animator's current state lasts.
    static float StateLength(const Animator& animator);

protected:
    void Start() override;
    void Update() override;
    // The handlers go with the tool, should the recorder outlive it.
    void OnDestroy() override;

private:
    Routine SaveRoutine(Ref<Animator> animator);

    Ref<GifRecorder> m_Recorder;
    bool m_IsSaving = false;
    float m_Progress = 0;
    std::string m_LastFile;
    uint64_t preProcessed_ = 0, progressed_ = 0, saved_ = 0;
};

} // namespace mb
