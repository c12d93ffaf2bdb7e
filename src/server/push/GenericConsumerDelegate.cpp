/*
 * Keeps the services configuration found at construction and passes subscribe() and unsubscribe()
 * on to a consumer that a derived class supplies.
 */
#include "server/push/GenericConsumerDelegate.h"

#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"

namespace spincup {

GenericConsumerDelegate::GenericConsumerDelegate() : config_(mainModel().servicesConfig())
{
    Logging::info("GenericConsumerDelegate Constructor");
}

GenericConsumerDelegate::~GenericConsumerDelegate()
{
    if (consumer_)
        destroy();
}

void GenericConsumerDelegate::destroy()
{
    Logging::debug("GenericConsumerDelegate.destroy()");
    // Both members are emptied before deleteConsumer() runs, so a second destroy(), or the
    // destructor after it, finds nothing to delete.
    if (const auto config = std::exchange(config_, nullptr))
        config->deleteConsumer(std::exchange(consumer_, nullptr));
}

void GenericConsumerDelegate::subscribe()
{
    Logging::info("GenericConsumerDelegate.subscribe()");
    if (consumer_)
        consumer_->subscribe();
}

void GenericConsumerDelegate::unsubscribe()
{
    if (consumer_)
        consumer_->unsubscribe();
}

} // namespace spincup
