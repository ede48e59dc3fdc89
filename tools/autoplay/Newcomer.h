#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/Hands.h"
#include "autoplay/Sight.h"
#include "engine/core/Random.h"

namespace autoplay {

/// A first-time player. It knows only what the screen shows at that moment: the objective line and the
/// notices, the guidance drawn, the counters, labels and panels, and things whose picture is on screen, told
/// apart by their look. It acts only through touches.
class Newcomer {
public:
    /// `frame` runs one frame of the game. It may throw to end the play.
    Newcomer(std::uint64_t seed, std::function<void()> frame) : frame(std::move(frame)), whims(seed) {}

    /// Does the next sensible thing, which takes at least a frame.
    void Act();

    /// What it is about, for a report that it is stuck.
    const std::string& Errand() const { return errand; }

private:
    /// What it goes to: a thing of some kind, or the ground under the guiding arrow.
    struct Aim {
        Kind kind = Kind::Other;
        /// Where it was seen last, to know it again.
        std::optional<Vec3> place;
    };
    /// Ends an errand when the screen has changed in a way that calls for another.
    struct Interruption {};

    bool AnswerCards();
    bool FollowObjective();
    /// Goes to a thing of that kind and works there until it is spent or nothing answers.
    bool Work(Kind kind, bool nearArrow);
    /// Goes to a store in sight whose bar shows a good deal of `goods`, and stands by while it pours out.
    bool TakeFromStore(std::string_view goods);
    /// Goes to the building under the arrow and presses the button that starts with `verb` in its panel.
    bool UseBuilding(std::string_view verb);
    bool GoToArrow(Kind kind);
    bool Fight();
    /// Walks the way that the guidance points to, or anywhere, to see more.
    bool Explore(bool guided = true, std::optional<Vec2> toward = std::nullopt);
    /// When the way is barred and a bridge in sight runs along it, steps onto its near end and walks along
    /// it.
    bool CrossBridge(Vec2 way);
    /// When the way is barred and a gateway lies that way, walks to it and on through it.
    bool PassGate(Vec2 way);
    /// Where the figure stands on the ground, in metres, as x and z.
    Vec2 FlatPlace() const;
    /// The way to the marker at the screen's edge with that icon, or else to the star.
    std::optional<Vec2> Toward(std::string_view sprite) const;

    /// The picture of what it aims at, in the latest look.
    const Picture* Find(const Aim& aim) const;
    /// The thing of that kind nearest to the arrow, or to the figure when `nearArrow` is false or no arrow
    /// is drawn.
    const Picture* Choose(Kind kind, bool nearArrow) const;
    /// Walks until the figure's feet touch the thing's picture. False when it is lost from sight or not
    /// reached. From inside the town's wall, to a thing beyond it, it goes out by a gateway.
    bool WalkTo(Aim& aim);
    /// The town's wall as the pieces in sight show it, on screen: its middle and half its width and height,
    /// in pixels.
    struct Ring {
        Vec2 middle{0};
        Vec2 size{0};
        bool Inside(Vec2 point) const;
    };
    std::optional<Ring> RingInSight() const;
    /// When the figure stands inside the ring and `thing` lies outside, the gateway to take and the way out
    /// through it on screen.
    std::optional<std::pair<const Picture*, Vec2>> Gateway(const Picture& thing) const;
    /// Walks to the gateway and on `through` it.
    void GoOutBy(Aim gate, Vec2 through);
    /// Stands and works on it; after 2 s without an answer it steps towards its picture, `patience` times.
    bool WorkAt(Aim& aim, int patience);
    /// Stands until the counters, or the `watched` one, move or `seconds` pass; true when they moved.
    bool StandForAnswer(float seconds, std::string_view watched = {});
    /// Taps the button whose label starts with `words`, and if nothing answers, sets out to earn what the
    /// price beside it lacks.
    bool Press(std::string_view verb);
    /// The icon of the first part of the price on the row of `button` that the counters do not cover, other
    /// than `never`.
    std::string Lacking(const Rect& button, std::string_view never = {}) const;
    bool SellAtMarket();
    bool FindButton(std::string_view words, const Writing*& found) const;
    bool FindButtonNamed(std::string_view words) const;
    /// Whether the panel open, if it is a market's, is that of the market for `goods`.
    bool PanelSells(const std::string& goods) const;
    bool Tap(std::string_view words);
    void Pause(float seconds);
    /// Pushes toward where `thing` stands for a moment, then lets go.
    void StepToward(const Picture& thing);
    void Frame();
    /// Looks at the screen, and keeps in mind the way that the star points.
    void See();

    /// Passes over what stands there for `seconds` of game time.
    void Shun(Vec3 place, double seconds);
    bool IsShunned(Vec3 place) const;

    std::function<void()> frame;
    Hands hands;
    engine::Random whims;
    std::string errand;
    Sight sight;
    std::string objective;  ///< As read when the errand began.
    /// The name beside the button that the objective means, as "axe"; empty for any.
    std::string row;
    /// The counter whose goods the objective asks to sell, as "wood"; empty for any.
    std::string good;
    bool interruptible = false;
    /// When the objective on screen began to differ from the one being followed.
    std::optional<double> changedAt;
    /// How many walks in a row got nowhere.
    int detour = 0;
    /// The last try at a bridge got nowhere along it.
    bool bridgeFailed = false;
    /// The way on screen that the star pointed last, under which objective, and when, in game seconds.
    struct StarWay {
        Vec2 way;
        std::string objective;
        double seen = 0;
    };
    std::optional<StarWay> starWay;
    std::vector<std::pair<Vec3, double>> shunned;  ///< Each until a game time.
    /// Of each look, the times that it was reached and did not answer.
    std::map<std::string, int> failures;
    std::map<std::string, double> shunnedLooks;  ///< Until a game time.
    std::set<std::string> answeredLooks;         ///< Those that gave something once.
    /// Where it last gathered each counter's goods, as "stone"; a person knows the way back.
    std::map<std::string, Vec3> gatheredAt;
    /// The last source that it set out for could not be walked to.
    bool outOfReach = false;
};

}  // namespace autoplay
