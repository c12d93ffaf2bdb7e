#pragma once

#include "platform/runtime/Text.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace spincup {

/// The social network's login service. There is none, by `ProcessScope::find`, until start-up provides one.
class SocialLogin {
public:
    struct Answer {
        bool opened = false;
        bool userCancelled = false;
        OptionalText error;
    };

    virtual ~SocialLogin() = default;

    virtual void init(const QString& appId) = 0;

    /// `callback` is called once, on a later turn of the loop, unless `owner` has ended by then.
    virtual void openSession(const QStringList& readPermissions, const QObject* owner,
                             std::function<void(const Answer&)> callback) = 0;

    virtual void closeSessionAndClearToken() = 0;

    /// None while no session is open.
    virtual OptionalText accessToken() const = 0;
};

} // namespace spincup
