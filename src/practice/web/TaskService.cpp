/*
 * Decodes a packet of calls, carries them out one after another, and packs the answers in the same
 * order. `answerCall` checks the target, the envelope, the task's name and the task's record in
 * turn, and answers a call that fails a check with a status, so that the calls after it still go
 * on. Only then does `carryOut` run the work, in a transaction for that call alone.
 */
#include "platform/amf/Packet.h"
#include "platform/runtime/Logging.h"
#include "practice/Refusal.h"
#include "practice/tasks/Tasks.h"
#include "practice/web/Services.h"

namespace spincup::practice {

namespace {

/// A decoded request, ready to be carried out. It gives the reply record.
using Work = std::function<amf::Value(World&)>;

struct Task {
    const char* name;
    /// Gives no work for a record that is not the task's.
    Work (*decode)(const amf::Value& record);
};

template <IGenericTaskRequest Request>
Work decodeAs(const amf::Value& record)
{
    // Decoding is done before a transaction is opened, so a record of the wrong shape never
    // reaches the world.
    std::optional<Request> decoded = amf::fromValue<Request>(record);
    if (!decoded)
        return nullptr;
    // The work owns its request, and so does not depend on how long `record` lives.
    return [request = *std::move(decoded)](World& world) {
        // A request whose `answer` returns nothing is still carried out, and a default `Value`
        // serves as its reply.
        if constexpr (std::is_void_v<decltype(answer(world, request))>)
            return answer(world, request), amf::Value();
        else
            return amf::toValue<typename Request::Reply>(answer(world, request));
    };
}

// Pairs each request's name with its decoder at compile time. A new task needs its type in the
// list below and an `answer` that takes it.
template <typename... Requests>
constexpr std::array TASKS_OF{Task{Requests::requestName, decodeAs<Requests>}...};

constexpr auto TASKS =
    TASKS_OF<GetAccountRequest, GetMessagesRequest, GetGiftsRequest, SendGiftsRequest,
             GetOnlinePlayersRequest, GetIntervalBonusRequest, GetProductsRequest, SpincupLoginRequest,
             SpincupDefinitionListRequest, SpincupGetCurrentTourneysRequest, SpincupGetMyTourneysRequest,
             SpincupRegisterRequest, SpincupStatusDetailsRequest, SpincupGetWinboxDataRequest,
             SpincupGetPlayerResultsRequest, SpincupSpinRequest, SpincupNudgeRequest,
             SpincupBonusClickRequest, SpincupBuyPowerUpRequest, SpincupGetAvailableLeaderboardsRequest,
             SpincupGetLeaderboardRequest, SpincupGetAchievementsRequest, SpincupGetAchievementBonusRequest>;

TaskResponse carryOut(Backend& backend, const QString& name, const Work& work)
{
    const Time began = backend.now();
    TaskResponse response{.responseName = name, .result = TaskResult::OK, .constructionTime = toDate(began)};
    try {
        // When the work throws, `transferObject` is not assigned. A `Refusal` still makes an
        // ordinary response, with its own result, while other exceptions pass on to `answerCall`.
        backend.transact([&](World& world) { response.transferObject = work(world); });
    } catch (const Refusal& refusal) {
        response.result = refusal.result;
    }
    // Has to follow the `catch`, since a refusal replaces the result that is described.
    response.message = response.result->description();
    response.executionDuration = response.liveDuration = static_cast<double>((backend.now() - began).count());
    return response;
}

std::optional<TaskRequest> envelopeOf(const amf::Message& call)
{
    const auto* arguments = call.body.getIf<amf::Array>();
    // An empty array, or one of two items, gives no envelope, just as a body that is no array
    // does.
    if (!arguments || arguments->items.size() != 1)
        return std::nullopt;
    return amf::fromValue<TaskRequest>(arguments->items.front());
}

amf::Message answerCall(Backend& backend, const amf::Message& call)
{
    if (call.target !=
        concat(GENERIC_TASK_REMOTE_OBJECT_DESTINATION, ".", GENERIC_TASK_REMOTE_OPERATION_NAME))
        return call.answerWithStatus({"UnknownOperation", "There is no such destination or operation."});
    const std::optional<TaskRequest> envelope = envelopeOf(call);
    if (!envelope)
        return call.answerWithStatus({"BadRequest", "The one argument has to be a task request."});
    const auto task =
        std::ranges::find_if(TASKS, [&](const Task& each) { return envelope->requestName == each.name; });
    if (task == TASKS.end())
        return call.answerWithStatus({"UnknownTask", "There is no task of that name."});
    const Work work = task->decode(envelope->transferObject);
    if (!work)
        return call.answerWithStatus({"BadRequest", "The request record is not the task's."});

    // Caught for each call, so that a failure here does not lose the answers to the packet's other
    // calls.
    try {
        return call.answerWithResult(amf::toValue(carryOut(backend, task->name, work)));
    } catch (const std::exception& error) {
        Logging::error("Backend.serve(): ", task->name, " failed: ", error.what());
        return call.answerWithStatus({"ServerError", "The task failed, and has changed nothing."});
    }
}

} // namespace

WebReply serveTasks(Backend& backend, const WebRequest& request)
{
    std::vector<amf::Message> answers;
    // The whole packet is decoded before its first call is carried out, so a malformed one throws
    // before any task has run.
    for (const amf::Message& call : amf::decodePacket(request.body.value_or(QByteArray()), MAX_DECODED_SIZE))
        answers.push_back(answerCall(backend, call));
    return {HttpStatus::OK, amf::CONTENT_TYPE, amf::encodePacket(answers)};
}

} // namespace spincup::practice
