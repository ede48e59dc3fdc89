/*
 * Builds a colon-separated event name from who acts and what is acted on, for a graph node with
 * two inputs. Result joins the type names of both and lets Suffix add the details that a type name
 * can't carry. Nothing is stored, so the name follows the inputs at the time of the call.
 */
#include "interface/analytics/InfluenceAnalyticEventName.h"

#include "buildings/usable/Merchant.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/resources/CollectableInteractableResource.h"

namespace interface {

namespace {

// The text brings its own leading colon, so a target of another type adds nothing and leaves no
// stray colon behind.
std::string Suffix(const gathering::IInteractable& target) {
    if (const auto* source = dynamic_cast<const gathering::CollectableInteractableResource*>(&target)) {
        return fmt::format(":{0}:{1}", source->Object().Name(), source->Key().ToString());
    }
    if (const auto* merchant = dynamic_cast<const buildings::Merchant*>(&target)) {
        return fmt::format(":{}:{}:{}", merchant->Object().Name(), merchant->DemandedResource()->Name(),
                           merchant->PaymentResource()->Name());
    }
    return "";
}

}  // namespace

void InfluenceAnalyticEventName::Describe(engine::Schema<InfluenceAnalyticEventName>& schema) {
    schema.Required("influencer", &InfluenceAnalyticEventName::influencer);
    schema.Required("interactable", &InfluenceAnalyticEventName::interactable);
    schema.Property("Result", &InfluenceAnalyticEventName::Result);
}

std::string InfluenceAnalyticEventName::Result() const {
    const gathering::IInfluencer* actor = influencer.Get();
    const gathering::IInteractable* target = interactable.Get();
    // A null pointer and the null object both count as no choice; typeid on a dereferenced null
    // pointer would throw.
    if (!actor || actor == &gathering::NullInfluencer::Instance()) return "";
    if (!target || target == &gathering::NullInteractable::Instance()) return "";
    return fmt::format("influence:{}:{}{}", engine::TypeName(typeid(*actor)),
                       engine::TypeName(typeid(*target)), Suffix(*target));
}

}  // namespace interface
