/*
 * Shows and hides the pieces that stand for a source's units, and in the fractured kind throws a
 * hidden piece's fragments about. The base finds the next piece purely from which ones are active,
 * so no counter has to be kept in step, and the virtual EnablePiece and DisablePiece decide how
 * the switch looks. The fractured kind records each fragment's resting pose in Prepare, throws the
 * fragments in DisablePiece and puts them back in EnablePiece. Until Prepare has run, both of its
 * overrides find no record and do nothing.
 */
#include "gathering/resources/Pieces.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Timers.h"

namespace gathering {

void PiecedCollectableResource::Describe(engine::Schema<PiecedCollectableResource>& schema) {
    schema.Required("pieces", &PiecedCollectableResource::pieces);
    schema.Method("InteractablePieceCount", &PiecedCollectableResource::InteractablePieceCount);
    schema.Method("EnableAllPieces", &PiecedCollectableResource::EnableAllPieces);
    schema.Method("EnableLastPiece", &PiecedCollectableResource::EnableLastPiece);
    schema.Method("EnablePiece", &PiecedCollectableResource::EnablePiece);
    schema.Method("DisableFirstPiece", &PiecedCollectableResource::DisableFirstPiece);
}

void PiecedCollectableResource::EnableAllPieces() {
    for (const auto& piece : pieces) {
        if (piece) EnablePiece(*piece);
    }
}

void PiecedCollectableResource::EnableLastPiece() {
    // Searching from the back makes the piece hidden last return first: with pieces 0 and 1 of
    // four hidden, piece 1 comes back before piece 0. With none hidden, nothing happens.
    const auto hidden = std::find_if(pieces.rbegin(), pieces.rend(),
                                     [](const auto& piece) { return piece && !piece->ActiveSelf(); });
    if (hidden != pieces.rend()) EnablePiece(**hidden);
}

void PiecedCollectableResource::DisableFirstPiece() {
    // The active flag is the only state, so a call with every piece already hidden does nothing.
    const auto shown =
        std::ranges::find_if(pieces, [](const auto& piece) { return piece && piece->ActiveSelf(); });
    if (shown != pieces.end()) DisablePiece(**shown);
}

void FracturedCollectableResource::Describe(engine::Schema<FracturedCollectableResource>& schema) {
    schema.Base<PiecedCollectableResource>();
    schema.Field("activatedTransform", &FracturedCollectableResource::activatedTransform);
    schema.Field("disableDelay", &FracturedCollectableResource::disableDelay);
    schema.Field("explosionForce", &FracturedCollectableResource::explosionForce);
    schema.Field("explosionForceMode", &FracturedCollectableResource::explosionForceMode);
    schema.Field("explosionRadius", &FracturedCollectableResource::explosionRadius);
    schema.Field("upModifier", &FracturedCollectableResource::upModifier);
}

void FracturedCollectableResource::Prepare() {
    if (!activatedTransform) activatedTransform = Object();
    for (const auto& piece : pieces) {
        // This reference into the growing list stays valid because nothing more is appended until
        // the next round of the loop.
        Fractures& fractures = fracturedPieces.emplace_back();
        fractures.piece = piece;
        for (const engine::GameObject* child : piece->Children()) {
            auto& body = child->RequireComponent<engine::Rigidbody>();
            auto& collider = child->RequireComponent<engine::Collider>();
            // A resting fragment is kinematic and has no collision, so it neither falls nor gets
            // in the way until it is thrown.
            body.SetKinematic(true);
            collider.SetEnabled(false);
            // The pose is read while the fragment still hangs under its piece. Throw gives it
            // another parent, and from then on this is the only record of where it belongs.
            fractures.fragments.push_back(
                {body, collider, child->LocalPosition(), child->LocalRotation(), child->LocalScale()});
        }
    }
}

// Compares by address and returns null for a piece that Prepare did not record. The result points
// into `fracturedPieces`, so it holds only while that list does not change.
const FracturedCollectableResource::Fractures* FracturedCollectableResource::FracturesOf(
    const engine::GameObject& piece) const {
    const auto found =
        std::ranges::find_if(fracturedPieces, [&](const Fractures& each) { return each.piece == &piece; });
    return found == fracturedPieces.end() ? nullptr : &*found;
}

void FracturedCollectableResource::EnablePiece(engine::GameObject& piece) {
    const Fractures* fractures = FracturesOf(piece);
    if (!fractures) return;
    // This comes first because it cancels what an earlier throw still has pending. With a delay of
    // 1.5 seconds, a piece restored after 1 second would otherwise lose its fragments half a
    // second later.
    fractures->restored.Emit();
    for (const Fragment& fragment : fractures->fragments) {
        if (!fragment.body) continue;
        fragment.body->SetKinematic(true);
        fragment.collider->SetEnabled(false);
        engine::GameObject& object = fragment.body->Object();
        // The parent is set before the pose, as the recorded values are local to the piece.
        object.SetParent(&piece);
        object.SetLocalPosition(fragment.position);
        object.SetLocalRotation(fragment.rotation);
        object.SetLocalScale(fragment.scale);
        // Fragments are deactivated one by one at the end of their flight, so activating the piece
        // alone would not show them again.
        object.SetActive(true);
    }
    piece.SetActive(true);
}

void FracturedCollectableResource::DisablePiece(engine::GameObject& piece) {
    const Fractures* fractures = FracturesOf(piece);
    if (!fractures) return;
    // The fragments must leave the piece before it is deactivated, or they would disappear along
    // with it.
    for (const Fragment& fragment : fractures->fragments) {
        if (fragment.body) Throw(fragment, *fractures);
    }
    piece.SetActive(false);
}

void FracturedCollectableResource::Throw(const Fragment& fragment, const Fractures& fractures) const {
    const engine::Handle<engine::Rigidbody> body = fragment.body;
    fragment.collider->SetEnabled(true);
    body->SetKinematic(false);
    body->Object().SetParent(activatedTransform.Get());

    // A piece that is restored while its fragments fly must not lose them afterwards.
    const engine::Stream<> restored = fractures.restored.Observe();
    // A frame passes before the push, so both handles are checked again. The blast is centred on
    // the piece, which is inactive by then but still has its position.
    engine::NextFrame().TakeUntil(restored).Subscribe(Lifetime(), [this, body, piece = fractures.piece] {
        if (!body || !piece) return;
        body->AddExplosionForce(explosionForce, piece->Position(), explosionRadius, upModifier,
                                explosionForceMode);
    });
    engine::NextFrame()
        .Delay(engine::Timer(disableDelay))
        .TakeUntil(restored)
        .Subscribe(body->Lifetime(), [body] { body->Object().SetActive(false); });
}

}  // namespace gathering
