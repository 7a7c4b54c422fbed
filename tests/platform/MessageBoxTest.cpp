#include "model/Errors.h"
#include "platform/ErrorGuard.h"
#include "support/GuiFixture.h"

namespace pelmora {
namespace {

class ErrorGuardTest : public testing::GuiTest {};

TEST_F(ErrorGuardTest, ErrorEndsTheHandlerAndIsShownTitledPelmora) {
    ExpectMessage("Pelmora", "Unable to write to /x/pelmora.ini");
    bool after = false;
    const bool ok = platform::Guarded(nullptr, [&] {
        throw model::PelmoraError("Unable to write to /x/pelmora.ini");
        after = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(after);
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0].text, "Unable to write to /x/pelmora.ini");
}

TEST_F(ErrorGuardTest, BodyWithoutErrorShowsNothing) {
    int runs = 0;
    EXPECT_TRUE(platform::Guarded(nullptr, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shownMessages.empty());
}

} // namespace
} // namespace pelmora
