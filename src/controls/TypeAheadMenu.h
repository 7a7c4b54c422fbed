#pragma once

#include <QElapsedTimer>
#include <QMenu>
#include <QStringList>

class QLineEdit;
class QWidgetAction;

namespace pelmora::controls {

// A menu of names that the keyboard finds. Letters typed in quick
// succession make the first entry that starts with them the active one (the
// same letter again goes on to the next such entry). With more than
// FilterAbove entries a filter field stands at the top instead: the letters
// typed go into it, and only the entries that hold them are listed. Of those
// the menu lists as many as fit on the screen (never fewer than ListedAtLeast)
// and says how many more there are, so a list of any length opens at once.
// Entries show their names as they are: "&" marks no mnemonic.
class TypeAheadMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int FilterAbove = 30;
    static constexpr int ListedAtLeast = FilterAbove;

    explicit TypeAheadMenu(QWidget* parent = nullptr);

    // Replaces the entries, in this order.
    void SetEntries(const QStringList& names);
    // The filter field, or nullptr while the menu has none.
    QLineEdit* FilterField() const { return filter_; }
    // "<n> more: type to narrow the list" while names that hold the filter
    // are not listed; hidden otherwise. nullptr while the menu has no filter.
    QAction* MoreNote() const { return moreNote_; }

signals:
    void entryChosen(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    bool TypeAhead(const QString& typed);
    void ApplyFilter(const QString& text);
    QList<QAction*> Entries() const;
    QAction* AddEntry(const QString& name);
    // How many entries fit on the screen the menu opens on (the first entry
    // must be there).
    int ListedAtMost() const;

    QStringList names_;
    QLineEdit* filter_ = nullptr;
    QWidgetAction* filterAction_ = nullptr;
    QAction* moreNote_ = nullptr;
    QList<QAction*> listed_; // the entries under a filter field, reused for each filter
    // While a filter renames the listed entries: the menu is laid out once
    // at the end, not once for every entry changed (a shown menu measures
    // all its entries at each change).
    bool renaming_ = false;
    QAction* renamed_ = nullptr;
    QString typed_;         // the start of a name typed so far
    QElapsedTimer typedAt_; // since the last letter typed
};

} // namespace pelmora::controls
