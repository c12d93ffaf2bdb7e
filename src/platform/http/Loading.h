#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QObject>

#include <functional>

// Each load has exactly one outcome, on a later turn of the loop, unless its owner has ended by then.

namespace spincup {

struct LoadedData {
    QByteArray bytes;
    /// Empty on success. Never quotes a web address.
    QString errorText;

    bool ok() const { return errorText.isEmpty(); }
};

struct LoadedPicture {
    enum class Error { NONE, NOT_LOADED, NOT_A_PICTURE };

    QImage image;
    Error error = Error::NONE;
    QString errorText;

    bool ok() const { return error == Error::NONE; }
};

using DataCallback = std::function<void(const LoadedData&)>;
using PictureCallback = std::function<void(const LoadedPicture&)>;

/// The size in pixels that the header of a PNG or JPEG picture gives, found without decoding it: empty for
/// any other bytes. May be called from any thread.
QSize encodedPictureSize(QByteArrayView bytes);

/// Null unless `bytes` are a PNG, JPEG or GIF picture of a sensible size; else premultiplied ARGB, whatever
/// the file held. May be called from any thread. Given the size that is `enough`, it halves a picture that
/// has twice as much.
QImage decodePicture(QByteArray bytes, QSizeF enough = {});

/// Loads from an http or https address, or from whatever `Folders::localPath` accepts.
void loadData(const QString& address, const QObject* owner, DataCallback callback);

/// Loads a PNG, JPEG or GIF picture as `loadData` does. For addresses that the client has made itself.
void loadPicture(const QString& address, const QObject* owner, PictureCallback callback);

/// The same for an address that a peer has given: any but an http or https one fails.
void loadWebPicture(const QString& url, const QObject* owner, PictureCallback callback);

} // namespace spincup
