#pragma once

#include <array>
#include <string>

#include "engine/reactive/Subject.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The bus of named UI events.
class UiEvents {
public:
    static void Describe(Schema<UiEvents>& schema);

    static void Send(const std::string& name);
    static Stream<std::string> Observe();
};

enum class Entrance { Pop, Rise, Fade, None };
constexpr auto EnumNames(Entrance) {
    return std::array{"Pop", "Rise", "Fade", "None"};
}

/// A screen that UI events show and hide. While it is hidden its object is inactive. It opens on the frame
/// after its event, so that the sender can finish setting variables, and closes at once.
class View final : public Widget {
public:
    static void Describe(Schema<View>& schema);

    void Show();
    void Hide();
    bool IsShown() const;
    /// Each showing, after the object has become active.
    Stream<> ObserveShown() const { return shown.Observe(); }

private:
    void Prepare() override;
    void Style(Brush& brush) const override;
    void Hear(const std::string& event);

    std::vector<std::string> showOn;
    std::vector<std::string> hideOn;
    Entrance entrance = Entrance::Pop;

    Subject<> shown;
    Subscription opening;
    std::optional<double> shownAt;
};

}  // namespace engine
