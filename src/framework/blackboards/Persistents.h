#pragma once

#include "framework/blackboards/GlobalBlackboardAccessor.h"

namespace framework {

/// The values that are kept from run to run.
class Persistents final : public GlobalBlackboardAccessor<Persistents> {};

}  // namespace framework
