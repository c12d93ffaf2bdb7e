/*
 * Works the buttons, text properties and pay tables of the three-reel and five-reel machines and
 * reads back what they show. Clicks go to named parts of the stage, and their effect is checked in
 * the property texts, in the text fields or in the bet that reaches the host. Where a test needs
 * another configuration it changes it between loading and starting the machine. Several tests deal
 * with locks that overlap, since a button has to stay locked until the last reason for it has
 * gone.
 */
#include "MachineTest.h"

namespace spincup {
namespace {

using namespace SlotProperty;
using testing::ElementsAre;

using Controls = MachineTest;

TEST_F(Controls, AToggleButtonShowsItsStateUnderThePointer)
{
    HostedMachine& m = open("orchava");
    McButton& button = *m.find<McButton>("toppanel.btnSound");
    QStringList looks;
    const auto look = [&] { looks.append(button.currentLabel()); };
    // The pointer stays on the button until it is moved to (300, 300), so the looks in between are
    // those of a button under the pointer.
    m.stage.moveTo(button.mapToScene(button.bounds().center()).toPoint());
    look();
    m.click(&button);
    look();
    EXPECT_EQ(m.slot().slotSound().masterVolume(), 0);
    button.disable();
    m.click(&button);
    look();
    button.enable();
    look();
    m.stage.moveTo({300, 300});
    look();
    // The click that switches off shows the plain off look although the pointer is still there.
    // The click on the disabled button changes nothing, as off_over after enabling shows.
    EXPECT_THAT(looks, ElementsAre("over", "off_up", "inactive", "off_over", "off_up"));
}

TEST_F(Controls, CoinSizesStopAtTheirEndsWhileCoinsAndLinesWrap)
{
    // Presses the button that many times and joins the property's text after each press, so one
    // string shows the whole path, wraps included.
    const auto readAfter = [this](const QString& button, int presses, const char* property) {
        QStringList values;
        for (int press = 0; press < presses; ++press) {
            machine->click("buttonpanel." + button);
            values.append(get(property));
        }
        return values.join(' ');
    };
    open("orchava");
    EXPECT_EQ(readAfter("btn_bet", 4, COINS), "1 2 3 1");
    EXPECT_EQ(readAfter("btn_max", 1, COINS), "3");

    open("peakora");
    // The size is at its smallest already, so this press leaves it there; the last press below
    // likewise stays at 50.00.
    EXPECT_EQ(readAfter("btn_sub", 1, COIN_SIZE), "5.00");
    EXPECT_EQ(readAfter("btn_add", 4, COIN_SIZE), "10.00 25.00 50.00 50.00");
    EXPECT_EQ(readAfter("btn_lines", 3, PAYLINES), "1 1,2 1,2,3");
    EXPECT_EQ(machine->text("reelpanel.field_bet.field_bet"), "3");

    open("vinetrot");
    EXPECT_EQ(readAfter("btn_lines_plus", 1, PAYLINES), "1");
    readAfter("btn_lines_minus", 2, PAYLINES);
    readAfter("btn_cointype_plus", 1, COIN_SIZE);
    EXPECT_EQ(machine->text("buttonpanel.field_totalbet.value"), "38");
    machine->click("buttonpanel.btn_max");
    EXPECT_EQ(machine->host.requests.at(0).bet.total(), AmountVO(4000));
}

TEST_F(Controls, FiveReelsShowTheTotalBetPerCoinAndMaxLeavesTheCoins)
{
    const auto play = [this](int maxCoins) {
        HostedMachine& m = load("vinetrot");
        // The limit is changed in the coin sets of every currency before the machine starts.
        for (CoinSet& coins : m.config.coinSets)
            coins.max = maxCoins;
        m.start();
        // With one line taken off, the max button has something to add, so the two totals differ.
        m.click("buttonpanel.btn_lines_minus");
        QStringList totals{m.text("buttonpanel.field_totalbet.value")};
        m.click("buttonpanel.btn_max");
        totals.append(m.text("buttonpanel.field_totalbet.value"));
        return std::pair(totals, m.host.requests.at(0).bet);
    };
    const auto [oneCoin, oneCoinBet] = play(1);
    const auto [threeCoins, threeCoinsBet] = play(3);
    EXPECT_NE(oneCoin.first(), oneCoin.last());
    // The text is the same for one coin and for three, although the bet sent to the host has three
    // coins.
    EXPECT_EQ(threeCoins, oneCoin);
    EXPECT_EQ(threeCoinsBet.payLines, oneCoinBet.payLines);
    EXPECT_EQ(threeCoinsBet.payLines.size(), std::ssize(machine->config.paylines));
    EXPECT_EQ(threeCoinsBet.coins, 3);
}

TEST_F(Controls, ThePropertyChannelSpeaksInTexts)
{
    HostedMachine& m = open("orchava");
    // Each case is a property, the text written and the text read back. Numbers lose their
    // thousands comma, and a negative or unreadable count becomes 0. The switches differ: turbo
    // and the buttons read back true after "no" and "0", while holding reads false after "True".
    const std::vector<std::tuple<const char*, QString, QString>> cases{
        {CREDITS, "1,234.5", "1234.50"}, {FREE_SPINS, "3", "3"},         {FREE_SPINS, "-1", "0"},
        {AUTO_SPINS, "x", "0"},          {TURBO_SPIN, "true", "true"},   {TURBO_SPIN, "no", "true"},
        {BUTTONS_ENABLED, "0", "true"},  {HOLD_BUTTONS, "true", "true"}, {HOLD_BUTTONS, "True", "false"},
        {DECIMALS, "true", "null"}};
    for (const auto& [name, written, read] : cases) {
        set(name, written);
        EXPECT_EQ(get(name), read) << name;
    }
    EXPECT_EQ(m.text("reelpanel.field_totalcredits.field_totalcredits"), "1234.50");
    // A name that does not match is refused when written and gives no value when read.
    EXPECT_FALSE(m.slot().setProperty("Credits", "1"));
    EXPECT_EQ(m.slot().getProperty("allowAuto Spin"), std::nullopt);
    set(CREDITS, "60");
    // 60 credits are just enough for this offer; one hundredth less withdraws it.
    EXPECT_EQ(get(ALLOW_NUCLEAR), "true");
    set(CREDITS, "59.99");
    EXPECT_EQ(get(ALLOW_NUCLEAR), "false");
}

TEST_F(Controls, HoldsAreOfferedOnlyAfterAPlainLossOnTheSameBet)
{
    HostedMachine& m = open("peakora");
    const auto offered = [this] { return isActive("toppanel.holdLeft"); };
    set(HOLD_BUTTONS, "true");
    EXPECT_FALSE(offered());
    m.play(m.win("gbars1"));
    EXPECT_FALSE(offered());
    m.play(m.loss());
    EXPECT_TRUE(offered());

    // A hold belongs to the bet that lost: another coin size withdraws the offer and the old size
    // brings it back.
    m.click("buttonpanel.btn_add");
    EXPECT_FALSE(offered());
    m.click("buttonpanel.btn_sub");
    EXPECT_TRUE(offered());
    for (const char* button : {"btn_lines", "btn_add", "btn_sub"})
        m.click(concat("buttonpanel.", button));
    EXPECT_FALSE(offered()) << "the lines still differ";
    m.play(m.loss());

    // Two reels are the most that can be held, so the third click has no effect. The host gets
    // them in the order of the reels, 0 and 2, not in that of the clicks.
    for (const char* button : {"holdRight", "holdLeft", "holdCenter"})
        m.click(concat("toppanel.", button));
    m.play(m.loss());
    EXPECT_THAT(m.host.requests.back().hold, ElementsAre(0, 2));
    // A spin with held reels earns no new hold even though it lost; the next free spin does.
    EXPECT_FALSE(offered());
    m.play(m.loss());
    EXPECT_TRUE(m.host.requests.back().hold.empty());
    EXPECT_TRUE(offered());
}

TEST_F(Controls, ClosingTheFiveReelPayTableLiftsNoOtherLock)
{
    HostedMachine& m = open("vinetrot");
    set(HOLD_BUTTONS, "true");
    m.click("toppanel.btnPaytable");
    // The open pay table both locks the spin button and hides the holds.
    EXPECT_FALSE(canPressSpin() || m.isShown("toppanel.holdOne"));
    set(BUTTONS_ENABLED, "false");
    // Closing lifts just the pay table's own lock: the holds return, but the spin button waits for
    // the host.
    m.click("toppanel.btnPaytable");
    EXPECT_FALSE(canPressSpin());
    EXPECT_TRUE(m.isShown("toppanel.holdOne"));
    set(BUTTONS_ENABLED, "true");
    EXPECT_TRUE(canPressSpin());

    m.enterBonusGame();
    m.click("toppanel.btnPaytable");
    m.click("toppanel.btnPaytable");
    // The open bonus game keeps its lock in the same way.
    EXPECT_FALSE(canPressSpin() || m.isShown("toppanel.holdOne"));
}

TEST_F(Controls, TheThreeReelPayTableListsSixWinsAPage)
{
    HostedMachine& m = load("orchava");
    std::vector<SlotConfigWinVO>& wins = m.config.wins.table;
    wins.resize(8);
    // The columns are for one, two and three coins: 2.5, 5, and 7.5 plus the bonus of 100. The
    // bonus for four coins has no column and changes nothing.
    wins[0] = {.shownPayout = 2.5, .bonuses = {{3, 100}, {4, 7}}};
    wins[7] = {.freeSpins = 10};
    m.start().click("toppanel.btnPaytable");
    const auto rowText = [&](int row) {
        const QString path = concat("toppanel.payTable.row", row);
        return m.isShown(path) ? concat(m.text(path + ".text1"), " ", m.text(path + ".text2"), " ",
                                        m.text(path + ".text3"))
                               : "-";
    };
    // On the first page this goes nowhere, and the second press on next below stays on the last
    // page.
    m.click("toppanel.payTable.btnBack");
    EXPECT_EQ(rowText(0), "2.5 5 107.5");
    EXPECT_EQ(rowText(6), "-");
    m.click("toppanel.payTable.btnNext");
    m.click("toppanel.payTable.btnNext");
    // Rows are numbered through the pages: row 5 belongs to the first, row 7 is the eighth and
    // last win, and row 8 has none to show.
    EXPECT_THAT((std::array{rowText(5), rowText(7), rowText(8)}), ElementsAre("-", "10 FREE SPINS", "-"));
}

TEST_F(Controls, TheFiveReelPayTableFillsItsFirstPageEachTime)
{
    HostedMachine& m = open("vinetrot");
    m.click("toppanel.btnPaytable");
    m.click("toppanel.payTable.btnNext");
    m.click("toppanel.payTable.btnNext");
    EXPECT_EQ(m.find("toppanel.payTable")->currentFrame(), 3);
    EXPECT_FALSE(m.isShown("toppanel.payTable.btnNext"));
    m.click("toppanel.payTable.btnBack");
    m.click("toppanel.payTable.btnBack");
    EXPECT_FALSE(m.isShown("toppanel.payTable.btnBack"));
    // The first page is filled again on return, not just when the table opens.
    EXPECT_EQ(m.text("toppanel.payTable.tiger5"), "1000");
    EXPECT_EQ(m.text("toppanel.payTable.scatter4"), "10 free spins");
}

TEST_F(Controls, TheProgressiveReachesANewAmountInAMinute)
{
    HostedMachine& m = open("peakora");
    EXPECT_FALSE(m.isShown("toppanel.progressive"));
    m.slot().setProgressive(AmountVO(1000));
    EXPECT_TRUE(m.isShown("toppanel.progressive"));
    // From 10.00 to 70.00 the display climbs evenly for 60 seconds, so it stands at 40.00 after
    // half of them. Past the end it stays on the target.
    m.slot().setProgressive(AmountVO(7000));
    clock.advance(30s);
    EXPECT_EQ(m.text("toppanel.progressive.value"), "40.00");
    clock.advance(60s);
    EXPECT_EQ(m.text("toppanel.progressive.value"), "70.00");
}

} // namespace
} // namespace spincup
