/*
 * Fills and pages the two kinds of pay table. init() wires the buttons, lets the subclass take the
 * configuration in through prepare(), and then shows a page; from then on the buttons call turn(),
 * which keeps the page in range and hands it to setPageVisible(). One kind shows and hides rows in
 * groups of six, the other moves to a drawn frame for each page.
 */
#include "machine/engine/paytable/PayTable.h"

#include "platform/clips/Graphics.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

constexpr int MAX_ROWS_SHOWN = 6;
constexpr int MAX_PAGES = 3;
constexpr int SYMBOL_COL_WIDTH = 40;

// The payout grows with the coins, and a bonus is added only for its exact coin count: a
// shownPayout of 10 with a bonus of 50 at 3 coins gives 10, 20 and 80.
QString payoutFor(const SlotConfigWinVO& win, int coins)
{
    double payout = win.shownPayout * coins;
    for (const SlotConfigWinBonus& bonus : win.bonuses) {
        if (bonus.coins == coins)
            payout += bonus.payout;
    }
    return toText(payout);
}

QStringList rowTexts(const SlotConfigWinVO& win, bool showMultipleCoinWins)
{
    if (win.freeSpins != 0)
        return {toText(win.freeSpins), "FREE", "SPINS"};
    if (showMultipleCoinWins)
        return {payoutFor(win, 1), payoutFor(win, 2), payoutFor(win, 3)};
    // The blank texts overwrite whatever the art holds in the second and third fields.
    return {payoutFor(win, 1), "", ""};
}

void fillTexts(const Clip& row, const QStringList& texts)
{
    for (int column = 0; column < texts.size(); ++column) {
        if (auto* field = row.child<TextField>(concat("text", column + 1)))
            field->setText(texts[column]);
    }
}

void addPictures(Clip& row, const SlotConfigWinVO& win, const PayTableBitmaps& bitmaps)
{
    const auto add = [&](const QString& key, QPointF place) {
        const auto picture = bitmaps.find(key);
        return picture != bitmaps.end() && row.addChild(makeOwned<Bitmap>(picture->second, place));
    };
    // A picture of the whole win takes the place of its separate symbols.
    if (add(win.name, {0, 8}))
        return;
    // A symbol without a picture leaves its column empty, as places follow the column: the third
    // symbol is at x = 80 either way.
    for (std::size_t column = 0; column < win.reels.size(); ++column)
        add(win.reels[column].symbolId, {static_cast<double>(column) * SYMBOL_COL_WIDTH, 4});
}

} // namespace

PayTableBase::PayTableBase(ClipArt art) : Clip(std::move(art))
{
    setVisible(false);
    stop();
}

void PayTableBase::init(const MachineConfig& paytable, const PayTableBitmaps& bitmaps)
{
    // The buttons are wired before the first turn(), because PayTable5R sets their visibility
    // there and skips a button that is still null.
    btnNext = wire("btnNext", &PayTableBase::btnNextPressed, "Next button not found!");
    btnBack = wire("btnBack", &PayTableBase::btnBackPressed, "Back button not found!");
    // At least one page is counted, since std::clamp in turn() needs an upper bound that is not
    // below 0.
    numberOfPages_ = std::max(prepare(paytable, bitmaps), 1);
    turn(0);
}

void PayTableBase::destroy()
{
    for (McButton* button : {btnNext.get(), btnBack.get()}) {
        if (button)
            button->destroy();
    }
}

McButton* PayTableBase::wire(const QString& name, void (PayTableBase::*onClick)(), const char* complaint)
{
    auto* button = child<McButton>(name);
    if (button)
        button->init(nullptr, [this, onClick](McButton&) { (this->*onClick)(); });
    else
        Logging::debug("PayTable.init(): ", complaint);
    return button;
}

void PayTableBase::turn(int step)
{
    // Turning past either end stays on the page: with 3 pages, a step of 1 from page 2 gives 2
    // again.
    currentPage_ = std::clamp(currentPage_ + step, 0, numberOfPages_ - 1);
    setPageVisible(currentPage_);
}

int PayTable::prepare(const MachineConfig& paytable, const PayTableBitmaps& bitmaps)
{
    numberOfRows_ = 0;
    for (const SlotConfigWinVO& win : paytable.wins.table) {
        // The row is counted even if the art has no clip for it, so later wins keep their places.
        if (Clip* winRow = row(numberOfRows_++)) {
            fillTexts(*winRow, rowTexts(win, paytable.paylines.size() == 1));
            addPictures(*winRow, win, bitmaps);
        }
    }
    // Rounds up, so that 13 wins make (13 + 5) / 6 = 3 pages.
    return (numberOfRows_ + MAX_ROWS_SHOWN - 1) / MAX_ROWS_SHOWN;
}

void PayTable::setPageVisible(int page)
{
    // Goes beyond the configured wins, to 18 rows at least, to hide rows of the art that no win
    // fills. Row 7 shows on page 7 / 6 = 1.
    for (int index = 0; index < std::max(numberOfRows_, MAX_PAGES * MAX_ROWS_SHOWN); ++index) {
        if (Clip* winRow = row(index))
            winRow->setVisible(index < numberOfRows_ && index / MAX_ROWS_SHOWN == page);
    }
}

int PayTable5R::prepare(const MachineConfig& paytable, const PayTableBitmaps&)
{
    // The wins are copied because the texts are filled again at each return to the first page,
    // long after init() has ended. Wins that are already held are kept.
    if (wins_.table.empty())
        wins_ = paytable.wins;
    return MAX_PAGES;
}

void PayTable5R::setPageVisible(int page)
{
    // Frames count from 1, pages from 0.
    gotoAndStop(page + 1);
    if (page == 0)
        initPaytable();
    if (btnBack)
        btnBack->setVisible(page > 0);
    if (btnNext)
        btnNext->setVisible(page < MAX_PAGES - 1);
}

void PayTable5R::initPaytable()
{
    for (const SlotConfigWinVO& win : wins_.table) {
        if (auto* field = child<TextField>(win.id))
            field->setText(win.freeSpins > 0 ? concat(win.freeSpins, " free spins")
                                             : toText(win.shownPayout));
        else
            Logging::debug("PayTable5R.initPaytable(): The art holds no text field with the id ", win.id);
    }
}

} // namespace spincup
