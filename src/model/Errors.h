#pragma once

#include <stdexcept>
#include <string>

namespace pelmora::model {

// An error that ends the current operation and reaches the user as its
// message (UTF-8), e.g. "Unable to write to /path" or "'x' is not a valid date".
//
// The model has no translations of its own: its messages are literals marked
// with PELMORA_TRANSLATABLE(context, message) and thrown with their context,
// and the code that shows them translates what() with Context(). A message
// built in the shown language already has no context.
class PelmoraError : public std::runtime_error {
public:
    explicit PelmoraError(const std::string& message) : std::runtime_error(message) {}
    PelmoraError(const char* context, const char* message)
        : std::runtime_error(message), context_(context) {}

    // The translation context of a marked message of the model, else nullptr.
    const char* Context() const { return context_; }

private:
    const char* context_ = nullptr;
};

} // namespace pelmora::model
