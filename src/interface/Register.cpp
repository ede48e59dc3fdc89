#include "interface/Register.h"

#include "engine/data/Types.h"

namespace interface {

void Register(engine::Types&) {}

}  // namespace interface
