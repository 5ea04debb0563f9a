#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mb {

class Material;

// One live particle; systems hand them out for reading and take them back edited.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color = Color::White();
    // The tile of the system's picture it shows.
    int frame = 0;
};

// Sparks, steam, petals and coins: particles born in bursts or at a rate from a shape, moving under
// gravity, their colour and size following their age, bouncing off a ground plane. Particles live in
// the world or move with their object. Play, stop, clear and is-playing reach the systems of child
// objects too. A seed makes a system repeat itself exactly; without one it draws from the game's
// generator when it starts. A particle is a soft disc of its colour, or, when the system names a
// picture, one tile of that picture's sheet tinted by its colour: a word that rises, a leaf.
class ParticleSystem : public Component {
public:
    enum class Shape { Point = 0, Sphere = 1, Cone = 2, Box = 3 };
    struct Burst {
        float time = 0;
        int count = 1;
    };

    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    float lifetime = 1;
    float speed = 1;
    float startSize = 0.1f, endSize = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    Vec3 gravity{0, 0, 0};
    float rate = 10;
    int maxParticles = 200;
    int shape = int(Shape::Cone);
    // The sphere's or cone's radius, the cone's opening in degrees, the box's size.
    float radius = 0.1f;
    float angle = 25;
    Vec3 boxSize{0.2f};
    bool worldSpace = true;
    uint32_t seed = 0;
    // Drops and streaks: each particle is drawn this many times longer per unit of speed, along its motion.
    float stretch = 0;
    // A ground the particles bounce on: keeps bounce of their speed, and loses that share of life.
    bool collide = false;
    float planeHeight = 0;
    float bounce = 0.4f;
    float lifetimeLoss = 0;
    // Names of child objects whose systems emit one particle where each of ours is born or dies.
    std::string birthEmitter, deathEmitter;
    // The shared picture the particles show (`ParticlePictures`), none for discs. Its main texture is
    // a sheet of columns x rows tiles from the top left; each particle draws one of frameCount tiles
    // from firstFrame at its birth. A particle's size is its tile's height.
    std::string picture;
    int sheetColumns = 1, sheetRows = 1, firstFrame = 0, frameCount = 1;
    MB_FIELDS(ParticleSystem, MB_FIELD(duration), MB_FIELD(loop), MB_FIELD(playOnAwake), MB_FIELD(lifetime),
              MB_FIELD(speed), MB_FIELD(startSize), MB_FIELD(endSize), MB_FIELD(startColor),
              MB_FIELD(endColor), MB_FIELD(gravity), MB_FIELD(rate), MB_FIELD(maxParticles), MB_FIELD(shape),
              MB_FIELD(radius), MB_FIELD(angle), MB_FIELD(boxSize), MB_FIELD(worldSpace), MB_FIELD(seed),
              MB_FIELD(stretch), MB_FIELD(collide), MB_FIELD(planeHeight), MB_FIELD(bounce),
              MB_FIELD(lifetimeLoss), MB_FIELD(birthEmitter), MB_FIELD(deathEmitter), MB_FIELD(picture),
              MB_FIELD(sheetColumns), MB_FIELD(sheetRows), MB_FIELD(firstFrame), MB_FIELD(frameCount))

    std::vector<Burst> bursts;
    // Over each particle's age (0..1) instead of the straight ramps from start to end.
    std::optional<Curve> sizeOverLife;
    std::optional<Gradient> colorOverLife;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying(bool withChildren = true) const;
    // Births count particles now.
    void Emit(int count);
    // Births one particle at a world point (sub-emitters use it).
    void EmitAt(Vec3 worldPosition);

    int particleCount() const { return int(particles_.size()); }
    // The live particles, positions in the world (or in the object's space when not worldSpace).
    const std::vector<Particle>& GetParticles() const { return particles_; }
    void SetParticles(std::vector<Particle> particles);
    // Time since the system started playing.
    float time() const { return time_; }

    // Moves particles on and births new ones; the animation phase calls it each frame.
    void Simulate(float delta);
    // Where a particle is in the world, and where it moves.
    Vec3 WorldPosition(const Particle& particle) const;
    Vec3 WorldVelocity(const Particle& particle) const;

    static const std::vector<ParticleSystem*>& All();

    // The picture named by `picture`, shared with every system that names it; none without a name.
    std::shared_ptr<Material> material() const;
    // Where a tile of the sheet lies in the picture: its lower left and upper right corners, 0..1.
    std::pair<Vec2, Vec2> FrameUv(int frame) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float NextFloat();
    void Birth(std::optional<Vec3> worldAt);
    void Age(Particle& particle, float delta);
    ParticleSystem* SubEmitter(const std::string& name) const;
    std::vector<ParticleSystem*> Family(bool withChildren) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0, owed_ = 0;
    uint64_t state_ = 0;
    size_t nextBurst_ = 0;
};

} // namespace mb
