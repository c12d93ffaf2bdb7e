/*
 * Routes each request to the function that answers it, and gives those functions access to the
 * world. serve() picks the route by method and path and turns exceptions into a status. The
 * function gets the Backend itself, whose transact() lends out the World under the lock and inside
 * a transaction.
 */
#include "practice/Backend.h"

#include "platform/runtime/Logging.h"
#include "practice/contest/Settlement.h"
#include "practice/web/Services.h"

#include <QCoreApplication>

namespace spincup::practice {

namespace {

struct Route {
    bool isPost;
    const char* path;
    WebReply (*serve)(Backend&, const WebRequest&);
};

constexpr Route ROUTES[] = {
    {true, Backend::TASK_PATH, serveTasks},
    {true, ACCESS_TOKEN_PATH, serveAccessToken},
    {true, "/purchase.json", servePurchaseIntent},
    {true, "/tourneyconsume.json", servePurchaseConsume},
    {true, "/purchasefail.json", servePurchaseFailure},
    {false, PROFILE_PATH, serveProfile},
    {false, PICTURE_PATH, servePicture},
};

} // namespace

Time systemTime()
{
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

QString installedApplicationFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/spincup");
}

Backend::Backend(const BackendOptions& options)
    : clock_(options.clock), world_(std::make_unique<World>(options))
{}

// Defined here, where World is a complete type; the header merely declares it, and unique_ptr
// could not delete it there.
Backend::~Backend() = default;

std::map<QString, QString> Backend::clientSettings(const QString& origin)
{
    return {{"data-server-url", origin + TASK_PATH},
            {"data-push-url", origin + PUSH_PATH},
            {"rpc-server-url", origin},
            {"profile-url", origin + PROFILE_PATH + "?id=${uid}&access_token=${access_token}"}};
}

WebReply Backend::serve(const WebRequest& request)
{
    const Route* route = std::ranges::find_if(ROUTES, [&](const Route& each) {
        // Having a body is what makes a request a POST, so a GET for "/amf" matches nothing and is
        // answered with NOT_FOUND.
        return each.isPost == request.body.has_value() && request.url.path() == each.path;
    });
    try {
        return route == std::end(ROUTES) ? WebReply{HttpStatus::NOT_FOUND} : route->serve(*this, request);
    } catch (const amf::FormatError&) {
        // Malformed input is the client's error: it gets its own status and is not logged.
        return {HttpStatus::BAD_REQUEST};
    } catch (const std::exception& error) {
        Logging::error("Backend.serve(): ", error.what());
        return {HttpStatus::INTERNAL_ERROR};
    }
}

void Backend::transact(const std::function<void(World&)>& work)
{
    const std::scoped_lock lock(mutex_);
    // Read once and under the lock, so that settle() and `work` see the same moment. The mutex is
    // not recursive, so `work` must not call transact() itself.
    world_->now = now();
    world_->database.transaction([&] {
        settle(*world_);
        work(*world_);
    });
}

} // namespace spincup::practice
