#pragma once

#include "practice/Backend.h"
#include "practice/HttpFront.h"

#include <QDir>

namespace spincup {

/// The practice back end inside the client's own process, on a free loopback port.
/// Making it points the settings at it; it throws a `std::runtime_error` when it cannot start.
class EmbeddedBackend {
public:
    explicit EmbeddedBackend(const QDir& dataFolder);

private:
    QString secret_;
    practice::Backend backend_;
    practice::HttpFront front_{backend_};
};

} // namespace spincup
