#include "game/GoldText.h"
#include "game/LogBox.h"
#include "support/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qlm {
namespace {

TEST(AddLog, TheMarkerFollowsTheNewestLineOnly) {
  LogBox box;
  box.SetText(QStringLiteral("MY QUEST\n\n"));
  AddLog(box, QStringLiteral("NORTH"));
  AddLog(box, QStringLiteral("Empty."));
  EXPECT_EQ(box.Text, QStringLiteral("MY QUEST\n\nNORTH\nEmpty._\n"));
  EXPECT_EQ(box.Caret, box.Text.indexOf('_'));
}

TEST(AddLog, EdgeCasesOfTheLineText) {
  struct Case {
    QString before;
    QString line;
    QString after;
  };
  const Case cases[] = {
      // An empty line holds only the marker.
      {"A\n", "", "A\n_\n"},
      // A leading line feed leaves an empty line before the text.
      {"A\n", "\nB", "A\n\nB_\n"},
      // Underscores inside the newest line stay until the next line is added...
      {"A\n", "my li___",
       "A\nmy li___"
       "_\n"},
      // ...and every underscore of the box goes with the next one.
      {"A\nmy li___"
       "_\n",
       "B", "A\nmy li\nB_\n"},
  };
  for (const Case& c : cases) {
    LogBox box;
    box.SetText(c.before);
    AddLog(box, c.line);
    EXPECT_EQ(box.Text, c.after);
  }
}

TEST(AddLog, BumpsTheRevisionSoWindowsRedraw) {
  LogBox box;
  const auto before = box.Revision;
  AddLog(box, QStringLiteral("x"));
  EXPECT_GT(box.Revision, before);
}

TEST(GoldText, GroupsThousands) {
  EXPECT_EQ(GoldText(0), QStringLiteral("0"));
  EXPECT_EQ(GoldText(35), QStringLiteral("35"));
  EXPECT_EQ(GoldText(1500), QStringLiteral("1,500"));
  EXPECT_EQ(GoldText(1234567), QStringLiteral("1,234,567"));
}

// Every locale groups by threes with its own separator, even those whose own number
// format groups otherwise (or only from five digits on).
TEST(GoldText, GroupsByThreesInEveryLocale) {
  struct Case {
    const char* locale;
    std::int64_t amount;
    QString text;
  };
  const QString nbsp(QChar(0x00A0));
  const Case cases[] = {
      {"es_ES", 1500, "1.500"},
      {"es_ES", 150000, "150.000"},
      {"pl_PL", 1500, "1" + nbsp + "500"},
      {"en_IN", 150000, "150,000"},
      {"en_IN", 12345678, "12,345,678"},
      {"de_DE", 1500, "1.500"},
      {"C", 1500, "1,500"},
      {"en_US", 999, "999"},
      {"en_US", -2500, "-2,500"},
  };
  const QLocale saved;
  for (const Case& c : cases) {
    QLocale::setDefault(QLocale(QLatin1String(c.locale)));
    EXPECT_EQ(GoldText(c.amount), c.text) << c.locale << " " << c.amount;
  }
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace qlm
