/*
 * Loads picture files. The extension picks a format, the file is read whole under a byte cap, and
 * the bytes are decoded by Qt's image readers or by the metafile decoders. Each failure throws an
 * exception whose message holds the path, quoted and converted to Windows-1251, and the system's
 * error text where there is one. ReadWholeFile keeps its descriptor in FileDescriptor, so the file
 * is closed on every way out, thrown exceptions included.
 */
#include "platform/Picture.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/Metafile.h"
#include "platform/Text1251.h"

namespace {

// Characters that Windows-1251 lacks become '?' in the quoted path.
std::string Quoted(const QString& path) { return "\"" + ToCp1251(path) + "\""; }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    // A negative descriptor means the open failed, so there is nothing to close.
    if (fd_ >= 0) ::close(fd_);
  }
  // Copying is deleted so that each descriptor is closed exactly once.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const QString& fileName) {
  // Only the last path component is searched, so a dot in a folder name is never taken for the
  // extension. For example, "PIC.JPEG" gives "jpeg", which maps to Jpeg.
  const QString name = QFileInfo(fileName).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0) return std::nullopt;
  const QString extension = name.mid(dot + 1).toLower();
  if (extension == u"jpg" || extension == u"jpeg") return PictureFormat::Jpeg;
  if (extension == u"bmp") return PictureFormat::Bitmap;
  if (extension == u"ico") return PictureFormat::Icon;
  if (extension == u"emf") return PictureFormat::Emf;
  if (extension == u"wmf") return PictureFormat::Wmf;
  return std::nullopt;
}

QImage DecodePicture(PictureFormat format, const QByteArray& data) {
  QImage image;
  switch (format) {
    // On failure, loadFromData leaves the image null, and LoadPictureFile turns that into
    // EInvalidGraphic.
    case PictureFormat::Jpeg: image.loadFromData(data, "JPEG"); break;
    case PictureFormat::Bitmap: image.loadFromData(data, "BMP"); break;
    case PictureFormat::Icon: image.loadFromData(data, "ICO"); break;
    case PictureFormat::Emf: image = DecodeEmf(data); break;
    case PictureFormat::Wmf: image = DecodeWmf(data); break;
  }
  return image;
}

void ChangeCurrentFolder(const QString& folder) {
  if (::chdir(QFile::encodeName(folder).constData()) != 0) {
    // errno is saved before the message is built, because building it may change errno.
    const int error = errno;
    throw EInOutError("Cannot change the current folder to " + Quoted(folder) + ". " + std::strerror(error));
  }
}

std::optional<QByteArray> ReadWholeFile(const QString& fileName, qint64 cap) {
  // The absolute name is used only in messages; the open uses fileName as given.
  const QString fullName = QFileInfo(fileName).absoluteFilePath();
  // O_NONBLOCK stops the open from waiting on a pipe that has no writer. The S_ISREG check below
  // then rejects that pipe.
  const FileDescriptor file(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    throw EFOpenError("Cannot open file " + Quoted(fullName) + ". " + std::strerror(error));
  }
  const auto readFailure = [&fullName](const char* reason) {
    return EReadError("Cannot read file " + Quoted(fullName) + ". " + reason);
  };

  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw readFailure(std::strerror(errno));
  if (S_ISDIR(status.st_mode)) throw readFailure(std::strerror(EISDIR));
  // A device or a pipe could be read for ever.
  if (!S_ISREG(status.st_mode)) throw readFailure("Not a regular file");
  if (status.st_size > cap) return std::nullopt;

  // A file that grows while it is read is read up to one byte over the cap.
  QByteArray data;
  data.reserve(qsizetype(status.st_size));
  char buffer[65536];
  for (;;) {
    // Each read asks for at most cap + 1 minus the bytes held, so data never exceeds cap + 1. For
    // example, with cap 100 and 90 bytes read, wanted is 11.
    const qint64 wanted = std::min<qint64>(qint64(sizeof buffer), cap + 1 - qint64(data.size()));
    const ssize_t count = ::read(file.get(), buffer, std::size_t(wanted));
    if (count == 0) break;
    if (count < 0) {
      // A read interrupted by a signal is retried; any other error throws EReadError.
      if (errno == EINTR) continue;
      throw readFailure(std::strerror(errno));
    }
    data.append(buffer, qsizetype(count));
    if (data.size() > cap) return std::nullopt;
  }
  return data;
}

QImage LoadPictureFile(const QString& fileName) {
  const std::optional<PictureFormat> format = PictureFormatOf(fileName);
  if (!format) {
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // The message shows the extension with its dot, for example "(.png)", or "()" when the name
    // has no dot.
    throw EInvalidGraphic("Unknown picture file extension (" + ToCp1251(dot < 0 ? QString() : name.mid(dot)) + ")");
  }
  const std::optional<QByteArray> data = ReadWholeFile(fileName, kPictureFileCap);
  if (!data) throw EInvalidGraphic("The picture file is too large");
  QImage image = DecodePicture(*format, *data);
  if (image.isNull()) throw EInvalidGraphic("The file holds no picture that can be shown");
  return image;
}
