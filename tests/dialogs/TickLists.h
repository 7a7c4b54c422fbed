#pragma once

#include "dialogs/PersonTickList.h"

#include <QListView>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora::testing {

// The names the list shows, top to bottom, and those of them that are ticked.
inline QStringList ListedNames(const dialogs::PersonTickList* list, bool tickedOnly = false) {
    const QAbstractItemModel* model = list->View()->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!tickedOnly || index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            names.append(index.data().toString());
        }
    }
    return names;
}

// Ticks or unticks the person shown under that name as the keyboard does:
// the row made current, then the space key.
inline void TogglePerson(dialogs::PersonTickList* list, const QString& name) {
    const qsizetype row = ListedNames(list).indexOf(name);
    ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
    QListView* view = list->View();
    view->setCurrentIndex(view->model()->index(static_cast<int>(row), 0));
    QTest::keyClick(view, Qt::Key_Space);
}

} // namespace pelmora::testing
