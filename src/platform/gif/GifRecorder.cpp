/*
 * Keeps a rolling buffer of scaled screen frames and turns it into a GIF on disk over many
 * updates. The draw pass calls CaptureAll, which lets recorders in the Recording state add a
 * frame. Save only marks a request; the next Update quantises the held frames in one go, later
 * ones encode a few each, and the last writes the file. The state stays PreProcessing throughout,
 * which keeps capture, Record and a second Save out meanwhile.
 */
#include "platform/gif/GifRecorder.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/DataFolder.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace mb {
namespace {

const RegisterComponent<GifRecorder> registration("GifRecorder");

// After the scene, before the interface: the labels over the picture are not recorded.
constexpr int CapturePassOrder = Graphics::ScenePass + 50;
constexpr int CentisecondsPerSecond = 100;

std::vector<GifRecorder*>& Live() {
    static std::vector<GifRecorder*> live;
    return live;
}

// Shared by the recorders, so that listeners can tell their saves apart by id; it starts again at
// 0 when the engine resets.
int nextSaveId = 0;

struct ResetHook {
    ResetHook() {
        Engine::OnReset([] { nextSaveId = 0; });
    }
} resetHook;

// Nearest-pixel scaling of the middle of a bottom-up RGBA picture, cut to the recording's shape so
// that nothing is stretched.
std::vector<uint8_t> Scale(const std::vector<uint8_t>& from, int fromWidth, int fromHeight, int width,
                           int height) {
    int cutWidth = fromWidth, cutHeight = fromHeight;
    // Compares the shapes by cross-multiplying, in 64 bits. For 1920 x 1080 into 320 x 200, 384000
    // > 345600 means the source is too wide: the cut is 1080 * 320 / 200 = 1728 wide and starts at
    // x = 96. Equal shapes take the other branch and keep the full height.
    if (int64_t(fromWidth) * height > int64_t(fromHeight) * width)
        cutWidth = std::max(1, fromHeight * width / height);
    else
        cutHeight = std::max(1, fromWidth * height / width);
    const int left = (fromWidth - cutWidth) / 2, bottom = (fromHeight - cutHeight) / 2;
    std::vector<uint8_t> to(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        int sy = bottom + std::min(cutHeight - 1, y * cutHeight / height);
        for (int x = 0; x < width; ++x) {
            int sx = left + std::min(cutWidth - 1, x * cutWidth / width);
            std::copy_n(&from[(size_t(sy) * size_t(fromWidth) + size_t(sx)) * 4], 4,
                        &to[(size_t(y) * size_t(width) + size_t(x)) * 4]);
        }
    }
    return to;
}

} // namespace

const char* GifRecorder::StateName(State state) {
    switch (state) {
    case State::Recording:
        return "Recording";
    case State::Paused:
        return "Paused";
    case State::PreProcessing:
        return "PreProcessing";
    }
    // Reached only by a value outside the enum.
    return "Paused";
}

void GifRecorder::Setup(bool autoAspect, int width, int height, int fps, float bufferSeconds, int repeat,
                        int) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // A width of 320 on a 1920 x 1080 screen gives a height of 180. Without a screen width the
    // given height stands, which also avoids dividing by zero.
    if (autoAspect && Graphics::ScreenWidth() > 0)
        height_ = std::max(
            1, int(std::lround(double(width_) * Graphics::ScreenHeight() / Graphics::ScreenWidth())));
    fps_ = std::max(1, fps);
    repeat_ = repeat;
    // Rounds up and holds at least one frame: 2.5 seconds at 15 a second is 37.5, so 38.
    capacity_ = size_t(std::max(1.0, std::ceil(double(bufferSeconds) * fps_)));
    frames_.clear();
    lastCapture_ = -1;
    // A save that was asked for or is under way keeps its state, and Update carries it through.
    if (state_ != State::PreProcessing) state_ = State::Paused;
}

void GifRecorder::Record() {
    if (state_ == State::PreProcessing) return;
    state_ = State::Recording;
}

void GifRecorder::Pause() {
    if (state_ == State::Recording) state_ = State::Paused;
}

void GifRecorder::Save() {
    if (state_ == State::PreProcessing || writing_) return;
    state_ = State::PreProcessing;
}

std::string GifRecorder::SaveFolder() {
    return DataFolder::File(Folder);
}

// The stamp is in UTC and counts whole seconds; the save id tells apart files finished within the
// same one.
std::string GifRecorder::NewFileName() const {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    return SaveFolder() + "/cat-" + stamp + "-" + std::to_string(saveId_) + ".gif";
}

void GifRecorder::OnEnable() {
    Live().push_back(this);
    Graphics::AddPass(CapturePassOrder, "gif-recorder", CaptureAll);
}

void GifRecorder::OnDisable() {
    // The draw pass stays in place; CaptureAll just no longer finds this recorder.
    std::erase(Live(), this);
}

void GifRecorder::CaptureAll() {
    // Walks a copy, so a change to the live list during a capture cannot invalidate the loop.
    for (GifRecorder* recorder : std::vector<GifRecorder*>(Live()))
        if (recorder->state_ == State::Recording) recorder->Capture();
}

void GifRecorder::Capture() {
    double now = Time::time();
    // The small margin keeps rounding in the clock from skipping a frame that is just due. A
    // negative last time means none was taken since Setup, so the first capture never waits.
    if (lastCapture_ >= 0 && now - lastCapture_ + 1e-6 < 1.0 / fps_) return;
    lastCapture_ = now;
    RenderTarget& output = Graphics::Output();
    frames_.push_back(Scale(output.ReadPixels(), output.width(), output.height(), width_, height_));
    // Bound again after the read, for the passes that draw later.
    Graphics::Output().Bind();
    // Drops the oldest frames first. Before Setup the capacity is 0, so nothing stays held.
    while (frames_.size() > capacity_)
        frames_.pop_front();
}

void GifRecorder::Update() {
    if (state_ == State::PreProcessing && !writing_)
        BeginWriting();
    else if (writing_)
        WriteSome();
}

void GifRecorder::BeginWriting() {
    // Only pointers into frames_, valid because the buffer does not change during the call. The
    // frames stay held after a save, so a later one can include them again.
    std::vector<const std::vector<uint8_t>*> held;
    for (const std::vector<uint8_t>& frame : frames_)
        held.push_back(&frame);
    std::optional<GifEncoder::Picture> picture = GifEncoder::Quantise(held, width_, height_);
    // Taken before the failure check, so that a reported file name carries this save's id too.
    saveId_ = nextSaveId++;
    if (!picture) {
        state_ = State::Paused;
        Faults::Report("gif", NewFileName(), "its colours could not be cut to a palette");
        return;
    }
    // The index frames are separate from frames_, so Setup can empty the buffer without touching
    // the file being written.
    pending_ = std::move(picture->frames);
    encoder_ = std::make_unique<GifEncoder>(width_, height_, repeat_, picture->palette);
    written_ = 0;
    writing_ = true;
    OnPreProcessingDone.Invoke();
}

void GifRecorder::WriteSome() {
    // GIF delays are whole hundredths: at 15 frames a second, 6.67 becomes 7.
    const int delay = int(std::lround(double(CentisecondsPerSecond) / fps_));
    for (int i = 0; i < FramesWrittenPerUpdate && written_ < pending_.size(); ++i)
        encoder_->WriteFrame(pending_[written_++], delay);
    // With 45 frames, the first update reports 4 / 45 and the twelfth reports 1. An empty
    // recording counts as done. A share of 1 comes before the file exists; only OnFileSaved says
    // that it does.
    float share = pending_.empty() ? 1.0f : float(written_) / float(pending_.size());
    OnFileSaveProgress.Invoke(saveId_, share);
    if (written_ < pending_.size()) return;
    std::optional<std::vector<uint8_t>> bytes = encoder_->Finish();
    // Everything is put back to idle before the file is touched, so a failure below still leaves
    // the recorder ready for another save. It ends paused, and capture needs a new Record.
    encoder_.reset();
    writing_ = false;
    state_ = State::Paused;
    pending_.clear();
    std::string path = NewFileName();
    if (!bytes) {
        Faults::Report("gif", path, "could not be encoded");
        return;
    }
    std::error_code failed;
    DataFolder::MakeFolder(SaveFolder(), failed);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    // Closed before the check, so that an error in flushing the last bytes shows in the stream's
    // state.
    file.close();
    if (failed || !file) {
        Faults::Report("gif", path, "could not be written");
        return;
    }
    OnFileSaved.Invoke(saveId_, path);
}

} // namespace mb
