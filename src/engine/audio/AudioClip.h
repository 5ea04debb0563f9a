#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace mb {

// A sound the game can play: a name from content/audio/catalogue.csv, rendered by the build into an
// OGG file. Its length is known with or without a sound device; its samples are loaded the first
// time a device asks for them, so a clip loaded before the device opens still plays.
class AudioClip {
public:
    ~AudioClip();

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // Long sounds (music, long ambient loops) stream instead of sitting in memory whole.
    bool streams() const { return length_ > StreamAboveSeconds; }
    // The sound was made to run into its own beginning: its recipe has a loop line.
    bool loops() const { return loops_; }

    // A clip by catalogue name, loaded once and shared; null (and a fault) when the name is unknown
    // or its file was not rendered.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // A clip from a file outside the catalogue (tests, tools).
    static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string name);
    // Where rendered sounds are read from.
    static std::string Folder();
    static void SetFolder(std::string folder);
    // Forgets every loaded clip; the sound device's samples go with them.
    static void Unload();

    static constexpr float StreamAboveSeconds = 20.0f;

    // For the device: the samples or stream, loaded on the first ask; null when silent.
    void* chunk() const;
    void* music() const;

private:
    AudioClip() = default;
    std::string name_;
    std::string path_;
    float length_ = 0;
    bool loops_ = false;
    // Loads the samples once a device is open; a clip that cannot be read is tried once.
    void LoadSamples() const;
    mutable bool samplesTried_ = false;
    mutable void* chunk_ = nullptr;
    mutable void* music_ = nullptr;
};

} // namespace mb
