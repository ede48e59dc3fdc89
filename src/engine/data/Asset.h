#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {

/// Base of what is loaded once from the asset folder and shared by everything that names it.
class DataAsset : public Tracked {
public:
    /// The last part of the asset's name: "Wood" for "resources/Wood". Empty for one written in place.
    const std::string& Name() const { return name; }
    std::string Path() const override { return name; }

protected:
    /// Runs when the fields have been read.
    virtual void OnLoaded() {}

private:
    friend class Assets;
    std::string name;
};

/// A field that names an asset ("resources/Wood") or writes one in place. It may be unset.
template <class T>
class Asset : public Handle<T> {
public:
    using Handle<T>::Handle;
    Asset(const Handle<T>& handle) : Handle<T>(handle) {}
};

}  // namespace engine
