#pragma once

/// Inherit these virtually: several contracts extend them.
namespace gathering {

class ICanBeActivated {
public:
    virtual ~ICanBeActivated() = default;
    /// Switches it on for use; a tool appears in its holder's hands.
    virtual void Activate() = 0;
};

class ICanBeDeactivated {
public:
    virtual ~ICanBeDeactivated() = default;
    virtual void Deactivate() = 0;
};

class ICanBeEnabled {
public:
    virtual ~ICanBeEnabled() = default;
    /// Whether it is available at all; a tool is once the player owns it.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
};

}  // namespace gathering
