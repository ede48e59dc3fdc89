/*
 * Emits particles that are stored as they were at birth and never updated. Drawing works out where
 * each one is from its age, so no step per frame is needed. Playing emits the burst and starts a
 * timer that emits one particle at a time. Particles past their lifetime are skipped when drawing
 * and removed at the next emission.
 */
#include "engine/animation/ParticleSystem.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// For one system; what would go beyond it is not emitted.
constexpr std::size_t kMostParticles = 256;

/// Apart from the runtime's generator, so that retouching an effect never changes a run.
struct Dice {
    Random random{1};
};

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Required("model", &ParticleSystem::model);
    schema.Field("colors", &ParticleSystem::colors);
    schema.Field("burst", &ParticleSystem::burst);
    schema.Field("rate", &ParticleSystem::rate);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("lifetime", &ParticleSystem::lifetime);
    schema.Field("size", &ParticleSystem::size);
    schema.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    schema.Field("radius", &ParticleSystem::radius);
    schema.Field("spread", &ParticleSystem::spread);
    schema.Field("speed", &ParticleSystem::speed);
    schema.Field("gravity", &ParticleSystem::gravity);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("spin", &ParticleSystem::spin);
    schema.Method("Play", &ParticleSystem::Play);
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    // Comes first, so that dead particles take no room from new ones.
    std::erase_if(particles, [](const Particle& particle) { return particle.Age() >= particle.lifetime; });
    for (int i = 0; i < count && particles.size() < kMostParticles; ++i) particles.push_back(Launch());
}

void ParticleSystem::Play() {
    Emit(burst);
    // A rate of 4 gives one particle each 0.25 seconds. At 0 there is only the burst, and nothing
    // is divided by it.
    if (rate > 0) Interval(1 / rate).Subscribe(flowing.Renew(WhileEnabled()), [this] { Emit(1); });
}

void ParticleSystem::Stop() {
    flowing.Dispose();
}

void ParticleSystem::Draw(DrawList& list) const {
    for (const Particle& particle : particles) {
        if (particle.Age() >= particle.lifetime) continue;
        list.Add(model->Geometry(), Place(particle), {.tint = particle.color, .castsShadow = false});
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // Otherwise those still within their lifetime would show up again on enabling.
    particles.clear();
}

ParticleSystem::Particle ParticleSystem::Launch() {
    // Steps of the golden angle spread any count evenly, where random headings would clump.
    constexpr float kGoldenAngle = 137.5f;
    // Kept between emissions, so single particles spread as well as bursts do: 137.5, 275, then
    // 52.5.
    heading = std::fmod(heading + kGoldenAngle, 360.0f);
    Random& random = Slot<Dice>().random;
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    // Up is tilted by the spread and turned by the heading, then carried along by the object's own
    // rotation.
    const Vec3 direction = Object().Rotation() * Euler({within(spread), heading, 0}) * kUp;
    // The fields are filled in this order, and so are the random draws; moving one changes how the
    // effect looks.
    return {.birth = Clock::Time(),
            .lifetime = within(lifetime),
            .size = within(size),
            .position = Object().Position() + direction * radius,
            .velocity = direction * within(speed),
            .axis = random.OnUnitSphere(),
            .angle = random.Range(0, 360),
            .color = colors.empty() ? kWhite : colors[random.Below(static_cast<int>(colors.size()))]};
}

Mat4 ParticleSystem::Place(const Particle& particle) const {
    const float age = particle.Age();
    // The distance under a speed that decays exponentially, as seconds at the first speed. With a
    // drag of 2, an age of 1 counts as about 0.43, and no age gets beyond 0.5.
    const float flown = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // Drag does not slow the fall: a gravity of 10 takes a particle 1.25 metres down in half a
    // second.
    const Vec3 position = particle.position + particle.velocity * flown - kUp * (gravity * age * age / 2);
    const Quat rotation =
        spin == 0 ? Quat() : glm::angleAxis(glm::radians(particle.angle + spin * age), particle.axis);
    return Compose(position, rotation, Vec3(particle.size * sizeOverLife.Evaluate(age / particle.lifetime)));
}

float ParticleSystem::Particle::Age() const {
    // Subtracted before narrowing to float, so ages stay fine-grained however long the clock has
    // run.
    return static_cast<float>(Clock::Time() - birth);
}

}  // namespace engine
