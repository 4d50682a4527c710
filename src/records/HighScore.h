#pragma once
// The high-score file qlm.ini: two scrambled lines, the best adventurer's name and
// the gold carried out, each ended by CR LF.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace qlm {

struct HighScoreReading {
  QString Name;
  std::int32_t BestGold = 0;
  QString Summary;  // "Best till now: <name>, <gold> GP"
};

class HighScoreFile {
 public:
  static inline const QString kDefaultName = QStringLiteral("Unknown Adventurer");
  // The default name is kept in English whatever the language: the name a player
  // keeps from the setup dialog's default is stored as kDefaultName, and kDefaultName
  // is shown in the language spoken. Any other name is stored and shown as typed.
  static QString StoredName(const QString& typed);
  static QString ShownName(const QString& stored);

  explicit HighScoreFile(QString path, QByteArray key = DefaultKey());

  // qlm.ini beside the executable when the game may write there, otherwise in the
  // user's data folder (see game/Places.h).
  static QString DefaultPath();
  static QString DefaultPath(const QString& programFolder);
  // The 15-character scrambler key: the setting "highscore/key" of the Quillmere
  // settings when it holds 15 characters, otherwise the game's own key.
  static QByteArray DefaultKey();
  static QByteArray BuiltInKey();

  const QString& Path() const { return path_; }
  // The folder the file lies in, where the game's other records lie too.
  QString Folder() const;

  // Writes the default entry when there is no file yet; an existing file is left alone.
  // False, with a reason, when the file cannot be written.
  bool CreateDefault(QString* error = nullptr) const;
  // Reads the file. A missing, unreadable or short file, one whose name holds a
  // character that cannot be printed or more than 200 characters, or whose score is negative, reads as the default
  // entry.
  HighScoreReading Read() const;
  // Replaces the file with a new best adventurer. False, with a reason, when it
  // cannot be written; the old file is then left as it was.
  bool Write(const QString& name, std::int32_t gold, QString* error = nullptr) const;

  // What the end of an adventure did with the high score.
  struct Record {
    bool better = false;  // the gold beat the best in the file
    bool written = false;  // and the file holds the new best
    QString error;  // why it does not, when it does not
  };
  // The end of an adventure: the file is read as it stands, and replaced when gold
  // beats its best. Several games of one player share the file, so this happens
  // under a lock beside it (the file's name followed by ".lock"): a record another
  // game set while this adventure ran is never overwritten by a smaller one.
  Record RecordIfBetter(const QString& name, std::int32_t gold) const;

  // The summary line shown by the setup dialog.
  static QString Summary(const QString& name, std::int32_t gold);

 private:
  bool WriteLines(const QString& name, const QByteArray& digits, QString* error) const;

  QString path_;
  QByteArray key_;
};

}  // namespace qlm
