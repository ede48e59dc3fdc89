/*
 * Reads and writes whole files as strings for the tests.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Files.h"

/// Empty when there is no such file.
inline std::string ReadFile(const std::filesystem::path& path) {
    return engine::ReadWholeFile(path).value_or("");
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps newlines as given, and an existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}
