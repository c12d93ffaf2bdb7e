/*
 * Keeps one current scope in a file-level pointer, which the constructor sets and the destructor
 * clears as its last step. The other static functions reach their state through it and end the
 * program when it is null; `isOpen` only tests it. Objects lie in the order they were added, which
 * decides both what a look-up finds and how teardown proceeds.
 */
#include "platform/runtime/ProcessScope.h"

#include "platform/runtime/Scheduler.h"

#include <QCoreApplication>
#include <QEvent>

namespace spincup {
namespace {

ProcessScope* currentScope = nullptr;

ProcessScope& current()
{
    if (!currentScope)
        qFatal("Process-wide state was used outside a ProcessScope");
    return *currentScope;
}

void finishDeferredDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

ProcessScope::ProcessScope(std::unique_ptr<Scheduler> scheduler) : scheduler_(std::move(scheduler))
{
    if (currentScope)
        qFatal("There is a ProcessScope already");
    currentScope = this;
}

ProcessScope::~ProcessScope()
{
    scheduler_->dropPendingCalls();
    finishDeferredDeletions();
    // Each object leaves the list before it ends, and calls it leaves behind are dropped before
    // the next older one goes. Older objects can still be looked up meanwhile.
    while (!objects_.empty()) {
        auto last = std::move(objects_.back().second);
        objects_.pop_back();
        last.reset();
        scheduler_->dropPendingCalls();
        finishDeferredDeletions();
    }
    currentScope = nullptr;
}

bool ProcessScope::isOpen()
{
    return currentScope != nullptr;
}

Scheduler& ProcessScope::scheduler()
{
    return *current().scheduler_;
}

void ProcessScope::add(std::type_index type, std::shared_ptr<void> object)
{
    current().objects_.emplace_back(type, std::move(object));
}

void* ProcessScope::lookUp(std::type_index type)
{
    const auto& objects = current().objects_;
    // Newest first, so a later `provide` hides an earlier object, which still lives until the
    // scope ends.
    for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry) {
        if (entry->first == type)
            return entry->second.get();
    }
    return nullptr;
}

} // namespace spincup
