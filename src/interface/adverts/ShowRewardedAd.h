#pragma once

#include "engine/graph/Node.h"

namespace interface {

/// Plays a rewarded advert at "In". Each output is called at most once for it.
class ShowRewardedAd final : public engine::Node {
public:
    static void Describe(engine::Schema<ShowRewardedAd>& schema);

private:
    void In();

    engine::FlowOut started;
    engine::FlowOut closed;
    engine::FlowOut reward;
    engine::Input<std::string> placement;
};

}  // namespace interface
