/*
 * Plays interface sounds through one source that outlives scene changes, and environment loops
 * through a second source that belongs to the scene. Instance finds or builds the player, and
 * Awake settles which one stays and sets up its source. AudioPlay then either takes over that
 * source at once or leaves a routine to play the clip later.
 */
#include "flow/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"

namespace mb {
namespace {

const RegisterComponent<SoundManager> registration("SoundManager");
// The environment loops by their kind: the forest's night, the sea, a Halloween night.
constexpr const char* EnvironmentClips[] = {"ForestNight", "SeaWave", "HalloweenNight"};
constexpr int EnvironmentKinds = 3;
Ref<SoundManager> live;

} // namespace

SoundManager& SoundManager::Instance() {
    if (SoundManager* found = live.TryGet()) return *found;
    if (SoundManager* found = GameObject::FindObjectOfType<SoundManager>(true)) return *(live = found, found);
    GameObject* object = GameObject::Create(ObjectName);
    object->AddComponent<AudioSource>();
    return *object->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
    // A second player destroys its own object and leaves before touching live or audio_, so the
    // first one keeps its source.
    if (live && live.TryGet() != this) {
        duplicate_ = true;
        GameObject::Destroy(&gameObject());
        return;
    }
    live = this;
    GameObject::DontDestroyOnLoad(&gameObject());
    AudioSource* source = gameObject().GetComponent<AudioSource>();
    if (!source) source = gameObject().AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->ignoreListenerVolume = true;
    audio_ = source;
    SetVolume(LocalSave::GetFloat(SaveKey::Volume_UI, DefaultVolume));
}

void SoundManager::SetVolume(float volume) {
    if (AudioSource* source = audio_.TryGet()) source->volume = volume;
}

void SoundManager::AudioPlay(const std::string& clip, float delay) {
    AudioSource* source = audio_.TryGet();
    if (!source) return;
    if (delay == 0) {
        source->SetClip(AudioClip::Load(clip));
        source->Play();
        return;
    }
    // The routine takes the source reference and the clip name by value, because the caller's
    // string may be gone by the time the wait ends.
    StartCoroutine(DelayedPlay(audio_, clip, delay), "SoundManager.AudioPlay");
}

AudioSource* SoundManager::EnviSource() {
    // The reference is looked up again whenever it no longer resolves, as after the scene holding
    // the object is replaced.
    if (AudioSource* source = sound_environment.TryGet()) return source;
    GameObject* object = GameObject::FindInScenes(EnviSoundObject);
    sound_environment = object ? object->GetComponent<AudioSource>() : nullptr;
    return sound_environment.TryGet();
}

void SoundManager::EnviSoundOn(int soundType) {
    // This keeps the index inside the clip table. A kind such as -1 returns before the source is
    // touched, so a loop already sounding goes on; silence needs EnviSoundOff.
    if (soundType < 0 || soundType >= EnvironmentKinds) return;
    AudioSource* source = EnviSource();
    if (!source) return;
    std::shared_ptr<AudioClip> clip = AudioClip::Load(EnvironmentClips[soundType]);
    // Every night check asks again; a loop already sounding goes on.
    if (source->isPlaying() && source->clip() == clip) return;
    source->SetClip(std::move(clip));
    source->loop = true;
    source->Play();
}

void SoundManager::EnviSoundOff() {
    if (AudioSource* source = EnviSource()) source->Stop();
}

Routine SoundManager::DelayedPlay(Ref<AudioSource> source, std::string clip, float delay) {
    co_await WaitSeconds{delay};
    if (AudioSource* player = source.TryGet()) player->PlayOneShot(AudioClip::Load(clip));
}

} // namespace mb
