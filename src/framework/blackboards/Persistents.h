#pragma once

#include "framework/blackboards/GlobalBlackboardAccessor.h"

namespace framework {

/// The values that are kept from run to run.
class Persistents final : public GlobalBlackboardAccessor<Persistents> {
public:
    engine::GameObject& Transform() const { return Blackboard().Object(); }

    /// Writes the variable list to the preference `key`, and flushes.
    void Save(std::string_view key) const;
    /// Applies the list under `key`, or `defaultData` when there is none, to the variables that exist. A
    /// `DataError` leaves the entries before the faulty one applied.
    void Load(std::string_view key, std::string_view defaultData) const;
};

}  // namespace framework
