#pragma once

#include "platform/amf/Packet.h"
#include "platform/http/HttpTransport.h"
#include "server/protocol/TaskEnvelopes.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace spincup {

/// A transport that keeps every task waiting until the test answers it. Both directions are real AMF bytes.
class ScriptedGameServer final : public HttpTransport {
public:
    /// A task that waits for its answer. The client has handled an answer when its function returns.
    class Call {
    public:
        explicit Call(HttpExchange& exchange)
            : exchange_(&exchange), message_(amf::decodePacket(exchange.request().body.value()).at(0)),
              envelope_(amf::fromValue<std::vector<TaskRequest>>(message_.body).value().at(0))
        {}

        const TaskRequest& envelope() const { return envelope_; }

        void answer(std::optional<TaskResult> result, amf::Value record = {}) const
        {
            answerRaw(amf::toValue(TaskResponse{.responseName = envelope_.requestName,
                                                .result = result,
                                                .transferObject = std::move(record),
                                                .constructionTime = scheduler().now(),
                                                .liveDuration = 0}));
        }

        void answerRaw(amf::Value body) const
        {
            exchange_->finish(200, amf::encodePacket({message_.answerWithResult(std::move(body))}));
            runDueCalls();
        }

        void breakConnection() const
        {
            exchange_->fail("broken");
            runDueCalls();
        }

    private:
        QPointer<HttpExchange> exchange_;
        amf::Message message_;
        TaskRequest envelope_;
    };

    template <typename Request>
    struct CallOf : Call {
        Request request = amf::fromValue<Request>(envelope().transferObject).value();

        void succeed(const typename Request::Reply& reply) const
        {
            answer(TaskResult::OK, amf::toValue(reply));
        }
    };

    void start(HttpExchange& exchange) override { calls_.emplace_back(exchange); }

    /// The names of the tasks that have not been taken, the oldest first.
    QStringList waiting() const
    {
        runDueCalls();
        QStringList names;
        for (const Call& call : calls_)
            names.append(call.envelope().requestName);
        return names;
    }

    /// The oldest waiting call of that task. Throws when there is none, which fails the test.
    Call take(const QString& requestName)
    {
        const qsizetype index = waiting().indexOf(requestName);
        if (index < 0)
            throw std::runtime_error(concat("No ", requestName, " among ", waiting()).toStdString());
        const Call call = calls_[static_cast<std::size_t>(index)];
        calls_.erase(calls_.begin() + index);
        return call;
    }

    template <typename Request>
    CallOf<Request> take()
    {
        return {take(Request::requestName)};
    }

private:
    static void runDueCalls() { static_cast<SteppedScheduler&>(scheduler()).advance(0ms); }

    std::vector<Call> calls_;
};

} // namespace spincup
