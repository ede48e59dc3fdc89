#pragma once

#include "gathering/influence/BaseInfluencer.h"

namespace agents {
class AICollectedResource;
}

namespace gathering {

class Tool;

/// Buys a building's next level. It never completes.
class UpgradeBuildingInfluencer final : public BaseInfluencer {
public:
    bool CanInfluence(IInteractable* interactable) override;
    void Influence(IInteractable* interactable, Completion completeDlg) override;
};

/// Buys a tool's next level at a tool upgrader.
class UpgradeToolInfluencer final : public BaseInfluencer {
public:
    static void Describe(engine::Schema<UpgradeToolInfluencer>& schema);

    bool CanUpgradeToolForResource(const IResource& resource) const;
    bool CanInfluence(IInteractable* interactable) override;
    void Influence(IInteractable* interactable, Completion completeDlg) override;

private:
    engine::Handle<Tool> tool;
};

/// Buys a servant.
class ServantProduceInfluencer final : public BaseInfluencer {
public:
    bool CanInfluence(IInteractable* interactable) override;
    void Influence(IInteractable* interactable, Completion completeDlg) override;
    /// Saves the island's servants.
    void Deactivate() override;
};

/// Empties a storage.
class WithdrawFromStorageInfluencer final : public BaseInfluencer {
public:
    bool CanInfluence(IInteractable* interactable) override;
    void Influence(IInteractable* interactable, Completion completeDlg) override;
};

/// Unloads a servant's load into a storage of its kind. What does not fit is lost.
class AIStorageInfluencer final : public BaseInfluencer {
public:
    bool CanInfluence(IInteractable* interactable) override;
    void Influence(IInteractable* interactable, Completion completeDlg) override;

private:
    void Awake() override;

    engine::Handle<agents::AICollectedResource> collectedResource;
};

class BoardShipInfluencer final : public BaseInfluencer {
public:
    bool CanInfluence(IInteractable* interactable) override;
    /// Makes no check, and always completes.
    void Influence(IInteractable* interactable, Completion completeDlg) override;
};

/// Opens a building's panel, and closes it when deactivated.
class UIBasedInfluencer final : public BaseInfluencer {
public:
    /// During an enemy wave it signals a refusal, but still answers true, so that no other use of the
    /// building is chosen in its place.
    bool CanInfluence(IInteractable* interactable) override;
    void Influence(IInteractable* interactable, Completion completeDlg) override;
    void Deactivate() override;
};

}  // namespace gathering
