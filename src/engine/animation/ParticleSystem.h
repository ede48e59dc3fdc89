#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/render/Drawable.h"

namespace engine {

class Model;

/// Throws small models from its object. They fly on in the world when the object moves, vanish when it is
/// disabled, and never affect play. Pairs are the lowest and the highest value; one number stands for both.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// That many at once.
    void Emit(int count);
    /// Emits `burst` particles, and then `rate` a second until it is stopped.
    void Play();
    /// Particles in the air live on.
    void Stop();

    void Draw(DrawList& list) const override;

private:
    /// As it was born; where it is now follows from its age.
    struct Particle {
        double birth;
        float lifetime;
        float size;
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        float angle;
        Color color;

        float Age() const;
    };

    void OnEnable() override;
    void OnDisable() override;
    Particle Launch();
    Mat4 Place(const Particle& particle) const;

    Asset<Model> model;
    std::vector<Color> colors;  ///< Each particle is tinted with one of them.
    int burst = 0;
    float rate = 0;
    bool playOnEnable = false;
    Vec2 lifetime{0.5f, 0.8f};  ///< Seconds.
    Vec2 size{1};               ///< Scales the model.
    AnimationCurve sizeOverLife{{{0, 0.4f}, {0.15f, 1, Ease::OutQuad}, {0.6f, 1}, {1, 0, Ease::InQuad}}};
    float radius = 0;    ///< Metres from the object at which they start, in the direction of their flight.
    Vec2 spread{0, 45};  ///< Degrees from the object's up; 90 makes a level ring.
    Vec2 speed{2, 4};    ///< Metres per second.
    float gravity = 0;   ///< Metres per second squared, downwards.
    float drag = 0;      ///< How fast the first speed is lost, per second.
    float spin = 0;      ///< Degrees per second about a random axis.

    std::vector<Particle> particles;
    float heading = 0;  ///< Of the latest particle, in degrees.
    Subscription flowing;
};

}  // namespace engine
