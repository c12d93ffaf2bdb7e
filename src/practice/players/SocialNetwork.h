#pragma once

#include "practice/World.h"

#include <QImage>

namespace spincup::practice {

/// An account of the social network that the practice server stands in for. Each device has one.
struct SocialProfile {
    PlayerId id = 0;
    QString name;

    QString email() const;
    QImage picture() const;
};

/// A new access token for the profile of that device, which is made if there is none.
QString issueAccessToken(World& world, const QString& deviceId);

std::optional<SocialProfile> profileOfToken(World& world, const QString& accessToken);
std::optional<SocialProfile> profileOfId(World& world, PlayerId id);

} // namespace spincup::practice
