#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "platform/gif/GifEncoder.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace mb {

// Sits on a camera and keeps the last few seconds it drew, scaled to a set size, at a set frame
// rate. On request it writes what it holds to an animated GIF in its save folder: first it cuts the
// file's palette from the frames' colours and maps every frame to it (pre-processing), then it
// writes a few frames a frame, telling its listeners how far it has come, and last the file's path.
class GifRecorder : public Component {
public:
    enum class State { Recording = 0, Paused = 1, PreProcessing = 2 };
    static constexpr int FramesWrittenPerUpdate = 4;
    static constexpr const char* Folder = "Gifs";

    // Sets the size, rate and length of the buffer; what it held is dropped and it is paused.
    // With autoAspect the height follows the screen's shape.
    void Setup(bool autoAspect, int width, int height, int fps, float bufferSeconds, int repeat, int quality);
    void Record();
    void Pause();
    // Writes the held frames to a file of a generated name; ignored while one is being written.
    void Save();

    State state() const { return state_; }
    static const char* StateName(State state);
    int width() const { return width_; }
    int height() const { return height_; }
    size_t FramesHeld() const { return frames_.size(); }
    // The folder the files go to, inside the player's data folder.
    static std::string SaveFolder();

    Callbacks<> OnPreProcessingDone;
    Callbacks<int, float> OnFileSaveProgress;
    Callbacks<int, const std::string&> OnFileSaved;

    MB_FIELDS(GifRecorder)

    // The draw pass: every recording recorder takes the scene as drawn so far.
    static void CaptureAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Capture();
    void BeginWriting();
    void WriteSome();
    std::string NewFileName() const;

    State state_ = State::Paused;
    int width_ = 320, height_ = 200, fps_ = 15, repeat_ = 0;
    size_t capacity_ = 0;
    double sinceLast_ = 0;
    double lastCapture_ = -1;
    std::deque<std::vector<uint8_t>> frames_;
    // The file being written.
    std::vector<std::vector<uint8_t>> pending_;
    std::unique_ptr<GifEncoder> encoder_;
    size_t written_ = 0;
    int saveId_ = 0;
    bool writing_ = false;
};

} // namespace mb
