// artgen: draws every picture, clip, icon, cursor and background of the game into
// a folder, with an art.qrc that lists them under :/JPG/, :/AVI/ and :/ART/. The
// game's icon goes to icons/hicolor/ in the layout a desktop installs (the program
// carries its sizes up to 64 pixels as :/ART/APPICON_<size>).
//
//   artgen <output folder>
//
// Everything is drawn from fixed seeds, so two runs give the same bytes.

#include "Clip.h"
#include "Ink.h"
#include "Subjects.h"
#include "game/Catalogue.h"
#include "media/UnpackedPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kClipFrames = 30;
constexpr int kClipFps = 30;
constexpr int kJpegQuality = 88;

// Window art: JPEG for the big opaque pictures, PNG where transparency or
// crisp small pixels matter. Each is drawn a second time at twice its size for dense
// screens, except the board's stone: the board is shown only as the game draws it,
// scaled by whole pixels. What the splash screen shows comes up before any image
// decoder is loaded: at its own size it is kept as bare pixels (the picture for dense
// screens stays packed).
struct WindowPicture {
  const char* name;
  bool png;
  bool twice = true;
  bool pixels = false;
};
const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The sizes the program carries for its windows' icon, as bare pixels.
constexpr int kLargestWindowIcon = 64;

const WindowPicture kWindowArt[] = {
    {"BACKGROUND", false},
    {"BOARD", true, false},
    {"ARROW_N", true},
    {"ARROW_E", true},
    {"ARROW_S", true},
    {"ARROW_W", true},
    {"TORCH", true},
    {"ROPE", true},
    {"POTION", true},
    {"SUN", true},
    {"SKULL", true},
    {"ICON_CANDLESKULL", true},
    {"ICON_MAP", true},
    {"CURSOR", true},
    {"SPLASH", false, true, true},
    {"CANDLESKULL", true, true, true},
    {"DRAGONHOARD", false},
    {"BUTTON_FIGHT", true},
    {"BUTTON_ESCAPE", true},
    {"BUTTON_WAIT", true},
    {"BUTTON_SEARCH", true},
    {"BUTTON_GOON", true},
};

// The name a picture drawn at the given scale goes by: Qt's convention for pictures
// of more device pixels than their size.
QString Variant(const char* name, int scale) {
  return scale == 1 ? QLatin1String(name) : QStringLiteral("%1@%2x").arg(QLatin1String(name)).arg(scale);
}

bool Save(const QImage& image, const QString& path, bool png) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, png ? "png" : "jpeg");
  if (!png) writer.setQuality(kJpegQuality);
  else writer.setCompression(100);
  return writer.write(png ? image : image.convertToFormat(QImage::Format_RGB32));
}

bool SavePixels(const QImage& image, const QString& path) {
  const QByteArray bytes = qlm::UnpackedPicture::Pack(image);
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int Fail(const QString& what) {
  std::fprintf(stderr, "artgen: %s\n", qPrintable(what));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Painting needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) return Fail("usage: artgen <output folder>");
  const QDir out(QString::fromLocal8Bit(argv[1]));
  for (const char* sub : {"JPG", "AVI", "ART"}) {
    if (!out.mkpath(QString::fromLatin1(sub))) return Fail(QStringLiteral("cannot make ") + out.filePath(sub));
  }

  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
  auto section = [&](const char* prefix) { qrc += QByteArray("<qresource prefix=\"/") + prefix + "\">\n"; };
  auto entry = [&](const QString& alias, const QString& file) {
    qrc += "  <file alias=\"" + alias.toLatin1() + "\">" + file.toLatin1() + "</file>\n";
  };

  section("JPG");
  for (const auto& picture : qlm::catalogue::kPictures) {
    const char* name = picture.id;
    for (int scale : {1, 2}) {
      artgen::SetScale(scale);
      const QString file = QStringLiteral("JPG/%1.jpg").arg(Variant(name, scale));
      const QImage image = artgen::CataloguePicture(QLatin1String(name));
      if (image.isNull() || !Save(image, out.filePath(file), false)) return Fail("cannot write " + file);
      entry(Variant(name, scale), file);
    }
  }
  artgen::SetScale(1);
  qrc += "</qresource>\n";

  section("AVI");
  for (const auto& clip : qlm::catalogue::kClips) {
    const char* name = clip.id;
    const QString file = QStringLiteral("AVI/%1.avi").arg(QLatin1String(name));
    const bool ok = artgen::WriteClip(
        out.filePath(file), artgen::kSceneWidth, artgen::kSceneHeight, kClipFrames, kClipFps,
        [&](int f) { return artgen::ClipFrame(QLatin1String(name), 2 * std::numbers::pi * f / kClipFrames); });
    if (!ok) return Fail("cannot write " + file);
    entry(QLatin1String(name), file);
  }
  qrc += "</qresource>\n";

  section("ART");
  for (const WindowPicture& art : kWindowArt) {
    for (int scale : {1, 2}) {
      if (scale > 1 && !art.twice) continue;
      artgen::SetScale(scale);
      const bool pixels = art.pixels && scale == 1;
      const QString file = QStringLiteral("ART/%1.%2")
                               .arg(Variant(art.name, scale), pixels    ? "pixels"
                                                              : art.png ? "png"
                                                                        : "jpg");
      const QImage image = artgen::WindowArt(QLatin1String(art.name));
      const bool saved = pixels ? SavePixels(image, out.filePath(file)) : Save(image, out.filePath(file), art.png);
      if (image.isNull() || !saved) return Fail("cannot write " + file);
      entry(Variant(art.name, scale), file);
    }
  }
  artgen::SetScale(1);
  const QString iconName = QStringLiteral(QLM_APP_ID);
  for (int size : kIconSizes) {
    const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
    const QString file = folder + "/" + iconName + ".png";
    const QImage icon = artgen::AppIcon(size);
    if (!out.mkpath(folder) || !Save(icon, out.filePath(file), true)) return Fail("cannot write " + file);
    if (size > kLargestWindowIcon) continue;
    const QString pixels = QStringLiteral("ART/APPICON_%1.pixels").arg(size);
    if (!SavePixels(icon, out.filePath(pixels))) return Fail("cannot write " + pixels);
    entry(QStringLiteral("APPICON_%1").arg(size), pixels);
  }
  qrc += "</qresource>\n</RCC>\n";

  const QString svgFile = "icons/hicolor/scalable/apps/" + iconName + ".svg";
  const QByteArray svg = artgen::AppIconSvg();
  QFile svgOut(out.filePath(svgFile));
  if (!out.mkpath("icons/hicolor/scalable/apps") || !svgOut.open(QIODevice::WriteOnly) ||
      svgOut.write(svg) != svg.size()) {
    return Fail("cannot write " + svgFile);
  }

  QFile list(out.filePath("art.qrc"));
  if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size()) return Fail("cannot write art.qrc");
  return 0;
}
