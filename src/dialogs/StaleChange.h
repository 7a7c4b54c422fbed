#pragma once

#include "platform/ErrorGuard.h"
#include "storage/PersonStore.h"

#include <utility>

namespace pelmora::dialogs {

// Runs a change that starts from a person the dialog read earlier. When the
// store refuses it because another program renamed, deleted or changed the
// person meanwhile (storage::PersonChangedError), nothing was written and the
// store has read its list again: the user is told what changed, and false
// tells the dialog to show the persons as they are. Other errors pass on.
template <typename Change> bool ChangeUnlessStale(QWidget* parent, Change&& change) {
    try {
        std::forward<Change>(change)();
        return true;
    } catch (const storage::PersonChangedError& error) {
        platform::ShowError(parent, error);
        return false;
    }
}

} // namespace pelmora::dialogs
