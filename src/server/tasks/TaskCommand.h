#pragma once

#include "platform/runtime/Logging.h"
#include "server/tasks/GenericTaskDelegate.h"
#include "server/tasks/MainController.h"

namespace spincup {

/// What every task does with its reply. Each request ends in `finished`, followed by exactly one of:
///
///     succeeded             `OK`, with a complete reply record
///     badReply, failed      `OK` without one
///     refused, failed       any other result code
///     faulted, failed       the transport gave up
///     failed                not sent, no `TaskResponse`, no result code, or an expired session
class TaskResponder : public Responder, public std::enable_shared_from_this<TaskResponder> {
public:
    void result(const amf::Value& reply) final;
    void fault(const Fault& fault) final;

protected:
    explicit TaskResponder(const char* requestName) : requestName_(requestName) {}

    /// The place to clear busy and pending flags.
    virtual void finished() {}
    /// Sees every reply before it is judged. By default it logs one that is no `TaskResponse`.
    virtual void received(const std::optional<TaskResponse>& response);
    /// By default an error line.
    virtual void badReply(const TaskResponse& response);
    /// By default an error line and `showRefusal`.
    virtual void refused(const TaskResponse& response);
    /// By default `logFault` and `showConnectionLost`.
    virtual void faulted(const Fault& fault);
    /// `message` is the server's, or the fault's code, or empty.
    virtual void failed(const QString& /*message*/) {}

    /// The command's class, for log lines.
    QString name() const;
    QString supportCode(const TaskResponse& refusal) const;
    QString supportCode(const Fault& fault) const;
    void logFault(const Fault& fault) const;
    /// Whether that session is no longer the player's; if so, logs that its answer changes nothing.
    bool isEnded(double sessionID) const;

    /// The error popup with its default text and OK only.
    void showRefusal(const TaskResponse& response) const;
    void showFault(const Fault& fault) const;
    /// The error popup that offers a reload.
    void showConnectionLost(const Fault& fault) const;

private:
    /// Hands the reply record to `succeeded`; false if there is no usable one.
    virtual bool accept(const TaskResponse& response) = 0;

    const char* requestName_;
};

/// The base of a task's command. A command serves one event: `execute` fills a request and calls `send`,
/// after which the pending call keeps the command alive.
template <typename EventType, IGenericTaskRequest RequestType>
class TaskCommand : public TaskResponder {
public:
    using Event = EventType;
    using Request = RequestType;
    using Reply = typename Request::Reply;

    TaskCommand() : TaskResponder(Request::requestName) {}

    virtual void execute(const Event& event) = 0;

protected:
    virtual void succeeded(const Reply& reply, const TaskResponse& response) = 0;

    void send(Request request)
    {
        request_ = std::move(request);
        if (!GenericTaskDelegate::requestGenericTask(request_, shared_from_this())) {
            finished();
            failed({});
        }
    }

    const Request& request() const { return request_; }

    /// Whether the player has logged out since the request went out: its answer may be another player's, and
    /// changes nothing of the one who is logged in now.
    bool isOfEndedSession() const requires requires(const Request& sent) { sent.sessionID; }
    {
        return isEnded(request_.sessionID);
    }

private:
    bool accept(const TaskResponse& response) final
    {
        const std::optional<Reply> reply = usableReply(response.transferObject);
        if (reply)
            succeeded(*reply, response);
        return reply.has_value();
    }

    static std::optional<Reply> usableReply(const amf::Value& value)
    {
        if constexpr (std::same_as<Reply, NoReply>)
            return NoReply{};
        else
            return amf::fromValue<Reply>(value);
    }

    Request request_;
};

} // namespace spincup
