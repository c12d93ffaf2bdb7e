#pragma once

#include "platform/runtime/Observable.h"
#include "platform/runtime/ObservableList.h"
#include "server/model/AbstractPM.h"

#include <QQmlEngine>

#include <memory>

namespace spincup {

/// Shows a list of records one page at a time. The last page is filled up with the end of the one before it.
class PagedGridPM : public AbstractPM {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(bool, scrollLeftEnabled, setScrollLeftEnabled, false)
    SPINCUP_PROPERTY(bool, scrollRightEnabled, setScrollRightEnabled, false)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    enum Direction { PAGE_LEFT, PAGE_RIGHT };
    Q_ENUM(Direction)

    /// The rows of the page. They are made once, and given other records when the page turns.
    ObservableList<QObject*>* rows() { return &rows_; }

    int itemsPerPage() const { return itemsPerPage_; }
    /// Another number leads back to the first page.
    Q_INVOKABLE void setItemsPerPage(int count);

    int scrollItem() const { return scrollIndex_ * itemsPerPage_; }
    Q_INVOKABLE void scrollHandler(spincup::PagedGridPM::Direction direction);

protected:
    explicit PagedGridPM(const char* logName);

    /// Follows `records` from now on, and goes back to the first page whenever they are refreshed.
    template <typename Row, typename Record>
    void pageThrough(const ObservableList<std::shared_ptr<Record>>& records)
    {
        makeRow_ = [this] { return new Row(this); };
        fillRow_ = [&records](QObject* row, int index) {
            static_cast<Row*>(row)->setData(*records.at(index));
        };
        follow(records);
    }

private:
    void follow(const ListModel& records);
    void turnTo(int page);
    void showRows();
    int length() const { return records_ ? records_->size() : 0; }

    const char* logName_;
    const ListModel* records_ = nullptr;
    std::function<QObject*()> makeRow_;
    std::function<void(QObject* row, int index)> fillRow_;
    std::vector<QObject*> madeRows_;
    ObservableList<QObject*> rows_;
    int scrollIndex_ = 0;
    int itemsPerPage_ = 0;
};

} // namespace spincup
