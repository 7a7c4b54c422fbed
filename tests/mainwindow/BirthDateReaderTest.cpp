#include "mainwindow/BirthDateReader.h"

#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "support/GuiFixture.h"

namespace pelmora::mainwindow {
namespace {

using namespace std::chrono;

const sys_days Today = sys_days{1999y / September / 7};

class BirthDateReaderTest : public pelmora::testing::GuiTest {};

// Each person and stored text that cannot be read is reported once, however
// often it is read; a readable or missing date reports nothing.
TEST_F(BirthDateReaderTest, ReportsEachUnreadableTextOnce) {
    WriteHomeFile("pelmora.dat", "[Bad]\r\nBIRTHDAY=31.02.2000\r\n[Worse]\r\nBIRTHDAY=x\r\n"
                                 "[Anna]\r\nBIRTHDAY=05.01.1970\r\n[New]\r\n");
    storage::ProfileFile persons(HomePath("pelmora.dat"));
    storage::ProfileFile settings(HomePath("pelmora.ini"));
    storage::PersonStore store(persons, settings);
    BirthDateReader reader(store);

    EXPECT_EQ(reader.Read("Anna", Today), sys_days{1970y / January / 5});
    EXPECT_EQ(reader.Read("New", Today), Today);
    EXPECT_TRUE(reader.TakeReports().isEmpty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reader.Read("Bad", Today), std::nullopt);
    }
    EXPECT_EQ(reader.Read("Worse", Today), std::nullopt);
    EXPECT_EQ(reader.TakeReports(),
              (QStringList{"'31.02.2000' is not a valid date\nThe date of birth of Bad cannot be "
                           "read; open Edit person to correct it.",
                           "'x' is not a valid date\nThe date of birth of Worse cannot be read; "
                           "open Edit person to correct it."}));
    EXPECT_EQ(reader.Read("Bad", Today), std::nullopt);
    EXPECT_TRUE(reader.TakeReports().isEmpty());

    // Another stored text of the same person is reported again.
    WriteHomeFile("pelmora.dat", "[Bad]\r\nBIRTHDAY=30.02.2000\r\n");
    EXPECT_EQ(reader.Read("Bad", Today), std::nullopt);
    EXPECT_EQ(reader.TakeReports().size(), 1);
}

} // namespace
} // namespace pelmora::mainwindow
