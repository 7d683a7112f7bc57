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

// The whole content of a file: EFOpenError when it cannot be opened,
// EReadError when it cannot be read.
QByteArray ReadWholeFile(const QString& fileName);

// Loads the picture of a file. EInvalidGraphic when the extension names no
// format or the data is no picture of it; EFOpenError or EReadError when the
// file cannot be opened or read.
QImage LoadPictureFile(const QString& fileName);
