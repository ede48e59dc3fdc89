#include "engine/core/Faults.h"

#include <cstdio>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Text.h"

namespace engine {

namespace {

constexpr std::size_t kLinesKept = 100;

struct FaultState {
    int count = 0;
    std::vector<std::string> reports;
    std::vector<std::string> notices;
};

/// Messages quote names, documents and files from outside: escaped, they can neither drive the terminal
/// nor forge a line of their own.
void Tell(const char* mark, std::string_view what, std::vector<std::string>& kept) {
    std::string line = Printable(what);
    std::fprintf(stderr, "%s: %s\n", mark, line.c_str());
    if (kept.size() < kLinesKept) kept.push_back(std::move(line));
}

}  // namespace

void Faults::Report(const Tracked* where, std::string_view what) {
    auto& state = Slot<FaultState>();
    ++state.count;
    Tell("fault", (where ? where->Path() + ": " : "").append(what), state.reports);
}

void Faults::Notice(std::string_view what) {
    Tell("notice", what, Slot<FaultState>().notices);
}

int Faults::Count() {
    return Slot<FaultState>().count;
}

std::vector<std::string> Faults::TakeReports() {
    return std::exchange(Slot<FaultState>().reports, {});
}

std::vector<std::string> Faults::TakeNotices() {
    return std::exchange(Slot<FaultState>().notices, {});
}

}  // namespace engine
