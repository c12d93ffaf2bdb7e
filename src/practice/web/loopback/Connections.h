#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace spincup::practice {

using Clock = std::chrono::steady_clock;

/// How long a connection may keep the server waiting for each read and write.
constexpr std::chrono::milliseconds WAIT_TIME{5000};

/// Whether `socket` is ready for `event` before the deadline, waiting no longer than one wait at a time. Once
/// the deadline has passed it is only asked whether it is ready now.
bool waitFor(int socket, short event, Clock::time_point deadline);

/// The socket's close resets the connection and discards what its client has yet to take.
void discardOnClose(int socket);

/// Raises the limit on open files as far as it may be raised, and gives how many connections may be open at
/// once: `most`, or fewer, so that a share of the descriptors that are left stays with the rest of the
/// program.
std::size_t connectionLimit(std::size_t most);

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

    /// At most `limit` connections are open, and `turns` requests are carried out, at once.
    Connections(std::size_t limit, std::size_t turns) : limit_(limit), turns_(turns) {}

    /// Beyond the limit, a connection gives way: one that was open before this one, or this one if none of
    /// those may. Its client has had no time to send anything yet, and would count as idle.
    void open(int socket);
    /// False once the connection has been cut, even if its request has come in full before.
    bool enter(int socket, Phase phase);
    /// Forgets the connection, which may be closed once this returns.
    void close(int socket);
    /// The connection's first bytes have come.
    void hear(int socket);
    /// Waits until the connection's request may be carried out, which lasts until it enters another phase.
    /// The requests that wait go in the order in which they came, but of more than a few dozen the one that
    /// came last goes first: the others have waited long already, or are one of a crowd. False when the
    /// connection is cut first.
    bool awaitTurn(int socket);

    /// Cuts the connection that has been open longest of those that keep the server waiting: first of those
    /// that are idle, then of those that are slow to send their requests, whose requests wait for their turn
    /// or that are slow to take their answers, then of those whose requests wait for a thread. Requests that
    /// are being carried out, and streams, are left alone. False when there is none.
    bool makeRoom();
    /// Waits until a connection is closed, or `patience` runs out.
    void awaitClosing(std::chrono::milliseconds patience);

    /// Cuts every connection but those whose requests are being carried out. From now on each that begins to
    /// wait for its client is cut too, but for an answer, which is written as far as it can be at once.
    void closeDown();
    bool isClosingDown() const;

private:
    struct Entry {
        int socket;
        Phase phase;
        bool isCut;
        /// Its client has sent something, so it is not idle.
        bool hasSpoken;
    };
    /// A request that waits for its turn.
    struct Waiter {
        int socket;
        std::condition_variable woken;
        bool isAdmitted = false;
    };

    /// How readily a connection gives way, the least first; none for one that may not. First go those whose
    /// clients have sent nothing, then those that are still sending their requests, whose requests wait for
    /// their turn or whose answers are taken slowly, and then those that have yet to be given a thread.
    static std::optional<int> readiness(const Entry& entry);
    /// `makeRoom`, leaving the `spared` connection alone.
    bool cutOldest(std::optional<int> spared = std::nullopt);
    /// Leaves the phase, giving its turn, if it had one, to the next request that waits.
    void leave(Entry& entry);
    /// Its reads and writes fail at once, and its close discards what its client has yet to take.
    void cut(Entry& entry);
    Entry* find(int socket);

    const std::size_t limit_;
    const std::size_t turns_;
    mutable std::mutex mutex_;
    std::condition_variable closed_;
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
