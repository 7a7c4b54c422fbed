#pragma once

#include "platform/MessageBox.h"

#include <exception>
#include <utility>

namespace pelmora::platform {

// Shows an error that ended an operation the way the application's default
// error handling does: a box titled "Pelmora" with the error's message.
void ShowError(QWidget* parent, const std::exception& error);

// Runs an event handler's body; an error thrown by it (a failed write, a bad
// date) ends the handler and is shown, never crossing Qt's event dispatch.
// Returns false when the body ended with an error.
template <typename Body> bool Guarded(QWidget* parent, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, error);
        return false;
    }
}

// Writes an error to standard error as "Pelmora: <message>": for the end of
// a program ended from outside (a signal), where a box would wait for an
// answer that never comes.
void PrintError(const std::exception& error);

// Guarded for that end: the error goes to standard error, no box is shown.
template <typename Body> bool GuardedUnattended(Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        PrintError(error);
        return false;
    }
}

} // namespace pelmora::platform
