/*
 * Checks two things a user sees: how a failing action is reported, and how text with tabs is laid
 * out. The guard tests hand platform::Guarded a body that throws or finishes, then compare its
 * bool result with the boxes collected in shownMessages, after ExpectMessage has named the box to
 * come. The last test needs no fixture: it builds labels with platform::MakeTabColumns, shows them
 * and reads their geometry.
 */
#include "platform/MessageBox.h"
#include "model/Errors.h"
#include "platform/ErrorGuard.h"
#include "support/GuiFixture.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <new>
#include <stdexcept>

namespace pelmora {
namespace {

class ErrorGuardTest : public testing::GuiTest {};

TEST_F(ErrorGuardTest, ErrorEndsTheHandlerAndIsShownTitledPelmora) {
    ExpectMessage("Pelmora", "Unable to write to /x/pelmora.ini");
    bool after = false;
    const bool ok = platform::Guarded(nullptr, [&] {
        // The throw leaves the lambda at once, so the assignment after it is never reached; after
        // staying false shows that Guarded does not resume the body.
        throw model::PelmoraError("Unable to write to /x/pelmora.ini");
        after = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(after);
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0].text, "Unable to write to /x/pelmora.ini");
}

// Only Pelmora's own errors are shown by their text: anything else would
// show a technical text, and reads as a plain sentence.
TEST_F(ErrorGuardTest, OtherErrorsAreShownAsAPlainSentence) {
    // One case for each kind of throw: bad_alloc has a sentence of its own, out_of_range carries a
    // what() text that must not reach the user, and an int has no what() at all and is not caught
    // as std::exception.
    const struct {
        const char* what;
        std::function<void()> body;
        const char* shown;
    } cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); },
         "There was not enough memory to finish what Pelmora was doing."},
        {"a fault", [] { throw std::out_of_range("vector::_M_range_check: __n (which is 7)"); },
         "Pelmora met an unexpected error and did not finish what it was doing."},
        {"not a standard exception", [] { throw 42; },
         "Pelmora met an unexpected error and did not finish what it was doing."},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so without this the second case would count two messages.
        shownMessages.clear();
        ExpectMessage("Pelmora", c.shown);
        EXPECT_FALSE(platform::Guarded(nullptr, c.body)) << c.what;
        ASSERT_EQ(shownMessages.size(), 1u) << c.what;
        EXPECT_EQ(shownMessages[0].text, c.shown) << c.what;
    }
}

TEST_F(ErrorGuardTest, BodyWithoutErrorShowsNothing) {
    int runs = 0;
    EXPECT_TRUE(platform::Guarded(nullptr, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shownMessages.empty());
}

// Values after captions of different widths, separated by one or two tabs,
// stand in one column; the lines keep their order and their line breaks
// (CR LF, and LF CR as two).
TEST(TabColumnsTest, ValuesAfterTabsStandInOneColumn) {
    // The LF CR after "Thanks!" counts as two breaks, which gives the empty label before "___".
    // The blanks between "Physical" and its tabs are dropped, and one tab or two lead to the same
    // column.
    const QString text =
        QStringLiteral("Thanks!\n\r___\r\nPhysical  \t\t86%\r\nEmotional\t\t80%\r\n"
                       "Intellectual\t90%\r\nIntuitional\t\t90%");
    QWidget box;
    QWidget* columns = platform::MakeTabColumns(text, &box);
    // The labels get their places from the layout when the box is shown, so the geometry is read
    // only after this.
    box.show();
    QStringList shown;
    std::vector<int> valueLefts;
    int captionRight = 0;
    for (const QLabel* label : columns->findChildren<QLabel*>()) {
        shown << label->text();
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        if (label->text().endsWith(u'%')) {
            valueLefts.push_back(label->geometry().left());
        } else if (label->text().startsWith(QStringLiteral("In"))) {
            // Measured from the text itself, since a label may be stretched to the width of its
            // column. "Intellectual" and "Intuitional" both match, and the larger right edge is
            // kept.
            captionRight =
                std::max(captionRight, label->geometry().left() +
                                           label->fontMetrics().horizontalAdvance(label->text()));
        }
    }
    EXPECT_EQ(shown, QStringList({"Thanks!", "", "___", "Physical", "86%", "Emotional", "80%",
                                  "Intellectual", "90%", "Intuitional", "90%"}));
    ASSERT_EQ(valueLefts.size(), 4u);
    for (const int left : valueLefts) {
        EXPECT_EQ(left, valueLefts.front());
    }
    EXPECT_GT(valueLefts.front(), captionRight); // after the widest caption
}

} // namespace
} // namespace pelmora
