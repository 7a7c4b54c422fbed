/*
 * Builds LabelButton objects, drives them through setters, synthetic mouse and key events and the
 * Qt accessibility interfaces, and checks the resulting properties, signals and pixels. The
 * drawing tests set up a label without blended pixels, grab it into an image and compare exact
 * colours and bounding boxes, so they need one fixed colour per drawn layer. The keyboard tests
 * add a shown, active window whose labels report their presses into a shared list. Connecting a
 * listener to clicked() makes a label behave as a button here; an unconnected one serves as a
 * plain caption.
 */
#include "controls/LabelButton.h"
#include "support/GuiFixture.h"
#include "support/Pointer.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTest>

namespace pelmora::controls {
namespace {

using platform::Colour;

// The helpers are static and keep no state, so a test can use them on labels it owns. Box and
// Colours compare exact RGB values, so they give useful answers only for a label prepared by
// MakeCrisp and drawn through Render.
class LabelButtonTest : public testing::GuiTest {
protected:
    // A label with crisp (not antialiased) text on yellow, so that every
    // pixel has exactly one of the colours drawn.
    static void MakeCrisp(LabelButton& label, const QString& caption) {
        QFont font = label.font();
        font.setPointSize(16);
        // With antialiasing the glyph edges would be blends of text and background; Box would miss
        // them and Colours would count them as extra colours.
        font.setStyleStrategy(QFont::NoAntialias);
        label.setFont(font);
        label.SetCaption(caption);
        label.SetColor(platform::clYellow);
        label.SetFontColor(platform::clBlack);
        // Automatic sizing goes off before the resize so that the label keeps the spare room. The
        // size hint is read after the font and caption are set, because it depends on both.
        label.SetAutoSize(false);
        label.resize(label.sizeHint() + QSize(12, 12));
        // Of the 12 spare pixels 4 lie left of and above the text, which leaves room for a
        // highlight moved up and left and for shadow copies reaching 4 pixels down and right.
        label.SetOffsetX(4);
        label.SetOffsetY(4);
    }

    // Bounding box of the pixels of one colour.
    static QRect Box(const QImage& image, Colour colour) {
        const QRgb rgb = platform::ToQColor(colour).rgb();
        // Starts as a null rectangle, and uniting with a null rectangle yields the other one. A
        // colour that does not occur therefore gives an empty box, which the tests use to show
        // that nothing was drawn in it.
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == rgb) {
                    // Adds the pixel as a 1 by 1 rectangle. Matches at (3, 2) and (5, 4) give a
                    // box whose topLeft() is (3, 2) and whose bottomRight() is (5, 4), since QRect
                    // counts its last column and row as inside.
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    }

    // Collects the distinct colours of the whole image, background included, so a stray colour
    // anywhere makes a comparison of the set or its size fail.
    static QSet<QRgb> Colours(const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        return colours;
    }

    // Grabs the widget without needing it on screen. The conversion to RGB32 makes pixel() report
    // full opacity, as QColor::rgb() does, so the two can be compared directly.
    static QImage Render(LabelButton& label) {
        return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(LabelButtonTest, AngleIsNormalisedAndSwitchesAutoSizeOff) {
    // Pairs of angle set and angle expected back, brought into 0 to 359: -90 + 360 = 270, and 725
    // - 2 * 360 = 5.
    const std::pair<int, int> cases[] = {{-90, 270}, {360, 0}, {725, 5}, {-1, 359}, {90, 90}};
    for (const auto& [set, stored] : cases) {
        // A new label per pair starts with automatic sizing on. That shows that 360, stored as 0,
        // leaves it on, while the angles stored as something else turn it off.
        LabelButton label(QStringLiteral("x"));
        label.SetAngle(set);
        EXPECT_EQ(label.Angle(), stored) << set;
        EXPECT_EQ(label.AutoSize(), stored == 0) << set;
    }
    LabelButton label(QStringLiteral("x"));
    // The negative offset comes first: it must leave automatic sizing on, so that the change seen
    // after the next call can only come from the positive offset.
    label.SetOffsetX(-3);
    EXPECT_TRUE(label.AutoSize());
    label.SetOffsetY(2);
    EXPECT_FALSE(label.AutoSize());
}

// The seven values are the direction and depth of the highlight, the direction, depth and size of
// the shadow, and the two colours. The colours are the same for all presets, so they are checked
// in the loop and not listed in the table.
TEST_F(LabelButtonTest, ShadowPresetsSetTheSevenValues) {
    using enum Direction;
    struct Case {
        ShadowKind style;
        Direction highlightDirection;
        int highlightDepth;
        Direction shadowDirection;
        int shadowDepth;
        int shadowSize;
        // True for the two presets that also turn the text to the button face colour, so that only
        // the copies around it make the caption visible.
        bool buttonFaceText;
    };
    const Case cases[] = {
        {ShadowKind::None, None, 0, None, 0, 0, false},
        {ShadowKind::Raised, UpLeft, 1, None, 0, 0, false},
        {ShadowKind::RaisedColor, UpLeft, 1, DownRight, 1, 1, true},
        {ShadowKind::RaisedShadow, UpLeft, 1, DownRight, 1, 1, false},
        {ShadowKind::RaisedThickShadow, UpLeft, 1, DownRight, 1, 4, false},
        {ShadowKind::Recessed, DownRight, 1, None, 0, 0, false},
        {ShadowKind::RecessedColor, DownRight, 1, UpLeft, 1, 1, true},
        {ShadowKind::RecessedShadow, DownRight, 1, UpLeft, 1, 1, false},
        {ShadowKind::Shadow, None, 0, DownRight, 2, 1, false},
        {ShadowKind::ThickShadow, None, 0, DownRight, 1, 4, false},
    };
    for (const Case& c : cases) {
        LabelButton label;
        // Puts values that no preset uses into the label first, red for both colours and a
        // highlight depth of 3. A preset that failed to write one of them would leave it behind
        // and fail the checks below.
        label.SetShadowStyle(ShadowKind::Custom);
        label.SetShadowColor(platform::clRed);
        label.SetHighlightColor(platform::clRed);
        label.SetHighlightDepth(3);
        label.SetShadowStyle(c.style);
        // The number of the style is added to the failure messages to tell which row of the table
        // failed.
        const int index = static_cast<int>(c.style);
        EXPECT_EQ(label.ShadowStyle(), c.style) << index;
        EXPECT_EQ(label.HighlightDirection(), c.highlightDirection) << index;
        EXPECT_EQ(label.HighlightDepth(), c.highlightDepth) << index;
        EXPECT_EQ(label.ShadowDirection(), c.shadowDirection) << index;
        EXPECT_EQ(label.ShadowDepth(), c.shadowDepth) << index;
        EXPECT_EQ(label.ShadowSize(), c.shadowSize) << index;
        EXPECT_EQ(label.HighlightColor(), platform::clBtnHighlight) << index;
        EXPECT_EQ(label.ShadowColor(), platform::clBtnShadow) << index;
        EXPECT_EQ(label.FontColor() == platform::clBtnFace, c.buttonFaceText) << index;
    }
}

TEST_F(LabelButtonTest, ChangingOneShadowValueMakesTheStyleCustom) {
    LabelButton label;
    label.SetShadowStyle(ShadowKind::Raised);
    // Raised has a shadow depth of 0. Changing it to 3 moves the style to Custom, while the
    // highlight and the shadow size keep what Raised gave them.
    label.SetShadowDepth(3);
    EXPECT_EQ(label.ShadowStyle(), ShadowKind::Custom);
    EXPECT_EQ(label.ShadowDepth(), 3);
    EXPECT_EQ(label.HighlightDirection(), Direction::UpLeft);
    EXPECT_EQ(label.HighlightDepth(), 1);
    EXPECT_EQ(label.ShadowSize(), 0);
    label.SetShadowStyle(ShadowKind::Custom); // changes nothing else
    EXPECT_EQ(label.ShadowDepth(), 3);
    // The shadow size has an upper limit: 9 is stored as 5.
    label.SetShadowSize(9);
    EXPECT_EQ(label.ShadowSize(), 5);
}

TEST_F(LabelButtonTest, RaisedDrawsOneHighlightCopyUpLeftThenTheText) {
    LabelButton label;
    MakeCrisp(label, QStringLiteral("Raised"));
    label.SetShadowStyle(ShadowKind::Raised);
    // The colours must be set after the style, because choosing a preset resets both to the button
    // highlight and button shadow colours.
    label.SetHighlightColor(platform::clRed);
    label.SetShadowColor(platform::clGreen);
    const QImage image = Render(label);
    const QRect text = Box(image, platform::clBlack);
    const QRect highlight = Box(image, platform::clRed);
    ASSERT_FALSE(text.isEmpty()) << "no text drawn";
    // Depth 1 towards the upper left moves the copy by one pixel on each axis, so its box starts
    // one pixel before that of the text.
    EXPECT_EQ(highlight.topLeft(), text.topLeft() - QPoint(1, 1));
    // The copy also ends above the last row of the text, which shows that it is shifted as a whole
    // and does not surround the text.
    EXPECT_LT(highlight.bottom(), text.bottom());
    EXPECT_TRUE(Box(image, platform::clGreen).isEmpty()); // shadow size 0
    // Yellow background, red highlight and black text. A fourth colour would mean an extra copy or
    // blended edges.
    EXPECT_EQ(Colours(image).size(), 3);
}

TEST_F(LabelButtonTest, ThickShadowDrawsFourCopiesDownRight) {
    LabelButton label;
    MakeCrisp(label, QStringLiteral("Thick"));
    label.SetShadowStyle(ShadowKind::ThickShadow);
    label.SetShadowColor(platform::clGreen);
    const QImage image = Render(label);
    const QRect text = Box(image, platform::clBlack);
    const QRect shadow = Box(image, platform::clGreen);
    // Depth 1 and size 4 make copies at distances 1, 2, 3 and 4; the furthest one sets the lower
    // right corner of the green box.
    EXPECT_EQ(shadow.bottomRight(), text.bottomRight() + QPoint(4, 4));
    // Even the nearest copy lies below the top of the text, so no shadow shows in the text's first
    // row.
    EXPECT_GT(shadow.top(), text.top());
}

// A disabled label draws exactly two copies, whatever its own shadow
// settings: engraved (highlight copy one pixel down and right, text in the
// shadow colour) on a face the highlight shows against, raised (the colours
// swapped) on a face as light as the highlight, where that copy would vanish.
TEST_F(LabelButtonTest, DisabledLabelDrawsTwoCopiesThatShowOnItsFace) {
    struct Case {
        const char* face;
        Colour colour; // clNone: transparent on the window's own colour
        // Selects which of the two looks is expected: true means text in the highlight colour over
        // a copy in the shadow colour, false the reverse.
        bool raised;
    };
    const Case cases[] = {
        {"grey face", platform::clSilver, false},
        {"dark face", platform::clNavy, false},
        {"yellow face", platform::clYellow, true},
        {"window colour", platform::clNone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        LabelButton label;
        MakeCrisp(label, QStringLiteral("Off"));
        // MakeCrisp has already made the label yellow, so each row replaces that background,
        // either by transparency or by its own colour.
        if (c.colour == platform::clNone) {
            label.SetTransparent(true);
        } else {
            label.SetColor(c.colour);
        }
        // Gives the label a thick shadow style in red and green. Neither colour is in the expected
        // set, so the test fails if any of these settings still takes effect once the label is
        // disabled.
        label.SetShadowStyle(ShadowKind::RaisedThickShadow);
        label.SetShadowColor(platform::clGreen);
        label.SetHighlightColor(platform::clRed);
        label.setEnabled(false);
        const QImage image = Render(label);
        // A transparent label shows the window colour of its palette, so that row takes its
        // background from there and not from a fixed constant.
        const QColor face = c.colour == platform::clNone ? label.palette().color(QPalette::Window)
                                                         : platform::ToQColor(c.colour);
        // Comparing the whole set, not just looking for two colours, also proves that the black
        // font colour from MakeCrisp is no longer drawn.
        const QSet<QRgb> expected = {face.rgb(), platform::ToQColor(platform::clBtnHighlight).rgb(),
                                     platform::ToQColor(platform::clBtnShadow).rgb()};
        EXPECT_EQ(Colours(image), expected);
        const Colour textColour = c.raised ? platform::clBtnHighlight : platform::clBtnShadow;
        const Colour copyColour = c.raised ? platform::clBtnShadow : platform::clBtnHighlight;
        const QRect text = Box(image, textColour);
        const QRect copy = Box(image, copyColour);
        ASSERT_FALSE(text.isEmpty());
        // In both looks the copy lies one pixel down and right of the text; only the two colours
        // trade places.
        EXPECT_EQ(copy.bottomRight(), text.bottomRight() + QPoint(1, 1));
    }
}

TEST_F(LabelButtonTest, TextBoxIsLimitedToTheLabelAndAligned) {
    LabelButton label(QStringLiteral("A rather long caption for a small label"));
    // Automatic sizing must be off, or the label could grow with the long caption and the limit of
    // 40 by 30 would not be put to the test.
    label.SetAutoSize(false);
    label.resize(40, 30);
    // One angle from each quarter turn, since the text runs towards a different corner in each.
    for (int angle : {30, 120, 210, 300}) {
        label.SetAngle(angle);
        const QRect box = label.TextRect();
        // The absolute value lets the box of turned text run backwards, with a negative width or
        // height, and still be held to the size of the label.
        EXPECT_LE(std::abs(box.width()), 40) << angle;
        EXPECT_LE(std::abs(box.height()), 30) << angle;
    }
    label.SetAngle(0);
    label.SetCaption(QStringLiteral("Hi"));
    label.resize(100, 60);
    // With a single line of text the expected top follows from the font height alone. For a height
    // of 20 in the 60 pixel label it is 40 at the bottom and 20 in the centre.
    const int textHeight = label.fontMetrics().height();
    label.SetVerticalAlignment(VerticalPlacement::Bottom);
    EXPECT_EQ(label.TextRect().top(), 60 - textHeight);
    label.SetVerticalAlignment(VerticalPlacement::Center);
    EXPECT_EQ(label.TextRect().top(), (60 - textHeight) / 2);
    EXPECT_EQ(label.VerticalAlignment(), VerticalPlacement::Center);
}

TEST_F(LabelButtonTest, MouseEventsClicksAndCursor) {
    LabelButton label(QStringLiteral("Next"));
    label.resize(60, 20);
    // One list gathers the signals in the order they arrive, so the test checks their sequence as
    // well as their number.
    QStringList events;
    QObject::connect(&label, &LabelButton::mouseEntered,
                     [&] { events << QStringLiteral("enter"); });
    QObject::connect(&label, &LabelButton::mouseLeft, [&] { events << QStringLiteral("leave"); });
    QObject::connect(&label, &LabelButton::mouseReleased,
                     [&](QMouseEvent*) { events << QStringLiteral("up"); });
    // A second listener does not replace the first.
    int clicks = 0;
    QObject::connect(&label, &LabelButton::clicked, [&] { events << QStringLiteral("click"); });
    QObject::connect(&label, &LabelButton::clicked, [&] { ++clicks; });
    // The listeners on clicked() have to be connected before this point, because they are what
    // makes the label clickable and gives it the hand cursor and the tab stop.
    EXPECT_TRUE(label.IsClickable());
    testing::SendEnter(&label);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mousePress(&label, Qt::LeftButton);
    // Raises the release signal but no click, because the button goes up outside the label.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-5, -5)); // released outside
    testing::SendLeave(&label);
    // The full click yields "click" and then "up", so clicked() is raised before mouseReleased().
    // The second "up" belongs to the release outside.
    EXPECT_EQ(events, QStringList({"enter", "click", "up", "up", "leave"}));
    EXPECT_EQ(clicks, 1);

    // A label without listeners is the counterpart: no hand cursor on entering and no tab stop.
    LabelButton caption(QStringLiteral("Caption"));
    testing::SendEnter(&caption);
    EXPECT_FALSE(caption.IsClickable());
    EXPECT_NE(caption.cursor().shape(), Qt::PointingHandCursor);

    EXPECT_EQ(label.focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(caption.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(label.accessibleName(), QStringLiteral("Next"));
    // As plain text, a caption containing markup is shown as typed and not interpreted.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

// A window of label buttons between two line edits, for the keyboard.
class LabelKeysTest : public LabelButtonTest {
protected:
    // Builds the row of labels in the order in which Tab is to visit them, since widgets join the
    // focus chain of the window as they are given to it. The base class sets up first.
    void SetUp() override {
        LabelButtonTest::SetUp();
        // Gives the label to the window, which then owns and deletes it, and returns it so that
        // the caller can keep a plain pointer.
        auto add = [this](LabelButton* label, int x) {
            label->setParent(&window);
            label->move(x, 40);
            return label;
        };
        first = new QLineEdit(&window);
        // Its pointer is not kept and no listener is connected below, so this one stays a caption
        // that Tab must pass over.
        add(new LabelButton(QStringLiteral("Caption")), 0);
        next = add(new LabelButton(QStringLiteral("Next")), 60);
        hidden = add(new LabelButton(QStringLiteral("Hidden")), 120);
        off = add(new LabelButton(QStringLiteral("Off")), 180);
        prev = add(new LabelButton(QStringLiteral("Prev")), 240);
        // Hidden and disabled labels get a listener too. They are then clickable like the others,
        // and only their state can keep Tab away from them.
        for (LabelButton* button : {next, hidden, off, prev}) {
            QObject::connect(button, &LabelButton::clicked,
                             [this, button] { presses << button->Caption(); });
        }
        hidden->hide();
        off->setEnabled(false);
        window.resize(320, 80);
        window.show();
        // Keyboard focus takes effect only in an active window, so the test activates it and waits
        // before it gives the focus to the edit.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }

    // Parent of the edit and the labels; the pointers below are valid only as long as it lives.
    QWidget window;
    QLineEdit* first = nullptr;
    LabelButton* next = nullptr;
    LabelButton* hidden = nullptr;
    LabelButton* off = nullptr;
    LabelButton* prev = nullptr;
    // Captions of the pressed labels in the order of the presses.
    QStringList presses;
};

// Tab stops at the clickable labels that are shown and enabled, never at a
// caption; a mouse press on a label leaves the focus where it was.
TEST_F(LabelKeysTest, TabReachesLabelButtonsOnly) {
    QStringList order;
    // Each Tab goes to whatever holds the focus at that moment, so the walk continues from the
    // last stop. The third one wraps round to the edit.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const auto* label = qobject_cast<LabelButton*>(QApplication::focusWidget());
        order << (label != nullptr ? label->Caption() : QStringLiteral("edit"));
    }
    EXPECT_EQ(order, QStringList({"Next", "Prev", "edit"}));

    // The walk ended on the edit, so one more Tab reaches the first button again.
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(next->hasFocus());
    // The click counts as a press of "Prev", yet "Next" keeps the focus, as a label takes focus by
    // Tab but not by mouse.
    QTest::mouseClick(prev, Qt::LeftButton);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(presses, QStringList({"Prev"}));
}

// Space, Return and Enter press a focused label once per key press; a held
// key's repeats do not press again, and other keys do nothing.
TEST_F(LabelKeysTest, SpaceReturnAndEnterPressOnce) {
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Space);
    QTest::keyClick(next, Qt::Key_Return);
    // Enter on the number pad arrives with the keypad modifier, which must not stop it from
    // pressing, whereas Ctrl with Space below must not press.
    QTest::keyClick(next, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(next, Qt::Key_A);
    QTest::keyClick(next, Qt::Key_Space, Qt::ControlModifier);
    // Five keys were sent; the letter and Ctrl+Space add nothing, which leaves three presses.
    EXPECT_EQ(presses, QStringList({"Next", "Next", "Next"}));

    // The last argument marks the event as an auto-repeat. It is built by hand because keyClick
    // sends a fresh press and release.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(next, &repeat);
    // The repeat is swallowed without a press; an event left unaccepted would travel on to the
    // parent widget.
    EXPECT_TRUE(repeat.isAccepted());
    EXPECT_EQ(presses.size(), 3);
}

// The focused label shows a dotted frame in the text colour inside its edge;
// without the focus that frame is gone.
TEST_F(LabelKeysTest, FocusedLabelShowsAFrame) {
    MakeCrisp(*next, QStringLiteral("Next"));
    next->SetFontColor(platform::clRed);
    // Read back from the palette, so that the comparison uses the colour the label really holds
    // for its text.
    const QRgb frame = next->palette().color(QPalette::WindowText).rgb();
    // Counts frame pixels in row 1, one pixel inside the top edge. The text starts lower, because
    // MakeCrisp moves it down by 4, so it does not add to the count.
    auto frameDots = [&] {
        const QImage image = Render(*next);
        int dots = 0;
        for (int x = 0; x < image.width(); ++x) {
            dots += image.pixel(x, 1) == frame ? 1 : 0;
        }
        return dots;
    };
    // The count without focus comes first and must be 0; this shows that row 1 holds nothing else
    // in the frame colour.
    EXPECT_EQ(frameDots(), 0);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(next->hasFocus());
    const int dots = frameDots();
    // The bounds are loose, so the exact dot pattern may vary. In a label 80 pixels wide a count
    // of 21 to 77 passes, and a dot on every second pixel gives about 40.
    EXPECT_GT(dots, next->width() / 4);
    EXPECT_LT(dots, next->width() - 2); // dotted, not solid
}

// Qt sends a double click in place of the second press: each click of two
// fast ones still raises clicked(), and the double click is reported too.
TEST_F(LabelButtonTest, EveryFastClickCounts) {
    LabelButton label(QStringLiteral("Next Month"));
    label.resize(80, 20);
    int clicks = 0;
    int doubleClicks = 0;
    QObject::connect(&label, &LabelButton::clicked, [&] { ++clicks; });
    QObject::connect(&label, &LabelButton::doubleClicked, [&] { ++doubleClicks; });
    // Sends one left button event of the given type to a point inside the 80 by 20 label, so that
    // the test controls exactly which events arrive.
    auto send = [&](QEvent::Type type) { testing::SendLeftButton(&label, type, QPointF(10, 10)); };
    // Each round is press, release, double click, release, and must give two clicks and one double
    // click, hence 4 and 2 after two rounds.
    for (int pair = 0; pair < 2; ++pair) {
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        // Runs the event loop between the events, so that queued or timed work gets its turn
        // before the next one.
        QTest::qWait(200);
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
        QTest::qWait(200);
    }
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(doubleClicks, 2);
}

// A screen reader sees a clickable label as a push button named by its
// caption that it can press; a caption as static text without actions; a
// hidden label as invisible.
TEST_F(LabelButtonTest, AccessibleAsButtonOrText) {
    QWidget window;
    auto* button = new LabelButton(QStringLiteral("Next Year"), &window);
    auto* caption = new LabelButton(QStringLiteral("Born on"), &window);
    auto* hidden = new LabelButton(QStringLiteral("Second person"), &window);
    int presses = 0;
    QObject::connect(button, &LabelButton::clicked, [&] { ++presses; });
    // The hidden label is given a listener as well, so it differs from the first button only in
    // being hidden.
    QObject::connect(hidden, &LabelButton::clicked, [&] { ++presses; });
    hidden->hide();
    // The window must be shown before the states are read, as children of an unshown window are
    // not visible either.
    window.show();

    QAccessibleInterface* pressable = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(pressable, nullptr);
    EXPECT_EQ(pressable->role(), QAccessible::Button);
    EXPECT_EQ(pressable->text(QAccessible::Name), QStringLiteral("Next Year"));
    EXPECT_FALSE(pressable->state().invisible);
    EXPECT_TRUE(pressable->state().focusable);
    QAccessibleActionInterface* actions = pressable->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through the accessibility interface reaches the same clicked() listeners as the
    // mouse.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, 1);
    // The interface fetched earlier is asked again on purpose: the name must follow the caption
    // while a screen reader holds on to the object.
    button->SetCaption(QStringLiteral("Prev Year"));
    EXPECT_EQ(pressable->text(QAccessible::Name), QStringLiteral("Prev Year"));
    button->setEnabled(false);
    // A disabled label ignores the action even when the caller obtained the action interface
    // beforehand.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(pressable->state().disabled);

    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(caption);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Born on"));
    EXPECT_FALSE(
        text->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    EXPECT_TRUE(QAccessible::queryAccessibleInterface(hidden)->state().invisible);
}

TEST_F(LabelButtonTest, AccessibleStateShowsOnOffDecorationAndLabelsHiddenByTheirColour) {
    QWidget window;
    auto* toggle = new LabelButton(QStringLiteral("Physical"), &window);
    // An empty listener is enough to turn the label into a button.
    QObject::connect(toggle, &LabelButton::clicked, [] {});
    auto* sample = new LabelButton(QStringLiteral(" _____"), &window);
    auto* help = new LabelButton(QStringLiteral("Help "), &window);
    window.show();

    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(toggle);
    EXPECT_FALSE(item->state().checkable);
    EXPECT_EQ(item->role(), QAccessible::Button);
    // The checked state has three values: unset for a plain button, and true or false for a
    // switch. Setting either of the latter makes the label checkable, so false still reads as a
    // check box that is off.
    toggle->SetChecked(true);
    EXPECT_TRUE(item->state().checkable);
    EXPECT_TRUE(item->state().checked);
    toggle->SetChecked(false);
    EXPECT_TRUE(item->state().checkable);
    EXPECT_FALSE(item->state().checked);
    EXPECT_EQ(item->role(), QAccessible::CheckBox);
    toggle->SetExclusive(true);
    EXPECT_EQ(item->role(), QAccessible::RadioButton);
    // Removing the checked state brings back the button role although the label is still marked
    // exclusive; exclusive matters only for a switch.
    toggle->SetChecked(std::nullopt);
    EXPECT_EQ(item->role(), QAccessible::Button);
    EXPECT_FALSE(item->state().checkable);

    // A decoration reports an empty name, so the underscores of its caption are not read out.
    sample->SetDecoration(true);
    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(sample);
    EXPECT_EQ(graphic->role(), QAccessible::Graphic);
    EXPECT_EQ(graphic->text(QAccessible::Name), QString());

    // Blanks that space captions on screen are not read.
    QAccessibleInterface* helpItem = QAccessible::queryAccessibleInterface(help);
    EXPECT_EQ(helpItem->text(QAccessible::Name), QStringLiteral("Help"));
    // Text in the panel's colour is hidden, unless copies in other colours
    // show it: a shadow style, or the disabled look.
    help->SetFontColor(platform::clBtnFace);
    EXPECT_TRUE(helpItem->state().invisible);
    // This preset itself sets the text to the button face colour, so the label counts as visible
    // only because of its highlight and shadow copies.
    help->SetShadowStyle(ShadowKind::RaisedColor);
    EXPECT_FALSE(helpItem->state().invisible);
    help->SetShadowStyle(ShadowKind::None);
    help->setEnabled(false);
    EXPECT_FALSE(helpItem->state().invisible);
}

// The label draws its own text: a focusable label keeps no rich text
// control for it, polished or renamed, and still takes the keyboard.
TEST_F(LabelButtonTest, FocusableLabelKeepsNoTextControl) {
    QWidget window;
    auto* button = new LabelButton(QStringLiteral("Next Month"), &window);
    int presses = 0;
    QObject::connect(button, &LabelButton::clicked, [&] { ++presses; });
    window.show();
    // Waits until the window is exposed, so that the work done on first showing is over before the
    // children are counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto controls = [button] {
        int count = 0;
        for (const QObject* child : button->children()) {
            // Compares the class name as text, because the class is private to Qt and cannot be
            // named in a cast here.
            count += QByteArray(child->metaObject()->className()) == "QWidgetTextControl" ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(controls(), 0);
    button->SetCaption(QStringLiteral("Prev Month"));
    EXPECT_EQ(controls(), 0);
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(button->Caption(), QStringLiteral("Prev Month"));
    // Focus and a key press are the last occasion on which a text control could appear, so the
    // count is taken once more after them.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(controls(), 0);
}

TEST_F(LabelButtonTest, HoverLooks) {
    using platform::clBlack, platform::clBlue, platform::clBtnFace, platform::clPurple,
        platform::clGreen;
    struct Case {
        HoverLook look;
        Colour before;
        Colour entered;
        bool underlined;
        Colour left;
    };
    // Text in the button face colour is left alone on hover, so that a hidden label does not
    // appear, except with DialogButton. That look shows it in blue and leaves it black, not in its
    // earlier colour.
    const Case cases[] = {
        {HoverLook::Button, clBlack, clBlue, true, clBlack},
        {HoverLook::Button, clBtnFace, clBtnFace, false, clBtnFace}, // hidden label
        {HoverLook::PersonName, clPurple, clBlue, true, clPurple},
        {HoverLook::PersonName, clBtnFace, clBtnFace, false, clBtnFace},
        {HoverLook::Selector, clGreen, clGreen, true, clGreen},
        {HoverLook::DialogButton, clBtnFace, clBlue, true, clBlack},
    };
    for (const Case& c : cases) {
        LabelButton label(QStringLiteral("OK"));
        // The colour is set before the look, so that the look finds it in place when the pointer
        // enters.
        label.SetFontColor(c.before);
        label.SetHoverLook(c.look);
        // No listener is connected, so the hover look works without the label being clickable.
        testing::SendEnter(&label);
        EXPECT_EQ(label.FontColor(), c.entered) << static_cast<int>(c.look);
        EXPECT_EQ(label.FontUnderline(), c.underlined) << static_cast<int>(c.look);
        testing::SendLeave(&label);
        EXPECT_EQ(label.FontColor(), c.left) << static_cast<int>(c.look);
        EXPECT_FALSE(label.FontUnderline()) << static_cast<int>(c.look);
    }
}

TEST_F(LabelButtonTest, AutoSizeFollowsTheCaptionAndAmpersandsShowAsTyped) {
    LabelButton label(QStringLiteral("Tom & Jerry"));
    // The constructor has already sized the label, without showing it or running the event loop.
    const int width = label.width();
    // Read as a shortcut marker, the ampersand would be dropped and the label measured for a
    // narrower text.
    EXPECT_GE(width, label.fontMetrics().horizontalAdvance(QStringLiteral("Tom & Jerry")));
    label.SetCaption(QStringLiteral("A much longer caption than before"));
    EXPECT_GT(label.width(), width);
}

} // namespace
} // namespace pelmora::controls
