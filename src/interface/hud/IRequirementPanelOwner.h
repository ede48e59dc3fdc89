#pragma once

#include "gathering/resources/ResourceContracts.h"

namespace interface {

/// Something whose outstanding costs a `ResourceConsumerRequirementsPanel` shows.
class IRequirementPanelOwner {
public:
    virtual ~IRequirementPanelOwner() = default;

    /// One for each kind. The panel follows their amounts, so the owner lowers these very objects.
    virtual gathering::ResourceList Requirements() const = 0;
    /// The panel closes at the first value, or at a completion without one.
    virtual engine::Stream<> ObserveClose() const = 0;
};

}  // namespace interface
