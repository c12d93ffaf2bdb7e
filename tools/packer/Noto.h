#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace spincup::packer {

/// The Noto illustrations, by name.
class Noto {
public:
    /// Each is drawn on a square of this size.
    static constexpr double SIZE = 128;

    explicit Noto(const QDir& art);

    /// The SVG elements of the illustration.
    QByteArray body(const QString& name);

private:
    QFile file_;
    QByteArrayView json_;
};

} // namespace spincup::packer
