#pragma once

#include "engine/reactive/Stream.h"

namespace framework {

/// Something that the loading gate waits for.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// Only its completion counts, not its values.
    virtual engine::Stream<> ObserveLoaded() const = 0;
    /// Whether the gate should wait for it.
    virtual bool Enabled() const = 0;
};

}  // namespace framework
