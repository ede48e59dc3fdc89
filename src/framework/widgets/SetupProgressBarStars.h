#pragma once

#include "engine/graph/Node.h"

namespace engine {
class RectTransform;
}

namespace framework {

/// A rating band, as shares of a bar's width.
class IPerformancePointProvider {
public:
    virtual ~IPerformancePointProvider() = default;

    virtual float Min() const = 0;
    virtual float Max() const = 0;
};

/// Places three rating stars and two separators along a progress bar.
class SetupProgressBarStars final : public engine::ActionNode {
public:
    static void Describe(engine::Schema<SetupProgressBarStars>& schema);

private:
    using Band = engine::Input<engine::Handle<IPerformancePointProvider>>;
    using Part = engine::Input<engine::Handle<engine::RectTransform>>;

    void Invoke() override;

    Band ok;
    Band good;
    Band perfect;
    Part progressBar;
    Part okStar;
    Part goodStar;
    Part perfectStar;
    Part okGoodSeperator;
    Part goodPerfectSeperator;
};

}  // namespace framework
