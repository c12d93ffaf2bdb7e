#pragma once

#include "platform/runtime/ObservableList.h"

#include <functional>
#include <memory>

namespace spincup {

/// The rows of a grid, one for each record of a list. A row is handed another record with `setData` and is
/// never destroyed, as a view lets go of a removed row only at its next layout.
template <typename Row>
class RowPool : public ObservableList<Row*> {
public:
    using Factory = std::function<std::unique_ptr<Row>()>;

    explicit RowPool(Factory makeRow = [] { return std::make_unique<Row>(); }) : makeRow_(std::move(makeRow))
    {}

    template <typename Record>
    void follow(const ObservableList<Record>& records)
    {
        QObject::connect(&records, &ListModel::changed, this, [this, &records] { show(records); });
        show(records);
    }

private:
    /// Goes by index, because a row may take its record off the list as soon as it is given it.
    template <typename Record>
    void show(const ObservableList<Record>& records)
    {
        while (std::ssize(pool_) < records.size())
            pool_.push_back(makeRow_());
        for (int i = 0; i < std::ssize(pool_); ++i)
            row(i)->setData(i < records.size() ? records.at(i) : Record());
        while (this->size() < records.size())
            this->append(row(this->size()));
        while (this->size() > records.size())
            this->takeAt(this->size() - 1);
    }

    Row* row(int index) const { return pool_[static_cast<std::size_t>(index)].get(); }

    Factory makeRow_;
    std::vector<std::unique_ptr<Row>> pool_;
};

} // namespace spincup
