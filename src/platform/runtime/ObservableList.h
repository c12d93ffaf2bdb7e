#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace spincup {

/// What every `ObservableList` announces, whatever it holds.
class ListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ size NOTIFY changed)

public:
    using QAbstractListModel::QAbstractListModel;

    int size() const { return rowCount(); }
    bool isEmpty() const { return size() == 0; }

    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "modelData"}}; }

Q_SIGNALS:
    /// After every change, a refresh included.
    void changed();
    /// After `refresh` only, following `changed`.
    void refreshed();
};

/// A list that tells its observers of changes. As an item model it shows each item as `modelData`:
/// objects as themselves, other items as variants.
template <typename T>
class ObservableList : public ListModel {
public:
    using ListModel::ListModel;

    const std::vector<T>& items() const { return items_; }
    const T& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void append(T item) { insert(size(), std::move(item)); }

    void insert(int index, T item)
    {
        beginInsertRows({}, index, index);
        items_.insert(items_.begin() + index, std::move(item));
        endInsertRows();
        Q_EMIT changed();
    }

    T takeAt(int index)
    {
        T item = at(index);
        beginRemoveRows({}, index, index);
        items_.erase(items_.begin() + index);
        endRemoveRows();
        Q_EMIT changed();
        return item;
    }

    /// Replaces all items. Views keep their rows and their scroll position, and only show other data.
    void assign(std::vector<T> items)
    {
        const std::vector<T> former = items_; // views may still look at these until they have been told
        const int count = static_cast<int>(items.size());
        const int kept = std::min(size(), count);
        if (count < size()) {
            beginRemoveRows({}, count, size() - 1);
            items_ = std::move(items);
            endRemoveRows();
        } else if (count > size()) {
            beginInsertRows({}, size(), count - 1);
            items_ = std::move(items);
            endInsertRows();
        } else {
            items_ = std::move(items);
        }
        if (kept > 0)
            Q_EMIT dataChanged(index(0), index(kept - 1));
        Q_EMIT changed();
    }

    void clear() { assign({}); }

    /// Announces that the list has been brought up to date, with `items` or in place.
    void refresh(std::vector<T> items)
    {
        assign(std::move(items));
        Q_EMIT refreshed();
    }
    void refresh() { refresh(items_); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::UserRole || index.row() < 0 || index.row() >= size())
            return {};
        const T& item = at(index.row());
        if constexpr (requires { static_cast<QObject*>(item.get()); })
            return QVariant::fromValue(item.get());
        else
            return QVariant::fromValue(item);
    }

private:
    std::vector<T> items_;
};

} // namespace spincup
