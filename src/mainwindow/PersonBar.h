#pragma once

#include "model/Cycles.h"
#include "texts/InfoState.h"

#include <QCoreApplication>
#include <QFrame>
#include <QList>
#include <QString>

class QMenu;
class QMouseEvent;

namespace pelmora::controls {
class LabelButton;
class TypeAheadMenu;
} // namespace pelmora::controls
namespace pelmora::storage {
class PersonStore;
}

namespace pelmora::mainwindow {

// Texts of the two switches of the person bar, in English (shown translated,
// with the person bar's other texts). Each offers the other mode.
inline constexpr char ToCompatibilityCaption[] =
    QT_TRANSLATE_NOOP("pelmora::mainwindow::PersonBar", "Switch to Compatibility mode");
inline constexpr char ToPersonalCaption[] =
    QT_TRANSLATE_NOOP("pelmora::mainwindow::PersonBar", "Switch to Personal mode");
inline constexpr char ToEnhancedCaption[] =
    QT_TRANSLATE_NOOP("pelmora::mainwindow::PersonBar", "Switch to Enhanced mode");
inline constexpr char ToStandardCaption[] =
    QT_TRANSLATE_NOOP("pelmora::mainwindow::PersonBar", "Switch to Standard mode");

// The person bar: the mode switch, "Biorhythms for <first> and <second>" and
// the shape switch. It owns the captions of the two person labels, the
// persons menu that chooses a person for a label and the label popup of a
// shown person. Persons are numbered 1 (first label) and 2 (second label).
class PersonBar : public QFrame {
    Q_OBJECT

public:
    PersonBar(storage::PersonStore& store, QWidget* parent);

    // The mode the mode switch stands for: it offers the other one.
    texts::PersonsMode CaptionMode() const;
    void SetCaptionMode(texts::PersonsMode mode);
    // The shape the shape switch stands for: it offers the other one.
    model::ShapeMode Shape() const;
    void SetShape(model::ShapeMode shape);

    // The person of label 1 or 2: a name or NoPersonCaption (in English, as
    // the settings keep it; the label shows it translated).
    QString PersonName(int person) const;
    void SetPersonName(int person, const QString& name);
    bool ShowsPerson(int person) const;

    // The stored persons shown at start: names no longer stored show nobody,
    // and with no first person the second moves to the first label and the
    // mode switch offers Compatibility mode.
    void RestorePersons(const QString& first, const QString& second);
    // Offers the other mode; drops names no longer stored or shown twice, and
    // moves the second person to the first label when it is empty.
    void ToggleMode();
    // Shows the second label and "and" in Compatibility mode, hides them (in
    // the bar's colour) in Personal mode.
    void ShowMode(texts::PersonsMode mode);
    // The controls a user acts on, in reading order, for the window's Tab
    // chain.
    QList<QWidget*> TabChain() const;

signals:
    void modeSwitchClicked();
    void shapeSwitchClicked();
    // A person was chosen from the persons menu for a label.
    void personChosen(int person);
    // A click on a label that offers no menu: add a person there.
    void addPersonRequested(int person);
    // Entries of a shown person's label popup.
    void editPersonRequested(int person);
    void passTestRequested(int person);
    void testResultsRequested(int person);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    controls::LabelButton* Label(int person) const;
    QString& NameOf(int person);
    const QString& NameOf(int person) const;
    void OpenUserPopup(int person, const QPoint& globalPosition);
    bool IsHidden(int person) const;
    void UserLabelClick(int person);
    void UpdateUsersMenu();
    void UserLabelMouseEnter(int person);
    // "born on ..." for a label that shows a person, or why the date cannot
    // be read.
    QString BirthHint(int person) const;
    // What a press on a person label does now, for screen readers.
    QString Description(int person) const;
    void UserLabelMouseUp(int person, QMouseEvent* event);

    storage::PersonStore& store_;
    texts::PersonsMode shownMode_ = texts::PersonsMode::Personal;
    // What the switches stand for; their captions offer the other one.
    texts::PersonsMode captionMode_ = texts::PersonsMode::Personal;
    model::ShapeMode shape_ = model::ShapeMode::Standard;
    // The names on the two labels, NoPersonCaption for nobody.
    QString names_[2];
    int usersMenuPerson_ = 0;
    int popupPerson_ = 0;

    controls::LabelButton* bioModeLabel_ = nullptr;
    controls::LabelButton* forLabel_ = nullptr;
    controls::LabelButton* user1Label_ = nullptr;
    controls::LabelButton* andLabel_ = nullptr;
    controls::LabelButton* user2Label_ = nullptr;
    controls::LabelButton* switchItem_ = nullptr;
    controls::TypeAheadMenu* usersMenu_ = nullptr;
    QMenu* userPopupMenu_ = nullptr;
};

} // namespace pelmora::mainwindow
