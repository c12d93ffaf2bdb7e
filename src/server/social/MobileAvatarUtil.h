#pragma once

#include "platform/runtime/ProcessScope.h"

#include <QStringList>

namespace spincup {

/// The built-in avatars, as paths in the application's folder.
class MobileAvatarUtil {
public:
    static constexpr int AVATAR_COUNT = 20;

    static MobileAvatarUtil& getInstance() { return ProcessScope::instance<MobileAvatarUtil>(); }

    /// They count from 1; any other number gives the first.
    static QString getAvatar(int number)
    {
        return getAvatarAC().value(std::max(number, 1) - 1, getAvatarAC().first());
    }
    static QStringList getAvatarAC() { return getInstance().avatars_; }

private:
    friend class ProcessScope;
    MobileAvatarUtil();

    QStringList avatars_;
};

} // namespace spincup
