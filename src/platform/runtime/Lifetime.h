#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>

namespace spincup {

/// `function`, made to do nothing once `owner` has ended. Every callback that is handed away is one of these.
template <typename Function>
auto guarded(const QObject* owner, Function function)
{
    return [alive = QPointer<const QObject>(owner), function = std::move(function)](auto&&... arguments) {
        if (alive)
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

/// Sole ownership of an object that may be let go of from inside one of its own calls.
template <typename T>
using Owned = std::unique_ptr<T, DeleteLater>;

template <typename T, typename... Arguments>
Owned<T> makeOwned(Arguments&&... arguments)
{
    return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace spincup
