/*
 * Opens the about box over a plain owner window and checks its title, texts and fonts, and that
 * Escape closes it. The box is modal, so a callback armed before ShowAbout reads it while it is
 * open and keeps the results for the checks that follow.
 */
#include "desktop/AboutBox.h"
#include "support/GuiFixture.h"
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

namespace pelmora::desktop {
namespace {

using AboutBoxTest = pelmora::testing::GuiTest;

TEST_F(AboutBoxTest, ShowsNameVersionPlatformAndPurposeAndClosesWithEscape) {
    QWidget owner;
    owner.show();
    QStringList lines;
    QString title;
    bool boldName = false;
    bool plain = true;
    pelmora::testing::WhenModal<QDialog>([&](QDialog* box) {
        title = box->windowTitle();
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            lines << label->text();
            plain = plain && label->textFormat() == Qt::PlainText;
        }
        // The first label must be bold and the last not. The empty check comes first because
        // front() and back() need an element.
        boldName =
            !labels.isEmpty() && labels.front()->font().bold() && !labels.back()->font().bold();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowAbout(&owner);
    EXPECT_EQ(title, "About Pelmora");
    // The version is the build's one, the same that --version prints.
    EXPECT_EQ(lines, QStringList({"Pelmora v" PELMORA_VERSION, "for Linux",
                                  "Professional analyzing biorhythms program "}));
    EXPECT_TRUE(boldName);
    EXPECT_TRUE(plain);
    EXPECT_FALSE(AboutBoxOpen());
}

} // namespace
} // namespace pelmora::desktop
