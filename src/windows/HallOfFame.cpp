/*
 * Builds the hall of fame from an AdventureBook as two tabs: the best adventures (best_) in a
 * table with a button that emits PlayAgain, and the statistics as HTML tables beside a painted
 * chart. Table rows are filled in best_'s order and ChosenSeed maps the selected row straight back
 * into best_, so the two must stay aligned. ShowChosen runs on every selection change. The
 * constructor sizes the window from table_, so MakeBestPage must have run first.
 */
#include "windows/HallOfFame.h"

#include "game/GoldText.h"
#include "records/HighScore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qlm {

namespace {

// "45%", in the language's way of writing it.
QString PercentText(double rate) {
  //: A share of adventures; %1 is a whole number ("45%").
  return HallOfFame::tr("%1%").arg(QLocale().toString(qRound(rate * 100)));
}

// Counts use the locale's digit grouping, passed as qlonglong so that 64-bit totals arrive whole.
QString CountText(std::int64_t count) { return QLocale().toString(static_cast<qlonglong>(count)); }

// How the adventures ended, most first: out through a tower, then each cause of death.
std::vector<std::pair<QString, std::int64_t>> Endings(const AdventureTotals& totals) {
  std::vector<std::pair<QString, std::int64_t>> endings;
  if (totals.survived > 0) endings.emplace_back(ShownName(Cause{}), totals.survived);
  for (const auto& [cause, count] : totals.ends) endings.emplace_back(ShownName(cause), count);
  // Survivors are listed first only when there are any, named by a default-made Cause; stable_sort
  // then orders by count, largest first, keeping insertion order on ties: survived 3, Orc 5, Night
  // 3 becomes Orc 5, survived 3, Night 3.
  std::stable_sort(endings.begin(), endings.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return endings;
}

// The chart of the statistics: a bar for each way the adventures ended, and the gold
// of the last adventures. Drawn in the palette's colours, measured in the font's
// letters; its accessible description says the same numbers in words.
class AdventureChart final : public QWidget {
 public:
  AdventureChart(std::vector<std::pair<QString, std::int64_t>> endings, std::vector<std::int32_t> gold, QWidget* parent)
      : QWidget(parent), endings_(std::move(endings)), gold_(std::move(gold)) {
    setObjectName(QStringLiteral("Chart"));
    setFocusPolicy(Qt::TabFocus);  // a screen reader's user reaches it with Tab
    setAccessibleName(HallOfFame::tr("Chart"));
    QStringList ended;
    // Each ending reads "name: count"; the description gives a screen reader the figures that the
    // painted bars carry without text.
    for (const auto& [name, count] : endings_) ended << HallOfFame::tr("%1: %2").arg(name, CountText(count));
    QStringList amounts;
    for (const std::int32_t amount : gold_) amounts << GoldText(amount);
    //: The chart for a screen reader; %1 lists the endings ("Orc: 2, Night: 1"), %2 the gold, oldest first.
    setAccessibleDescription(HallOfFame::tr("How the adventures ended: %1. Gold of the last adventures, oldest "
                                            "first: %2.")
                                 .arg(ended.isEmpty() ? HallOfFame::tr("none") : ended.join(QStringLiteral(", ")),
                                      amounts.isEmpty() ? HallOfFame::tr("none") : amounts.join(QStringLiteral("; "))));
  }

  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    // The height counts 2 + endings + 2 + kGoldLines lines, plus two more for margins: three
    // endings give 13 lines and 2 more, each lineSpacing tall; the width is 44 average characters.
    const int lines = 2 + static_cast<int>(endings_.size()) + 2 + kGoldLines;
    return {metrics.averageCharWidth() * 44, metrics.lineSpacing() * lines + 4 * metrics.lineSpacing() / 2};
  }
  // On a small screen (or a large scale) the chart gives way before the window leaves it.
  QSize minimumSizeHint() const override { return sizeHint() / 2; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPalette& colours = palette();
    const QFontMetrics metrics(font());
    const int line = metrics.lineSpacing();
    const int margin = line / 2;
    const int width = this->width() - 2 * margin;
    QFont bold = font();
    bold.setBold(true);

    // How the adventures ended.
    int y = margin;
    p.setPen(colours.color(QPalette::WindowText));
    p.setFont(bold);
    p.drawText(QRect(margin, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
               HallOfFame::tr("How the adventures ended"));
    p.setFont(font());
    y += line;
    int nameWidth = 0;
    // most starts at 1, so the bar-length division never divides by zero, even with no endings or
    // all counts 0.
    std::int64_t most = 1;
    for (const auto& [name, count] : endings_) {
      nameWidth = std::max(nameWidth, metrics.horizontalAdvance(name));
      most = std::max(most, count);
    }
    // The name column takes at most half the width; longer names are elided to fit it when drawn.
    nameWidth = std::min(nameWidth, width / 2);
    const int countWidth = metrics.horizontalAdvance(CountText(most)) + margin;
    // The count column is sized for the largest count's text plus a margin; the bars get what is
    // left, at least one pixel.
    const int barRoom = std::max(1, width - nameWidth - margin - countWidth);
    for (const auto& [name, count] : endings_) {
      p.setPen(colours.color(QPalette::WindowText));
      p.drawText(QRect(margin, y, nameWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                 metrics.elidedText(name, Qt::ElideRight, nameWidth));
      // Bars scale to the largest count, in 64 bits since count is 64-bit: barRoom 200, count 3
      // and most 5 give 120 pixels. A zero count still gets a one-pixel mark.
      const int bar = std::max(1, static_cast<int>(barRoom * count / most));
      const QRect barRect(margin + nameWidth + margin, y + line / 6, bar, line - line / 3);
      p.fillRect(barRect, colours.color(QPalette::Highlight));
      p.drawText(QRect(barRect.right() + margin / 2, y, countWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                 CountText(count));
      y += line;
    }
    if (endings_.empty()) {
      p.drawText(QRect(margin, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, HallOfFame::tr("none"));
      y += line;
    }

    // The gold of the last adventures, oldest on the left.
    y += line / 2;
    p.setFont(bold);
    p.drawText(QRect(margin, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
               HallOfFame::tr("Gold of the last %1 adventures").arg(kLastAdventures));
    p.setFont(font());
    y += line;
    // The plot's scale is the largest gold among the last adventures, 0 when there are none; its
    // text labels the top of the axis and sets where the axis stands.
    const std::int32_t best = gold_.empty() ? 0 : *std::max_element(gold_.begin(), gold_.end());
    const QString bestText = GoldText(best);
    const int axisLeft = margin + metrics.horizontalAdvance(bestText) + margin / 2;
    const int height = kGoldLines * line;
    const int bottom = y + height;
    p.drawText(QRect(margin, y, axisLeft - margin, line), Qt::AlignRight | Qt::AlignTop, bestText);
    p.drawText(QRect(margin, bottom - line, axisLeft - margin, line), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("0"));
    p.setPen(colours.color(QPalette::WindowText));
    p.drawLine(axisLeft, y, axisLeft, bottom);
    p.drawLine(axisLeft, bottom, margin + width, bottom);
    // The plot's width is split into kLastAdventures slots of at least two pixels, each bar
    // leaving a two-pixel gap: 400 pixels give slots of 20 and bars 18 wide.
    const int slot = std::max(2, (margin + width - axisLeft) / kLastAdventures);
    for (std::size_t i = 0; i < gold_.size(); ++i) {
      // Height is the gold's share of best: six lines of 20 pixels and 750 of 1500 gold give 60
      // pixels. With best or the amount at 0 or below, no bar is drawn.
      const int bar = best > 0 ? static_cast<int>(static_cast<double>(height) * gold_[i] / best) : 0;
      if (bar <= 0) continue;
      p.fillRect(QRect(axisLeft + 2 + static_cast<int>(i) * slot, bottom - bar, slot - 2, bar),
                 colours.color(QPalette::Highlight));
    }
    // The chart takes Tab focus but has no focus frame of its own, so a dotted rectangle in the
    // highlight colour shows it.
    if (hasFocus()) {
      p.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 public:
  static constexpr int kLastAdventures = 20;

 private:
  static constexpr int kGoldLines = 6;
  std::vector<std::pair<QString, std::int64_t>> endings_;
  std::vector<std::int32_t> gold_;
};

// A row of the statistics' tables, its cells escaped.
QString Row(const QStringList& cells, bool heading = false) {
  QString row = QStringLiteral("<tr>");
  for (const QString& cell : cells) {
    row += heading ? QStringLiteral("<th align=\"left\">%1</th>") : QStringLiteral("<td>%1</td>");
    // Each cell's text is escaped and set into the placeholder just appended, so a name holding <
    // or & shows as text, not markup.
    row = row.arg(cell.toHtmlEscaped());
  }
  return row + QStringLiteral("</tr>");
}

// Four cells, matching tallyHeading: the name, adventures, survivors and their share as a
// percentage.
QString SurvivalRow(const QString& name, const Tally& tally) {
  return Row({name, CountText(tally.adventures), CountText(tally.survived), PercentText(tally.SurvivalRate())});
}

}  // namespace

HallOfFame::HallOfFame(const AdventureBook& book, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      best_(BestAdventures(book)) {
  setObjectName(QStringLiteral("HallOfFame"));
  setWindowTitle(tr("Quillmere - Hall of Fame"));
  // The desktop's own colours and font, dark or light.
  setPalette(QPalette());
  setFont(QFont());

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("Pages"));
  pages_->setAccessibleName(tr("Hall of Fame and statistics"));
  pages_->addTab(MakeBestPage(book), tr("Hall of Fame"));
  pages_->addTab(MakeStatisticsPage(book), tr("Statistics"));
  auto* close = new QPushButton(tr("Close"), this);
  close->setObjectName(QStringLiteral("Close"));
  // Without autoDefault off, Close would become the default while it has the focus and take Enter
  // from "Play this dungeon again".
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(buttons);

  // Wide enough for every column of the ten best and tall enough for their ten rows,
  // where the screen has the room.
  const QFontMetrics metrics(font());
  // table_ exists here even with no adventures, since MakeBestPage always makes it; its header
  // length is the columns' widths after resizeColumnsToContents.
  const int tableWidth =
      table_->horizontalHeader()->length() + table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
  const int tableHeight = table_->horizontalHeader()->sizeHint().height() +
                          table_->verticalHeader()->defaultSectionSize() * static_cast<int>(AdventureBookFile::kBest) +
                          table_->horizontalScrollBar()->sizeHint().height() + 2 * table_->frameWidth();
  // Around the table: the margins and the tab's frame, the tabs, the two rows of buttons.
  const QSize around(4 * metrics.lineSpacing(), 10 * metrics.lineSpacing());
  // At least 110 average characters by 30 lines, then capped at nine tenths of the parent's screen
  // work area, or this window's own without a parent: a 1920 by 1040 area caps it at 1728 by 936.
  QSize size = (QSize(tableWidth, tableHeight) + around)
                   .expandedTo(QSize(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 30));
  if (parent && parent->screen()) size = size.boundedTo(parent->screen()->availableGeometry().size() * 9 / 10);
  else if (screen()) size = size.boundedTo(screen()->availableGeometry().size() * 9 / 10);
  resize(size);
}

QWidget* HallOfFame::MakeBestPage(const AdventureBook& book) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("BestPage"));
  auto* layout = new QVBoxLayout(page);
  // The message tells a book with no adventure at all, in its entries or folded, from one whose
  // adventures gave no best ones.
  if (best_.empty()) {
    auto* none = new QLabel(book.entries.empty() && book.folded.adventures == 0
                                ? tr("No adventure is recorded yet. Every adventure you play is kept here.")
                                : tr("No adventurer has come out alive yet: the ten best are those who did."),
                            page);
    none->setObjectName(QStringLiteral("NoneYet"));
    none->setWordWrap(true);
    // The label takes Tab focus and carries its text as its name, so a screen reader's user
    // reaches and hears it while the table is hidden.
    none->setFocusPolicy(Qt::TabFocus);
    none->setAccessibleName(none->text());
    layout->addWidget(none);
  }
  // The table is made even when best_ is empty, then hidden, so table_ is never null for the
  // constructor's sizing, ChosenSeed and showEvent.
  table_ = new QTableWidget(static_cast<int>(best_.size()), 9, page);
  table_->setObjectName(QStringLiteral("Best"));
  table_->setAccessibleName(tr("The ten best adventures"));
  table_->setHorizontalHeaderLabels({tr("Rank"), tr("Name"), tr("Gold"), tr("Turns"), tr("Spell"), tr("Tower"),
                                     tr("How it ended"), tr("Date"), tr("Seed")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table for the next control instead of stepping through its cells.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->setWordWrap(false);
  for (int row = 0; row < static_cast<int>(best_.size()); ++row) {
    const AdventureEntry& entry = best_[static_cast<std::size_t>(row)];
    // Rank is the row plus one; the seed uses QString::number, without grouping, so it reads as
    // one exact number.
    const QString cells[] = {QLocale().toString(row + 1),
                             HighScoreFile::ShownName(entry.adventurer.name),
                             GoldText(entry.gold),
                             QLocale().toString(entry.turns),
                             ShownNameOf(entry.adventurer.spell),
                             ShownName(TowerAt(entry.adventurer.tower)),
                             ShownEnding(entry),
                             ShownWhen(entry),
                             QString::number(entry.seed)};
    for (int column = 0; column < 9; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == 0 || column == 2 || column == 3 || column == 8)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  }
  table_->resizeColumnsToContents();
  // Columns are first fitted to their contents; the last, the seed, then stretches over the
  // remaining width.
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setVisible(!best_.empty());
  layout->addWidget(table_, 1);

  again_ = new QPushButton(tr("Play this dungeon again"), page);
  again_->setObjectName(QStringLiteral("PlayAgain"));
  again_->setDefault(true);
  again_->setEnabled(!best_.empty());
  // The seed is read again at the click; PlayAgain is emitted before accept closes the dialog, and
  // nothing happens when no row is chosen.
  connect(again_, &QPushButton::clicked, this, [this] {
    const std::optional<std::uint64_t> seed = ChosenSeed();
    if (!seed) return;
    emit PlayAgain(*seed);
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(again_);
  buttons->addStretch();
  layout->addLayout(buttons);
  if (best_.empty()) layout->addStretch();

  // Connected before selectRow, so choosing the first row runs ShowChosen; the call after covers
  // the empty table, where no selection change fires.
  connect(table_, &QTableWidget::itemSelectionChanged, this, &HallOfFame::ShowChosen);
  if (!best_.empty()) {
    table_->selectRow(0);
  }
  ShowChosen();
  return page;
}

QWidget* HallOfFame::MakeStatisticsPage(const AdventureBook& book) {
  const AdventureTotals totals = Statistics(book);
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("StatisticsPage"));

  QString html = QStringLiteral("<table cellpadding=\"2\">");
  html += Row({tr("Adventures"), CountText(totals.adventures)});
  // A book with no adventures shows 0% instead of dividing by zero.
  html += Row({tr("Survived"),
               tr("%1 (%2)").arg(
                   CountText(totals.survived),
                   PercentText(totals.adventures ? static_cast<double>(totals.survived) / totals.adventures : 0.0))});
  html += Row({tr("Gold carried out, all told"), GoldText(totals.gold)});
  html += Row({tr("Most gold carried out"), GoldText(totals.bestGold)});
  html += Row({tr("Treasure Chamber reached"), CountText(totals.chamberReached)});
  html += Row({tr("Treasure Chamber plundered"),
               tr("%1 (gold %2)").arg(CountText(totals.chamberPlundered), GoldText(totals.plunderedGold))});
  html += Row({tr("Dragon woken"), tr("%n time(s)", nullptr, static_cast<int>(totals.dragonWakings))});
  html += QStringLiteral("</table>");

  html += QStringLiteral("<h4>%1</h4><table cellpadding=\"2\">").arg(tr("Deaths by cause").toHtmlEscaped());
  // An empty list of causes still gets a "none" row under its heading.
  if (totals.ends.empty()) html += Row({tr("none")});
  for (const auto& [cause, count] : totals.ends) html += Row({ShownName(cause), CountText(count)});
  html += QStringLiteral("</table>");

  const QStringList tallyHeading = {QString(), tr("Adventures"), tr("Survived"), tr("Share")};
  html += QStringLiteral("<h4>%1</h4><table cellpadding=\"2\">").arg(tr("Survival by spell").toHtmlEscaped());
  html += Row(tallyHeading, true);
  for (const auto& [spell, tally] : totals.bySpell) html += SurvivalRow(ShownNameOf(spell), tally);
  html += QStringLiteral("</table>");
  html += QStringLiteral("<h4>%1</h4><table cellpadding=\"2\">").arg(tr("Survival by tower").toHtmlEscaped());
  html += Row(tallyHeading, true);
  for (const auto& [tower, tally] : totals.byTower) html += SurvivalRow(ShownName(TowerAt(tower)), tally);
  html += QStringLiteral("</table>");

  auto* text = new QTextEdit(page);
  text->setObjectName(QStringLiteral("Figures"));
  text->setReadOnly(true);
  // Read-only but selectable, and Tab moves on instead of typing a tab, so the figures can be read
  // and copied.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setTabChangesFocus(true);
  text->setHtml(html);
  text->setAccessibleName(tr("Statistics"));

  // The chart gets the endings already sorted by count and the book's LastGold for
  // kLastAdventures.
  auto* chart = new AdventureChart(Endings(totals), LastGold(book, AdventureChart::kLastAdventures), page);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(text, 1);
  layout->addWidget(chart, 0, Qt::AlignTop);
  return page;
}

std::optional<std::uint64_t> HallOfFame::ChosenSeed() const {
  // With single row selection every selected item shares one row, so the first item's row picks
  // the entry; no selection or a row outside best_ gives no seed.
  const QList<QTableWidgetItem*> chosen = table_->selectedItems();
  if (chosen.isEmpty()) return std::nullopt;
  const int row = chosen.front()->row();
  if (row < 0 || row >= static_cast<int>(best_.size())) return std::nullopt;
  return best_[static_cast<std::size_t>(row)].seed;
}

void HallOfFame::ShowChosen() {
  const std::optional<std::uint64_t> seed = ChosenSeed();
  again_->setEnabled(seed.has_value());
  //: The button "Play this dungeon again" for a screen reader; %1 is the dungeon's seed.
  again_->setAccessibleDescription(
      seed ? tr("The dungeon of seed %1, with the adventurer you choose next.").arg(QString::number(*seed))
           : QString());
}

std::vector<Help::Key> HallOfFame::Keys() {
  return {{tr("Up, Down"), tr("choose an adventure in the table")},
          {tr("Enter"), tr("\"Play this dungeon again\": the setup dialog, then \"Enter Dungeon!\"")},
          {tr("Ctrl+Tab"), tr("the other page: \"Hall of Fame\" or \"Statistics\"")},
          Help::Tab(),
          {tr("Escape"), tr("closes the window")},
          Help::F1()};
}

void HallOfFame::showEvent(QShowEvent* e) {
  // The base class shows the window first; the table takes focus only when it is shown, as with no
  // adventures it is hidden.
  QDialog::showEvent(e);
  // The window opens on the table, where the arrows choose and Enter plays again.
  if (!best_.empty()) table_->setFocus(Qt::ActiveWindowFocusReason);
}

void HallOfFame::keyPressEvent(QKeyEvent* e) {
  // A help request opens the Keys list; any other key goes to QDialog, which closes on Escape and
  // presses the default button on Enter.
  if (Help::Asked(*e)) {
    e->accept();
    Help::Open(*this, tr("Keys in the hall of fame"), Keys());
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace qlm
