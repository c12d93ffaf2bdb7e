#pragma once

#include <QDataStream>
#include <QIODevice>

namespace spincup {

/// A mono WAV file at 8 kHz whose samples count upward, from 0 again after 32767.
inline QByteArray wave(int msecs)
{
    const int frames = msecs * 8;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    (out << 36 + 2 * frames).writeRawData("WAVEfmt ", 8);
    (out << 16 << qint16{1} << qint16{1} << 8000 << 16000 << qint16{2} << qint16{16}).writeRawData("data", 4);
    out << 2 * frames;
    for (int frame = 0; frame < frames; ++frame)
        out << static_cast<qint16>(frame % 32768);
    return file;
}

} // namespace spincup
