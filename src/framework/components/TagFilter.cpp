#include "framework/components/TagFilter.h"

#include <algorithm>

#include "engine/data/Schema.h"

namespace framework {

void TagFilter::Describe(engine::Schema<TagFilter>& schema) {
    schema.Field("passAll", &TagFilter::passAll);
    schema.Field("targetTags", &TagFilter::targetTags);
}

bool TagFilter::Filter(const engine::GameObject& target) const {
    return passAll || std::ranges::find(targetTags, target.Tag()) != targetTags.end();
}

}  // namespace framework
