/*
 * Drives the display of wins from one counter and one repeating timer. Each tick goes through
 * `loopWin`, which takes a single win or the whole set from `result_`. Both ways end in
 * `showWinAnim`, which moves the symbols and draws the line. The calls that show something new
 * begin with `stopWinLoop`, so that no tick of an older loop draws over it. `init` has to come
 * first, since `paylines_` stays null until then.
 */
#include "machine/engine/spin/WinLoop.h"

#include "machine/engine/MachineParts.h"

namespace spincup {
namespace {

constexpr Milliseconds WIN_SHOW_DELAY = 1000ms;

} // namespace

void WinLoop::init()
{
    Clip* reelPanel = parts_.art.optional("reelpanel");
    if (!reelPanel || !parts_.layout.showPaylines)
        return;
    const QRect& area = parts_.layout.paylineArea;
    paylines_ = reelPanel->addChild(makeOwned<Paylines>(parts_.config, area.size()));
    paylines_->setPosition(area.topLeft());
}

void WinLoop::startWinLoop(SpinResultPtr result)
{
    stopWinLoop();
    if (!paylines_)
        return;
    result_ = std::move(result);
    winShowCounter_ = 0;
    winShowTimer_.startRepeating(WIN_SHOW_DELAY, [this] { loopWin(); });
    // Shows the first win at once instead of after the first interval.
    loopWin();
}

void WinLoop::stopWinLoop()
{
    if (!paylines_)
        return;
    winShowTimer_.stop();
    paylines_->removePaylines();
    parts_.display.setStatusText({});
}

void WinLoop::showActiveLines(int count)
{
    stopWinLoop();
    for (int index = 0; paylines_ && index < count; ++index)
        paylines_->showPayline(index);
}

void WinLoop::showBatchResult(const SlotSpinResultVO& result)
{
    stopWinLoop();
    if (!paylines_)
        return;
    if (result.payout->cents > 0)
        showTotal(result);
    for (const SlotWinVO& win : result.wins)
        paylines_->showPayline(win.payline - 1);
}

void WinLoop::setLinesShownWhenMade(bool shownWhenMade)
{
    if (paylines_)
        paylines_->setShownWhenMade(shownWhenMade);
}

void WinLoop::loopWin()
{
    // With two wins the divisor is 3: counts 0 and 1 show one win each, 2 shows them all, and 3 is
    // turn 0 again. Without wins the divisor is 1, and each turn shows the total.
    const std::size_t turn = winShowCounter_++ % (result_->wins.size() + 1);
    if (turn < result_->wins.size())
        showSingleWin(result_->wins[turn]);
    else
        showAllWins();
}

void WinLoop::showSingleWin(const SlotWinVO& win)
{
    parts_.allReels.stopAnimateSymbols();
    paylines_->removePaylines();
    showWinAnim(win);
    const QString prize = win.freeSpins > 0 ? concat(win.freeSpins, " free spins")
                                            : parts_.model.format(win.payout.value_or(AmountVO()));
    parts_.display.setStatusText(concat(win.name, ": ", prize));
}

void WinLoop::showAllWins()
{
    for (const SlotWinVO& win : result_->wins)
        showWinAnim(win);
    showTotal(*result_);
}

void WinLoop::showWinAnim(const SlotWinVO& win)
{
    const SlotConfigWinVO* configured = parts_.config.wins.getWinFromName(win.name);
    if (!configured)
        return Logging::error("SlotRootBase.showWinAnim(): Win name not found: ", win.name);
    // Payline 0 stands for a scatter win, which has no line to draw.
    if (win.payline == 0)
        return parts_.allReels.animateSymbols(SymbolId::SCATTER);
    // `getDefinition` and `row` count from 1, `animateSymbol` and `showPayline` from 0. Row 2
    // therefore becomes 1, and a row of 0 or less becomes -1.
    const PaylineConfig& line = paylines_->getDefinition(win.payline);
    for (int reel = 0; reel < configured->numberOfWinningReels(); ++reel)
        parts_.allReels.animateSymbol(reel, std::max(line.row(reel + 1), 0) - 1);
    paylines_->showPayline(win.payline - 1, WIN_SHOW_DELAY);
}

void WinLoop::showTotal(const SlotSpinResultVO& result)
{
    parts_.display.setStatusText("Total win: " + parts_.model.format(*result.payout));
}

} // namespace spincup
