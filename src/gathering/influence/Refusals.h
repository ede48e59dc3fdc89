#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "gathering/resources/ResourceContracts.h"

namespace gathering {

/// A refusal: an influencer applies, but may not act. Its message is what the player is shown.
class CanNotInfluenceException : public std::runtime_error, public engine::Tracked {
public:
    static void Describe(engine::Schema<CanNotInfluenceException>& schema);

    /// The default colour is transparent; it leaves the choice to whoever shows the message.
    explicit CanNotInfluenceException(const std::string& message, engine::Color notificationColor = {})
        : std::runtime_error(message), notificationColor(notificationColor) {}

    std::string Message() const { return what(); }
    engine::Color NotificationColor() const { return notificationColor; }
    /// The notification colour, or white in place of the transparent one.
    engine::Color ReadableColor() const {
        return notificationColor.a > 0 ? notificationColor : engine::kWhite;
    }

    /// A copy of its real class that outlives the catch block, for signals and graphs.
    virtual std::shared_ptr<CanNotInfluenceException> Share() const;

private:
    engine::Color notificationColor;
};

/// Base of the refusal T.
template <class T>
class Refusal : public CanNotInfluenceException {
public:
    using CanNotInfluenceException::CanNotInfluenceException;

    std::shared_ptr<CanNotInfluenceException> Share() const final {
        return std::make_shared<T>(static_cast<const T&>(*this));
    }
};

class NotEnoughResourceException final : public Refusal<NotEnoughResourceException> {
public:
    static void Describe(engine::Schema<NotEnoughResourceException>& schema);

    /// Names the first of them.
    explicit NotEnoughResourceException(ResourceList resources);

    const ResourceList& Resources() const { return resources; }

private:
    ResourceList resources;
};

struct NotEnoughUpkeep final : Refusal<NotEnoughUpkeep> {
    NotEnoughUpkeep() : Refusal("Not enough upkeep") {}
};

struct DoesNotHaveAnyUpgrade final : Refusal<DoesNotHaveAnyUpgrade> {
    DoesNotHaveAnyUpgrade() : Refusal("Does not have any upgrades") {}
};

struct ExistingEnemiesException final : Refusal<ExistingEnemiesException> {
    ExistingEnemiesException() : Refusal("Defeat Enemies First!", engine::kRed) {}
};

struct StorageIsFullException final : Refusal<StorageIsFullException> {
    StorageIsFullException() : Refusal("Storage Full", engine::kRed) {}
};

struct StorageIsEmptyException final : Refusal<StorageIsEmptyException> {
    StorageIsEmptyException() : Refusal("Storage is empty", engine::kRed) {}
};

/// No refusal: the selection passes over a finished site without a word.
struct BuildingAlreadyBuiltException final : std::exception {};

}  // namespace gathering
