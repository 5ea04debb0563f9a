/*
 * Plays one main voice and a list of one-shots, keeping each voice's position by adding up frame
 * time instead of asking the device. Play and PlayOneShot create voices, Update moves them on and
 * drops those that have ended, and Stop clears them all. A voice with channel -1 runs through the
 * same steps unheard, so the state seen by callers does not depend on the sound card.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<AudioSource> registration("AudioSource", {{"Play", &AudioSource::Play},
                                                                  {"Stop", &AudioSource::Stop}});

} // namespace

const std::shared_ptr<AudioClip>& AudioSource::clip() {
    // The clip named in the template is found on first use; a missing one is a fault then.
    if (!clipResolved_) {
        // Marked before loading, so an unknown name is looked up and reported once per source, not
        // on every call.
        clipResolved_ = true;
        if (!clip_ && !clipName.empty()) clip_ = AudioClip::Load(clipName);
    }
    return clip_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    clipName = clip_ ? clip_->name() : std::string();
    clipResolved_ = true;
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    // The old voice goes first, even if the checks below then refuse to start a new one. Playing
    // again therefore restarts from the beginning.
    if (main_) Silence(*main_);
    main_.reset();
    if (!clip() || !isActiveAndEnabled()) return;
    main_ = std::make_unique<Voice>(Voice{clip_, 0, std::max(0.0, double(seconds)), 1, loop, -1});
    // A delayed voice gets no channel yet; Advance starts it when the delay runs out.
    if (main_->delay == 0) StartVoice(*main_);
}

void AudioSource::Stop() {
    if (main_) Silence(*main_);
    main_.reset();
    for (Voice& voice : oneShots_)
        Silence(voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return main_ != nullptr || !oneShots_.empty();
}

float AudioSource::time() const {
    return main_ ? float(main_->time) : 0;
}

void AudioSource::SetTime(float seconds) {
    // Moves only the clock-side position; the device is not told to seek.
    if (main_ && main_->clip) main_->time = std::clamp(double(seconds), 0.0, double(main_->clip->length()));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    oneShots_.push_back({std::move(clip), 0, 0, volumeScale, false, -1});
    StartVoice(oneShots_.back());
}

int AudioSource::PlayingOneShots() const {
    return int(oneShots_.size());
}

bool AudioSource::IsPlayingClip(std::string_view prefix) const {
    auto plays = [prefix](const Voice& voice) {
        // A voice still waiting is left out here, although isPlaying counts it.
        return voice.clip && voice.delay <= 0 && voice.clip->name().starts_with(prefix);
    };
    if (main_ && plays(*main_)) return true;
    for (const Voice& voice : oneShots_)
        if (plays(voice)) return true;
    return false;
}

float AudioSource::DistanceFade() const {
    if (spatialBlend <= 0) return 1;
    float distance = math::Distance(transform().position(), AudioListener::Position());
    // Linear roll-off between the two distances.
    float rolloff = 1;
    if (distance >= maxDistance)
        rolloff = 0;
    else if (distance > minDistance)
        rolloff = 1 - (distance - minDistance) / std::max(maxDistance - minDistance, 1e-6f);
    // The blend mixes the roll-off with full volume. With distances 10 and 20, a source 15 away
    // has a roll-off of 0.5; a blend of 1 gives 0.5 and a blend of 0.5 gives 0.75.
    return math::Lerp(1.0f, rolloff, std::clamp(spatialBlend, 0.0f, 1.0f));
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    float listener = ignoreListenerVolume ? 1 : AudioListener::volume();
    return std::clamp(volume, 0.0f, 1.0f) * listener * DistanceFade();
}

void AudioSource::StartVoice(Voice& voice) {
    voice.channel = AudioDevice::Start(*voice.clip, voice.loop);
    AudioDevice::SetVolume(voice.channel, EffectiveVolume() * voice.scale);
}

void AudioSource::Silence(Voice& voice) {
    AudioDevice::Halt(voice.channel);
    voice.channel = -1;
}

// Moves a voice on by the game's clock; a delay counts down first, then the clip plays.
void AudioSource::Advance(Voice& voice, double delta) {
    if (voice.delay > 0) {
        voice.delay -= delta;
        if (voice.delay > 0) return;
        // Carries the part of the step left after the delay into the clip. A delay of 0.05 and a
        // step of 0.08 leave -0.03, so the clip begins 0.03 seconds in.
        delta = -voice.delay;
        voice.delay = 0;
        StartVoice(voice);
    }
    voice.time += delta;
    double length = voice.clip->length();
    // Wraps by remainder, so a step longer than the clip still lands inside it; the length check
    // avoids a remainder by zero.
    if (voice.loop && length > 0) voice.time = std::fmod(voice.time, length);
    // Sent on each step so that changes to mute, volume or distance reach a sound already playing.
    AudioDevice::SetVolume(voice.channel, EffectiveVolume() * voice.scale);
}

void AudioSource::Update() {
    double delta = Time::unscaledDeltaTime();
    // A looping voice never ends by itself, and a waiting one is kept even if its clip has length
    // 0.
    auto ended = [](const Voice& v) { return !v.loop && v.delay <= 0 && v.time >= v.clip->length(); };
    if (main_) {
        Advance(*main_, delta);
        if (ended(*main_)) {
            Silence(*main_);
            main_.reset();
        }
    }
    for (Voice& voice : oneShots_) {
        Advance(voice, delta);
        // Halted before the erase below, which would otherwise lose the channel number while the
        // device might still be sounding it.
        if (ended(voice)) Silence(voice);
    }
    std::erase_if(oneShots_, ended);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace mb
