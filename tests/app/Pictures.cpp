/*
 * Builds the pictures the photo tests feed to the program, all in memory. Raster pictures are
 * painted with QPainter and encoded into a byte array by Qt's image writers. Bytes appends
 * little-endian integers to one byte array and returns itself, so each metafile is written as
 * chained calls, record by record. In each metafile the records are built before the header,
 * because the header carries their size, and the header is then put in front of them.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstdint>

namespace {

// Every value is stored little-endian whatever the host order. The signed variants keep their
// two's-complement bits, so I32(-1) appends FF FF FF FF.
class Bytes {
 public:
  Bytes& U16(uint16_t value) {
    const uint16_t little = qToLittleEndian(value);
    data.append(reinterpret_cast<const char*>(&little), 2);
    return *this;
  }
  Bytes& U32(uint32_t value) {
    const uint32_t little = qToLittleEndian(value);
    data.append(reinterpret_cast<const char*>(&little), 4);
    return *this;
  }
  Bytes& I16(int16_t value) { return U16(uint16_t(value)); }
  Bytes& I32(int32_t value) { return U32(uint32_t(value)); }
  QByteArray data;
};

}  // namespace

QImage MarkedPicture(QSize size, QColor colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  QPainter painter(&picture);
  // Clamping to the picture's size makes a picture smaller than 8 by 8 wholly black, instead of
  // painting outside it.
  painter.fillRect(0, 0, std::min(8, size.width()), std::min(8, size.height()), Qt::black);
  return picture;
}

QByteArray Encode(const QImage& picture, const char* format, int quality) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  // A quality of -1 leaves the writer's default.
  picture.save(&buffer, format, quality);
  return data;
}

QByteArray RedRectangleEmf(int width, int height) {
  constexpr uint32_t kHeaderSize = 88;
  Bytes records;
  records.U32(39).U32(24).U32(1).U32(0).U32(0x000000FF).U32(0);  // EMR_CREATEBRUSHINDIRECT: solid red
  records.U32(37).U32(12).U32(1);                                  // EMR_SELECTOBJECT
  // The rectangle spans the middle 80% of each side: a 100 by 50 picture gets corners (10, 5) and
  // (90, 45).
  records.U32(43).U32(24).I32(width / 10).I32(height / 10).I32(width * 9 / 10).I32(height * 9 / 10);  // EMR_RECTANGLE
  records.U32(14).U32(20).U32(0).U32(16).U32(20);                   // EMR_EOF
  // The records come to 24 + 12 + 24 + 20 = 80 bytes, so total is 168. The record count of 5 in
  // the header includes the header itself.
  const uint32_t total = kHeaderSize + uint32_t(records.data.size());

  Bytes header;
  header.U32(1).U32(kHeaderSize);                                   // EMR_HEADER
  header.I32(0).I32(0).I32(width - 1).I32(height - 1);              // bounds, pixels
  // At 96 pixels per inch, a width of 96 becomes 2540, which is one inch in hundredths of a
  // millimetre. Integer division rounds down.
  header.I32(0).I32(0).I32(width * 2540 / 96).I32(height * 2540 / 96);  // frame, 0.01 mm
  header.U32(0x464D4520).U32(0x10000).U32(total).U32(5);            // " EMF", version, bytes, records
  header.U16(2).U16(0).U32(0).U32(0).U32(0);                        // handles, reserved, description, palette
  header.I32(1024).I32(768).I32(271).I32(203);                      // reference device: pixels, millimetres
  return header.data + records.data;
}

QByteArray RedRectangleWmf(int width, int height) {
  Bytes placeable;
  // Before its checksum the placeable header is 20 bytes: key, handle, four bounds, units per inch
  // and a reserved field. The int16_t casts keep only 16 bits of width and height.
  placeable.U32(0x9AC6CDD7).U16(0).I16(0).I16(0).I16(int16_t(width)).I16(int16_t(height)).U16(96).U32(0);
  uint16_t checksum = 0;
  // The checksum is the XOR of those ten 16-bit words, read back little-endian from the bytes just
  // written.
  for (int i = 0; i < 20; i += 2) checksum ^= qFromLittleEndian<uint16_t>(placeable.data.constData() + i);
  placeable.U16(checksum);

  Bytes records;
  records.U32(5).U16(0x020B).I16(0).I16(0);                                   // META_SETWINDOWORG
  records.U32(5).U16(0x020C).I16(int16_t(height)).I16(int16_t(width));        // META_SETWINDOWEXT
  records.U32(7).U16(0x02FC).U16(0).U32(0x000000FF).U16(0);                   // META_CREATEBRUSHINDIRECT
  records.U32(4).U16(0x012D).U16(0);                                          // META_SELECTOBJECT
  // Parameters are written last first, so the bottom-right corner comes before the top-left one.
  records.U32(7).U16(0x041B).I16(int16_t(height * 9 / 10)).I16(int16_t(width * 9 / 10))
      .I16(int16_t(height / 10)).I16(int16_t(width / 10));                    // META_RECTANGLE
  records.U32(3).U16(0);                                                      // META_EOF

  Bytes header;
  // The size counts 16-bit words of the 18-byte header and the 62 bytes of records, but not the
  // placeable header, which gives 40. The 7 after it equals the largest record written.
  const uint32_t words = uint32_t((18 + records.data.size()) / 2);
  header.U16(1).U16(9).U16(0x300).U32(words).U16(1).U32(7).U16(0);
  return placeable.data + header.data + records.data;
}
