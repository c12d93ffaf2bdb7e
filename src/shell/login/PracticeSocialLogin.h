#pragma once

#include "platform/device/SocialLogin.h"

namespace spincup {

struct HttpReply;

/// The desktop's stand-in for the social network's login: signs in to the practice profile of this device.
class PracticeSocialLogin final : public SocialLogin {
public:
    void init(const QString&) override {}
    void openSession(const QStringList& readPermissions, const QObject* owner,
                     std::function<void(const Answer&)> callback) override;
    void closeSessionAndClearToken() override { accessToken_.reset(); }
    OptionalText accessToken() const override { return accessToken_; }

private:
    Answer takeToken(const HttpReply& reply);

    OptionalText accessToken_;
};

} // namespace spincup
