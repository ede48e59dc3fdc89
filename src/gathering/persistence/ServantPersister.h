#pragma once

#include <string>
#include <vector>

#include "engine/graph/Signal.h"
#include "engine/scene/Template.h"
#include "framework/state/Singletons.h"

namespace gathering {

/// Saves the island's servants as positions by kind, and brings them back as new ones.
class ServantPersister final : public framework::GenericSingleton<ServantPersister> {
public:
    struct ServantData {
        static void Describe(engine::Schema<ServantData>& schema);

        std::string key;
        std::vector<engine::Vec3> positions;
    };

    static void Describe(engine::Schema<ServantPersister>& schema);

    void Save(const std::string& key) const;
    /// A saved kind without a template is reported and passed over.
    void Load(const std::string& key) const;

private:
    engine::Asset<engine::Signal> onSaved;
    std::vector<engine::Asset<engine::Template>> servantTemplates;  ///< One for each kind.
};

}  // namespace gathering
