// The catalogue against what the program carries: every picture, clip and reaction
// table a row names is there, every text a row shows is translated, and every draw
// leads to a kind of event that can be met that way.

#include "encounter/Encounter.h"
#include "game/Catalogue.h"
#include "media/Art.h"

#include <QFile>
#include <QTranslator>

#include <algorithm>

#include <gtest/gtest.h>

// The translations travel in the windows' library; this program asks for them itself.
static void RegisterTranslations() { Q_INIT_RESOURCE(translations); }

namespace qlm {
namespace {

using namespace catalogue;

TEST(Catalogue, EveryResourceARowNamesIsCarried) {
  Art::LoadResources();
  for (const auto& picture : kPictures) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/JPG/") + QLatin1String(picture.id))) << picture.id;
  }
  for (const auto& clip : kClips) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/AVI/") + QLatin1String(clip.id))) << clip.id;
  }
  for (const EventRow& row : kEvents) {
    SCOPED_TRACE(row.name);
    // A monster with a table has a clip to fight in; one without (the spider) a picture.
    const bool fought = row.group == Group::Monster || row.group == Group::Risen;
    if (fought) {
      EXPECT_EQ(row.table != nullptr, row.clip[0] != Clip::None);
      EXPECT_TRUE(row.table || row.picture != Picture::None);
    }
    if (!row.table) continue;
    QFile table(QStringLiteral(":/TXT/") + QLatin1String(row.table));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = table.readAll().split('\n');
    ASSERT_GE(lines.size(), 15);
    for (int n = 0; n < 15; ++n) {
      ReactionRow reaction;
      EXPECT_TRUE(ParseReactionLine(QString::fromLatin1(lines[n]).remove(QLatin1Char('\r')), reaction)) << n;
      EXPECT_NE(reaction.FightReaction, MonsterMove::None) << n;
    }
  }
}

TEST(Catalogue, EveryShownTextIsTranslated) {
  RegisterTranslations();
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/quillmere_%1.qm").arg(QLatin1String(language))));
    auto translated = [&](const char* context, const char* source, const char* comment = nullptr) {
      EXPECT_FALSE(translator.translate(context, source, comment).isEmpty())
          << context << ": " << source << " (" << (comment ? comment : "") << ")";
    };
    for (const EventRow& row : kEvents) {
      for (const FormText& form : row.forms) {
        if (form.source) translated("qlm::Creature", form.source, form.comment);
      }
    }
    for (const auto& picture : kPictures) translated("qlm::frmEvent", picture.shows);
    for (const auto& clip : kClips) translated("qlm::frmEvent", clip.shows);
    for (const TrapRow& trap : kTraps) translated("qlm::Trap", trap.shown);
    for (const CryptOdds& odds : kCryptSearch) {
      if (odds.word) translated("qlm::Encounter", odds.word);
    }
  }
}

TEST(Catalogue, EveryDrawLeadsToAnEventMetThatWay) {
  auto check = [](const auto& table) {
    for (const Odds& odds : table) {
      SCOPED_TRACE(odds.last);
      const Group group = RowOf(odds.kind).group;
      switch (odds.what) {
        case Draw::Enemy: EXPECT_EQ(group, Group::Monster); break;
        case Draw::Crypt: EXPECT_EQ(group, Group::Crypt); break;
        case Draw::Corps: EXPECT_EQ(group, Group::Corps); break;
        case Draw::ShortEvent:
          EXPECT_TRUE(group == Group::Swarm || group == Group::Stranger);
          // A swarm strikes for a rolled damage; a stranger does not harm.
          EXPECT_EQ(group == Group::Swarm, odds.amount.Rolled());
          break;
        case Draw::FindGold: EXPECT_GT(odds.amount.low, 0); break;
        default: EXPECT_EQ(odds.kind, EventKind::None); break;
      }
    }
  };
  check(kRoomEvents);
  check(kRoomSearch);
  check(kSearchTraps);
  // Every monster met on a room card is on it; the skeleton rises only from a sarcophagus.
  for (const EventRow& row : kEvents) {
    if (row.group != Group::Monster) continue;
    EXPECT_TRUE(std::any_of(kRoomEvents.begin(), kRoomEvents.end(), [&](const Odds& odds) {
      return odds.what == Draw::Enemy && odds.kind == row.kind;
    })) << row.name;
  }
}

}  // namespace
}  // namespace qlm
