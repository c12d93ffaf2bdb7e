#pragma once

#include "platform/runtime/Text.h"

#include <QObject>
#include <QVariant>

#include <functional>

namespace spincup {

/// The id "0" says that the profile could not be fetched; `name` then holds what is known of the failure.
using NameCallback = std::function<void(const QString& id, const QString& name, const OptionalText& email)>;
/// `picture` is a path in the application's folder, or a `QImage`.
using AvatarCallback = std::function<void(const QString& id, const QVariant& picture)>;

/// Names and pictures by player id. What is known is answered at once, the rest later, unless `owner` has
/// ended.
class IFaceBook {
public:
    virtual ~IFaceBook() = default;

    virtual void getAvatar(const QString& id, const QObject* owner = nullptr,
                           AvatarCallback callback = {}) = 0;
    virtual void getProfileName(const QString& id, const QObject* owner = nullptr,
                                NameCallback callback = {}) = 0;
};

} // namespace spincup
