/*
 * Runs the enabled particle systems once per animation phase: each ages its particles, drops the
 * dead, then births new ones if it is playing. Play rewinds the clock, the bursts and the random
 * state, which Simulate and Birth then use up. Births and deaths can pass a world position on to a
 * child's system, which emits there whether or not it is playing itself. Positions are stored in
 * world or object space by worldSpace, and WorldPosition hides the difference from callers.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticlePictures.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<ParticleSystem> registration("ParticleSystem");

std::vector<ParticleSystem*>& Enabled() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

void SimulateAll() {
    float delta = Time::deltaTime();
    // Walks a copy, so that a system enabled or disabled during a step cannot upset the loop. The
    // lookup in the live list skips those that have left it since, comparing the pointer without
    // following it.
    std::vector<ParticleSystem*> systems = Enabled();
    for (ParticleSystem* system : systems)
        if (std::find(Enabled().begin(), Enabled().end(), system) != Enabled().end()) system->Simulate(delta);
}

struct Hooks {
    Hooks() {
        Engine::AddSystem(Engine::Phase::Animation, "particles", SimulateAll);
        Engine::OnReset([] { Enabled().clear(); });
    }
} hooks;

} // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() {
    Enabled().push_back(this);
}

void ParticleSystem::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Enabled();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        // Simulate goes through the bursts with one index and stops at the first that is not due,
        // so they must be in time order. Bursts of equal time keep their given order.
        std::stable_sort(s->bursts.begin(), s->bursts.end(),
                         [](const Burst& a, const Burst& b) { return a.time < b.time; });
        // A system already playing goes on undisturbed; to restart it, stop it first.
        if (s->playing_) continue;
        s->playing_ = true;
        s->time_ = 0;
        s->owed_ = 0;
        s->nextBurst_ = 0;
        // The state must not be zero, since NextFloat would then return 0 for ever; the set low
        // bit ensures that for a random start.
        s->state_ = s->seed ? s->seed : Random::NextBits() | 1;
    }
}

// Only births end here. Live particles keep moving in Simulate until their age runs out; Clear
// removes them at once.
void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->playing_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->particles_.clear();
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
    for (ParticleSystem* s : Family(withChildren))
        if (s->playing_) return true;
    return false;
}

std::shared_ptr<Material> ParticleSystem::material() const {
    return picture.empty() ? nullptr : ParticlePictures::Get(picture);
}

// Tiles run along the rows from the top left; the picture's rows run bottom-up.
std::pair<Vec2, Vec2> ParticleSystem::FrameUv(int frame) const {
    const int columns = std::max(sheetColumns, 1), rows = std::max(sheetRows, 1);
    // A frame outside the sheet shows its first or last tile. With 4 columns and 2 rows, frame 5
    // is column 1 of the lower row: low is (0.25, 0) and high (0.5, 0.5).
    const int tile = std::clamp(frame, 0, columns * rows - 1);
    const Vec2 cell(1.0f / float(columns), 1.0f / float(rows));
    const Vec2 low(float(tile % columns) * cell.x, 1.0f - float(tile / columns + 1) * cell.y);
    return {low, low + cell};
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    particles_ = std::move(particles);
    if (int(particles_.size()) > maxParticles) particles_.resize(size_t(std::max(maxParticles, 0)));
}

// A small generator of the system's own, so that a seeded system repeats itself.
float ParticleSystem::NextFloat() {
    // Shifts and exclusive-ors stir the 64 bits; the top 24 become the result, which a float holds
    // exactly, so it lies from 0 up to but not including 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return float(state_ >> 40) / float(1u << 24);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform().TransformPoint(p.position);
}

Vec3 ParticleSystem::WorldVelocity(const Particle& p) const {
    return worldSpace ? p.velocity : transform().TransformDirection(p.velocity);
}

void ParticleSystem::Birth(std::optional<Vec3> worldAt) {
    // A birth beyond the limit is dropped, not put off until there is room.
    if (int(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec3 from(0), direction(0, 1, 0);
    switch (Shape(shape)) {
    case Shape::Point:
        break;
    case Shape::Sphere: {
        Vec3 d(NextFloat() * 2 - 1, NextFloat() * 2 - 1, NextFloat() * 2 - 1);
        // A draw too close to the centre has no usable direction to normalise, so it goes straight
        // up.
        direction = glm::dot(d, d) > 1e-6f ? glm::normalize(d) : Vec3(0, 1, 0);
        from = direction * radius * NextFloat();
        break;
    }
    case Shape::Cone: {
        // The lean is measured from the y axis, so an angle of 25 gives a cone 50 degrees across.
        // Start point and direction share `around`, which makes particles lean outwards from the
        // axis.
        float around = NextFloat() * 2 * math::Pi, open = NextFloat() * angle * math::Deg2Rad;
        direction =
            Vec3(std::sin(open) * std::cos(around), std::cos(open), std::sin(open) * std::sin(around));
        from = Vec3(std::cos(around), 0, std::sin(around)) * radius * NextFloat();
        break;
    }
    case Shape::Box:
        from = (Vec3(NextFloat(), NextFloat(), NextFloat()) - 0.5f) * boxSize;
        break;
    }
    p.velocity = direction * speed;
    p.lifetime = lifetime;
    p.size = startSize;
    p.color = startColor;
    // With 4 frames a draw of 0.6 gives 2.4, so the third tile from firstFrame. The minimum guards
    // against a product rounded up to frameCount. A single frame uses up no random number.
    if (frameCount > 1)
        p.frame = firstFrame + std::min(int(NextFloat() * float(frameCount)), frameCount - 1);
    else
        p.frame = firstFrame;
    if (worldAt) {
        p.position = worldSpace ? *worldAt : transform().InverseTransformPoint(*worldAt);
    } else if (worldSpace) {
        p.position = transform().TransformPoint(from);
        p.velocity = transform().TransformDirection(p.velocity);
    } else {
        p.position = from;
    }
    particles_.push_back(p);
    if (ParticleSystem* sub = SubEmitter(birthEmitter)) sub->EmitAt(WorldPosition(p));
}

void ParticleSystem::Emit(int count) {
    // Emitting works on a system that was never played, so the random state may still need its
    // start here.
    if (!state_) state_ = seed ? seed : Random::NextBits() | 1;
    for (int k = 0; k < count; ++k)
        Birth(std::nullopt);
}

void ParticleSystem::EmitAt(Vec3 worldPosition) {
    if (!state_) state_ = seed ? seed : Random::NextBits() | 1;
    Birth(worldPosition);
}

ParticleSystem* ParticleSystem::SubEmitter(const std::string& name) const {
    if (name.empty()) return nullptr;
    GameObject* child = gameObject().FindDeep(name);
    return child ? child->GetComponent<ParticleSystem>() : nullptr;
}

void ParticleSystem::Age(Particle& p, float delta) {
    p.age += delta;
    p.velocity += gravity * delta;
    p.position += p.velocity * delta;
    float height = worldSpace ? p.position.y : WorldPosition(p).y;
    // Only a falling particle bounces, so one already on its way up is not turned back down. With
    // bounce 0.4 a fall of 5 becomes a rise of 2; with lifetimeLoss 0.25 a lifetime of 1 shrinks
    // to 0.75.
    if (collide && height < planeHeight && p.velocity.y < 0) {
        p.position.y += planeHeight - height;
        p.velocity.y = -p.velocity.y * bounce;
        p.lifetime -= p.lifetime * lifetimeLoss;
    }
    float share = p.lifetime > 0 ? math::Clamp01(p.age / p.lifetime) : 1;
    p.size = sizeOverLife ? sizeOverLife->Evaluate(share) : math::Lerp(startSize, endSize, share);
    p.color = colorOverLife ? colorOverLife->Evaluate(share) : Color::Lerp(startColor, endColor, share);
}

void ParticleSystem::Simulate(float delta) {
    std::vector<Vec3> deaths;
    for (Particle& p : particles_)
        Age(p, delta);
    std::erase_if(particles_, [&](const Particle& p) {
        bool dead = p.age >= p.lifetime;
        // Places are noted before the particles go, and the child emits only after the removal is
        // finished.
        if (dead && !deathEmitter.empty()) deaths.push_back(WorldPosition(p));
        return dead;
    });
    if (ParticleSystem* sub = SubEmitter(deathEmitter))
        for (Vec3 at : deaths)
            sub->EmitAt(at);
    if (!playing_) return;
    time_ += delta;
    // Bursts at their times, every round for a looping system.
    for (;;) {
        // Due bursts come before the wrap, so a long frame does not lose those at the end of a
        // round. With duration 1, a time_ of 1.05 fires the rest, wraps to 0.05 and begins again
        // at the first burst.
        if (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
            Emit(bursts[nextBurst_++].count);
        } else if (loop && duration > 0 && time_ >= duration) {
            time_ -= duration;
            nextBurst_ = 0;
        } else {
            break;
        }
    }
    // Fractions of a birth carry over: rate 10 and a delta of 0.25 owe 2.5, so two are born now
    // and 0.5 waits.
    owed_ += rate * delta;
    int births = int(owed_);
    owed_ -= float(births);
    for (int k = 0; k < births; ++k)
        Birth(std::nullopt);
    if (!loop && time_ >= duration) playing_ = false;
}

} // namespace mb
