#include "media/Art.h"

#include <QHash>
#include <QPixmap>
#include <QResource>

// The block that media/ArtData.cpp carries: rcc's binary form of art.qrc.
extern "C" const unsigned char qlm_art_resources[];

namespace qlm::Art {

namespace {

// One picture of the window art, loaded on first use and kept.
const QImage& Load(const QString& name) {
  LoadResources();
  static QHash<QString, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    QImage image(QStringLiteral(":/ART/") + name);
    Q_ASSERT_X(!image.isNull(), "Art", qPrintable(name));
    it = cache.insert(name, image);
  }
  return *it;
}

}  // namespace

void LoadResources() {
  static const bool registered = QResource::registerResource(qlm_art_resources);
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
  if (name == QLatin1String("buttfight") || name == QLatin1String("buttcomb")) return Load(QStringLiteral("BUTTON_FIGHT"));
  if (name == QLatin1String("buttescape")) return Load(QStringLiteral("BUTTON_ESCAPE"));
  if (name == QLatin1String("buttwnsee")) return Load(QStringLiteral("BUTTON_WAIT"));
  if (name == QLatin1String("buttsearch")) return Load(QStringLiteral("BUTTON_SEARCH"));
  if (name == QLatin1String("buttcont")) return Load(QStringLiteral("BUTTON_GOON"));
  return kNone;
}

QIcon CandleSkullIcon() { return QIcon(QPixmap::fromImage(Load(QStringLiteral("ICON_CANDLESKULL")))); }
QIcon MapIcon() { return QIcon(QPixmap::fromImage(Load(QStringLiteral("ICON_MAP")))); }

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(Load(QStringLiteral("APPICON_%1").arg(size))));
  }
  return icon;
}

QCursor DaggerCursor() {
  // The dagger's point is at the top-left corner.
  return QCursor(QPixmap::fromImage(Load(QStringLiteral("CURSOR"))), 1, 1);
}

}  // namespace qlm::Art
