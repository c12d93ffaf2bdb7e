#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace spincup::practice {

/// An HTTP server on the loopback interface, on threads of its own. It is kept in a library apart, which is
/// opened with the libraries that it brings when the first server is made: a program that serves nothing, or
/// not yet, does without them.
class LoopbackServer {
public:
    struct Reply {
        int status = 0;
        std::string contentType;
        std::string body;
    };
    /// A stream's next part, which it may wait for; none ends the stream.
    using NextPart = std::function<std::optional<std::string>()>;
    struct Stream {
        int status = 0;
        std::string contentType;
        /// Only for a stream that is granted.
        NextPart next;
    };

    struct Routes {
        /// Each POST to this path is answered with a stream, given the request's body.
        std::string streamPath;
        std::function<Stream(const std::string& body)> stream;
        /// Answers every other GET and POST, given the method, the target and the body.
        std::function<Reply(const std::string& method, const std::string& target, const std::string& body)>
            request;
        /// The most connections that are served at once, each on a thread of its own; the rest wait.
        std::size_t threads = 1;
        /// A larger body, however it is framed, is refused before it is held.
        std::size_t maxRequestSize = 0;
        /// How long a client has to take an answer, from its first byte to its last, before it is cut off.
        std::chrono::milliseconds answerTime{10'000};
    };

    /// Throws `std::runtime_error` when the library cannot be opened.
    static std::unique_ptr<LoopbackServer> make(Routes routes);

    virtual ~LoopbackServer() = default;

    /// The port that it is bound to, 0 asking for any that is free; -1 when it cannot be had.
    virtual int bind(int port) = 0;
    /// Serves until it is stopped.
    virtual bool listen() = 0;
    virtual bool isRunning() const = 0;
    virtual void stop() = 0;
};

} // namespace spincup::practice

/// What the library gives, under a name that it can be found by.
extern "C" spincup::practice::LoopbackServer*
spincupMakeLoopbackServer(spincup::practice::LoopbackServer::Routes* routes);
