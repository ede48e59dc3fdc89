#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace gathering {

/// The pile on a servant's back. It follows the changes of the load, and drops what it has no room for.
class ResourceStack final : public engine::Component {
public:
    static void Describe(engine::Schema<ResourceStack>& schema);

    void Add(int count);
    void Remove(int count);

private:
    struct StackSet {
        static void Describe(engine::Schema<StackSet>& schema);

        bool IsFull() const { return std::ssize(SpawnedItems) >= MaxSize; }
        bool IsEmpty() const { return SpawnedItems.empty(); }

        int FillPriorityIndex = 0;  ///< Lower ones fill first and empty last.
        engine::Handle<engine::GameObject> Transform;
        std::vector<engine::Handle<engine::GameObject>> SpawnedItems;
        int MaxSize = 0;
    };

    struct Registrations {
        static void Describe(engine::Schema<Registrations>& schema);

        engine::Asset<engine::Template> StackItemTemplate;
        std::vector<StackSet> StackSets;  ///< In the order of filling once it has woken.
    };

    struct Settings {
        static void Describe(engine::Schema<Settings>& schema);

        int MaxStackSize = 0;
        float GapBetweenItems = 0;
        engine::Vec3 Rotation{0};  ///< Degrees.
        float Scale = 1;
    };

    void Awake() override;
    void Push(StackSet& set) const;

    Registrations registrations;
    Settings settings;
    int currentAmount = 0;
};

}  // namespace gathering
