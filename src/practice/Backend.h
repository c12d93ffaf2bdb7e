#pragma once

#include "practice/Basics.h"

#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace spincup::practice {

struct World;

Time systemTime();

/// "../share/spincup", seen from the executable.
QString installedApplicationFolder();

struct BackendOptions {
    /// Where the state is kept. Without one it lives in memory.
    QString dataFolder;
    /// Holds the titles' configurations, and the movies that decide which of them are offered.
    QString applicationFolder = installedApplicationFolder();
    /// The signing secret that is shared with the clients.
    QString secret;
    /// Decides every spin and every rival. It counts only when the state is first made; none means any.
    std::optional<std::uint64_t> seed;
    /// Called on the thread of each request.
    std::function<Time()> clock = systemTime;
    /// Offers the titles whose movies are not installed as well.
    bool offersEveryTitle = false;
};

/// A GET, or with a body a POST.
struct WebRequest {
    QUrl url;
    std::optional<QByteArray> body;
};

struct WebReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

/// The practice back end without its sockets: game server and profile service, from bytes to bytes.
/// It may be called from any thread, and serves one request at a time.
class Backend {
public:
    static constexpr auto TASK_PATH = "/amf";
    /// Whoever carries the requests serves this one, since it never ends.
    static constexpr auto PUSH_PATH = "/push";

    /// Throws `std::runtime_error`, with one line for the user, when it cannot start.
    explicit Backend(const BackendOptions& options);
    ~Backend();

    /// The settings that lead a client to a back end at `origin`, such as "http://127.0.0.1:8080".
    static std::map<QString, QString> clientSettings(const QString& origin);

    WebReply serve(const WebRequest& request);

    /// Runs `work` as one transaction, at the clock's time and with all that has ended by then settled.
    /// What it throws undoes it and is passed on.
    void transact(const std::function<void(World&)>& work);

    Time now() const { return clock_(); }

private:
    std::function<Time()> clock_;
    std::mutex mutex_;
    std::unique_ptr<World> world_;
};

} // namespace spincup::practice
