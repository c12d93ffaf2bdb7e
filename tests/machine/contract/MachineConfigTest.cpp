/*
 * Reads one small XML machine configuration and checks what the parser makes of it, how its
 * records are written back as XML, and how its wins judge and draw spins. The fixture parses the
 * text anew for each test and keeps references to its two wins, one that accepts wildcards and one
 * that does not. The tests work on the records themselves, with no machine on a stage.
 */
#include "machine/contract/MachineConfig.h"
#include "support/ScopedTest.h"

#include <sstream>

namespace spincup {
namespace {

using testing::ElementsAre;

class Configuration : public ScopedTest {
protected:
    static std::string written(const auto& record)
    {
        // The record's node lives in a document of its own. Raw format and single quotes keep the
        // expected text on one line and free of escapes.
        pugi::xml_document document;
        std::ostringstream text;
        record.getXML(document).print(text, "", pugi::format_raw | pugi::format_attribute_single_quote);
        return text.str();
    }

    const MachineConfig config = *MachineConfig::parse(R"(<any visible="3.9">
        <reels>
            <reel id="1"><symbol id="a" count="2"/><symbol id="x" count="0"/><symbol id="wc" count="1"/></reel>
            <reel id="2"><symbol id="a" count="1"/><symbol id="b" count="2"/></reel>
        </reels>
        <coins currency="FUNMON" min="1" max="2"><coin value="0.25"/><coin value="1,000"/></coins>
        <coins currency="USD" min="1" max="9"><coin value="7"/></coins>
        <coins currency="FUNMON" min="x" max="5"/>
        <wins>
            <win id="wild" name="Pair" wildcards="true" payout="10" std_payout="2.5" bigWin="True">
                <reel id="1" symbol="a"/><reel id="2" symbol="a"/>
            </win>
            <win id="strict" name="Pair" scatter="true" payout="4" freeSpins="-1" sortID="3">
                <reel id="1" symbol="a"/><reel id="2"/>
            </win>
        </wins>
        <sounds><sound id="s" filename="s.ogg" volume="0.5" loops="2"><subSound volume="" fadeIn="30"/></sound></sounds>
        <bonusGame outroMillis="0"/>
    </any>)");
    // Both references point into config, so config has to stay declared above them.
    const SlotConfigWinVO& wild = config.wins.table.at(0);
    const SlotConfigWinVO& strict = config.wins.table.at(1);
};

TEST_F(Configuration, IsReadLenientlyWithItsDefaults)
{
    // The fraction of "3.9" is cut off.
    EXPECT_EQ(config.visible, 3);
    const CoinSet coins = config.coinsFor(Currency::FUNMON).value();
    // The later FUNMON set replaces the limits, its unreadable minimum "x" counting as 0, while
    // the coin values of the earlier one stay. They are kept in hundredths: 0.25 becomes 25 and
    // "1,000" becomes 100'000.
    EXPECT_EQ(std::pair(coins.min, coins.max), std::pair(0, 5));
    EXPECT_THAT(coins.values, ElementsAre(AmountVO(25), AmountVO(100'000)));
    EXPECT_FALSE(config.coinsFor(Currency::GOLD));

    // Two wins share this name and the first in the table is found.
    EXPECT_EQ(config.wins.getWinFromName("Pair"), &wild);
    // std_payout is shown in preference to payout, which serves when there is none. "True" with a
    // capital is not taken as true.
    EXPECT_EQ(std::tuple(wild.shownPayout, wild.bigWin, strict.shownPayout), std::tuple(2.5, false, 4));
    const SoundSettings& variant = config.sounds.at(0).subSounds.at(0);
    // A variant takes over what it leaves out or leaves empty from its parent sound; its own
    // fadeIn stays.
    EXPECT_EQ(std::tuple(variant.filename, variant.volume, variant.loops, variant.fadeIn),
              std::tuple("s.ogg", 0.5, 2, 30));
    EXPECT_EQ(config.bonusGame.outro, 0ms);
    EXPECT_FALSE(config.bonusGame.endgame);
    EXPECT_FALSE(MachineConfig::parse("<open>"));
}

TEST_F(Configuration, IsWrittenBackWithoutWhatSaysNothing)
{
    // The negative freeSpins has become 0, and the reel without a symbol is left out, as is
    // sortID.
    EXPECT_EQ(written(strict), "<win id='strict' name='Pair' notification='false' scatter='true' payout='4' "
                               "freeSpins='0' bonusGame='' bigWin='false'><reel id='1' symbol='a'/></win>");
    EXPECT_EQ(written(config.reels.strips[0]),
              "<reel id='1'><symbol id='a' count='2'/><symbol id='wc' count='1'/></reel>");
}

TEST_F(Configuration, AWildStandsInOnlyWhereTheWinAndTheStripAllowIt)
{
    // The strip of reel 1 holds a wc but that of reel 2 has none, so the same two symbols lose
    // when swapped.
    EXPECT_TRUE(wild.isCombinationAWin({"wc", "a"}, config.reels));
    EXPECT_FALSE(wild.isCombinationAWin({"a", "wc"}, config.reels));
    EXPECT_FALSE(strict.isCombinationAWin({"wc", "a"}, config.reels));
    EXPECT_FALSE(strict.isCombinationAWin({"a"}, config.reels));
    const ReelColumns spin{{"wc", "a"}, {"b", "b"}};
    // Row 0 reads wc, b: one win needs an a on reel 2 and the other takes no wildcard. Row 1 reads
    // a, b, which is enough for the strict win.
    EXPECT_FALSE(config.wins.isSpinAWin(spin, config.reels, 0));
    EXPECT_TRUE(config.wins.isSpinAWin(spin, config.reels, 1));
}

TEST_F(Configuration, DrawsUseUpACopyOfTheStrip)
{
    const RandomSource last = [] { return 0.99; };
    // With 0.99 the last symbol left is drawn. Strip 1 is a, a, wc: one a goes to the winning row
    // 1, then wc and a fill rows 0 and 2, and row 3 stays empty because the strip is used up.
    EXPECT_EQ(wild.createWinSpin(config.reels, 4, 1, last),
              (ReelColumns{{"wc", "a", "a", ""}, {"b", "a", "b", ""}}));
    EXPECT_EQ(config.reels.strips[0].getNumberOfSymbols(), 3);
}

TEST_F(Configuration, AResultGivesNoSymbolBeyondItsColumns)
{
    const SlotSpinResultVO result{.reels = {{"a", "b"}, {"c"}}};
    EXPECT_EQ(result.getSymbolName(0, 1), "b");
    // The pairs are a row past a shorter column, a reel past the end, a row past the end and a
    // negative reel; each one is logged.
    for (const auto& [reel, row] : {std::pair(1, 1), {2, 0}, {0, 2}, {-1, 0}})
        EXPECT_EQ(result.getSymbolName(reel, row), std::nullopt);
    EXPECT_EQ(log.count("invalid reference"), 4);
}

} // namespace
} // namespace spincup
