/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * contents.
 */
#include "staging/TemporaryFolder.h"

#include <cstdlib>
#include <string>

#include "engine/core/Error.h"

namespace staging {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvelle-XXXXXX";
    // Replaces the X's in the pattern itself, which then holds the real path.
    if (!mkdtemp(pattern.data())) throw engine::Error("could not make {}", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace staging
