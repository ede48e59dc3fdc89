/*
 * Gives each tracked thing an index and a generation, by which handles tell whether it still
 * exists. Indexes are reused, generations of an index are not.
 */
#include "engine/core/Handle.h"

#include "engine/core/Error.h"

namespace engine {

namespace {
constinit std::vector<std::uint32_t> freeIndexes;
}

Tracked::Tracked() {
    if (freeIndexes.empty()) {
        identity.index = static_cast<std::uint32_t>(Identity::generations.size());
        // Generations start at 1, because 0 marks a handle without a target.
        Identity::generations.push_back(1);
    } else {
        identity.index = freeIndexes.back();
        freeIndexes.pop_back();
    }
    identity.generation = Identity::generations[identity.index];
}

void Tracked::Retire() {
    // The destructor calls this again after an early retirement; a second pass would free the
    // index twice.
    if (!identity.Alive()) return;
    // An index whose generations are used up is never handed out again.
    if (++Identity::generations[identity.index] != 0) freeIndexes.push_back(identity.index);
}

std::string Tracked::Path() const {
    return TypeName(typeid(*this));
}

void ThrowMissingTarget() {
    throw Error("used a reference that is unset or whose target is destroyed");
}

void ThrowUntracked() {
    throw Error("a handle needs a target that derives from Tracked");
}

}  // namespace engine
