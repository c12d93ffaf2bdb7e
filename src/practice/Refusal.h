#pragma once

#include "core/values/TaskResult.h"

#include <exception>

namespace spincup::practice {

/// Ends a task with a result other than `OK`, and undoes whatever it has changed.
struct Refusal : std::exception {
    TaskResult result;

    explicit Refusal(TaskResult reason) : result(reason) {}
    const char* what() const noexcept override { return "the task was refused"; }
};

inline void require(bool condition, TaskResult otherwise)
{
    if (!condition)
        throw Refusal(otherwise);
}

} // namespace spincup::practice
