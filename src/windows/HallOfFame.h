#pragma once
// The hall of fame: the ten best adventures of the book, each with its dungeon to play
// again, and the statistics over every adventure, in words and in a chart.

#include "records/AdventureBook.h"
#include "windows/Help.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qlm {

class HallOfFame final : public QDialog {
  Q_OBJECT

 public:
  HallOfFame(const AdventureBook& book, QWidget* parent = nullptr);

  // The seed of the adventure chosen in the table, when one is.
  std::optional<std::uint64_t> ChosenSeed() const;
  // The keys the window takes, as the help lists them.
  static std::vector<Help::Key> Keys();

 signals:
  // "Play this dungeon again": the next adventure plays the dungeon of this seed.
  void PlayAgain(std::uint64_t seed);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* MakeBestPage(const AdventureBook& book);
  QWidget* MakeStatisticsPage(const AdventureBook& book);
  void ShowChosen();

  std::vector<AdventureEntry> best_;
  QTabWidget* pages_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* again_ = nullptr;
};

}  // namespace qlm
