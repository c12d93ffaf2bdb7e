#pragma once

#include "server/config/ServicesEnvironmentConfig.h"

namespace spincup {

/// Owns one push consumer, of the configuration that the main model held when the delegate was made.
class GenericConsumerDelegate {
public:
    GenericConsumerDelegate();
    virtual ~GenericConsumerDelegate();
    GenericConsumerDelegate(const GenericConsumerDelegate&) = delete;
    GenericConsumerDelegate& operator=(const GenericConsumerDelegate&) = delete;

    /// Retires the consumer for good.
    void destroy();
    void subscribe();
    void unsubscribe();

protected:
    std::shared_ptr<Consumer> consumer_;
    std::shared_ptr<ServicesEnvironmentConfig> config_;
};

} // namespace spincup
