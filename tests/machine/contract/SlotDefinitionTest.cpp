/*
 * Checks that a slot parses its wins on demand and keeps them, and that its file names become
 * addresses only inside their folders.
 */
#include "machine/contract/SlotDefinition.h"

#include "support/ScopedTest.h"

namespace spincup {
namespace {

using SlotDefinitionTest = ScopedTest;

TEST_F(SlotDefinitionTest, TheWinsAreParsedOnceThereIsAConfigurationAndNeverAgain)
{
    SlotDefinition slot;
    EXPECT_FALSE(slot.slotConfigWins());

    slot.slotConfig = R"(<machine><wins><win id="a" name="Three" payout="5"/></wins></machine>)";
    const auto wins = slot.slotConfigWins();
    ASSERT_TRUE(wins);
    EXPECT_TRUE(wins->getWinFromName("Three"));

    // This text holds no wins, so getting the same result again shows that the first parse was
    // kept.
    slot.slotConfig = "<machine/>";
    EXPECT_EQ(slot.slotConfigWins(), wins);
}

TEST_F(SlotDefinitionTest, ItsFilesCannotLeaveTheirFolders)
{
    SlotDefinition slot;
    slot.moduleUrl = "a.rkm";
    slot.iconName = "../a.png";
    EXPECT_EQ(slot.moduleAddress(), "./download/korvane/common/slots/rkm/a.rkm");
    // A name that climbs out of its folder gives no address at all.
    EXPECT_FALSE(slot.iconAddress());
}

} // namespace
} // namespace spincup
