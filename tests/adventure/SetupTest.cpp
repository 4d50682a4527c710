/*
 * Checks the state a new game starts in. This covers where each entry tower puts the adventurer
 * and which moves it opens, and the 11 by 13 board of towers, treasure chamber and unexplored
 * rooms. It also covers the freshly dealt room, treasure and dragon decks, the captions and
 * counters, the temporary file names, the spell control, the log header and the drawn board
 * picture. Each test sets options on g before NewGame, which builds the game from them, and then
 * reads the result through the game's accessors.
 */
#include "support/AdventureFixture.h"

#include <QDate>
#include <QLocale>

namespace qlm::test {
namespace {

using SetupTest = AdventureTest;

TEST_F(SetupTest, EachTowerPlacesTheAdventurerAndOpensOnlyTheInwardMoves) {
  struct Case {
    Corner tower;
    int col, row;
    std::array<bool, 4> moves;  // north, east, south, west
  };
  const Case cases[] = {
      {Corner::NorthWest, 0, 0, {false, true, true, false}},
      {Corner::NorthEast, 10, 0, {false, false, true, true}},
      {Corner::SouthEast, 10, 12, {true, false, false, true}},
      {Corner::SouthWest, 0, 12, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TowerAt(c.tower).Name);
    g.EntryTower = c.tower;
    NewGame();
    EXPECT_EQ(game->Board().Current().Col, c.col);
    EXPECT_EQ(game->Board().Current().Row, c.row);
    // The copy equals the board record but for Visited, which only the board has.
    RoomCell onBoard = game->Board().At(c.col, c.row);
    EXPECT_TRUE(onBoard.Visited);
    EXPECT_FALSE(game->Board().Current().Visited);
    onBoard.Visited = false;
    EXPECT_EQ(game->Board().Current(), onBoard);
    // Only moves that stay on the board are open from a corner. North-west, for example, opens
    // only east and south.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(game->Controls().buttmove[d].Enabled, c.moves[d]) << "direction " << d;
    EXPECT_FALSE(game->Controls().buttsearch.Enabled);
    // Only the entry tower is visited.
    int visited = 0;
    for (const auto& column : game->Board().Columns())
      for (const RoomCell& cell : column) visited += cell.Visited;
    // No other square is visited at the start.
    EXPECT_EQ(visited, 1);
  }
}

TEST_F(SetupTest, TheBoardHasTowersAChamberAndUnexploredRooms) {
  NewGame();
  int towers = 0, chambers = 0, ordinary = 0;
  for (int k = 0; k < kColumns; ++k) {
    for (int l = 0; l < kRows; ++l) {
      const RoomCell& cell = game->Board().At(k, l);
      EXPECT_EQ(cell.Col, k);
      EXPECT_EQ(cell.Row, l);
      // Every square starts with all four exits open. Unexplored squares get their real exits from
      // a card when they are entered.
      EXPECT_EQ(cell.Exits, (std::array<bool, 4>{true, true, true, true}));
      if (cell.Kind == SquareKind::Tower) {
        ++towers;
        EXPECT_TRUE(!cell.Unexplored && !cell.Eventful && !cell.Searchable);
      } else if (cell.Kind == SquareKind::TreasureChamber) {
        ++chambers;
        // k * 100 + l folds column and row into one number, so 506 means column 5, row 6.
        EXPECT_EQ(k * 100 + l, 506);
        EXPECT_TRUE(!cell.Unexplored && !cell.Eventful && cell.Searchable);
      } else {
        ++ordinary;
        EXPECT_TRUE(cell.Unexplored && cell.Eventful && cell.Searchable && !cell.Visited);
      }
    }
  }
  EXPECT_EQ(towers, 4);
  EXPECT_EQ(chambers, 1);
  // 11 x 13 = 143 squares, minus 4 towers and 1 chamber, leaves 138.
  EXPECT_EQ(ordinary, 138);
}

TEST_F(SetupTest, TheDecksAreDealtFresh) {
  NewGame();
  std::map<RoomLayout, int> layouts;
  for (const RoomCard& card : game->Decks().Rooms()) {
    ++layouts[card.Layout];
    EXPECT_TRUE(!card.Drawn && card.Searchable && card.Kind == SquareKind::Room);
  }
  // The counts add up to 115, which is cards 0 to 114 and matches the 0-to-114 card roll.
  const std::map<RoomLayout, int> expected = {
      {RoomLayout::Cross, 30},    {RoomLayout::LeftRight, 14}, {RoomLayout::OppRight, 12}, {RoomLayout::OppLeft, 14},
      {RoomLayout::Opposite, 17}, {RoomLayout::Right, 10},     {RoomLayout::Left, 8},      {RoomLayout::BackOnly, 10}};
  EXPECT_EQ(layouts, expected);
  // Cards 29, 30 and 114 are checked where one layout ends and the next begins.
  EXPECT_EQ(game->Decks().Rooms()[29].Layout, RoomLayout::Cross);
  EXPECT_EQ(game->Decks().Rooms()[30].Layout, RoomLayout::LeftRight);
  EXPECT_EQ(game->Decks().Rooms()[114].Layout, RoomLayout::BackOnly);

  int total = 0;
  for (const TreasureCard& card : game->Decks().Treasures()) {
    total += card.Value;
    EXPECT_FALSE(card.Drawn);
  }
  // The values of all treasure cards must add up to 30000. Card 0 is the cheapest at 100 and card
  // 31 is worth 4500.
  EXPECT_EQ(total, 30000);
  EXPECT_EQ(game->Decks().Treasures()[0].Value, 100);
  EXPECT_EQ(game->Decks().Treasures()[31].Value, 4500);

  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(game->Decks().Dragons()[i].Drawn);
    // Seven of the eight dragon cards are sleeping; only card 7 is awake.
    EXPECT_EQ(game->Decks().Dragons()[i].Sleeping, i < 7) << "card " << i;
  }
}

TEST_F(SetupTest, TheWindowShowsTheAdventurer) {
  NewGame();
  EXPECT_EQ(game->Controls().LblName.Caption, QStringLiteral("Unknown Adventurer"));
  EXPECT_EQ(game->Controls().LblAbility.Caption, QStringLiteral("Ability  8"));
  EXPECT_EQ(game->Controls().LblToughness.Caption, QStringLiteral("Toughness  7"));
  EXPECT_EQ(game->Controls().LblLuck.Caption, QStringLiteral("Luck  5"));
  EXPECT_EQ(game->Controls().LblLife.Caption, QStringLiteral("16/16"));
  EXPECT_EQ(game->Controls().LblGold.Caption, QStringLiteral("0"));
  EXPECT_EQ(game->Life(), 16);
  EXPECT_EQ(game->GoldAmount(), 0);
  EXPECT_EQ(game->LifeAndGold().OpeningLeft(), 2);
  EXPECT_EQ(game->Turns().Value(), 0);
  EXPECT_EQ(game->Turns().Max(), 30);
  EXPECT_FALSE(game->Controls().buttpotion.Visible);
  EXPECT_FALSE(game->Controls().imgrope.Visible);
}

TEST_F(SetupTest, TheTemporaryFileNamesAreDrawnInOrder) {
  // Scripted by the fixture: name length 1, extension length 1, then a, b, 8 x j, 8 x t.
  NewGame();
  EXPECT_EQ(game->TempFiles().clip, QStringLiteral("\\a.b"));
  EXPECT_EQ(game->TempFiles().picture, QStringLiteral("\\jjjjjjjj.2"));
  EXPECT_EQ(game->TempFiles().table, QStringLiteral("\\tttttttt.3"));
}

TEST_F(SetupTest, TheSpellGetsAButtonOrALabel) {
  struct Case {
    Spell spell;
    bool button;
  };
  for (const Case& c : {Case{Spell::Blinding, false}, Case{Spell::Healing, true}, Case{Spell::Opening, true},
                        Case{Spell::Warning, false}}) {
    SCOPED_TRACE(NameOf(c.spell).toStdString());
    g.Spell = c.spell;
    NewGame();
    const QString caption = NameOf(c.spell) + " spell";
    EXPECT_EQ(game->Controls().butthealopen.Visible, c.button);
    // Without a button, the spell's name goes to the label. The button then keeps a single-space
    // caption.
    EXPECT_EQ(game->Controls().butthealopen.Caption, c.button ? caption : QStringLiteral(" "));
    EXPECT_EQ(game->Controls().LblSpell.Caption, c.button ? QString() : caption);
  }
}

TEST_F(SetupTest, TheLogStartsWithTheHeader) {
  // The date is written in the locale's short format and appended after the header.
  const QString today = QLocale().toString(kToday, QLocale::ShortFormat);
  struct Case {
    Sex sex;
    double age;
    Spell spell;
    const char* expected;
  };
  const Case cases[] = {
      {Sex::Male, 25, Spell::Healing,
       "MY QUEST\n\nby\n\nUnknown Adventurer, male, 25 years of age\n\n"
       "Ability 8 Toughness 7 Luck 5 Life 16\nHealing Spell\n\n"},
      // An age of 0 is written as nothing: two blanks meet.
      {Sex::Female, 0, Spell::Warning,
       "MY QUEST\n\nby\n\nUnknown Adventurer, female,  years of age\n\n"
       "Ability 8 Toughness 7 Luck 5 Life 16\nWarning Spell\n\n"},
      // Ages are rounded to whole years.
      {Sex::Male, 30.6, Spell::Blinding,
       "MY QUEST\n\nby\n\nUnknown Adventurer, male, 31 years of age\n\n"
       "Ability 8 Toughness 7 Luck 5 Life 16\nBlinding Spell\n\n"},
  };
  for (const Case& c : cases) {
    g.Sex = c.sex;
    g.Age = c.age;
    g.Spell = c.spell;
    NewGame();
    EXPECT_EQ(game->MainLog().Text, QString::fromLatin1(c.expected) + today + "\n\n");
  }
}

TEST_F(SetupTest, AHugeAgeIsWrittenInFull) {
  // The age must come out as whole digits, not in exponent form.
  g.Age = 1e20;
  NewGame();
  EXPECT_TRUE(game->MainLog().Text.contains(QStringLiteral("male, 100000000000000000000 years of age")));
}

TEST_F(SetupTest, TheBoardShowsTheFiveSpecialSquaresAndTheMarker) {
  NewGame();
  const QImage& board = game->BoardPicture();
  // 20 pixels per square plus a margin: 11 x 20 + 2 = 222 and 13 x 20 + 2 = 262.
  ASSERT_EQ(board.size(), QSize(222, 262));
  const QColor green(0, 128, 0), red(255, 0, 0), yellow(255, 255, 0);
  // Tile corners (the marker covers the centre of the entry tower).
  EXPECT_EQ(board.pixelColor(3, 3), green);
  EXPECT_EQ(board.pixelColor(203, 3), green);
  EXPECT_EQ(board.pixelColor(3, 243), green);
  EXPECT_EQ(board.pixelColor(203, 243), green);
  EXPECT_EQ(board.pixelColor(210, 250), green);
  // The point 110,130 lies in column 5 and row 6, which is the treasure chamber.
  EXPECT_EQ(board.pixelColor(110, 130), red);
  EXPECT_EQ(board.pixelColor(10, 10), yellow);
  // The rest is bare stone, the margins around the tiles included: no walls.
  EXPECT_EQ(board.pixelColor(30, 10), kTexture);
  // Points on the edges between squares (20,10 and 10,20) show texture, because every square
  // starts with all exits open and so no wall is drawn.
  EXPECT_EQ(board.pixelColor(20, 10), kTexture);
  EXPECT_EQ(board.pixelColor(10, 20), kTexture);
  EXPECT_EQ(board.pixelColor(110, 150), kTexture);
  EXPECT_EQ(board.pixelColor(1, 1), kTexture);
}

}  // namespace
}  // namespace qlm::test
