/*
 * Reflects the health found on the object or above it in a bar: each observed amount sets both the
 * object's visibility and the fill in the bar's material.
 */
#include "agents/combat/HealthBar.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "gathering/resources/Health.h"

namespace agents {

void HealthBar::Describe(engine::Schema<HealthBar>& schema) {
    schema.Required("barRenderer", &HealthBar::barRenderer);
}

void HealthBar::Start() {
    health = Object().GetComponentInParents<gathering::Health>();
    if (health) health->ObserveAmount().Subscribe(Lifetime(), [this](int value) { OnNext(value); });
    // Comes after the subscription, so the bar starts hidden even if an amount has already been
    // delivered.
    Object().SetActive(false);
}

void HealthBar::OnNext(int value) const {
    // With an initial amount of 50, a value of 20 shows the bar at 0.4, while 50 and 0 hide it. An
    // initial amount of zero gives a fill of 0 instead of a division by zero.
    const int full = health->InitialAmount();
    Object().SetActive(0 < value && value < full);
    barRenderer->OwnMaterial().SetFloat("_health",
                                        full > 0 ? static_cast<float>(value) / static_cast<float>(full) : 0);
}

}  // namespace agents
