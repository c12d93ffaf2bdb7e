#pragma once

#include <QObject>

#include <concepts>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

/// Declares, in a `QObject`, the getter `name()`, the `setter` and the signal `nameChanged()`.
/// What follows the setter's name is the initial value. An equal value does nothing; a different one is
/// stored and announced before the setter returns. These lines stand first in a class, after `Q_OBJECT`.
#define SPINCUP_OBSERVABLE(Type, name, setter, ...)                                                          \
public:                                                                                                      \
    Type const& name() const                                                                                 \
    {                                                                                                        \
        return name##_;                                                                                      \
    }                                                                                                        \
    void setter(Type value)                                                                                  \
    {                                                                                                        \
        if (::spincup::assign(name##_, std::move(value)))                                                    \
            Q_EMIT name##Changed();                                                                          \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();                                                                           \
                                                                                                             \
private:                                                                                                     \
    Type name##_ = __VA_ARGS__;

/// An observable that QML can bind to as well. QML only reads it: state goes out, named intents come in.
#define SPINCUP_PROPERTY(Type, name, setter, ...)                                                            \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                     \
    SPINCUP_OBSERVABLE(Type, name, setter, __VA_ARGS__)

namespace spincup {

/// Values of such a type count as new on every assignment, equal or not.
template <typename T>
inline constexpr bool announcesEveryAssignment = !std::equality_comparable<T>;

template <typename T>
bool isSameValue(const T& left, const T& right)
{
    if constexpr (announcesEveryAssignment<T>)
        return false;
    else
        return left == right;
}

template <typename T>
bool isSameValue(const std::optional<T>& left, const std::optional<T>& right)
{
    return left && right ? isSameValue(*left, *right) : !left && !right;
}

template <typename T>
bool isSameValue(const std::vector<T>& left, const std::vector<T>& right)
{
    const auto same = [](const T& a, const T& b) { return isSameValue(a, b); };
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), same);
}

/// Stores `value` and says whether that is a change to announce. For setters with effects of their own.
template <typename T>
[[nodiscard]] bool assign(T& field, std::type_identity_t<T> value)
{
    if (isSameValue(field, value))
        return false;
    field = std::move(value);
    return true;
}

/// Connections that end together: on `clear`, or with their holder. A handler may clear the set that it is
/// in.
class Watches {
public:
    Watches() = default;
    ~Watches() { clear(); }
    Watches(const Watches&) = delete;
    Watches& operator=(const Watches&) = delete;

    void add(QMetaObject::Connection connection) { connections_.push_back(std::move(connection)); }
    bool isEmpty() const { return connections_.empty(); }

    void clear()
    {
        for (const auto& connection : std::exchange(connections_, {}))
            QObject::disconnect(connection);
    }

private:
    std::vector<QMetaObject::Connection> connections_;
};

/// Calls `handler` at once and after every `changed` of `source`, in subscription order, until `owner` ends.
template <typename Source, typename Signal>
void watch(const Source* source, Signal changed, const QObject* owner, const std::function<void()>& handler)
{
    QObject::connect(source, changed, owner, handler);
    handler();
}

/// The same, until `watches` is cleared, which the very first call may already do.
template <typename Source, typename Signal>
void watch(const Source* source, Signal changed, Watches& watches, const std::function<void()>& handler)
{
    watches.add(QObject::connect(source, changed, handler));
    handler();
}

} // namespace spincup
