#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/storage/SaveFile.h"

namespace fuzz {

inline constexpr int kIslands = 3;

/// What the bot saved on that island, from 1. scripts/fuzz has it play before the fuzzers start.
engine::SaveContents SaveFrom(int island);

/// A new runtime over a data folder of its own.
class Sandbox {
public:
    /// Starts on `save`, with a server that answers `remoteDocument`.
    explicit Sandbox(const engine::SaveContents& save = {},
                     std::optional<std::string_view> remoteDocument = {});
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// In long frames, to try more inputs.
    void RunFor(float seconds);
    /// Starts the game, lets the bot play for a moment and quits. Throws an `Error` if play does not
    /// begin, or after a fault.
    void Play();

private:
    std::filesystem::path folder;
    std::optional<engine::Runtime> runtime;
};

}  // namespace fuzz
