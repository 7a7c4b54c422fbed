// The texts the controls show themselves, in the test language.
#include "controls/MonthComboBox.h"
#include "controls/TypeAheadMenu.h"
#include "support/GuiFixture.h"
#include "support/PseudoLanguage.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace pelmora::controls {
namespace {

using testsupport::ScopedPseudoLanguage;
using testsupport::UnmarkedLetters;
using testsupport::UnmarkedTextsOf;

class TranslatedControlsTest : public testing::GuiTest {};

// The months of the month box, and the filter and the count of names not
// listed of a long type-ahead menu.
TEST_F(TranslatedControlsTest, MonthNamesAndTheMenuFilterAreTranslated) {
    const ScopedPseudoLanguage pseudo;
    const MonthComboBox months(QStringLiteral("Month"), nullptr);
    ASSERT_EQ(months.count(), 12);
    EXPECT_EQ(UnmarkedTextsOf(&months).join(u'\n').toStdString(), "");

    QStringList names;
    for (int i = 0; i < 3000; ++i) {
        names << QStringLiteral("P%1").arg(i);
    }
    TypeAheadMenu menu;
    menu.SetEntries(names);
    menu.popup(menu.screen()->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    ASSERT_NE(menu.FilterField(), nullptr);
    ASSERT_TRUE(menu.MoreNote()->isVisible());
    EXPECT_EQ(UnmarkedTextsOf(&menu, names).join(u'\n').toStdString(), "");
    EXPECT_EQ(UnmarkedLetters(menu.FilterField()->placeholderText()).toStdString(), "");
    EXPECT_EQ(UnmarkedLetters(menu.FilterField()->accessibleName()).toStdString(), "");
    menu.close();
}

} // namespace
} // namespace pelmora::controls
