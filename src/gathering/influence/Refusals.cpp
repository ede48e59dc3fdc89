#include "gathering/influence/Refusals.h"

#include "engine/data/Schema.h"

namespace gathering {

namespace {

std::string FirstKey(const ResourceList& resources) {
    return resources.empty() || !resources.front() ? "" : resources.front()->Key().ToString();
}

}  // namespace

void CanNotInfluenceException::Describe(engine::Schema<CanNotInfluenceException>& schema) {
    schema.Method("Message", &CanNotInfluenceException::Message);
    schema.Method("NotificationColor", &CanNotInfluenceException::NotificationColor);
    schema.Method("ReadableColor", &CanNotInfluenceException::ReadableColor);
}

std::shared_ptr<CanNotInfluenceException> CanNotInfluenceException::Share() const {
    return std::make_shared<CanNotInfluenceException>(*this);
}

void NotEnoughResourceException::Describe(engine::Schema<NotEnoughResourceException>& schema) {
    schema.Base<CanNotInfluenceException>();
    schema.Method("Resources", &NotEnoughResourceException::Resources);
}

NotEnoughResourceException::NotEnoughResourceException(ResourceList resources)
    : Refusal("Need " + FirstKey(resources), engine::kRed), resources(std::move(resources)) {}

}  // namespace gathering
