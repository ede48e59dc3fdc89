#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/core.h>

namespace engine {

/// An operation that cannot go on. Unless it is caught, it ends the callback and counts as a fault.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The name of a class without its namespaces, such as "Storage".
std::string TypeName(const std::type_info& type);

}  // namespace engine
