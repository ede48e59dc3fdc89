/*
 * Turns a compiler's type name into a short readable one, or shortens the raw name when it cannot
 * be demangled.
 */
#include "engine/core/Error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string full = demangled ? demangled.get() : type.name();

    // Every qualifier goes, also inside template arguments.
    std::string name;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") != 0) {
            name += full[i];
            continue;
        }
        // At "::" the qualifier just copied is cut off: "a::Box<b::Item>" becomes "Box<Item>".
        // "(anonymous namespace)" has a space inside, so it is cut from its bracket.
        const std::size_t keep = name.ends_with(')') ? name.rfind('(') : name.find_last_of("<, ") + 1;
        name.resize(keep);
        ++i;
    }
    return name;
}

}  // namespace engine
