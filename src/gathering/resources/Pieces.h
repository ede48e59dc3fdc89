#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace gathering {

/// Shows a source's units, one piece each. Pieces go in the order of the list, and come back in reverse.
class PiecedCollectableResource : public engine::Component {
public:
    static void Describe(engine::Schema<PiecedCollectableResource>& schema);

    /// Shown or not.
    int InteractablePieceCount() const { return static_cast<int>(pieces.size()); }

    void EnableAllPieces();
    void EnableLastPiece();
    virtual void EnablePiece(engine::GameObject& piece) { piece.SetActive(true); }
    void DisableFirstPiece();

protected:
    virtual void DisablePiece(engine::GameObject& piece) { piece.SetActive(false); }

    std::vector<engine::Handle<engine::GameObject>> pieces;
};

/// Pieces that shatter. Each child of a piece is a fragment, with a body and a collider.
class FracturedCollectableResource final : public PiecedCollectableResource {
public:
    static void Describe(engine::Schema<FracturedCollectableResource>& schema);

    void EnablePiece(engine::GameObject& piece) override;

private:
    struct Fragment {
        engine::Handle<engine::Rigidbody> body;
        engine::Handle<engine::Collider> collider;
        // At rest under its piece.
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale;
    };

    struct Fractures {
        engine::Handle<engine::GameObject> piece;
        std::vector<Fragment> fragments;
        engine::Subject<> restored;
    };

    void Prepare() override;
    void DisablePiece(engine::GameObject& piece) override;
    const Fractures* FracturesOf(const engine::GameObject& piece) const;
    void Throw(const Fragment& fragment, const Fractures& fractures) const;

    /// The parent of flying fragments; unset, the own object.
    engine::Handle<engine::GameObject> activatedTransform;
    float disableDelay = 1.5f;  ///< Seconds of their flight.
    float explosionForce = 0;
    engine::ForceMode explosionForceMode = engine::ForceMode::Force;
    float explosionRadius = 0;
    float upModifier = 0;

    std::vector<Fractures> fracturedPieces;
};

}  // namespace gathering
