/*
 * Keeps one background-music source for the stage and decides which clip it plays. SetMusicHost
 * binds the source and the saved volumes; the other methods reach it through Source() and do
 * nothing, or answer false or 0, when that gives null. Playback ends in InstanceBgm, either
 * directly with a screen's own clip or by way of SwitchBgm with a 1-based track number. SwitchBgm
 * leaves that number in curBgmIndex, which PlayRandomBgm reads to avoid an immediate repeat.
 */
#include "flow/WorldMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "flow/BgmPlayer.h"
#include "flow/SoundManager.h"
#include "foundation/RandomHelpers.h"
#include "foundation/ResourceManager.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "state/SaveKey.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>

namespace mb {
namespace {

constexpr float DefaultEffectsVolume = 1;

// A null screen, a screen without a player and a player without a clip all give null, so the
// caller can simply try its next source.
std::shared_ptr<AudioClip> MusicOf(GameObject* screen) {
    if (!screen) return nullptr;
    BgmPlayer* player = screen->GetComponentInChildren<BgmPlayer>(false);
    return player ? player->clip() : nullptr;
}

} // namespace

void WorldMusic::SetMusicHost(GameObject& host) {
    // Found before created, so a second call on the same host reuses the child and its source
    // instead of adding another.
    GameObject* object = host.Find(SourceName);
    if (!object) object = GameObject::Create(SourceName, &host);
    AudioSource* source = object->GetComponent<AudioSource>();
    if (!source) source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
    // The listener carries the effects volume set below; without this flag, music at 0.8 under
    // effects at 0.5 would sound at 0.4.
    source->ignoreListenerVolume = true;
    // Must come before SetBgmVolume, which reaches the source through bgm_.
    bgm_ = source;
    SetBgmVolume(LocalSave::GetFloat(SaveKey::Volume_BGM, DefaultVolume));
    AudioListener::SetVolume(LocalSave::GetFloat(SaveKey::Volume_SFX, DefaultEffectsVolume));
}

AudioSource* WorldMusic::Source() const {
    return bgm_.TryGet();
}

int WorldMusic::TrackCount() {
    return int(ResourceManager::Instance().clip_bgm.size());
}

std::shared_ptr<AudioClip> WorldMusic::TrackClip(int index) {
    // With 5 clips, 1 to 5 are valid; 0, the starting value of curBgmIndex, and 6 give null.
    if (index < 1 || index > TrackCount()) return nullptr;
    return AudioClip::Load(ResourceManager::Instance().clip_bgm[size_t(index - 1)]);
}

void WorldMusic::InstanceBgm(std::shared_ptr<AudioClip> clip) {
    AudioSource* source = Source();
    // A null clip leaves whatever is playing untouched.
    if (!source || !clip) return;
    source->SetClip(std::move(clip));
    // The track has to end by itself for a next one to be chosen.
    source->loop = false;
    source->Play();
}

void WorldMusic::SwitchBgm(int index) {
    // Keeps the number asked for, even when track 1 stands in for it: 9 of 5 clips stores 9 here
    // and 0 in CurPlayBGMIndex.
    curBgmIndex = index;
    std::shared_ptr<AudioClip> clip = TrackClip(index);
    if (!clip) clip = TrackClip(1);
    // The clip's place in the registry's list, for whatever scene plays next.
    SoundManager::CurPlayBGMIndex = index >= 1 && index <= TrackCount() ? index - 1 : 0;
    InstanceBgm(std::move(clip));
}

bool WorldMusic::IsPlayingBgm(const std::shared_ptr<AudioClip>& clip) const {
    AudioSource* source = Source();
    // Compares which clip object is set, not whether it sounds; a clip that has ended still
    // matches. IsBgmSounding answers the other question.
    return source && clip && source->clip() == clip;
}

bool WorldMusic::IsPlayingBgm(int index) const {
    if (index < 1 || index > TrackCount()) return false;
    return IsPlayingBgm(TrackClip(index));
}

bool WorldMusic::IsBgmSounding() const {
    AudioSource* source = Source();
    return source && source->isPlaying();
}

float WorldMusic::BgmTime() const {
    AudioSource* source = Source();
    return source ? source->time() : 0;
}

void WorldMusic::SetBgmVolume(float volume) {
    if (AudioSource* source = Source()) source->volume = volume;
}

void WorldMusic::ApplyBgmVolume(bool covered) {
    // Starts from the saved volume rather than the source's present one, so repeated covered calls
    // do not add up: 0.8 gives 0.4 each time.
    const float volume = LocalSave::GetFloat(SaveKey::Volume_BGM, DefaultVolume);
    SetBgmVolume(covered ? volume * CoveredFactor : volume);
}

std::shared_ptr<AudioClip> WorldMusic::ScreenMusic() {
    UI_Control& screens = UI_Control::Instance();
    // An open screen without music of its own does not end the search; the top of the back stack
    // is tried next.
    if (screens.GetOpenUICount() > 0)
        if (std::shared_ptr<AudioClip> clip = MusicOf(screens.GetOpenUI(eGUILayer::Main1))) return clip;
    const auto& stack = screens.GetLastUIStack();
    if (stack.empty()) return nullptr;
    return MusicOf(stack.back()->transUI.TryGet());
}

void WorldMusic::PlayRandomBgm() {
    if (std::shared_ptr<AudioClip> clip = ScreenMusic()) {
        // Bypasses SwitchBgm, so curBgmIndex still names the last numbered track when the playlist
        // takes over again.
        InstanceBgm(std::move(clip));
        return;
    }
    // Entries of 0 or less are skipped. A playlist of 1, -2, 3 after track 1 gives candidates 1
    // and 3, then only 3.
    std::vector<int> candidates;
    for (int entry : PlayerState::Instance().mGameData.ltPlayList)
        if (entry > 0) candidates.push_back(entry);
    // With a choice, the track just heard is not heard again at once.
    if (candidates.size() > 1) std::erase(candidates, curBgmIndex);
    // Also reached when the list held just repeats of the current track: 2, 2 after track 2 loses
    // both entries.
    if (candidates.empty()) {
        SwitchBgm(1);
        return;
    }
    // The random number is used directly as an index, so it has to lie from 0 to size - 1.
    SwitchBgm(candidates[size_t(RandomHelpers::GetRandom(int(candidates.size())))]);
}

} // namespace mb
