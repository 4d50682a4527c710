#include "records/HighScore.h"

#include "game/GoldText.h"
#include "game/Places.h"
#include "game/Scrambler.h"
#include "records/FileSink.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace qlm {

namespace {

constexpr qsizetype kKeyLength = 15;

// Names are stored as UTF-8 bytes. A file written by another program in a single-byte
// character set is read as Latin-1 when its bytes are not valid UTF-8.
QString DecodeName(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString name = utf8.decode(bytes);
  if (utf8.hasError()) return QString::fromLatin1(bytes);
  return name;
}

// What a player can type as a name (nothing at all included): printable characters, of
// a length a window can show.
bool IsAName(const QString& name) {
  constexpr qsizetype kLongestName = 200;
  if (name.size() > kLongestName) return false;
  return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

// A control character would break the two-line file (and would not unscramble).
QByteArray EncodeName(const QString& name) {
  QByteArray bytes = name.toUtf8();
  for (char& c : bytes) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return bytes;
}

// The leading decimal number of a text, as read by the game: blanks skipped, an
// optional sign, then digits. Anything else gives 0; huge numbers stop at the limit.
std::int32_t LeadingNumber(const QByteArray& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) {
      value = std::numeric_limits<std::int32_t>::max();
      break;
    }
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

HighScoreFile::HighScoreFile(QString path, QByteArray key) : path_(std::move(path)), key_(std::move(key)) {
  if (key_.size() != kKeyLength) key_ = BuiltInKey();
}

QByteArray HighScoreFile::BuiltInKey() { return QByteArrayLiteral("Tw1light&Embers"); }

QByteArray HighScoreFile::DefaultKey() {
  const QSettings settings(QStringLiteral("Quillmere"), QStringLiteral("Quillmere"));
  const QByteArray key = settings.value(QStringLiteral("highscore/key")).toString().toLatin1();
  return key.size() == kKeyLength ? key : BuiltInKey();
}

QString HighScoreFile::Folder() const { return QFileInfo(path_).absolutePath(); }

QString HighScoreFile::DefaultPath() { return DefaultPath(QCoreApplication::applicationDirPath()); }

QString HighScoreFile::DefaultPath(const QString& programFolder) {
  const QString folder = ProgramFolderIsWritable(programFolder) ? programFolder : UserDataFolder();
  return folder + QStringLiteral("/qlm.ini");
}

QString HighScoreFile::StoredName(const QString& typed) {
  return typed == ShownName(kDefaultName) ? kDefaultName : typed;
}

QString HighScoreFile::ShownName(const QString& stored) {
  return stored == kDefaultName ? QCoreApplication::translate("qlm::HighScoreFile", "Unknown Adventurer") : stored;
}

QString HighScoreFile::Summary(const QString& name, std::int32_t gold) {
  //: The setup dialog's first line: %1 is the best adventurer's name, %2 the gold, grouped by thousands as the
  //: locale does.
  return QCoreApplication::translate("qlm::HighScoreFile", "Best till now: %1, %2 GP")
      .arg(ShownName(name), GoldText(gold));
}

bool HighScoreFile::CreateDefault(QString* error) const {
  if (QFileInfo::exists(path_)) return true;
  // The folder first: the lock lies beside the file.
  if (!MakeFolder(Folder(), error)) return false;
  const FileLock lock(path_);
  // Another game may have written the file in the meantime.
  if (QFileInfo::exists(path_)) return true;
  return WriteLines(kDefaultName, QByteArrayLiteral("0"), error);
}

HighScoreReading HighScoreFile::Read() const {
  HighScoreReading reading{kDefaultName, 0, QString()};
  QFile file(path_);
  if (file.open(QIODevice::ReadOnly)) {
    // Two lines at most are of interest; a file a player filled with junk is not read whole.
    const QByteArray content = file.read(64 * 1024);
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray& line : lines) {
      if (line.endsWith('\r')) line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // after the last line end
    if (lines.size() >= 2) {
      const QString name = DecodeName(Scramble(lines[0], key_));
      const std::int32_t gold = LeadingNumber(Scramble(lines[1], key_));
      // A name edited by hand is read as it stands; bytes that make no name (a file
      // of junk, one written with another key) or a negative score read as the
      // default entry. The file is left as it is until a better score replaces it.
      if (IsAName(name) && gold >= 0) {
        reading.Name = name;
        reading.BestGold = gold;
      }
    }
  }
  reading.Summary = Summary(reading.Name, reading.BestGold);
  return reading;
}

bool HighScoreFile::Write(const QString& name, std::int32_t gold, QString* error) const {
  return WriteLines(name, QByteArray::number(gold), error);
}

HighScoreFile::Record HighScoreFile::RecordIfBetter(const QString& name, std::int32_t gold) const {
  Record record;
  MakeFolder(Folder(), nullptr);  // for the lock; writing tells why it cannot be made
  const FileLock lock(path_);
  if (gold <= Read().BestGold) return record;
  record.better = true;
  record.written = Write(name, gold, &record.error);
  return record;
}

bool HighScoreFile::WriteLines(const QString& name, const QByteArray& digits, QString* error) const {
  if (!MakeFolder(Folder(), error)) return false;
  return Disk().Replace(path_, Scramble(EncodeName(name), key_) + "\r\n" + Scramble(digits, key_) + "\r\n", error);
}

}  // namespace qlm
