// The entry points that libFuzzer calls.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/Mutator.h"
#include "fuzz/Target.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t capacity);

namespace {

using engine::Json;

/// Replaces `data` by the JSON that `edit` makes; 0 when it meets a text that is no JSON, or makes too much.
std::size_t Rewrite(char* data, std::size_t capacity, const auto& edit) try {
    const std::string text = edit().Dump();
    return text.size() <= capacity ? text.copy(data, capacity) : 0;
} catch (const engine::DataError&) {
    return 0;
}

}  // namespace

/// Puts the seeds into the corpus, when that is the last argument and still empty.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    const std::filesystem::path corpus = (*arguments)[*count - 1];
    if (!is_directory(corpus) || !is_empty(corpus)) return 0;
    int index = 0;
    for (const Json& seed : fuzz::Seeds())
        std::ofstream(corpus / fmt::format("seed{}", ++index)) << seed.Dump();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::Try({data, size});
    return 0;
}

/// Changed bytes seldom get past the parser, so most changes are made to the values.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    const auto edit = [&] { return fuzz::Mutator(seed).Mutate(Json::Parse({data, size}, "input")); };
    const std::size_t written = seed % 8 ? Rewrite(data, capacity, edit) : 0;
    return written ? written : LLVMFuzzerMutate(data, size, capacity);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* first, std::size_t firstSize, const char* second,
                                                 std::size_t secondSize, char* out, std::size_t capacity,
                                                 unsigned seed) {
    return Rewrite(out, capacity, [&] {
        return fuzz::Mutator(seed).Cross(Json::Parse({first, firstSize}, "input"),
                                         Json::Parse({second, secondSize}, "input"));
    });
}
