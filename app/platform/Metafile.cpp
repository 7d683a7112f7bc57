/*
 * Turns enhanced and classic metafiles into images by converting them to SVG, with emf2svg or
 * libwmf, and rendering that SVG with QSvgRenderer. Both decoders return a null QImage on any
 * failure instead of throwing. The EMF path first walks the record chain itself, because the
 * converter does not check it.
 */
#include "platform/Metafile.h"

#include <QPainter>
#include <QtEndian>
#include <QSvgRenderer>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Metafiles are drawn at their own size, but never larger than this on a side.
constexpr int kLargestSide = 4096;

// The caller must make sure four bytes exist at offset; the value is read as little-endian.
uint32_t ReadU32(const QByteArray& data, qsizetype offset) {
  uint32_t value = 0;
  std::memcpy(&value, data.constData() + offset, sizeof value);
  return qFromLittleEndian(value);
}

QImage Render(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QSizeF size = renderer.defaultSize();
  if (size.isEmpty()) return {};
  // Oversized drawings shrink with their proportions kept: 8000 by 2000 becomes 4096 by 1024.
  if (size.width() > kLargestSide || size.height() > kLargestSide)
    size.scale(kLargestSide, kLargestSide, Qt::KeepAspectRatio);
  // Fractional sizes round up and never fall below one pixel, so 0.4 by 10.2 becomes 1 by 11.
  QImage image(std::max(1, int(std::ceil(size.width()))), std::max(1, int(std::ceil(size.height()))),
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  return image;
}

// The records of an enhanced metafile, walked from the header to EMR_EOF
// without leaving the data: the converter trusts them.
bool IsWellFormedEmf(const QByteArray& data) {
  constexpr uint32_t kHeader = 1, kEndOfFile = 14, kSignature = 0x464D4520;  // " EMF"
  constexpr qsizetype kHeaderSize = 88;
  if (data.size() < kHeaderSize) return false;
  if (ReadU32(data, 0) != kHeader || ReadU32(data, 40) != kSignature) return false;
  // The walk stops at the smaller of the data's size and the length read at offset 48, so a larger
  // claimed length cannot lead past the buffer.
  const qsizetype end = std::min<qsizetype>(data.size(), ReadU32(data, 48));
  qsizetype offset = 0;
  while (offset + 8 <= end) {
    const uint32_t type = ReadU32(data, offset);
    const uint32_t size = ReadU32(data, offset + 4);
    // A record must be at least its own eight-byte type and size, a multiple of four, and fit in
    // what is left; the first record must also cover the whole header.
    if (size < 8 || size % 4 != 0 || qsizetype(size) > end - offset) return false;
    if (offset == 0 && size < kHeaderSize) return false;
    if (type == kEndOfFile) return true;
    offset += size;
  }
  // Running out of records before the end-of-file record also counts as malformed.
  return false;
}

struct WmfApiDeleter {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};

}  // namespace

QImage DecodeEmf(const QByteArray& data) {
  if (!IsWellFormedEmf(data)) return {};
  QByteArray input = data;  // the converter takes a non-const buffer
  generatorOptions options{};
  char emptyNameSpace[] = "";
  options.nameSpace = emptyNameSpace;
  options.svgDelimiter = true;
  char* svg = nullptr;
  size_t svgLength = 0;
  const int converted = emf2svg(input.data(), size_t(input.size()), &svg, &svgLength, &options);
  const std::unique_ptr<char, decltype(&std::free)> owned(svg, &std::free);
  if (converted == 0 || svg == nullptr) return {};
  return Render(QByteArray(svg, qsizetype(svgLength)));
}

QImage DecodeWmf(const QByteArray& data) {
  wmfAPI* created = nullptr;
  wmfAPI_Options options{};
  options.function = wmf_svg_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&created, flags, &options) != wmf_E_None) {
    // Even a failed creation may leave an API object, and it is destroyed here because the
    // unique_ptr does not hold it yet.
    if (created != nullptr) wmf_api_destroy(created);
    return {};
  }
  const std::unique_ptr<wmfAPI, WmfApiDeleter> api(created);

  QByteArray input = data;  // the reader takes a non-const buffer
  if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(input.data()), long(input.size())) != wmf_E_None)
    return {};
  wmfD_Rect bounds{};
  unsigned int width = 0, height = 0;
  // The scan gives the bounds and the 96 dpi display size, and a zero size counts as failure.
  // played only gates wmf_play: the SVG stream is still created and closed, and its text is used
  // only while played stays true.
  bool played = wmf_scan(api.get(), 0, &bounds) == wmf_E_None &&
                wmf_display_size(api.get(), &width, &height, 96, 96) == wmf_E_None && width > 0 && height > 0;
  wmf_svg_t* device = WMF_SVG_GetData(api.get());
  device->out = wmf_stream_create(api.get(), nullptr);
  device->bbox = bounds;
  device->width = width;
  device->height = height;
  if (played) played = wmf_play(api.get(), 0, &bounds) == wmf_E_None;
  char* svg = nullptr;
  unsigned long svgLength = 0;
  if (device->out != nullptr) wmf_stream_destroy(api.get(), device->out, &svg, &svgLength);
  device->out = nullptr;
  const QByteArray document = played && svg != nullptr ? QByteArray(svg, qsizetype(svgLength)) : QByteArray();
  if (svg != nullptr) wmf_free(api.get(), svg);
  wmf_mem_close(api.get());
  return document.isEmpty() ? QImage() : Render(document);
}
