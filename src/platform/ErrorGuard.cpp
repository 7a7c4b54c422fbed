/*
 * Turns exceptions into text for the user and shows it in a message box. CurrentErrorText recovers
 * the exception being handled and passes it to ErrorText, which keeps a PelmoraError's own message
 * but replaces any other with a general sentence, sending the technical wording to stderr.
 */
#include "platform/ErrorGuard.h"

#include "model/Errors.h"

#include <QCoreApplication>
#include <cstdio>
#include <new>

namespace pelmora::platform {

namespace {

// Shown translated (context "ErrorGuard").
const char* const UnexpectedError = QT_TRANSLATE_NOOP(
    "ErrorGuard", "Pelmora met an unexpected error and did not finish what it was doing.");
const char* const NoMemoryError = QT_TRANSLATE_NOOP(
    "ErrorGuard", "There was not enough memory to finish what Pelmora was doing.");

void PrintTechnical(const char* what) {
    std::fprintf(stderr, "Pelmora: unexpected error: %s\n", what);
    std::fflush(stderr);
}

} // namespace

QString ErrorText(const std::exception& error) {
    if (const auto* known = dynamic_cast<const model::PelmoraError*>(&error)) {
        // A marked message of the model is translated here (this layer sees
        // no storage::ErrorMessage); any other is already in the shown language.
        return known->Context() != nullptr
                   ? QCoreApplication::translate(known->Context(), known->what())
                   : QString::fromUtf8(known->what());
    }
    PrintTechnical(error.what());
    // The cast also matches classes derived from bad_alloc, so a std::bad_array_new_length gets
    // the memory message too.
    return QCoreApplication::translate(
        "ErrorGuard",
        dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? NoMemoryError : UnexpectedError);
}

QString CurrentErrorText() {
    try {
        // Rethrowing is how the handlers below learn the type, so call this only while an
        // exception is being handled; otherwise throw ends the program through std::terminate.
        throw;
    } catch (const std::exception& error) {
        return ErrorText(error);
    } catch (...) {
        PrintTechnical("not a standard exception");
        return QCoreApplication::translate("ErrorGuard", UnexpectedError);
    }
}

void ShowErrorText(QWidget* parent, const QString& text) {
    ShowMessage(parent, {QStringLiteral("Pelmora"), text, QMessageBox::Critical, QMessageBox::Ok,
                         QMessageBox::Ok});
}

void ShowError(QWidget* parent, const std::exception& error) {
    ShowErrorText(parent, ErrorText(error));
}

void PrintError(const std::exception& error) {
    // Needs no message box; even a PelmoraError with a context is printed untranslated.
    std::fprintf(stderr, "Pelmora: %s\n", error.what());
    std::fflush(stderr);
}

} // namespace pelmora::platform
