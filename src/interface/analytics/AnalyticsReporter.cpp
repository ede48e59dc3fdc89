/*
 * Turns the start, failure and success of a game into Larkspan progression events. The base class
 * describes the three methods for graphs, and LarkspanReporter's overrides differ only in the
 * status that they pass to SendProgression.
 */
#include "interface/analytics/AnalyticsReporter.h"

#include "engine/data/Schema.h"
#include "engine/services/Larkspan.h"

namespace interface {

using engine::ProgressionStatus;

namespace {

void SendProgression(ProgressionStatus status, const AnalyticsData& data) {
    // The level goes out as text and the score as a number: level 3 with score 120 becomes "3" and
    // 120.
    engine::Larkspan::SendProgressionEvent(status, std::to_string(data.CurrentLevel), data.CurrentScore);
}

}  // namespace

void AnalyticsReporter::Describe(engine::Schema<AnalyticsReporter>& schema) {
    // These point to virtual methods, so a call through them runs the override of the actual
    // reporter, or the empty base version if there is none.
    schema.Method("SendGameStart", &AnalyticsReporter::SendGameStart);
    schema.Method("SendGameFail", &AnalyticsReporter::SendGameFail);
    schema.Method("SendGameSuccess", &AnalyticsReporter::SendGameSuccess);
}

void LarkspanReporter::SendGameStart(const AnalyticsData& data) const {
    SendProgression(ProgressionStatus::Start, data);
}

void LarkspanReporter::SendGameFail(const AnalyticsData& data) const {
    SendProgression(ProgressionStatus::Fail, data);
}

void LarkspanReporter::SendGameSuccess(const AnalyticsData& data) const {
    SendProgression(ProgressionStatus::Complete, data);
}

void FacebookReporter::Describe(engine::Schema<FacebookReporter>& schema) {
    schema.Base<AnalyticsReporter>();
    schema.Method("CheckAndInitializeApp", &FacebookReporter::CheckAndInitializeApp);
}

}  // namespace interface
