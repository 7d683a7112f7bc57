// Picture loading chosen by the file's extension (case-insensitive): jpg and
// jpeg, bmp, ico, emf, wmf.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

enum class PictureFormat { Jpeg, Bitmap, Icon, Emf, Wmf };

// The format that the extension of a file name names, if any.
std::optional<PictureFormat> PictureFormatOf(const QString& fileName);

// The picture of the data, or a null image when the format cannot read it.
QImage DecodePicture(PictureFormat format, const QByteArray& data);

// Changes the process's current folder; EInOutError with the system's text.
void ChangeCurrentFolder(const QString& folder);

// The largest picture file that is read.
inline constexpr qint64 kPictureFileCap = qint64(256) << 20;

// The whole content of a file: EFOpenError when it cannot be opened,
// EReadError when it cannot be read. A regular file over `cap` bytes is not
// read: no content then.
std::optional<QByteArray> ReadWholeFile(const QString& fileName, qint64 cap);

// Loads the picture of a file. EInvalidGraphic when the extension names no
// format, the file is over kPictureFileCap or its data is no picture of the
// format; EFOpenError or EReadError when the file cannot be opened or read.
QImage LoadPictureFile(const QString& fileName);
