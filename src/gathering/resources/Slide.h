#pragma once

#include <array>

#include "engine/scene/GameObject.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace gathering {

class IResource;
class PouredResource;

enum class SlideType { SlideToCharacter, SlideToUI };
constexpr auto EnumNames(SlideType) {
    return std::array{"SlideToCharacter", "SlideToUI"};
}

/// How a poured item gets to the player after its jump.
struct Slide {
    static SlideType ConfiguredType();

    static void Create(engine::GameObject& objectToSlide, engine::GameObject* target);
    static void Create(SlideType slideType, engine::GameObject& objectToSlide, engine::GameObject* target);
};

/// Draws its object towards the target while a game runs. Without a target it lies until it is touched.
class SlideToCharacter final : public engine::Component {
public:
    static void Create(engine::GameObject& objectToSlide, engine::GameObject* target);

private:
    void Start() override;

    engine::Handle<engine::GameObject> target;
    float speed = 0;  ///< The share of the way that it covers, per second.
};

/// An icon that flies to the resource panel in an item's place; the item is gained when it arrives.
class SlideToUI final : public engine::Component {
public:
    /// An item that has no entry to fly to, or no camera to be seen by, is gained at once.
    static void Create(engine::GameObject& objectToSlide);
    static engine::RectTransform& CreateSlidingResourceOnUI(const engine::GameObject& objectToSlide,
                                                            const engine::Camera& pouredResourceCam,
                                                            const IResource& resource);

private:
    void Start() override;
    void Arrive() const;

    engine::Handle<PouredResource> pouredResource;
    engine::Handle<engine::RectTransform> slidingResource;
    engine::Vec2 target;
    float speed = 0;  ///< Canvas units per second.
};

}  // namespace gathering
