#pragma once

#include <string>
#include <vector>

#include "engine/graph/Signal.h"
#include "engine/scene/Component.h"

namespace gathering {

/// A component that has something to save.
class IPersistent {
public:
    virtual ~IPersistent() = default;

    /// Tells apart several parts of one class on one object.
    virtual std::string KeySuffix() const { return ""; }
    /// Whether a save raises its object's `onSaved` signal.
    virtual bool ShowSaveNotification() const = 0;
    /// When to save.
    virtual engine::Stream<> ObserveSave() = 0;
    virtual void Save(const std::string& key) = 0;
    virtual void Load(const std::string& key) = 0;
};

class IPersistencyIdOwner {
public:
    virtual ~IPersistencyIdOwner() = default;
    virtual const std::string& Id() const = 0;
};

/// Knows the persistent parts of its object.
class Persistent : public engine::Component {
public:
    static void Describe(engine::Schema<Persistent>& schema);

protected:
    /// Saves one part under one key each time it is called.
    struct PersistentSaver {
        void operator()() const;

        const Persistent* owner;
        engine::Handle<IPersistent> persistent;
        std::string key;
    };

    void Awake() override;

    std::vector<engine::Handle<IPersistent>> persistents;

private:
    engine::Asset<engine::Signal> onSaved;
};

/// Gives the parts of its object their keys, loads them on the frame after it starts, in component order, and
/// saves each when it asks, once a game has started.
class PersistentWithId : public Persistent, public IPersistencyIdOwner {
public:
    static void Describe(engine::Schema<PersistentWithId>& schema);

    const std::string& Id() const override { return id; }
    virtual std::string Key() const;

private:
    void Start() override;
    void LoadParts();
    std::string KeyOf(const IPersistent& part) const;

    std::string id;
    bool loaded = false;
};

}  // namespace gathering
