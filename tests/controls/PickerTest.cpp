/*
 * Drives the colour picker, the font picker and the limited spin box as a user would, with key
 * clicks, and checks what they hold, report and paint. Painting is checked pixel by pixel:
 * DrawEntry has a box paint one entry into an image of its own, Rgb turns the expected colour into
 * the form the image returns, and FirstInk finds where the text begins. The font tests share two
 * tiny bitmap fonts that are registered once, before the first of them runs, and they also expect
 * the DejaVu families to be installed.
 */
#include "controls/ColourPicker.h"
#include "controls/FontPicker.h"
#include "controls/LimitedSpinBox.h"
#include "platform/Beep.h"
#include "support/GuiFixture.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace pelmora::controls {
namespace {

using platform::Colour;

// Gives an opaque QRgb, which is also what QImage::pixel returns for a Format_RGB32 image, so the
// two can be compared directly.
QRgb Rgb(Colour colour) {
    return platform::ToQColor(colour).rgb();
}

// One entry drawn into an image of its own.
QImage DrawEntry(const OwnerDrawComboBox& box, int index, const OwnerDrawState& state,
                 QSize size = {120, 16}) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill, pixels the entry leaves alone would
    // differ from run to run.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The entry covers the whole image, so pixel positions in the tests are distances from the
    // entry's top left corner.
    box.PaintItem(painter, index, QRect(QPoint(0, 0), size), state);
    return image;
}

class ColorPickerTest : public testing::GuiTest {};

TEST_F(ColorPickerTest, SelectsByColourAndReportsNoneWithoutSelection) {
    ColourPicker box;
    EXPECT_EQ(box.SelectedColor(), platform::clNone);
    // Ten palette entries take indexes 0 to 9, with green at 2 and olive at 3. The second green
    // then lands at 10 and makes the count 11.
    for (std::size_t i = 0; i < 10; ++i) {
        box.AddColor(ColorPalette[i]);
    }
    box.AddColor(platform::clGreen); // a second green entry
    EXPECT_EQ(box.count(), 11);
    EXPECT_EQ(box.maxVisibleItems(), 11); // the whole list shows when dropped down
    // The entry has no visible text, only the swatch; its colour name is kept under the accessible
    // text role.
    EXPECT_EQ(box.itemText(3), QString());
    EXPECT_EQ(box.itemData(3, Qt::AccessibleTextRole).toString(), "Olive");

    box.SelectColor(platform::clGreen);
    EXPECT_EQ(box.currentIndex(), 2); // the first entry of that colour
    EXPECT_EQ(box.SelectedColor(), platform::clGreen);
    box.SelectColor(platform::clAqua);
    // Aqua is not among the added colours, so selecting it drops the earlier selection instead of
    // leaving green selected.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.SelectedColor(), platform::clNone);
    box.clear();
    EXPECT_EQ(box.SelectedColor(), platform::clNone);
}

TEST_F(ColorPickerTest, RaisesChangeOnlyForTheUsersChoice) {
    ColourPicker box;
    box.AddColor(platform::clRed);
    box.AddColor(platform::clBlue);
    QSignalSpy changed(&box, &ColourPicker::colorChanged);
    box.SelectColor(platform::clBlue);
    EXPECT_EQ(changed.count(), 0);
    box.show();
    box.setFocus();
    // Blue is at index 1, so one key up moves to red at 0. This is the user's choice, unlike
    // SelectColor above, and brings the one signal.
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(box.SelectedColor(), platform::clRed);
}

// The swatch: a rectangle 2 pixels inside the entry, filled with the colour
// and outlined in the text colour of the entry's state.
TEST_F(ColorPickerTest, DrawsASwatchOutlinedForTheState) {
    ColourPicker box;
    box.AddColor(platform::clLime);
    // The third state differs from the second only in its third flag, yet its outline is
    // clGrayText: that flag being false outweighs the highlight.
    struct Case {
        OwnerDrawState state;
        Colour outline;
    };
    const Case cases[] = {
        {{false, false, true, true}, platform::clBtnText},
        {{true, true, true, true}, platform::clHighlightText},
        {{true, true, false, true}, platform::clGrayText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state row " << (&c - cases));
        // In a 40 by 16 entry the swatch runs from (2, 2) to (37, 13), as 40 - 2 - 1 = 37 and 16 -
        // 2 - 1 = 13. The checks below take both corners and the pixels diagonally outside them.
        const QImage image = DrawEntry(box, 0, c.state, {40, 16});
        EXPECT_EQ(image.pixel(2, 2), Rgb(c.outline));
        EXPECT_EQ(image.pixel(37, 13), Rgb(c.outline));
        EXPECT_EQ(image.pixel(20, 8), Rgb(platform::clLime));
        EXPECT_NE(image.pixel(38, 14), Rgb(c.outline)); // outside the swatch
        EXPECT_NE(image.pixel(1, 1), Rgb(c.outline));
    }
}

TEST_F(ColorPickerTest, ClosedBoxShowsTheSelectedSwatch) {
    ColourPicker box;
    box.AddColor(platform::clFuchsia);
    box.resize(80, box.sizeHint().height());
    const QPoint centre(box.width() / 3, box.height() / 2);
    // QComboBox makes the first entry added to it the current one, so the empty state has to be
    // set explicitly.
    box.setCurrentIndex(-1);
    EXPECT_NE(box.grab().toImage().pixel(centre), Rgb(platform::clFuchsia));
    box.setCurrentIndex(0);
    EXPECT_EQ(box.grab().toImage().pixel(centre), Rgb(platform::clFuchsia));
}

// A small bitmap font in BDF form, under the given family name.
QByteArray BitmapFont(const QByteArray& family) {
    // Eight rows of FF make a solid 8 by 8 glyph, matching the "BBX 8 8" below. The font's single
    // character is 65, the letter A.
    QByteArray rows;
    for (int i = 0; i < 8; ++i) {
        rows += "FF\n";
    }
    return "STARTFONT 2.1\nFONT -pelmora-" + family +
           "-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
           "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 3\nFAMILY_NAME \"" +
           family +
           "\"\nFONT_ASCENT 8\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\n"
           "ENCODING 65\nSWIDTH 1000 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n" +
           rows + "ENDCHAR\nENDFONT\n";
}

class FontPickerTest : public testing::GuiTest {
protected:
    // Runs once for the whole suite. "Pelmora Bitmap" is a family that must vanish when only
    // scalable fonts are wanted; "Default" is one that must never be listed.
    static void SetUpTestSuite() {
        for (const QByteArray& family : {QByteArray("Pelmora Bitmap"), QByteArray("Default")}) {
            // Qt returns -1 when it cannot load a font.
            if (QFontDatabase::addApplicationFontFromData(BitmapFont(family)) < 0) {
                GTEST_FAIL() << "bitmap font " << family.constData() << " not loaded";
            }
        }
    }

    static QStringList Entries(const FontPicker& box) {
        QStringList names;
        for (int i = 0; i < box.count(); ++i) {
            names.append(box.itemText(i));
        }
        return names;
    }
};

TEST_F(FontPickerTest, ListsSortedFamiliesWithoutDefaultAndBitmapFontsOnlyWhenNotScalableOnly) {
    // Without these two conditions the later check that the bitmap font is absent could pass for
    // the wrong reason, the font never having been there.
    ASSERT_TRUE(QFontDatabase::families().contains("Pelmora Bitmap"));
    ASSERT_FALSE(QFontDatabase::isSmoothlyScalable("Pelmora Bitmap"));

    FontPicker box;
    QStringList all = Entries(box);
    EXPECT_TRUE(all.contains("Pelmora Bitmap"));
    EXPECT_TRUE(all.contains("DejaVu Sans"));
    EXPECT_FALSE(all.contains("Default"));
    QStringList sorted = all;
    sorted.sort(Qt::CaseInsensitive);
    // Entries returns the names in list order, so comparing with a sorted copy checks the order of
    // the box itself.
    EXPECT_EQ(all, sorted);
    EXPECT_EQ(box.currentIndex(), 0);

    box.SetScalableOnly(true);
    box.SetUseItemFont(true);
    const QStringList outline = Entries(box);
    EXPECT_FALSE(outline.contains("Pelmora Bitmap"));
    EXPECT_FALSE(outline.contains("Default"));
    EXPECT_TRUE(outline.contains("DejaVu Sans"));
    for (int i = 0; i < box.count(); ++i) {
        EXPECT_TRUE(box.IsTrueTypeFont(i)) << box.itemText(i).toStdString();
    }
    // The list has changed under the selection, and the first entry must be the current one again.
    EXPECT_EQ(box.currentIndex(), 0);
}

// Qt tags a family that several foundries provide ("C059 [UKWN]"); the box
// lists every family once, by its name, as the desktop's font dialogs do.
TEST_F(FontPickerTest, ListsFamiliesByNameWithoutFoundryTags) {
    // A tag is cut off only if it closes at the end and leaves a name in front of it: "Odd [Name"
    // has no closing bracket, and "[Tag]" would become empty.
    const std::pair<const char*, const char*> names[] = {
        {"C059 [UKWN]", "C059"},
        {"Nimbus Sans [URW]", "Nimbus Sans"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"Odd [Name", "Odd [Name"},
        {"[Tag]", "[Tag]"},
    };
    for (const auto& [entry, family] : names) {
        EXPECT_EQ(FontPicker::FamilyName(entry), family) << entry;
    }
    FontPicker box;
    box.SetScalableOnly(true);
    const QStringList entries = Entries(box);
    for (const QString& family : QFontDatabase::families()) {
        // Looks only at the installed families that carry a tag and are scalable; which ones there
        // are depends on the machine.
        if (FontPicker::FamilyName(family) != family && QFontDatabase::isSmoothlyScalable(family)) {
            EXPECT_TRUE(entries.contains(FontPicker::FamilyName(family))) << family.toStdString();
        }
    }
    for (const QString& entry : entries) {
        EXPECT_FALSE(entry.endsWith(']')) << entry.toStdString();
        // Two foundries' versions of one family shorten to the same name, which must then appear
        // once.
        EXPECT_EQ(entries.count(entry), 1) << entry.toStdString();
    }
}

// Each stroke of the two letters ends one pixel before its last point.
TEST_F(FontPickerTest, TrueTypeMarkIsAGreyTUnderABlackOne) {
    const QImage mark = FontPicker::TrueTypeMark(Qt::white);
    ASSERT_EQ(mark.size(), QSize(12, 12));
    const QRgb grey = Rgb(platform::clGray);
    const QRgb black = Rgb(platform::clBlack);
    const QRgb white = QColor(Qt::white).rgb();
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    // The black T is the grey one moved by (4, 3): the bar's ends (0, 0) and (7, 0) become (4, 3)
    // and (11, 3). Where they meet, black lies on top, so (7, 2) is still grey and (7, 3) is
    // black.
    const Pixel pixels[] = {
        {0, 0, grey},   {6, 0, grey},    {7, 0, grey},   {7, 2, grey},   {7, 3, black},
        {0, 2, grey},   {0, 3, white},   {3, 7, grey},   {3, 9, white},  {1, 8, grey},
        {5, 8, grey},   {6, 8, white},   {4, 3, black},  {10, 3, black}, {11, 3, black},
        {11, 5, black}, {11, 6, white},  {8, 10, black}, {8, 11, black}, {5, 11, black},
        {9, 11, black}, {10, 11, white}, {2, 1, white},  {4, 4, black},  {5, 4, white},
    };
    for (const Pixel& p : pixels) {
        EXPECT_EQ(mark.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

// The leftmost column with a dark pixel at or right of `from`, -1 if none.
int FirstInk(const QImage& image, int from) {
    // Goes column by column, so the result is the leftmost ink at any height. Pixels of at least
    // half brightness, such as the pale edges of smoothed letters, do not count.
    for (int x = from; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                return x;
            }
        }
    }
    return -1;
}

TEST_F(FontPickerTest, ListEntriesCarryTheMarkAndStartTheirTextFurtherRight) {
    FontPicker box;
    box.SetScalableOnly(true);
    box.SetUseItemFont(true);
    // Looked up after SetScalableOnly, because filtering the list shifts the indexes.
    const int index = box.findText("DejaVu Sans");
    ASSERT_GE(index, 0);
    const QSize size(160, box.ItemHeight());

    const QImage list = DrawEntry(box, index, {false, false, true, true}, size);
    // The mark is drawn at (2, 2) inside the entry, and its black T starts at (4, 3) within the
    // mark.
    EXPECT_EQ(list.pixel(2 + 4, 2 + 3), Rgb(platform::clBlack)); // the black T
    EXPECT_EQ(list.pixel(2, 2), Rgb(platform::clGray));          // the grey T
    // The mark is 12 pixels wide and so fills columns 2 to 13. Equal results from 14 and from 16
    // mean that columns 14 and 15 are empty.
    EXPECT_EQ(FirstInk(list, 14), FirstInk(list, 16));           // nothing between mark and text
    EXPECT_LT(FirstInk(list, 16), 16 + 4);

    const QImage closed = DrawEntry(box, index, {false, false, true, false}, size);
    // Rules out -1, the answer for no ink at all, which the next check would accept.
    EXPECT_GE(FirstInk(closed, 0), 0);
    EXPECT_LT(FirstInk(closed, 0), 4); // text at the left edge, no mark
    EXPECT_NE(closed.pixel(2, 2), Rgb(platform::clGray));
}

TEST_F(FontPickerTest, EntriesAreDrawnInTheirOwnFaceWhenAsked) {
    FontPicker box;
    box.SetScalableOnly(true);
    const int mono = box.findText("DejaVu Sans Mono");
    const int serif = box.findText("DejaVu Serif");
    ASSERT_GE(mono, 0);
    ASSERT_GE(serif, 0);
    // The same text in the control's font would look alike; in its own face
    // each entry differs from how the control's font writes it.
    const QSize size(200, box.ItemHeight());
    const OwnerDrawState state{false, false, true, false};
    // Drawn before the item font is switched on, with the same state and size as the later image,
    // so that only the typeface can make them differ.
    const QImage plain = DrawEntry(box, mono, state, size);
    box.SetUseItemFont(true);
    const int monoNow = box.findText("DejaVu Sans Mono");
    EXPECT_NE(DrawEntry(box, monoNow, state, size), plain);
}

// Twice the point size, grown where the font's lines are taller.
TEST_F(FontPickerTest, ItemHeightFollowsTheFont) {
    FontPicker box;
    EXPECT_EQ(box.maxVisibleItems(), 16);
    QFont font = box.font();
    font.setPointSize(8);
    box.setFont(font);
    const int small = box.ItemHeight();
    // Twice 8 points; the 40 further down is twice 20.
    EXPECT_GE(small, 16);
    EXPECT_GT(small, QFontMetrics(font).height());
    font.setPointSize(20);
    box.setFont(font);
    EXPECT_GE(box.ItemHeight(), 40);
    EXPECT_GT(box.ItemHeight(), QFontMetrics(font).height());
}

TEST_F(FontPickerTest, UpdateAllFormsGivesEveryWindowTheChosenFamily) {
    // A second window that is never shown; the chosen family must reach it all the same.
    QWidget other;
    FontPicker box;
    box.SetScalableOnly(true);
    box.SetUpdateAllForms(true);
    box.show();
    box.setFocus();
    const int target = box.findText("DejaVu Serif");
    // Greater than 0, not just found: the test starts from the entry before it and moves down to
    // it with a key.
    ASSERT_GT(target, 0);
    box.setCurrentIndex(target - 1);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentText(), "DejaVu Serif");
    EXPECT_EQ(other.font().family(), "DejaVu Serif");
    box.SetUpdateAllForms(false);
    QTest::keyClick(&box, Qt::Key_Up);
    // The key up chose another family in the box, but with the option off the other window keeps
    // the one it was given before.
    EXPECT_EQ(other.font().family(), "DejaVu Serif");
}

class LimitedSpinTest : public testing::GuiTest {};

TEST_F(LimitedSpinTest, StopsAtTheBoundsAndRefusesTypingWhenClosed) {
    LimitedSpinBox spin;
    spin.setRange(1, 10);
    spin.SetTypingEnabled(false);
    spin.setValue(10);
    spin.show();
    // The count keeps running, so only its increase tells what happened in this test.
    const int beeps = platform::BeepCount();
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 10);
    QTest::keyClicks(&spin, "3");
    QTest::keyClick(&spin, Qt::Key_Backspace);
    // Neither the digit nor the backspace may change the text while typing is off. The arrow keys
    // still step the value, as the end of the test shows.
    EXPECT_EQ(spin.text(), "10");
    EXPECT_GE(platform::BeepCount(), beeps + 1);
    spin.setValue(1);
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(spin.value(), 1);
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 2);
}

TEST_F(LimitedSpinTest, TypesAtMostTheLimitButShowsLongerValues) {
    LimitedSpinBox spin;
    spin.setRange(50, 100);
    spin.SetMaxTypedLength(2);
    spin.setValue(99);
    spin.show();
    // Stepping from 99 to 100 gives three digits although the limit is two: the limit applies to
    // typed text, not to values.
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.text(), "100");
    spin.selectAll();
    // The selected "100" is replaced, "7" and "6" fill the two places, and "5" and "4" are
    // refused.
    QTest::keyClicks(&spin, "7654");
    EXPECT_EQ(spin.text(), "76");
    // Has the spin box take the typed text as its value now; 76 lies within 50 to 100 and is kept
    // as it is.
    spin.interpretText();
    EXPECT_EQ(spin.value(), 76);
}

} // namespace
} // namespace pelmora::controls
