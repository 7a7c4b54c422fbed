// The help pages and the menus are kept from drifting apart: one table of
// the menu entries (and one of the dialogs), each with the page and the
// section that describes it. The real menus must list exactly the table's
// entries; every section must exist and name its entry; the contents page's
// "menus at a glance" must list every entry with a link to its section. A
// new entry or dialog is a new row here and a paragraph in the pages.
#include "mainwindow/TopBar.h"

#include "support/GuiFixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <iterator>
#include <vector>

namespace pelmora::mainwindow {
namespace {

struct HelpRow {
    const char* menu;    // the menu's object name, or "" for a dialog
    const char* caption; // the entry's text, or the dialog's fixed title part
    const char* page;
    const char* section; // the id of the section on the page
};

const HelpRow MenuEntries[] = {
    {"BioMenu", "Persons ...", "persons.htm", "dialog"},
    {"BioMenu", "Import persons ...", "persons.htm", "import"},
    {"BioMenu", "Export persons ...", "persons.htm", "export"},
    {"BioMenu", "Save as picture ...", "output.htm", "picture"},
    {"BioMenu", "Copy to clipboard", "output.htm", "clipboard"},
    {"BioMenu", "Print ...", "output.htm", "print"},
    {"BioMenu", "Print preview", "output.htm", "preview"},
    {"BioMenu", "Export as PDF ...", "output.htm", "pdf"},
    {"BioMenu", "Export crisis days ...", "output.htm", "crisis"},
    {"BioMenu", "Exit", "mainwindow.htm", "exit"},
    {"OptionsMenu", "Average line", "options.htm", "average"},
    {"OptionsMenu", "Line color and width", "options.htm", "colours"},
    {"OptionsMenu", "Display and print", "options.htm", "display"},
    {"OptionsMenu", "Good and bad days gradation", "options.htm", "gradation"},
    {"OptionsMenu", "Reminders ...", "options.htm", "reminders"},
    {"OptionsMenu", "Language", "options.htm", "language"},
    {"OptionsMenu", "Restore default settings", "options.htm", "defaults"},
    {"HelpMenu", "Pelmora help system", "desktop.htm", "help"},
    {"HelpMenu", "About Pelmora", "desktop.htm", "about"},
};

const HelpRow Dialogs[] = {
    {"", "Persons", "persons.htm", "dialog"},
    {"", "Add person", "persons.htm", "editor"},
    {"", "Edit person", "persons.htm", "editor"},
    {"", "Copy person", "persons.htm", "editor"},
    {"", "Import persons from", "persons.htm", "import"},
    {"", "Export persons", "persons.htm", "export"},
    {"", "Test to", "test.htm", "test"},
    {"", "Test results for", "test.htm", "results"},
    {"", "Average line", "options.htm", "average"},
    {"", "Line color and width", "options.htm", "colours"},
    {"", "Display and print", "options.htm", "display"},
    {"", "Good and bad days gradation", "options.htm", "gradation"},
    {"", "Reminders", "options.htm", "reminders"},
    {"", "Search of the best and worst days", "search.htm", "window"},
    {"", "Export the found days as CSV", "search.htm", "export"},
    {"", "Export the found days as iCalendar", "search.htm", "export"},
    {"", "Save biorhythms as picture", "output.htm", "picture"},
    {"", "Export as PDF", "output.htm", "pdf"},
    {"", "Export crisis days", "output.htm", "crisis"},
    {"", "Export the crisis days as iCalendar", "output.htm", "crisis"},
    {"", "Print preview", "output.htm", "preview"},
    {"", "About Pelmora", "desktop.htm", "about"},
    {"", "Period select", "mainwindow.htm", "navigation"},
};

QString ReadPage(const QString& page) {
    QFile file(QStringLiteral(PELMORA_HELP_DIR "/") + page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The words of the section with this id, up to the next heading of its level
// or above, as a reader sees them: tags gone, entities read, blanks single.
QString SectionText(const QString& page, const QString& id) {
    const QString html = ReadPage(page);
    const qsizetype start = html.indexOf(QStringLiteral("id=\"%1\"").arg(id));
    if (start < 0) {
        return {};
    }
    const qsizetype end = html.indexOf(QRegularExpression(QStringLiteral("<h[12][ >]")), start);
    QString text = html.mid(start, end < 0 ? -1 : end - start);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace("&gt;", ">").replace("&lt;", "<").replace("&nbsp;", " ").replace("&quot;", "\"");
    text.replace("&amp;", "&");
    return text.simplified();
}

using HelpPagesTest = pelmora::testing::GuiTest;

TEST_F(HelpPagesTest, TheMenusListExactlyTheEntriesOfTheTable) {
    TopBar bar(nullptr);
    for (const char* menuName : {"BioMenu", "OptionsMenu", "HelpMenu"}) {
        const auto* menu = bar.findChild<QMenu*>(QLatin1String(menuName));
        ASSERT_NE(menu, nullptr) << menuName;
        QStringList shown;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                shown << action->text();
            }
        }
        QStringList table;
        for (const HelpRow& row : MenuEntries) {
            if (QLatin1String(row.menu) == QLatin1String(menuName)) {
                table << row.caption;
            }
        }
        EXPECT_EQ(shown, table) << menuName;
    }
}

TEST_F(HelpPagesTest, EveryEntryAndDialogHasItsSectionAndTheContentsListEveryEntry) {
    std::vector<HelpRow> rows(std::begin(MenuEntries), std::end(MenuEntries));
    rows.insert(rows.end(), std::begin(Dialogs), std::end(Dialogs));
    for (const HelpRow& row : rows) {
        const QString text = SectionText(row.page, row.section);
        EXPECT_FALSE(text.isEmpty()) << row.page << "#" << row.section << " is missing";
        EXPECT_TRUE(text.contains(QLatin1String(row.caption)))
            << row.page << "#" << row.section << " does not name \"" << row.caption << "\"";
    }
    const QString contents = ReadPage(QStringLiteral("index.htm"));
    for (const HelpRow& row : MenuEntries) {
        const QString line = QStringLiteral("<td>%1</td><td><a href=\"%2#%3\">")
                                 .arg(QLatin1String(row.caption), QLatin1String(row.page),
                                      QLatin1String(row.section));
        EXPECT_TRUE(contents.contains(line)) << "the contents page lacks " << line.toStdString();
    }
}

// The picture section names both kinds of file the save dialog offers.
TEST_F(HelpPagesTest, ThePicturePageOffersBothKinds) {
    const QString text = SectionText(QStringLiteral("output.htm"), QStringLiteral("picture"));
    EXPECT_TRUE(text.contains(".bmp"));
    EXPECT_TRUE(text.contains(".png"));
}

} // namespace
} // namespace pelmora::mainwindow
