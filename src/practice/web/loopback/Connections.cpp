#include "practice/web/loopback/Connections.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace spincup::practice {
namespace {

/// How long a thread that has nothing to do waits for another connection before it ends.
constexpr std::chrono::seconds IDLE_THREAD_TIME{10};
/// The descriptors that connections leave to the rest of the program: its database, its files, and the
/// connections that are being closed.
constexpr std::size_t SPARE_DESCRIPTORS = 64;

/// More requests than this that wait for their turn are a crowd.
constexpr std::size_t CROWD = 64;
/// How often a connection that waits to be taken in looks again for one that may give way.
constexpr std::chrono::milliseconds RECHECK_TIME{10};

/// Whether the client has sent bytes that have yet to be read.
bool hasBytesWaiting(int socket)
{
    int count = 0;
    return ioctl(socket, FIONREAD, &count) == 0 && count > 0;
}

/// When the client made the connection. The server has sent nothing on it yet, so the time since it last sent
/// is the time since the connection was made, however long it waited to be accepted.
Clock::time_point connectedAt(int socket)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    const Clock::time_point now = Clock::now();
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return now;
    return now - std::chrono::milliseconds(info.tcpi_last_data_sent);
}

} // namespace

bool waitFor(int socket, short event, Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{.fd = socket, .events = event, .revents = 0};
    return ::poll(&ready, 1, static_cast<int>(std::clamp(left, {}, WAIT_TIME).count())) > 0;
}

void discardOnClose(int socket)
{
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
}

std::size_t connectionLimit(std::size_t most)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return most;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur == RLIM_INFINITY)
        return most;
    std::error_code error;
    const auto inUse = static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {}));
    const std::size_t left =
        limit.rlim_cur - std::min<std::size_t>(limit.rlim_cur, inUse + SPARE_DESCRIPTORS);
    return std::clamp<std::size_t>(left, 1, most);
}

void Connections::open(int socket)
{
    const Clock::time_point connected = connectedAt(socket);
    std::unique_lock lock(mutex_);
    open_.push_back({socket, Phase::QUEUED, false, connected, Clock::now()});
    // One whose request is being read may be waited for again at any moment, without a word.
    while (!isClosingDown_ &&
           std::ranges::count(open_, false, &Entry::isCut) > static_cast<std::ptrdiff_t>(limit_) &&
           !cutOldest(socket))
        changed_.wait_until(lock, std::min(nextToMayGiveWay(socket), Clock::now() + RECHECK_TIME));
    if (isClosingDown_)
        cut(*find(socket));
}

bool Connections::enter(int socket, Phase phase)
{
    const std::scoped_lock lock(mutex_);
    Entry* entry = find(socket);
    if (!entry)
        return false;
    leave(*entry);
    entry->phase = phase;
    entry->entered = Clock::now();
    // What has been carried out is still answered, as far as it can be at once.
    if (isClosingDown_ && phase != Phase::WORKING && phase != Phase::ANSWERING)
        cut(*entry);
    return !entry->isCut;
}

bool Connections::awaitTurn(int socket)
{
    std::unique_lock lock(mutex_);
    Entry* entry = find(socket);
    if (!entry || entry->isCut)
        return false;
    leave(*entry);
    if (working_ < turns_ && waiters_.empty()) {
        ++working_;
        entry->phase = Phase::WORKING;
        return true;
    }
    entry->phase = Phase::READY;
    Waiter waiter{socket};
    waiters_.push_back(&waiter);
    waiter.woken.wait(
        lock, [&] { return waiter.isAdmitted || std::ranges::find(waiters_, &waiter) == waiters_.end(); });
    return waiter.isAdmitted;
}

void Connections::close(int socket)
{
    {
        const std::scoped_lock lock(mutex_);
        Entry* entry = find(socket);
        if (!entry)
            return;
        leave(*entry);
        open_.erase(open_.begin() + (entry - open_.data()));
    }
    changed_.notify_all();
}

LargeBodyPlace& LargeBodyPlace::operator=(LargeBodyPlace&& other) noexcept
{
    giveBack();
    connections_ = std::exchange(other.connections_, nullptr);
    return *this;
}

void LargeBodyPlace::giveBack()
{
    if (connections_)
        std::exchange(connections_, nullptr)->giveBackLargeBody();
}

LargeBodyPlace Connections::awaitLargeBody(int socket, Clock::time_point deadline)
{
    setAwaited(socket, true);
    std::unique_lock lock(mutex_);
    const auto isCut = [&] {
        const Entry* entry = find(socket);
        return !entry || entry->isCut;
    };
    const bool isFree = largeBodyFreed_.wait_until(
        lock, deadline, [&] { return isCut() || largeBodiesHeld_ < largeBodies_; });
    if (Entry* entry = find(socket))
        entry->isAwaited = false;
    if (!isFree || isCut())
        return {};
    ++largeBodiesHeld_;
    return LargeBodyPlace(*this);
}

void Connections::giveBackLargeBody()
{
    {
        const std::scoped_lock lock(mutex_);
        --largeBodiesHeld_;
    }
    largeBodyFreed_.notify_one();
}

bool Connections::awaitBytes(int socket, Clock::time_point deadline)
{
    setAwaited(socket, true);
    const bool hasCome = waitFor(socket, POLLIN, deadline);
    setAwaited(socket, false);
    return hasCome;
}

void Connections::setAwaited(int socket, bool isAwaited)
{
    const std::scoped_lock lock(mutex_);
    if (Entry* entry = find(socket))
        entry->isAwaited = isAwaited;
}

bool Connections::makeRoom()
{
    const std::scoped_lock lock(mutex_);
    return cutOldest();
}

void Connections::awaitClosing(std::chrono::milliseconds patience)
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, patience);
}

void Connections::closeDown()
{
    const std::scoped_lock lock(mutex_);
    isClosingDown_ = true;
    for (Entry& entry : open_) {
        if (entry.phase != Phase::WORKING)
            cut(entry);
    }
    changed_.notify_all();
}

bool Connections::isClosingDown() const
{
    const std::scoped_lock lock(mutex_);
    return isClosingDown_;
}

bool Connections::cutOldest(std::optional<int> spared)
{
    const Clock::time_point now = Clock::now();
    Entry* chosen = nullptr;
    int chosenReadiness = 0;
    // They are in the order in which they were accepted, which is that in which their clients connected.
    for (Entry& entry : open_) {
        const std::optional<Clock::time_point> from = mayGiveWayFrom(entry);
        if (entry.isCut || entry.socket == spared || !from || *from > now)
            continue;
        if (const int each = readiness(entry); !chosen || each < chosenReadiness) {
            chosen = &entry;
            chosenReadiness = each;
        }
        if (chosenReadiness == 0)
            break;
    }
    // One whose request has come goes only once none is left whose client has yet to send its own.
    if (chosen && chosenReadiness > 0 && std::ranges::any_of(open_, [&](const Entry& entry) {
            return !entry.isCut && entry.socket != spared && isToCome(entry) && readiness(entry) == 0;
        }))
        return false;
    if (chosen)
        cut(*chosen);
    return chosen != nullptr;
}

Clock::time_point Connections::nextToMayGiveWay(int spared) const
{
    // Without one, the wait ends when a connection is closed or enters another phase.
    Clock::time_point next = Clock::now() + WAIT_TIME;
    for (const Entry& entry : open_) {
        if (const std::optional<Clock::time_point> from = mayGiveWayFrom(entry);
            from && !entry.isCut && entry.socket != spared)
            next = std::min(next, *from);
    }
    return next;
}

bool Connections::isToCome(const Entry& entry)
{
    return (entry.phase == Phase::QUEUED || entry.phase == Phase::ARRIVING) && entry.isAwaited;
}

std::optional<Clock::time_point> Connections::mayGiveWayFrom(const Entry& entry)
{
    switch (entry.phase) {
    // While what its client has sent is being read, it waits for nobody.
    case Phase::QUEUED:
    case Phase::ARRIVING: return isToCome(entry) ? std::optional(entry.connected + GRACE_TIME) : std::nullopt;
    case Phase::READY: return entry.connected + GRACE_TIME;
    case Phase::ANSWERING: return entry.entered + GRACE_TIME;
    default: return std::nullopt;
    }
}

int Connections::readiness(const Entry& entry)
{
    switch (entry.phase) {
    // Bytes that the server has yet to read may complete the request.
    case Phase::QUEUED:
    case Phase::ARRIVING: return hasBytesWaiting(entry.socket) ? 1 : 0;
    case Phase::ANSWERING: return 0;
    default: return 1;
    }
}

void Connections::leave(Entry& entry)
{
    if (entry.phase != Phase::WORKING)
        return;
    entry.phase = Phase::QUEUED;
    --working_;
    if (waiters_.empty())
        return;
    // A crowd is served from its end, so that a call that comes after it does not wait for all of it.
    const auto first = waiters_.size() > CROWD ? waiters_.end() - 1 : waiters_.begin();
    Waiter* next = *first;
    waiters_.erase(first);
    next->isAdmitted = true;
    find(next->socket)->phase = Phase::WORKING;
    ++working_;
    next->woken.notify_one();
}

void Connections::cut(Entry& entry)
{
    if (entry.isCut)
        return;
    if (const auto waiter = std::ranges::find(waiters_, entry.socket, &Waiter::socket);
        waiter != waiters_.end()) {
        (*waiter)->woken.notify_one();
        waiters_.erase(waiter);
    }
    discardOnClose(entry.socket);
    ::shutdown(entry.socket, SHUT_RDWR);
    entry.isCut = true;
    largeBodyFreed_.notify_all();
}

Connections::Entry* Connections::find(int socket)
{
    const auto found = std::ranges::find(open_, socket, &Entry::socket);
    return found == open_.end() ? nullptr : &*found;
}

void ConnectionThreads::enqueue(std::function<void()> job)
{
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    joinEnded();
    if (jobs_.size() > idle_ && threads_.size() < limit_)
        threads_.emplace_back([this] { work(); });
    wake_.notify_one();
}

void ConnectionThreads::shutdown()
{
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    while (!threads_.empty()) {
        std::thread thread = std::move(threads_.back());
        threads_.pop_back();
        lock.unlock();
        thread.join();
        lock.lock();
    }
    joinEnded();
}

void ConnectionThreads::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        const bool woken =
            wake_.wait_for(lock, IDLE_THREAD_TIME, [this] { return !jobs_.empty() || stopping_; });
        --idle_;
        if (jobs_.empty()) {
            if (!woken && !stopping_)
                retire();
            return;
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

void ConnectionThreads::retire()
{
    const auto self = std::ranges::find(threads_, std::this_thread::get_id(), &std::thread::get_id);
    if (self == threads_.end())
        return;
    ended_.push_back(std::move(*self));
    threads_.erase(self);
}

void ConnectionThreads::joinEnded()
{
    for (std::thread& thread : ended_)
        thread.join();
    ended_.clear();
}

} // namespace spincup::practice
