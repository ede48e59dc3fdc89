#pragma once

#include <functional>

namespace interface {

/// For a press on a button that is off: `ask` puts the button's question to its influencer again, and a
/// refusal that it meets is said over the figure's head, as at a site. Nothing is said without a reason.
void ExplainRefusal(const std::function<void()>& ask);

}  // namespace interface
