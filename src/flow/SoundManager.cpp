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
    StartCoroutine(DelayedPlay(audio_, clip, delay), "SoundManager.AudioPlay");
}

Routine SoundManager::DelayedPlay(Ref<AudioSource> source, std::string clip, float delay) {
    co_await WaitSeconds{delay};
    if (AudioSource* player = source.TryGet()) player->PlayOneShot(AudioClip::Load(clip));
}

} // namespace mb
