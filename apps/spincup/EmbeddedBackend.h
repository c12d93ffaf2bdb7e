#pragma once

#include "practice/Backend.h"
#include "practice/HttpFront.h"

#include <QDir>

#include <future>
#include <optional>

namespace spincup {

/// The practice back end inside the client's own process, on a free loopback port.
/// It starts on another thread, while the client builds its window.
class EmbeddedBackend {
public:
    EmbeddedBackend(const QDir& dataFolder, const QString& secret);

    /// Points the settings at it once it runs; throws a `std::runtime_error` when it cannot start.
    void connectClient();

private:
    struct Server {
        explicit Server(const practice::BackendOptions& options) : backend(options) {}

        practice::Backend backend;
        practice::HttpFront front{backend};
    };

    std::optional<Server> server_;
    std::future<void> started_;
};

} // namespace spincup
