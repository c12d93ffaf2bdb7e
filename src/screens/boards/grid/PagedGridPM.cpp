/*
 * Keeps a page number over a followed list and refills a small set of reusable row objects
 * whenever the page, its size or the list changes. All these routes end in turnTo, which updates
 * the scroll flags and then the rows.
 */
#include "screens/boards/grid/PagedGridPM.h"

#include "platform/runtime/Logging.h"

namespace spincup {

PagedGridPM::PagedGridPM(const char* logName) : logName_(logName)
{
    Logging::debug(logName_, ": Constructed");
}

void PagedGridPM::follow(const ListModel& records)
{
    records_ = &records;
    // A change keeps the reader on the current page, while a refresh returns to the start.
    connect(records_, &ListModel::changed, this, [this] { turnTo(scrollIndex_); });
    connect(records_, &ListModel::refreshed, this, [this] { turnTo(0); });
}

void PagedGridPM::setItemsPerPage(int count)
{
    if (assign(itemsPerPage_, std::max(count, 0)))
        turnTo(0);
}

void PagedGridPM::scrollHandler(Direction direction)
{
    if (direction == PAGE_LEFT && scrollLeftEnabled()) {
        turnTo(scrollIndex_ - 1);
        Logging::debug(logName_, ".scrollHandler(): Scroll left");
    } else if (direction == PAGE_RIGHT && scrollRightEnabled()) {
        turnTo(scrollIndex_ + 1);
        Logging::debug(logName_, ".scrollHandler(): Scroll Right");
    }
}

void PagedGridPM::turnTo(int page)
{
    scrollIndex_ = page;
    setScrollLeftEnabled(page > 0);
    // With 7 records and 3 to a page, page 1 gives 3 + 3 < 7, so one more page follows; page 2
    // gives 6 + 3, which ends the scrolling.
    setScrollRightEnabled(scrollItem() + itemsPerPage_ < length());
    showRows();
}

void PagedGridPM::showRows()
{
    const int count = std::min(itemsPerPage_, length());
    while (std::ssize(madeRows_) < count)
        madeRows_.push_back(makeRow_());

    std::vector<QObject*> rows(madeRows_.begin(), madeRows_.begin() + count);
    // With 7 records and 3 to a page, page 2 would start at 6 but is pulled back to 7 - 3 = 4, so
    // it shows records 4 to 6.
    for (int index = std::min(scrollItem(), length() - count); QObject * row : rows)
        fillRow_(row, index++);
    rows_.assign(std::move(rows));
}

} // namespace spincup
