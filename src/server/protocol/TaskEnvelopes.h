#pragma once

#include "core/values/TaskResult.h"
#include "platform/amf/Record.h"
#include "platform/runtime/Text.h"

#include <concepts>

namespace spincup {

/// Every task travels through this one operation of this one destination.
inline constexpr auto GENERIC_TASK_REMOTE_OBJECT_DESTINATION = "genericTaskEndpoint";
inline constexpr auto GENERIC_TASK_REMOTE_OPERATION_NAME = "genericTask";

/// The `Reply` of a task that answers with its result code alone.
struct NoReply {};

/// A request record: it names its task in `requestName`, which is no wire field, and its `Reply` record.
template <typename T>
concept IGenericTaskRequest = amf::Record<T> && requires
{
    QString(T::requestName);
    typename T::Reply;
};

/// What the client sends: a task's name and its request record.
struct TaskRequest {
    QString requestName;
    /// By the device's clock.
    QDateTime requestTime;
    amf::Value transferObject;

    SPINCUP_RECORD(TaskRequest, requestName, requestTime, transferObject)
};

/// What the server answers: a result code, its own time and, with `OK`, the task's reply record.
struct TaskResponse {
    OptionalText responseName;
    std::optional<TaskResult> result;
    amf::Value transferObject;
    OptionalText message;
    QDateTime constructionTime;
    double executionDuration = NOT_A_NUMBER;
    /// Milliseconds from `constructionTime` to the server's present.
    double liveDuration = NOT_A_NUMBER;
    int taskID = 0;

    /// Sets the server clock, then says whether the reply needs no further handling:
    /// it has no result code, or the session has expired. The player is told of neither.
    bool handleCommonError() const;
    void setServerTimeFromResponse() const;

    /// Names the reply record by its type only, since its fields may be secret.
    QString toString() const;

    SPINCUP_RECORD(TaskResponse, responseName, result, transferObject, message, constructionTime,
                   executionDuration, liveDuration, taskID)
};

} // namespace spincup
