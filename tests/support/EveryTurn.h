#pragma once

#include "platform/runtime/Scheduler.h"

#include <QObject>

#include <functional>

namespace spincup {

/// Calls `look` on every turn of the loop from now on, between any two calls that are due, for as long as it
/// returns true, and counts those turns.
class EveryTurn : public QObject {
public:
    explicit EveryTurn(std::function<bool(int turn)> look) : look_(std::move(look)) { next(); }

private:
    void next()
    {
        scheduler().post(this, [this] {
            if (look_(turns_++))
                next();
        });
    }

    std::function<bool(int)> look_;
    int turns_ = 0;
};

} // namespace spincup
