// What a screen reader finds in the main window.
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QSplitter>
#include <functional>

namespace pelmora::mainwindow::testing {
namespace {

using namespace std::chrono;

class AccessibilityTest : public MainWindowTest {};

TEST_F(AccessibilityTest, ChartIsNamedAndDescribesTheMonthAndTheSelectedDay) {
    SetToday(sys_days{year{1999} / September / 7});
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    MainWindow& w = Open();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Grid());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), "Biorhythm chart");
    EXPECT_EQ(chart->text(QAccessible::Description),
              "September 1999, selected day Tuesday, September 07, 1999");
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(chart->text(QAccessible::Description),
              "September 1999, selected day Monday, September 06, 1999");
    Click(Label("NextMonthBtn"));
    EXPECT_EQ(chart->text(QAccessible::Description),
              "October 1999, selected day Wednesday, October 06, 1999");
}

// Curve items and day-list tabs say which are on; legend line samples and
// unused legend places are not read; each text is named by its heading.
TEST_F(AccessibilityTest, OnOffItemsLegendAndTextsReadAsTheyShow) {
    SetToday(sys_days{year{1999} / September / 7});
    WriteFiles(TwoPersons, "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                           "[PersModeItems]\r\nEmotional=0\r\n");
    Open();
    const auto state = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->state();
    };
    const auto press = [](QWidget* widget) {
        QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(state(ComponentItem(i)).checkable);
        EXPECT_EQ(state(ComponentItem(i)).checked,
                  ComponentItem(i)->FontColor() == platform::clBlack);
    }
    EXPECT_FALSE(state(ComponentItem(1)).checked); // Emotional, switched off
    press(ComponentItem(1));
    EXPECT_TRUE(state(ComponentItem(1)).checked);
    press(ComponentItem(0));
    EXPECT_FALSE(state(ComponentItem(0)).checked);

    EXPECT_EQ(QAccessible::queryAccessibleInterface(ComponentItem(0))->role(),
              QAccessible::CheckBox);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Tab(0))->role(), QAccessible::RadioButton);
    EXPECT_TRUE(state(Tab(0)).checked);
    press(Tab(2));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(state(Tab(i)).checked, i == 2) << i;
    }

    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(Memo("DayMemo")), "Day info - Tuesday, September 07, 1999");
    EXPECT_EQ(name(Memo("leftListMemo")), Label("leftListHeader")->Caption());
    EXPECT_EQ(name(Memo("rightListMemo")), Label("rightListHeader")->Caption());
    EXPECT_FALSE(name(Memo("leftListMemo")).isEmpty());
    QTest::keyClick(Grid(), Qt::Key_Left);
    EXPECT_EQ(name(Memo("DayMemo")), "Day info - Monday, September 06, 1999");

    // Compatibility mode: two legend entries, three places unused.
    press(Label("BioModeLabel"));
    QAccessibleInterface* sample = QAccessible::queryAccessibleInterface(Label("c1"));
    EXPECT_EQ(sample->role(), QAccessible::Graphic);
    EXPECT_EQ(sample->text(QAccessible::Name), QString());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(state(LegendName(i)).invisible, i >= 2) << i;
    }
    EXPECT_EQ(name(Memo("AddMemo")), Label("CommLabel")->Caption());
    EXPECT_TRUE(name(Memo("AddMemo")).startsWith("Additional info"));
}

// The window is a frame named by its title; the menu titles are the items
// of a menu bar, each with a popup; the legend's line samples are not in
// the tree; the dividers say what they divide; a person label describes
// what a press does now.
TEST_F(AccessibilityTest, WindowMenuBarLegendDividersAndPersonLabels) {
    SetToday(sys_days{year{1999} / September / 7});
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    MainWindow& w = Open();
    const auto face = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); };

    EXPECT_EQ(face(&w)->role(), QAccessible::Window);
    EXPECT_EQ(face(&w)->text(QAccessible::Name), w.windowTitle());
    QWidget* bar = Label("BioItem")->parentWidget();
    EXPECT_EQ(face(bar)->role(), QAccessible::MenuBar);
    const std::pair<const char*, const char*> titles[] = {
        {"BioItem", "Biorhythms"}, {"OptItem", "Options"}, {"HelpItem", "Help"}};
    for (const auto& [object, name] : titles) {
        QAccessibleInterface* item = face(Label(object));
        EXPECT_EQ(item->role(), QAccessible::MenuItem) << object;
        EXPECT_EQ(item->text(QAccessible::Name), name);
        EXPECT_TRUE(item->state().hasPopup) << object;
        EXPECT_EQ(item->parent()->object(), bar) << object;
    }

    QAccessibleInterface* legend = face(LegendName(0)->parentWidget());
    ASSERT_GT(legend->childCount(), 0);
    for (int i = 0; i < legend->childCount(); ++i) {
        EXPECT_NE(legend->child(i)->role(), QAccessible::Graphic) << i;
    }
    EXPECT_EQ(legend->indexOfChild(face(Label("c1"))), -1);

    // Each splitter reads top to bottom or left to right: its first part, the
    // divider, its second part.
    for (const char* name : {"infoSplitter", "daySplitter"}) {
        auto* splitter = Find<QSplitter>(name);
        QAccessibleInterface* divider = face(splitter->handle(1));
        EXPECT_EQ(divider->role(), QAccessible::Separator) << name;
        EXPECT_TRUE(divider->text(QAccessible::Name).startsWith("Divider between the ")) << name;
        QAccessibleInterface* pane = face(splitter);
        ASSERT_EQ(pane->childCount(), 3) << name;
        EXPECT_EQ(pane->child(0)->object(), splitter->widget(0)) << name;
        EXPECT_EQ(pane->child(1)->object(), splitter->handle(1)) << name;
        EXPECT_EQ(pane->child(2)->object(), splitter->widget(1)) << name;
    }

    EXPECT_EQ(face(Label("User1Label"))->text(QAccessible::Description).toStdString(),
              "Press to choose another person in place of Anna, born on Monday, January 05, 1970");
    EXPECT_EQ(face(Label("User2Label"))->text(QAccessible::Description), QString());
    Click(Label("BioModeLabel"));
    EXPECT_EQ(face(Label("User2Label"))->text(QAccessible::Description),
              "Click to select the person");
}

// Walking the window as a screen reader does (into everything but the texts,
// whose inner scroll bars are Qt's own), in each mode and with both kinds of
// Additional info: every part is shown and has a name.
TEST_F(AccessibilityTest, EverythingInTheTreeIsShownAndNamed) {
    SetToday(sys_days{year{1999} / September / 7});
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    MainWindow& w = Open();
    const std::function<void(QAccessibleInterface*, const QString&)> walk =
        [&walk](QAccessibleInterface* face, const QString& path) {
            const QString here = path + "/" + QString::number(face->role(), 16) + " '" +
                                 face->text(QAccessible::Name) + "'";
            EXPECT_FALSE(face->state().invisible) << here.toStdString();
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << here.toStdString();
            if (face->role() == QAccessible::EditableText ||
                face->role() == QAccessible::StaticText) {
                return;
            }
            for (int i = 0; i < face->childCount(); ++i) {
                walk(face->child(i), here);
            }
        };
    walk(QAccessible::queryAccessibleInterface(&w), QString());
    {
        SCOPED_TRACE("Compatibility mode");
        Click(Label("BioModeLabel"));
        walk(QAccessible::queryAccessibleInterface(&w), QString());
    }
    {
        SCOPED_TRACE("Enhanced mode, with the lists of good and bad days");
        Click(Label("BioModeLabel"));
        Click(Label("SwitchItem"));
        walk(QAccessible::queryAccessibleInterface(&w), QString());
    }
}

// Holding Alt underlines the first letters of the menu titles, as a menu bar
// does; letting it go takes the lines away. The names read stay the same.
TEST_F(AccessibilityTest, AltShowsTheMenuTitlesMnemonics) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    QTest::keyPress(Grid(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(Label("BioItem")->Caption(), "&Biorhythms");
    EXPECT_EQ(Label("OptItem")->Caption(), "&Options");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Label("BioItem"))->text(QAccessible::Name),
              "Biorhythms");
    QTest::keyRelease(Grid(), Qt::Key_Alt);
    EXPECT_EQ(Label("BioItem")->Caption(), "Biorhythms");
    EXPECT_EQ(Label("HelpItem")->Caption(), "Help ");
}

} // namespace
} // namespace pelmora::mainwindow::testing
