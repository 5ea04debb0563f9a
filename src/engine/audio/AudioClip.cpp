/*
 * Finds sounds by catalogue name and keeps each loaded clip in one shared State, so repeated
 * requests for a name return the same object. Load looks in that cache, reads the catalogue if it
 * has not been read yet, turns the listed file into a rendered path and has FromFile measure it.
 * Samples are not touched on that path: chunk() and music() load them through LoadSamples once a
 * device is open. Unload empties the cache and the catalogue together, and also runs on an engine
 * reset.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Content.h"
#include "engine/core/Csv.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <sstream>
#include <stb_vorbis.h>

namespace mb {
namespace {

constexpr const char* Catalogue = "audio/catalogue.csv";
constexpr size_t NameColumn = 0, FileColumn = 2;

struct State {
    std::string folder = Content::RenderedSounds();
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
    std::map<std::string, std::string, std::less<>> files; // catalogue name to file
    bool catalogueRead = false;
};

State& S() {
    static State state;
    return state;
}

const bool resetHook = (Engine::OnReset([] { AudioClip::Unload(); }), true);

void ReadCatalogue() {
    State& s = S();
    if (s.catalogueRead) return;
    // Set before the read, so a missing or malformed catalogue is reported once instead of on
    // every Load; Unload clears it and allows another try.
    s.catalogueRead = true;
    auto text = Content::ReadText(Catalogue);
    if (!text) {
        Faults::Report("sound", Content::PathOf(Catalogue), "the sound catalogue cannot be read");
        return;
    }
    CsvTable table = ParseCsv(*text);
    if (!table.ok()) {
        Faults::Report("sound", fmt::format("{}:{}", Content::PathOf(Catalogue), table.errorLine),
                       table.error);
        return;
    }
    // Starts at 1 because row 0 holds the headings. Rows too short to have a file cell are
    // skipped, and when a name is repeated the later row wins.
    for (size_t i = 1; i < table.rows.size(); ++i)
        if (table.rows[i].cells.size() > FileColumn)
            s.files[table.rows[i].cells[NameColumn]] = table.rows[i].cells[FileColumn];
}

// "music/field_07.abc" is rendered as <folder>/music/field_07.ogg.
std::string RenderedPath(const std::string& file) {
    return S().folder + "/" + std::filesystem::path(file).replace_extension(".ogg").string();
}

// An effect's recipe says whether it loops; tunes never do.
bool RecipeLoops(const std::string& file) {
    if (std::filesystem::path(file).extension() != ".sfx") return false;
    auto text = Content::ReadText(std::string("audio/") + file);
    if (!text) return false;
    std::istringstream lines(*text);
    // Searching at position 0 only accepts the word at the very start of a line and followed by a
    // space, so an indented one does not count.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("loop ", 0) == 0) return true;
    return false;
}

// Gives -1 when the file cannot be opened as Ogg Vorbis, which FromFile tells apart from a real
// length of 0.
float OggLength(const std::string& path) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    if (!vorbis) return -1;
    float seconds = stb_vorbis_stream_length_in_seconds(vorbis);
    stb_vorbis_close(vorbis);
    return seconds;
}

} // namespace

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string name) {
    (void)resetHook;
    float length = OggLength(path);
    if (length < 0) {
        Faults::Report("sound", path, "not a rendered sound (was the build's audio step run?)");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->path_ = path;
    clip->length_ = length;
    return clip;
}

void AudioClip::LoadSamples() const {
    // The device check comes before the flag is set, so asking while silent does not use up the
    // single attempt.
    if (samplesTried_ || !AudioDevice::HasDevice()) return;
    samplesTried_ = true;
    // A clip of exactly 20 seconds is still loaded whole; only a longer one becomes a stream. At
    // most one of the two pointers is therefore ever set.
    if (streams())
        music_ = Mix_LoadMUS(path_.c_str());
    else
        chunk_ = Mix_LoadWAV(path_.c_str());
    if (!music_ && !chunk_) Faults::Report("sound", path_, Mix_GetError());
}

void* AudioClip::chunk() const {
    LoadSamples();
    return chunk_;
}

void* AudioClip::music() const {
    LoadSamples();
    return music_;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    State& s = S();
    if (auto it = s.loaded.find(name); it != s.loaded.end()) return it->second;
    ReadCatalogue();
    auto file = s.files.find(name);
    if (file == s.files.end()) {
        Faults::Report("sound", name, "no sound of that name in the catalogue");
        return nullptr;
    }
    auto clip = FromFile(RenderedPath(file->second), std::string(name));
    if (clip) clip->loops_ = RecipeLoops(file->second);
    // Only successes are stored, so a name whose file failed to open is tried again, and reported
    // again, on the next call.
    if (clip) s.loaded[std::string(name)] = clip;
    return clip;
}

std::string AudioClip::Folder() {
    return S().folder;
}

// Affects clips loaded from now on; those already cached keep the path they were made with.
void AudioClip::SetFolder(std::string folder) {
    S().folder = std::move(folder);
}

void AudioClip::Unload() {
    S().loaded.clear();
    S().files.clear();
    S().catalogueRead = false;
}

} // namespace mb
