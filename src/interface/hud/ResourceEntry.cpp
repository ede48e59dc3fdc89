/*
 * Keeps one label in step with a resource's amount. Bind picks the icon and subscribes, and from
 * then on OnNext rewrites the text or destroys the object. A preset entry skips Bind: its user
 * finds it through IsOfResource and writes through SetText.
 */
#include "interface/hud/ResourceEntry.h"

#include "engine/data/Schema.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/hud/ResourceIcons.h"

namespace interface {

void ResourceEntry::Describe(engine::Schema<ResourceEntry>& schema) {
    schema.Field("icon", &ResourceEntry::icon);
    schema.Required("amountText", &ResourceEntry::amountText);
    schema.Field("iconsRepo", &ResourceEntry::iconsRepo);
    schema.Field("manualResource", &ResourceEntry::manualResource);
    schema.Field("OnChanged", &ResourceEntry::onChanged);
    schema.Method("Bind", &ResourceEntry::Bind);
    schema.Method("IsOfResource", &ResourceEntry::IsOfResource);
    schema.Method("SetText", &ResourceEntry::SetText);
    schema.Method("SetTextColor", &ResourceEntry::SetTextColor);
}

void ResourceEntry::Bind(gathering::IResource& resource) {
    icon->SetSprite(iconsRepo->GetIcon(resource));
    resource.ObserveAmount().Subscribe(Lifetime(), [this](int value) { OnNext(value); });
    // Set after subscribing: the amount current at that moment arrives during Subscribe, finds no
    // bound resource and so raises no change event. Set earlier, a new entry would bounce as soon
    // as it is built.
    boundResource = resource;
}

bool ResourceEntry::IsOfResource(const gathering::IResource& resource) const {
    const gathering::IResource* own = boundResource ? boundResource.Get() : manualResource.Get();
    return own && own->Key() == resource.Key();
}

void ResourceEntry::SetTextColor(engine::Color color) {
    amountText->SetColor(color);
}

void ResourceEntry::SetText(std::string text) {
    amountText->SetText(std::move(text));
}

void ResourceEntry::OnNext(int value) {
    // With the flag set, a change from 3 to 0 destroys the entry without writing "0" or raising
    // the event.
    if (value == 0 && destroyWhenZero) return Object().Destroy();
    SetText(std::to_string(value));
    if (boundResource) onChanged.Invoke();
}

}  // namespace interface
