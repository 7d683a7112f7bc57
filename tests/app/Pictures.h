// Picture files for the photo tests, written in the test: raster formats by
// Qt, metafiles record by record.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// A picture of one colour with a black square at its top-left corner.
QImage MarkedPicture(QSize size, QColor colour);

// The bytes of a picture in a raster format Qt writes ("JPEG", "BMP", "ICO", "PNG").
QByteArray Encode(const QImage& picture, const char* format, int quality = -1);

// An enhanced metafile of width x height pixels with a red rectangle inside.
QByteArray RedRectangleEmf(int width, int height);

// A placeable Windows metafile of width x height pixels (96 units per inch)
// with a red rectangle inside.
QByteArray RedRectangleWmf(int width, int height);
