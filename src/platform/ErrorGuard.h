#pragma once

#include "platform/MessageBox.h"

#include <exception>
#include <utility>

namespace pelmora::platform {

// What the user reads of an error. Pelmora's own errors (model::PelmoraError:
// a failed write, a bad date) say what went wrong in their message. Anything
// else (no memory left, a fault of the program) would show a technical text
// such as "std::bad_alloc": it reads as a plain sentence instead, and its
// technical text goes to standard error for whoever looks into it.
QString ErrorText(const std::exception& error);
// ErrorText of the exception being handled; call it only inside a catch.
QString CurrentErrorText();

// Shows an error that ended an operation the way the application's default
// error handling does: a box titled "Pelmora" with the error's text.
void ShowErrorText(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const std::exception& error);

// Runs an event handler's body; an error thrown by it (a failed write, a bad
// date) ends the handler and is shown, never crossing Qt's event dispatch.
// Returns false when the body ended with an error.
template <typename Body> bool Guarded(QWidget* parent, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        ShowErrorText(parent, CurrentErrorText());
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
