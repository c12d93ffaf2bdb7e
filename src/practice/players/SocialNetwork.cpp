#include "practice/players/SocialNetwork.h"

#include "practice/Secrets.h"
#include "practice/players/Names.h"

#include <QPainter>

namespace spincup::practice {

namespace {

constexpr PlayerId FIRST_SOCIAL_ID = 100'000'000'000'001;
constexpr int PICTURE_SIZE = 200;

/// Paints on a square of 100 by 100.
void paintPortrait(QPainter& painter, int hue)
{
    QLinearGradient backdrop(0, 0, 0, 100);
    backdrop.setStops({{0, QColor::fromHsv(hue, 130, 255)}, {1, QColor::fromHsv(hue, 220, 190)}});
    painter.fillRect(QRectF(0, 0, 100, 100), backdrop);

    const QColor ink(0x4A2B1A);
    const auto disc = [&painter](QColor colour, QPointF centre, double width, double height) {
        painter.setBrush(colour);
        painter.drawEllipse(centre, width, height);
    };
    painter.setPen(Qt::NoPen);
    disc(QColor::fromHsv((hue + 180) % 360, 170, 235), {50, 104}, 38, 30);
    disc(ink, {50, 41}, 29, 29);
    disc(QColor(0xFFCA28), {50, 51}, 25, 25);
    disc(ink, {50, 27}, 21, 10);
    disc(ink, {41, 49}, 3, 4);
    disc(ink, {59, 49}, 3, 4);
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(39, 50, 22, 16), -20 * 16, -140 * 16);
}

} // namespace

QString SocialProfile::email() const
{
    return name.toLower().replace(' ', '.') + "@example.com";
}

QImage SocialProfile::picture() const
{
    QImage image(PICTURE_SIZE, PICTURE_SIZE, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 100, 100);
    paintPortrait(painter, Random(static_cast<std::uint64_t>(id)).below(360));
    painter.end();
    return image;
}

QString issueAccessToken(World& world, const QString& deviceId)
{
    const QByteArray device = digestOf(deviceId.toUtf8());
    const PlayerId nextId = FIRST_SOCIAL_ID + world.database.number("SELECT count(*) FROM social_profiles");
    Random random = world.dice.branch(World::SOCIAL_PROFILES, nextId);
    world.database.run("INSERT OR IGNORE INTO social_profiles VALUES (?, ?, ?)", nextId, device,
                       inventFullName(random));

    QString token = newSecret();
    world.database.run("INSERT INTO social_tokens SELECT ?, id FROM social_profiles WHERE device = ?",
                       digestOf(token.toUtf8()), device);
    return token;
}

std::optional<SocialProfile> profileOfToken(World& world, const QString& accessToken)
{
    const QByteArray digest = digestOf(accessToken.toUtf8());
    return profileOfId(world,
                       world.database.number("SELECT profile FROM social_tokens WHERE digest = ?", digest));
}

std::optional<SocialProfile> profileOfId(World& world, PlayerId id)
{
    const auto name = world.database.first<QString>("SELECT name FROM social_profiles WHERE id = ?", id);
    return name ? std::optional(SocialProfile{id, *name}) : std::nullopt;
}

} // namespace spincup::practice
