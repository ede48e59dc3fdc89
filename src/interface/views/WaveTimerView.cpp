/*
 * Shows a wave's countdown as a bar and as minutes and seconds. Start listens for announced waves,
 * Watch waits for the countdown of each, and Follow ties the bar and the text to the current timer
 * until the wave finishes or the game ends.
 */
#include "interface/views/WaveTimerView.h"

#include <algorithm>

#include "agents/waves/EnemyWave.h"
#include "agents/waves/EnemyWaveTimer.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/GameStateObservables.h"

namespace interface {

using agents::EnemyWave;
using framework::GameStateObservables;

namespace {

constexpr float kTextInterval = 0.49f;

// Fractions are cut off and negative times count as zero: 65.9 gives 01:05 and -3 gives 00:00.
// Hours are dropped, so 3600 gives 00:00 too.
std::string MinutesAndSeconds(float seconds) {
    const int whole = std::max(engine::Truncate(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

}  // namespace

void WaveTimerView::Describe(engine::Schema<WaveTimerView>& schema) {
    schema.Required("progressor", &WaveTimerView::progressor);
    schema.Required("text", &WaveTimerView::text);
}

void WaveTimerView::Start() {
    EnemyWave::OnWaveEnabled().Subscribe(Lifetime(),
                                         [this](const engine::Handle<EnemyWave>& wave) { Watch(wave); });
}

void WaveTimerView::Watch(const engine::Handle<EnemyWave>& wave) {
    if (std::ranges::count(watched, wave)) return;
    watched.push_back(wave);
    // The second callback runs when the game ends and forgets the wave, so that its next
    // announcement is watched anew.
    wave->ObserveCountdownStarted()
        .TakeUntil(GameStateObservables::Instance().ObserveGameEnd())
        .Subscribe(
            Lifetime(), [this, wave] { Follow(*wave); }, [this, wave] { std::erase(watched, wave); });
}

void WaveTimerView::Follow(const EnemyWave& wave) {
    progressor->SetProgress(1);
    engine::UiEvents::Send("OnWaveEnabled");
    const auto* timer =
        framework::TempVars::Instance().GetVariableValue<agents::EnemyWaveTimer*>("CurrentEnemyWaveTimer");
    // Without a real timer the bar stays full, though the event has been sent.
    if (!timer || timer->IsDummyTimer()) return;

    // One span holds both subscriptions below, and renewing it replaces that of the countdown
    // followed before.
    const engine::Lifespan span = following.Renew(Lifetime());
    const auto over =
        Merge(wave.ObserveFinish().AsUnit(), GameStateObservables::Instance().ObserveGameEnd().AsUnit());
    timer->ObserveNormalizedRemaining().TakeUntil(over).Subscribe(
        span, [this](float share) { progressor->SetProgress(share); });
    timer->ObserveRemaining()
        .Throttle(engine::Timer(kTextInterval))
        .TakeUntil(over)
        .Subscribe(span, [this](float seconds) { text->SetText(MinutesAndSeconds(seconds)); });
}

}  // namespace interface
