#pragma once

#include <stdexcept>
#include <string>

namespace pelmora::model {

// An error that ends the current operation and reaches the user as its
// message (UTF-8), e.g. "Unable to write to /path" or "'x' is not a valid date".
class PelmoraError : public std::runtime_error {
public:
    explicit PelmoraError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace pelmora::model
