#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace spincup::practice {

using Clock = std::chrono::steady_clock;

/// How long a connection may keep the server waiting for each read and write.
constexpr std::chrono::milliseconds WAIT_TIME{5000};
/// How long a connection holds its place, from when its client connected, before it may give way to another:
/// well beyond the moment that a client may take to send its request. An answer too is given so long to be
/// taken before its connection may give way.
constexpr std::chrono::milliseconds GRACE_TIME{250};

/// Whether `socket` is ready for `event` before the deadline, waiting no longer than one wait at a time. Once
/// the deadline has passed it is only asked whether it is ready now.
bool waitFor(int socket, short event, Clock::time_point deadline);

/// The socket's close resets the connection and discards what its client has yet to take.
void discardOnClose(int socket);

/// Raises the limit on open files as far as it may be raised, and gives how many connections may be open at
/// once: `most`, or fewer, so that a share of the descriptors that are left stays with the rest of the
/// program.
std::size_t connectionLimit(std::size_t most);

/// A body of more is large: only so many are held at once.
constexpr std::size_t LARGE_BODY_SIZE = 64 << 10;

class Connections;

/// A place among the large bodies that are held at once, which is given back when it is dropped.
class LargeBodyPlace {
public:
    LargeBodyPlace() = default;
    explicit LargeBodyPlace(Connections& connections) : connections_(&connections) {}
    LargeBodyPlace(LargeBodyPlace&& other) noexcept : connections_(std::exchange(other.connections_, nullptr))
    {}
    LargeBodyPlace& operator=(LargeBodyPlace&& other) noexcept;
    ~LargeBodyPlace() { giveBack(); }

    explicit operator bool() const { return connections_ != nullptr; }

private:
    void giveBack();

    Connections* connections_ = nullptr;
};

/// The connections that are open and what each is doing, so that one can be made to give way when there are
/// too many. A connection is known by its socket, from its acceptance until it is closed.
class Connections {
public:
    enum class Phase {
        /// It waits for a thread.
        QUEUED,
        /// Its request is awaited.
        ARRIVING,
        /// Its request has come, and waits for its turn.
        READY,
        /// Its request is being carried out.
        WORKING,
        /// Its answer is being taken.
        ANSWERING,
        STREAMING,
    };

    /// At most `limit` connections are open, `turns` requests are carried out, and `largeBodies` large bodies
    /// are held while they are read and wait for their turn, at once.
    Connections(std::size_t limit, std::size_t turns, std::size_t largeBodies)
        : limit_(limit), turns_(turns), largeBodies_(largeBodies)
    {}

    /// Takes in a connection that has just been accepted. Beyond the limit, one that was open before it gives
    /// way, and until one may, this waits: the system keeps the connection, and what its client sends,
    /// meanwhile.
    void open(int socket);
    /// False once the connection has been cut, even if its request has come in full before.
    bool enter(int socket, Phase phase);
    /// Forgets the connection, which may be closed once this returns.
    void close(int socket);
    /// Waits until the connection may hold a large body, and takes a place for it; none when the deadline
    /// passes, or the connection is cut, first. Meanwhile nothing of its request is being read.
    LargeBodyPlace awaitLargeBody(int socket, Clock::time_point deadline);
    /// Waits as `waitFor` does for more of the connection's request, which its client keeps the server
    /// waiting for meanwhile, unless it has sent some already.
    bool awaitBytes(int socket, Clock::time_point deadline);
    /// Waits until the connection's request may be carried out, which lasts until it enters another phase.
    /// The requests that wait go in the order in which they came, but of more than a few dozen the one that
    /// came last goes first: the others have waited long already, or are one of a crowd. False when the
    /// connection is cut first.
    bool awaitTurn(int socket);

    /// Cuts the connection that has held its place longest, counted from when its client connected, of those
    /// that have held it for `GRACE_TIME`: first of those whose clients keep the server waiting, having sent
    /// nothing that it has yet to read while their requests have not come whole, or having taken their
    /// answers for `GRACE_TIME` already; then of those whose requests have come and wait for their turn or
    /// for a thread, or are being read. Requests that are being carried out, and streams, are left alone.
    /// False when there is none.
    bool makeRoom();
    /// Waits until a connection is closed, or `patience` runs out.
    void awaitClosing(std::chrono::milliseconds patience);

    /// Cuts every connection but those whose requests are being carried out, and lets a connection that waits
    /// to be taken in be cut. From now on each that begins to wait for its client is cut too, but for an
    /// answer, which is written as far as it can be at once.
    void closeDown();
    bool isClosingDown() const;

private:
    friend LargeBodyPlace;

    struct Entry {
        int socket;
        Phase phase;
        bool isCut;
        /// When its client connected, which may have been a while before it was accepted.
        Clock::time_point connected;
        /// When it entered its phase.
        Clock::time_point entered;
        /// Nothing that its client has sent is being read.
        bool isAwaited = true;
    };
    /// A request that waits for its turn.
    struct Waiter {
        int socket;
        std::condition_variable woken;
        bool isAdmitted = false;
    };

    /// Its request has yet to come whole, and nothing that its client has sent is being read.
    static bool isToCome(const Entry& entry);
    /// When the connection may give way, if it may at all: once it has held its place, and its answer has
    /// been in the taking, for `GRACE_TIME`, and not while what its client has sent is being read.
    static std::optional<Clock::time_point> mayGiveWayFrom(const Entry& entry);
    /// How readily a connection that may give way does, the least first, as `makeRoom` takes them.
    static int readiness(const Entry& entry);
    /// `makeRoom`, leaving the `spared` connection alone.
    bool cutOldest(std::optional<int> spared = std::nullopt);
    /// When the next of the connections that have yet to hold their places for long enough will have.
    Clock::time_point nextToMayGiveWay(int spared) const;
    /// Leaves the phase, giving its turn, if it had one, to the next request that waits.
    void leave(Entry& entry);
    /// Its reads and writes fail at once, and its close discards what its client has yet to take.
    void cut(Entry& entry);
    Entry* find(int socket);
    void setAwaited(int socket, bool isAwaited);
    void giveBackLargeBody();

    const std::size_t limit_;
    const std::size_t turns_;
    const std::size_t largeBodies_;
    mutable std::mutex mutex_;
    /// A connection has been closed, or all are being closed.
    std::condition_variable changed_;
    /// A large body has been given up, or a connection cut.
    std::condition_variable largeBodyFreed_;
    std::size_t largeBodiesHeld_ = 0;
    /// In the order in which they were accepted.
    std::vector<Entry> open_;
    /// In the order in which they began to wait.
    std::vector<Waiter*> waiters_;
    std::size_t working_ = 0;
    bool isClosingDown_ = false;
};

/// Gives each connection a thread of its own, up to a limit, so that a client that is slow or stalls holds up
/// no other. Further connections wait for a thread.
class ConnectionThreads {
public:
    explicit ConnectionThreads(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}
    ~ConnectionThreads() { shutdown(); }

    void enqueue(std::function<void()> job);
    /// Serves what is queued, then ends every thread.
    void shutdown();

private:
    void work();
    /// Moves the calling thread among those to be joined.
    void retire();
    /// Each of these has left its loop, or is about to.
    void joinEnded();

    const std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::vector<std::thread> ended_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace spincup::practice
