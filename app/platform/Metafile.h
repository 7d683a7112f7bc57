// Windows metafiles drawn into images: EMF through libemf2svg, WMF through
// libwmf, both rendered by QtSvg.
#pragma once

#include <QByteArray>
#include <QImage>

// A null image when the data is no metafile that can be drawn.
QImage DecodeEmf(const QByteArray& data);
QImage DecodeWmf(const QByteArray& data);
