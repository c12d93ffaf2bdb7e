#pragma once

#include "practice/Backend.h"
#include "practice/HttpFront.h"

#include <QDir>

namespace spincup {

/// The practice back end inside the client's own process, on a free loopback port.
/// Making it points the settings at it; it throws a `std::runtime_error` when it cannot start.
class EmbeddedBackend {
public:
    EmbeddedBackend(const QDir& dataFolder, const QString& secret);

private:
    practice::Backend backend_;
    practice::HttpFront front_{backend_};
};

} // namespace spincup
