#include "media/Art.h"

#include "media/UnpackedPicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <unordered_map>

// The block that media/ArtData.cpp carries: rcc's binary form of art.qrc.
extern "C" const unsigned char qlm_art_resources[];

namespace qlm::Art {

namespace {

// Where each picture Load gave out came from, by the picture's key, so that a
// window can ask for the same picture drawn for its screen.
QHash<qint64, QString>& Sources() {
  static QHash<qint64, QString> sources;
  return sources;
}

}  // namespace

QImage Read(const QString& path) {
  LoadResources();
  // The art is stored uncompressed, so its bytes are read where the program carries them.
  const QResource stored(path);
  if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression) return QImage();
  const QByteArrayView bytes(stored.data(), stored.size());
  // Pictures kept as bare pixels are copied straight out.
  if (UnpackedPicture::Is(bytes)) return UnpackedPicture::Unpack(bytes);
  // The names carry no extension: the format is named from the first bytes, so that
  // Qt reads the picture with its one reader instead of asking every image plugin.
  QImageReader reader(path);
  reader.setFormat(bytes.startsWith("\x89PNG") ? "png" : "jpeg");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

namespace {

// One picture of the window art, loaded on first use and kept. The windows hold on to
// the references handed out, so the cache is one whose entries never move as it grows.
const QImage& Load(const QString& name) {
  LoadResources();
  static std::unordered_map<QString, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    const QImage image = Read(QStringLiteral(":/ART/") + name);
    Q_ASSERT_X(!image.isNull(), "Art", qPrintable(name));
    it = cache.emplace(name, image).first;
    Sources().insert(image.cacheKey(), QStringLiteral(":/ART/") + name);
  }
  return it->second;
}

// The picture at path drawn at twice its size (path@2x), loaded on first use and
// kept; a null image when there is none.
QImage Twice(const QString& path) {
  LoadResources();
  static QHash<QString, QImage> cache;
  auto it = cache.find(path);
  if (it == cache.end()) {
    QImage image = Read(path + QStringLiteral("@2x"));
    image.setDevicePixelRatio(2);
    it = cache.insert(path, image);
  }
  return *it;
}

// The picture from path, shown at the size of picture, for a screen of the given
// ratio. The pixmaps made are kept: the windows ask for them as they paint.
QPixmap ForRatio(const QImage& picture, const QString& path, qreal ratio) {
  if (ratio <= 1 || picture.isNull() || path.isEmpty()) return QPixmap::fromImage(picture);
  const QSizeF size = picture.deviceIndependentSize();
  const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
  const QString key = QStringLiteral("%1 %2x%3 %4").arg(path).arg(device.width()).arg(device.height()).arg(ratio);
  static QHash<QString, QPixmap> made;
  auto it = made.find(key);
  if (it == made.end()) {
    QImage shown = Twice(path);
    if (shown.isNull()) return QPixmap::fromImage(picture);  // Qt stretches the 1x picture
    if (shown.size() != device) shown = shown.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    it = made.insert(key, QPixmap::fromImage(shown));
  }
  return *it;
}

}  // namespace

void LoadResources() {
  static const bool registered = [] {
    const bool done = QResource::registerResource(qlm_art_resources);
    // Given back when the application goes, so that nothing of it outlives the run.
    if (done) qAddPostRoutine([] { QResource::unregisterResource(qlm_art_resources); });
    return done;
  }();
  Q_ASSERT(registered);
  (void)registered;
}

const QImage& Background() { return Load(QStringLiteral("BACKGROUND")); }
const QImage& BoardTexture() { return Load(QStringLiteral("BOARD")); }

const QImage& Arrow(int direction) {
  static const char* const kNames[] = {"ARROW_N", "ARROW_E", "ARROW_S", "ARROW_W"};
  return Load(QLatin1String(kNames[((direction % 4) + 4) % 4]));
}

const QImage& Torch() { return Load(QStringLiteral("TORCH")); }
const QImage& Rope() { return Load(QStringLiteral("ROPE")); }
const QImage& Potion() { return Load(QStringLiteral("POTION")); }
const QImage& Sun() { return Load(QStringLiteral("SUN")); }
const QImage& Skull() { return Load(QStringLiteral("SKULL")); }
const QImage& DragonHoard() { return Load(QStringLiteral("DRAGONHOARD")); }
const QImage& Splash() { return Load(QStringLiteral("SPLASH")); }
const QImage& CandleSkull() { return Load(QStringLiteral("CANDLESKULL")); }

const QImage& EncounterButton(const QString& name) {
  static const QImage kNone;
  if (name == QLatin1String("buttfight") || name == QLatin1String("buttcomb"))
    return Load(QStringLiteral("BUTTON_FIGHT"));
  if (name == QLatin1String("buttescape")) return Load(QStringLiteral("BUTTON_ESCAPE"));
  if (name == QLatin1String("buttwnsee")) return Load(QStringLiteral("BUTTON_WAIT"));
  if (name == QLatin1String("buttsearch")) return Load(QStringLiteral("BUTTON_SEARCH"));
  if (name == QLatin1String("buttcont")) return Load(QStringLiteral("BUTTON_GOON"));
  return kNone;
}

QIcon CandleSkullIcon() { return Icon(Load(QStringLiteral("ICON_CANDLESKULL"))); }
QIcon MapIcon() { return Icon(Load(QStringLiteral("ICON_MAP"))); }

QIcon AppIcon() {
  // The sizes a window manager shows beside a window; the larger ones a desktop
  // takes from the installed icon theme.
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    icon.addPixmap(QPixmap::fromImage(Load(QStringLiteral("APPICON_%1").arg(size))));
  }
  return icon;
}

QCursor DaggerCursor(qreal ratio) {
  // The dagger's point is at the top-left corner.
  return QCursor(Pixmap(Load(QStringLiteral("CURSOR")), ratio), 1, 1);
}

QPixmap Pixmap(const QImage& picture, qreal ratio) {
  return ForRatio(picture, Sources().value(picture.cacheKey()), ratio);
}

QPixmap CataloguePixmap(const QString& name, const QImage& picture, qreal ratio) {
  return ForRatio(picture, QStringLiteral(":/JPG/") + name, ratio);
}

QIcon Icon(const QImage& picture) {
  QIcon icon(QPixmap::fromImage(picture));
  const QString path = Sources().value(picture.cacheKey());
  if (!path.isEmpty()) {
    const QImage twice = Twice(path);
    if (!twice.isNull()) icon.addPixmap(QPixmap::fromImage(twice));
  }
  return icon;
}

QPixmap Crisp(const QImage& drawing, qreal ratio) {
  // A hair above a whole number counts as that number: ratios come as reals.
  const int scale = std::max(1, static_cast<int>(std::ceil(ratio - 0.01)));
  if (scale == 1 || drawing.isNull()) return QPixmap::fromImage(drawing);
  QImage blocks = drawing.scaled(drawing.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  blocks.setDevicePixelRatio(scale);
  return QPixmap::fromImage(blocks);
}

}  // namespace qlm::Art
