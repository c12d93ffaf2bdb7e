/*
 * Looks up the library's factory function at run time and wraps the server that it makes in a
 * `unique_ptr`.
 */
#include "practice/web/LoopbackServer.h"

#include <QCoreApplication>
#include <QLibrary>

#include <stdexcept>

namespace spincup::practice {

std::unique_ptr<LoopbackServer> LoopbackServer::make(Routes routes)
{
    using Make = decltype(&spincupMakeLoopbackServer);
    // Being static, the lookup runs once, and a failure is kept for later calls too. `QLibrary`
    // does not unload when destroyed, so `make` outlives `library`.
    static const auto [make, error] = []() -> std::pair<Make, QString> {
        QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/spincup/spincup-loopback-server");
        const auto make = reinterpret_cast<Make>(library.resolve("spincupMakeLoopbackServer"));
        return {make, library.errorString()};
    }();
    if (!make)
        throw std::runtime_error("cannot serve HTTP: " + error.toStdString());
    return std::unique_ptr<LoopbackServer>(make(&routes));
}

} // namespace spincup::practice
