#pragma once

#include "platform/runtime/Text.h"

#include <QObject>

#include <functional>

namespace spincup {

/// The bridge to the facts and services of the device.
class IKVNExtension : public QObject {
    Q_OBJECT

public:
    /// After a failure the id is "0", and `nickname` says what went wrong.
    using LoginCallback = std::function<void(const QString& playerId, const QString& nickname, bool success)>;

    virtual bool isOnline() = 0;
    virtual bool isInstalled(const QString& packageName) = 0;
    virtual OptionalText getDeviceId() = 0;
    /// The device's accounts, as a JSON array of objects with a "name" and a "type".
    virtual OptionalText getUsernames() = 0;
    virtual OptionalText getInstallReferrer() = 0;
    virtual OptionalText getMacAddress() = 0;
    virtual OptionalText getExternalFileLocation(const QString& fileWithRelativePath) = 0;
    /// Whether a native function of that name answers with a text.
    virtual bool hasNativeStringFunction(const QString& methodName) = 0;
    /// The social login. `callback` is called once, now or later, unless `owner` has ended by then.
    virtual void fbLogin(const QObject* owner, LoginCallback callback) = 0;
    virtual bool isIOS() const { return false; }

Q_SIGNALS:
    void error(const QString& text);
};

} // namespace spincup
