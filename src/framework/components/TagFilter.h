#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace framework {

/// Accepts objects that carry one of its tags, or all objects.
class TagFilter {
public:
    static void Describe(engine::Schema<TagFilter>& schema);

    bool Filter(const engine::GameObject& target) const;

private:
    bool passAll = false;
    std::vector<std::string> targetTags;
};

}  // namespace framework
