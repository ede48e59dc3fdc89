#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace agents {
class EnemyWave;
}

namespace interface {

/// The countdown to the next wave, as a bar and as minutes and seconds. It sends the UI event "OnWaveEnabled"
/// when a countdown starts.
class WaveTimerView final : public engine::Component {
public:
    static void Describe(engine::Schema<WaveTimerView>& schema);

private:
    void Start() override;
    void Watch(const engine::Handle<agents::EnemyWave>& wave);
    void Follow(const agents::EnemyWave& wave);

    engine::Handle<engine::ProgressBar> progressor;
    engine::Handle<engine::Label> text;

    /// A wave announces itself twice in a game, and is watched once.
    std::vector<engine::Handle<agents::EnemyWave>> watched;
    engine::Subscription following;
};

}  // namespace interface
