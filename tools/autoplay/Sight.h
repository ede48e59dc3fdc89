#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What a person would see on the screen in one frame, and nothing more: it is made from the picture that
/// the renderer and the interface would draw, never from the scene.
namespace autoplay {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

/// What a model on screen looks like to someone who has seen a few of them.
enum class Kind {
    Other,
    Figure,  ///< The one the joystick moves.
    Servant,
    Raider,
    Animal,
    Tree,  ///< With wood on it; a bare stump is `Other`.
    Rock,
    Bush,
    Fish,  ///< Ripples in the water.
    Site,  ///< A building that still stands as a ghost of itself.
    Building,
    Tool,     ///< Lying about, to be picked up.
    Arrow,    ///< Hovers over what to go to.
    Pointer,  ///< Lies at the figure's feet and points the way.
    Item,     ///< A piece of something gathered.
};

/// One thing on screen, of the meshes drawn at one place. Pixels from the lower left.
struct Picture {
    Kind kind = Kind::Other;
    std::string model;  ///< The family, as "sources/pine".
    Vec2 foot;          ///< Where it stands on the ground.
    Rect box;
    float depth = 0;  ///< Metres from the camera.
    /// Where it was drawn in the world: only to know it again in a later picture.
    Vec3 place;
    /// For the pointer: the way it points, on screen.
    Vec2 heading;
    /// How many meshes make it up: a tree with fewer pieces has less wood on it.
    int parts = 1;
};

struct Writing {
    std::string text;
    Rect rect;
    float size = 0;
};

struct Icon {
    std::string sprite;  ///< "wood", "coin", "skull".
    Rect rect;
};

struct Sight {
    Vec2 screen;
    std::vector<Picture> things;
    std::optional<Picture> figure;
    /// Pixels that a metre spans where the figure stands.
    float metre = 1;
    std::vector<Writing> texts;
    std::vector<Icon> icons;
    /// Icons at the screen's edge that point the way to something off screen.
    std::vector<Icon> markers;

    /// The nearest to the figure's feet of that kind, or null.
    const Picture* Nearest(Kind kind) const;
    const Picture* First(Kind kind) const;
    /// The first text that contains `words`, ignoring case, or null.
    const Writing* Text(std::string_view words) const;
    /// The stock that the counters show, by the sprite of the icon beside each number.
    std::optional<int> Counter(std::string_view sprite) const;
    /// What the line beside the star says to do next; empty without one.
    std::string Objective() const;
};

/// Looks at the screen as it would be drawn now. Needs a camera.
Sight Look();

}  // namespace autoplay
