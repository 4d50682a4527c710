// Encounters played through the rules with scripted dice, message boxes and clicks.

#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

// Each test drives a played game through the fixture's members: dice.Add queues scripted draws as
// {low, high, result} that are consumed in order, face.OnEncounter registers the handler that
// clicks through the encounter window, and face.Answer queues replies to message boxes.
class EncounterTest : public AdventureTest {
 protected:
  // The spell must be set before NewPlayedGame, because the game takes it at start; the Blinding
  // test sets its own spell and calls NewPlayedGame again.
  void SetUp() override {
    g.Spell = Spell::Warning;  // no Blinding question unless a test wants one
    NewPlayedGame();
  }
  // E() and Rtb2() read the same encounter object that the game opens, so state changed through
  // them is what the rules see next.
  Encounter& E() { return face.encounter; }
  // Every expected text here ends in "_\n", the marker that follows the newest line.
  QString Rtb2() const { return face.encounter.rtb2.Text; }

  // Puts the encounter window into a fight with the named monster.
  void Fighting(EventKind kind, int enemyLife) {
    // The adventurer is placed on a known square before Begin, and the later Edit calls reach the
    // game state through the same write path.
    Edit(*game).Board().Current() = game->Board().At(3, 3);
    E().Begin(*game, EncounterStart(kind, QString()));
    // These four assignments copy the state that clicking Fight would leave behind: combat button
    // shown, enemy life set directly, window and clip open. This lets buttcomb_Click run at once.
    // Tests that need a search or escape state hide buttcomb again afterwards.
    E().buttcomb.Visible = true;
    E().EnemyLife = enemyLife;
    face.encounterFace.shown = true;
    face.encounterFace.clipOpen = true;
  }

  // A move east out of the north-west tower into a crossing where the room roll is r.
  // `then` are the rolls that follow the room roll (the monster's table row).
  void MeetOnFirstMove(int r, std::initializer_list<Roll> then = {}) {
    // The first draw picks the card through FirstCard("cross") and the second, from 0 to 97,
    // returns r. The rolls in `then` are queued after these, in the order the encounter consumes
    // them.
    dice.Add({{0, 114, FirstCard("cross")}, {0, 97, r}});
    dice.Add(then);
    // The handler registered with face.OnEncounter runs inside this click, since every test checks
    // the log and the window text right after it returns.
    game->buttmove_Click(East);
  }
};

// Room roll 51 meets an Orc, and the row draw of 5 gives a fight value of 2, which Fight turns
// into EnemyLife. With r 10 and an attack of 8, one exchange takes both life points, so the window
// offers Go on and closes the clip.
TEST_F(EncounterTest, AnOrcFoughtAndDefeated) {
  face.OnEncounter([&](Encounter& e) {
    EXPECT_EQ(e.Caption, QStringLiteral("Orc"));
    EXPECT_TRUE(e.buttfight.Visible && e.buttescape.Visible && e.buttwnsee.Visible);
    EXPECT_FALSE(e.buttcont.Visible);
    EXPECT_EQ(e.Reaction.FightValue, 2) << "row 5 of the Orc's table";
    e.buttfight_Click();
    EXPECT_TRUE(e.buttcomb.Visible);
    EXPECT_FALSE(e.buttfight.Visible || e.buttescape.Visible || e.buttwnsee.Visible);
    EXPECT_EQ(e.EnemyLife, 2);
    dice.Add({{1, 10, 10}, D12(8), D12(7)});  // r 10 and a hit: the Orc loses 2
    e.buttcomb_Click();
    EXPECT_TRUE(e.buttcont.Visible);
    EXPECT_FALSE(face.encounterFace.clipOpen);
    e.buttcont_Click();
  });
  MeetOnFirstMove(51, {{1, 15, 5}});

  EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nI was confronted by an Orc!\nI attacked the Orc.\n"
                                             "The Orc attacked back.\nI defeated the Orc._\n"));
  EXPECT_EQ(Rtb2(), QStringLiteral("You are confronted by an Orc!\nThe Orc attacks back.\nOrc looses 2 LP.\n"
                                   "You defeat the Orc._\n"));
  // Only the Orc's clip was played; the picture switches to EMPTY once the encounter is left.
  EXPECT_EQ(face.encounterFace.clips, std::vector<QString>{"ORC"});
  EXPECT_EQ(face.encounterFace.pictures, std::vector<QString>{"EMPTY"});
  EXPECT_EQ(E().Kind(), EventKind::None) << "Go on empties the encounter's name";
  // The move east left the adventurer in column 1, and a won fight does not move them back.
  EXPECT_EQ(game->Board().Current().Col, 1) << "no escape, no step back";
}

// Each case starts a fresh fight against an Orc with 5 life and an adventurer with 16 LP, with an
// empty log. It then plays one exchange from an r draw of 1 to 10 and two D12 dice.
TEST_F(EncounterTest, EveryExchangeOfBlows) {
  // Ability 8 and Toughness 7: an attack die of 8 hits, 9 misses; a defence die of 8 wounds, 7 does not.
  struct Case {
    int r, a, d;
    const char* lines;
    int enemyLoses, lpLoses;
  };
  // The rows show r outweighing the dice. At r 1 an attack of 1 deals nothing. At r 10 a hit deals
  // 2 and even an attack of 12 deals 1. Every case with r 7 or more costs no LP, even when the
  // defence die is 12.
  const Case cases[] = {
      {1, 1, 8, "You loose 1 LP.", 0, 1},
      {3, 1, 7, "Deuce.", 0, 0},
      {4, 8, 8, "Orc looses 1 LP.\nYou loose 1 LP.", 1, 1},
      {5, 8, 7, "Orc looses 1 LP.", 1, 0},
      {6, 9, 8, "You loose 1 LP.", 0, 1},
      {6, 9, 7, "Deuce.", 0, 0},
      {7, 8, 12, "Orc looses 1 LP.", 1, 0},
      {9, 9, 12, "Deuce.", 0, 0},
      {10, 8, 12, "Orc looses 2 LP.", 2, 0},
      {10, 12, 12, "Orc looses 1 LP.", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("r " + std::to_string(c.r) + " a " + std::to_string(c.a) + " d " + std::to_string(c.d));
    // Fighting resets neither life nor log, so both are set again for every case; otherwise damage
    // would add up across the loop.
    Fighting(EventKind::Orc, 5);
    Edit(*game).Life().SetPoints(16);
    Edit(*game).Log().SetText(QString());
    dice.Add({{1, 10, c.r}, D12(c.a), D12(c.d)});
    E().buttcomb_Click();
    // Begin inside Fighting starts rtb2 afresh, so the text holds only this exchange.
    EXPECT_EQ(Rtb2(), QString::fromLatin1(c.lines) + "_\n");
    EXPECT_EQ(E().EnemyLife, 5 - c.enemyLoses);
    EXPECT_EQ(game->Life(), 16 - c.lpLoses);
    EXPECT_EQ(game->MainLog().Text, c.lpLoses ? QStringLiteral("I lost 1 LP._\n") : QString())
        << "only the damage is logged";
    // No side reached 0 in any case, so the combat button stays for the next exchange.
    EXPECT_TRUE(E().buttcomb.Visible) << "the fight goes on";
  }
}

// At r 10 the attack die of 12 is a miss, yet it still costs 1 life, which is enough to end a
// monster left with 1.
TEST_F(EncounterTest, AMonsterWithOneLifeLeftAlwaysFallsOnATen) {
  Fighting(EventKind::CaveTroll, 1);
  dice.Add({{1, 10, 10}, D12(12), D12(1)});
  E().buttcomb_Click();
  EXPECT_EQ(E().EnemyLife, 0);
  EXPECT_TRUE(E().buttcont.Visible);
  EXPECT_TRUE(Rtb2().endsWith(QStringLiteral("You defeat the Cave Troll._\n")));
}

// Both sides are at 1 and the exchange takes 1 from each. The adventurer's death closes the game
// once, and no defeat is logged even though the Orc's life also ran out.
TEST_F(EncounterTest, AMonsterThatFallsAsTheAdventurerDiesIsNotReported) {
  Fighting(EventKind::Orc, 1);
  Edit(*game).Life().SetPoints(1);
  dice.Add({{1, 10, 5}, D12(1), D12(12)});
  E().buttcomb_Click();
  EXPECT_EQ(Rtb2(), QStringLiteral("Orc looses 1 LP.\nYou loose 1 LP._\n"));
  EXPECT_FALSE(LogAfterHeader().contains(QStringLiteral("defeated")));
  EXPECT_EQ(face.closed, 1);
  EXPECT_FALSE(face.encounterFace.shown) << "the encounter window goes with the adventure";
  EXPECT_FALSE(face.encounterFace.clipOpen);
  // A click that still arrives does nothing.
  E().buttcomb_Click();
}

// The loop covers both choices that the quoted row answers with Flee. Each pass starts a new game
// and clears the pictures, because the fixture's face keeps them between games.
TEST_F(EncounterTest, AFleeingMonsterEndsTheEncounterAtOnce) {
  for (const bool wait : {false, true}) {
    SCOPED_TRACE(wait ? "Wait and see..." : "Fight!");
    NewPlayedGame();
    face.encounterFace.pictures.clear();
    face.OnEncounter([&](Encounter& e) {
      if (wait) e.buttwnsee_Click();
      else e.buttfight_Click();
      EXPECT_TRUE(e.buttcont.Visible);
      EXPECT_FALSE(e.buttcomb.Visible);
      EXPECT_FALSE(face.encounterFace.clipOpen);
      e.buttcont_Click();
    });
    MeetOnFirstMove(46, {{1, 15, 13}});  // "Flee;;Flee;;;;Combat;2"
    EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nI was confronted by a Female Orc!\n") +
                                    (wait ? "I waited...\n" : "I attacked the Female Orc.\n") +
                                    "The Female Orc fled._\n");
    EXPECT_TRUE(Rtb2().endsWith(QStringLiteral("The Female Orc flees._\n")));
    // Only the picture shown after the encounter remains, since the list was cleared before the
    // move.
    EXPECT_EQ(face.encounterFace.pictures, std::vector<QString>{"EMPTY"});
  }
}

// Room roll 63 brings a Cave Troll's sneak attack. The D12 draw of 9 is consumed before the window
// opens, and the window already shows the 5 LP lost. A sneak attack leaves out Wait and see.
TEST_F(EncounterTest, ASneakAttackHurtsFirstAndOffersNoWaiting) {
  g.Luck = 4;
  face.OnEncounter([&](Encounter& e) {
    EXPECT_EQ(e.Caption, QStringLiteral("Cave Troll sneak attack"));
    EXPECT_EQ(e.rtb2.Text,
              QStringLiteral("You are sneak attacked by a Cave Troll! It slashes you!\nYou loose 5 LP._\n"));
    EXPECT_TRUE(e.buttfight.Visible && e.buttescape.Visible);
    EXPECT_FALSE(e.buttwnsee.Visible);
    e.buttescape_Click();  // row 3: no strike, and away
    e.buttcont_Click();
  });
  dice.Add({{0, 114, FirstCard("cross")}, {0, 97, 63}, D12(9), {1, 15, 3}});
  // The escape leads back into the tower, which asks whether to leave the dungeon; the queued No
  // keeps the game going.
  face.Answer(MsgAnswer::No);  // back in the tower: stay
  game->buttmove_Click(East);
  EXPECT_EQ(LogAfterHeader(),
            QStringLiteral("EAST\nI was sneak attacked by a Cave Troll!\nIt slashed me!\nI lost 5 LP.\n"
                           "I tried to escape.\nI managed to escape.\nTower room_\n"));
  EXPECT_EQ(face.boxes.back(), (Box{"Do you want to exit Dungeon?", MsgButtons::YesNo, "Tower"}));
  // The escape steps back onto the previous square, the tower, and records the fled room as
  // Previous. The one turn counted is the move itself.
  EXPECT_EQ(game->Board().Current().Kind, SquareKind::Tower);
  EXPECT_EQ(game->Board().Previous().Col, 1) << "the room fled from";
  EXPECT_EQ(E().End(), EncounterEnd::Escaped);
  EXPECT_TRUE(game->Controls().buttmove[East].Enabled);
  EXPECT_EQ(game->Turns().Value(), 1) << "the escape costs no turn";
}

// With Blinding and a queued Yes, room roll 54 ends in the spell's question instead of a window.
// The Orc is defeated without any encounter shown, the spell is spent and its label is hidden.
TEST_F(EncounterTest, TheBlindingSpellDefeatsOneEnemyWithoutAFight) {
  g.Spell = Spell::Blinding;
  NewPlayedGame();
  face.Answer(MsgAnswer::Yes);
  dice.Add({{0, 114, FirstCard("cross")}, {0, 97, 54}});  // an Orc's sneak attack: no damage rolled
  game->buttmove_Click(East);
  EXPECT_EQ(face.boxes.front(),
            (Box{"Orc sneak attack! Do you want to use the Blinding spell?", MsgButtons::YesNo, "Orc sneak attack!"}));
  EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nI was sneak attacked by an Orc!\n"
                                             "Using the Blinding spell, I defeated the Orc._\n"));
  EXPECT_EQ(face.encountersShown, 0);
  EXPECT_EQ(game->Life(), 16);
  EXPECT_EQ(g.Spell, Spell::None);
  EXPECT_FALSE(game->Controls().LblSpell.Visible);

  // The next enemy gets no offer.
  face.OnEncounter([](Encounter& e) {
    e.buttescape_Click();
    e.buttcont_Click();
  });
  // The second move uses the next card and room roll 66 (the Giant Spider, as in the test below).
  // The draw from 0 to 2 returns 1, whereas the spider test shows 0 failing.
  dice.Add({{0, 114, FirstCard("cross") + 1}, {0, 97, 66}, {0, 2, 1}});
  game->buttmove_Click(East);
  // The box count staying at 1 proves no second Blinding question was asked once the spell was
  // gone.
  EXPECT_EQ(face.boxes.size(), 1u);
}

// The Giant Spider shows a picture but no clip, and has no Wait and see. A failed escape leaves
// the Fight button up instead of the combat button, and each Fight click is one exchange of an
// attack D12 and a defence D12. It ends on the first hit.
TEST_F(EncounterTest, TheGiantSpider) {
  face.OnEncounter([&](Encounter& e) {
    EXPECT_FALSE(e.buttwnsee.Visible);
    EXPECT_EQ(face.encounterFace.pictures, std::vector<QString>{"SPIDER"});
    EXPECT_TRUE(face.encounterFace.clips.empty()) << "no clip and no table";
    dice.Add({{0, 2, 0}});  // the escape fails
    e.buttescape_Click();
    EXPECT_TRUE(e.buttfight.Visible);
    EXPECT_FALSE(e.buttcomb.Visible);
    dice.Add({D12(9), D12(7)});  // a miss, no wound
    e.buttfight_Click();
    dice.Add({D12(12), D12(8)});  // a miss and a wound
    e.buttfight_Click();
    dice.Add({D12(2), D12(12)});  // a hit: the defence die does not count
    e.buttfight_Click();
    EXPECT_TRUE(e.buttcont.Visible);
    EXPECT_FALSE(e.buttfight.Visible);
    e.buttcont_Click();
  });
  MeetOnFirstMove(66);
  EXPECT_EQ(Rtb2(), QStringLiteral("You are attacked by a Giant Spider!\n"
                                   "You failed to escape. You 'll have to fight!\n"
                                   "The Giant Spider is unharmed. You loose precious time.\n"
                                   "The Giant Spider is unharmed. You loose precious time.\n"
                                   "You loose 1 life point.\n"
                                   "You kill the Giant Spider!_\n"));
  EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nI was attacked by a Giant Spider!\nI failed to escape.\n"
                                             "I lost precious time.\nI lost precious time.\nI lost 1 LP.\n"
                                             "I killed the Giant Spider!_\n"));
  // The move costs one turn and each of the two misses costs another, so 1 + 2 = 3.
  EXPECT_EQ(game->Turns().Value(), 3);
  EXPECT_EQ(face.encounterFace.pictures, (std::vector<QString>{"SPIDER", "EMPTY"}));
}

// Each case rebuilds the choice state, with combat hidden and the three choices shown. It then
// loads the Orc's row through GetMonstrAttr with a row draw, and clicks Escape.
TEST_F(EncounterTest, EscapesByTheTable) {
  struct Case {
    int row;
    const char* rtb2;
    const char* log;
    bool escaped;
    int enemyLife;
  };
  const Case cases[] = {
      // Row 1: a strike for 1, the escape fails and the fight starts at the escape value 2, not 3.
      {1, "As you try to escape, the Orc slashes you for 1 lifepoints.\nYou failed to escape. You 'll have to fight!",
       "I tried to escape.\nI lost 1 LP.\nI failed to escape.", false, 2},
      // Row 2: struck, and away all the same.
      {2, "As you try to escape, the Orc slashes you for 2 lifepoints.\nYou manage to escape.",
       "I tried to escape.\nI lost 2 LP.\nI managed to escape.", true, 0},
      // Row 11: no strike at all.
      {11, "You manage to escape.", "I tried to escape.\nI managed to escape.", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    Fighting(EventKind::Orc, 0);
    E().buttcomb.Visible = false;
    E().buttfight.Visible = E().buttescape.Visible = E().buttwnsee.Visible = true;
    dice.Add({1, 15, c.row});
    E().GetMonstrAttr(QStringLiteral("ORC"));
    // The log is cleared after GetMonstrAttr, so only the lines written by the escape are
    // compared.
    Edit(*game).Log().SetText(QString());
    E().buttescape_Click();
    EXPECT_EQ(Rtb2(), QString::fromLatin1(c.rtb2) + "_\n");
    EXPECT_EQ(game->MainLog().Text, QString::fromLatin1(c.log) + "_\n");
    // A failed escape ends as WentOn and continues straight into combat, while a successful one
    // shows only Go on.
    EXPECT_EQ(E().End(), c.escaped ? EncounterEnd::Escaped : EncounterEnd::WentOn);
    EXPECT_EQ(E().buttcont.Visible, c.escaped);
    EXPECT_EQ(E().buttcomb.Visible, !c.escaped);
    if (!c.escaped) {
      EXPECT_EQ(E().EnemyLife, c.enemyLife);
    }
  }
}

// With 2 LP, the row 7 slash of 3 kills during the escape. The quest ends in the log, the game
// closes and the escape never completes.
TEST_F(EncounterTest, AStrikeThatKillsEndsTheEscape) {
  face.OnEncounter([&](Encounter& e) { e.buttescape_Click(); });
  Edit(*game).Life().SetPoints(2);
  MeetOnFirstMove(51, {{1, 15, 7}});  // "Combat;2;Combat;3;Slash;3;Escape;"
  EXPECT_TRUE(LogAfterHeader().contains(QStringLiteral("I tried to escape.\nI lost 3 LP.\n\nMy quest ends here")));
  EXPECT_NE(E().End(), EncounterEnd::Escaped);
  EXPECT_FALSE(face.encounterFace.shown);
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(game->Board().Current().Col, 1) << "no step back from a closed game";
}

TEST_F(EncounterTest, AnEscapeIntoTheChamberPlundersItAgain) {
  // The adventurer starts on (5,6), which the final check shows is a treasure chamber, and moves
  // west into the explored square (4,6). SetArrowButtons refreshes the move buttons after the
  // position is changed by hand.
  Edit(*game).Board().At(4, 6).Unexplored = false;
  Edit(*game).Board().Current() = game->Board().At(5, 6);
  game->SetArrowButtons();
  face.OnEncounter([&](Encounter& e) {
    e.buttescape_Click();
    e.buttcont_Click();
  });
  // Room roll 51 meets an Orc and row 11 gives an escape without a strike. The two draws after it
  // are consumed when the chamber's event runs again on the way back.
  dice.Add({{0, 97, 51}, {1, 15, 11}, {0, 7, 0}, {0, 31, 24}});
  game->buttmove_Click(West);
  EXPECT_TRUE(LogAfterHeader().endsWith(QStringLiteral(
      "I managed to escape.\nTreasure Chamber!\nThe Dragon was sleeping... I plundered treasure worth 1,500 GP._\n")));
  EXPECT_EQ(game->Board().Current().Kind, SquareKind::TreasureChamber);
}

// Each case puts the window into its search state: combat hidden, search and Go on shown, 16 LP,
// potion button hidden and an empty log. It then clicks Search with a draw from 0 to 16 followed
// by the case's extra rolls. With Luck 5 some trap rolls still hurt.
TEST_F(EncounterTest, SearchingACrypt) {
  struct Case {
    EventKind kind;
    int r;
    std::vector<Roll> extra;
    const char* rtb2;
    const char* log;
  };
  g.Luck = 5;
  const Case cases[] = {
      {EventKind::Chest, 0, {}, "Empty!", "Empty!"},
      {EventKind::Chest, 4, {D6(2)}, "Trapped! It almost got you!", "Trapped! It almost got me!"},
      {EventKind::Chest, 5, {D12(12)}, "Trapped! You loose 4 LP.", "Trapped!\nI lost 4 LP."},
      {EventKind::Sarcophage, 6, {D12(5)}, "Trapped! It almost got you!", "Trapped! It almost got me!"},
      {EventKind::Sarcophage, 7, {D6(3)}, "Trap! You loose 3 LP.", "Trap!\nI lost 3 LP."},
      {EventKind::Chest, 8, {D6(6)}, "Trapped! You loose 4 LP.", "Trapped!\nI lost 4 LP."},
      {EventKind::Chest,
       9,
       {},
       "You come across a vial containing a mysterious potion...",
       "I came across a vial containing a mysterious potion..."},
      {EventKind::Sarcophage,
       12,
       {{50, 250, 250}},
       "You find treasure worth 250 GP inside.",
       "I found treasure worth 250 GP."},
      {EventKind::Chest,
       16,
       {{0, 1, 0}},
       "A drawing... This must be Smauk! The fierce, tobacco-breathing Dragon!",
       "I found a drawing inside."},
      {EventKind::Chest,
       16,
       {{0, 1, 1}},
       "A drawing... The Dragon and Mrs. Dragon, I presume.",
       "I found a drawing inside."},
      {EventKind::Sarcophage, 16, {{0, 1, 0}}, "There is a skeleton inside!", "There was a skeleton inside."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.kind).toStdString() + " " + std::to_string(c.r));
    Fighting(c.kind, 0);
    E().buttcomb.Visible = false;
    E().buttsearch.Visible = E().buttcont.Visible = true;
    Edit(*game).Life().SetPoints(16);
    Edit(*game).Controls().buttpotion.Visible = false;
    Edit(*game).Log().SetText(QString());
    dice.Add({0, 16, c.r});
    for (const Roll& roll : c.extra) dice.Add(roll);
    E().buttsearch_Click();
    EXPECT_EQ(Rtb2(), QString::fromLatin1(c.rtb2) + "_\n");
    EXPECT_EQ(game->MainLog().Text, QString::fromLatin1(c.log) + "_\n");
    EXPECT_FALSE(E().buttsearch.Visible);
    EXPECT_TRUE(E().buttcont.Visible);
    // Searching inside the encounter window costs no turn, unlike the move that opens it.
    EXPECT_EQ(game->Turns().Value(), 0) << "a search in the encounter window costs no turn";
  }
}

// At Luck 9, trap draws that cost LP at Luck 5 (r 5 with D12 12, r 8 with D6 6) only "almost" hit.
TEST_F(EncounterTest, LuckBluntsTheCryptTraps) {
  g.Luck = 9;
  for (const auto& [r, roll] : {std::pair{5, D12(12)}, std::pair{8, D6(6)}, std::pair{6, D12(9)}}) {
    Fighting(EventKind::Chest, 0);
    dice.Add({{0, 16, r}, roll});
    E().buttsearch_Click();
    EXPECT_EQ(Rtb2(), QStringLiteral("Trapped! It almost got you!_\n")) << r;
  }
}

// Room roll 79 finds a sarcophagus. A search of 16 and then a draw of 1 raise a skeleton within
// the same window: the caption and kind change, and the choices and the UNDEAD clip appear. The
// row draw of 15 makes it flee on Wait and see.
TEST_F(EncounterTest, ASkeletonRisesFromTheSarcophagus) {
  face.OnEncounter([&](Encounter& e) {
    dice.Add({{0, 16, 16}, {0, 1, 1}, {1, 15, 15}});
    e.buttsearch_Click();
    EXPECT_EQ(e.Caption, QStringLiteral("Skeleton"));
    EXPECT_EQ(e.Kind(), EventKind::Skeleton);
    EXPECT_FALSE(e.buttcont.Visible);
    EXPECT_TRUE(e.buttfight.Visible && e.buttescape.Visible && e.buttwnsee.Visible);
    EXPECT_TRUE(face.encounterFace.clipOpen);
    e.buttwnsee_Click();  // row 15 of the undead: it flees
    e.buttcont_Click();
  });
  MeetOnFirstMove(79);
  EXPECT_EQ(face.encounterFace.clips, std::vector<QString>{"UNDEAD"});
  EXPECT_EQ(face.encounterFace.pictures, (std::vector<QString>{"SARCOPHAGE", "EMPTY"}));
  EXPECT_TRUE(LogAfterHeader().endsWith(
      QStringLiteral("I found a Sarcophage.\nThere was a skeleton inside.\nThe skeleton sprang to life!\nI waited...\n"
                     "The Skeleton fled._\n")));
}

// The cases run in order on one game, so the rope found at r 11 is already held when r 13 finds
// another, and that second rope is left behind.
TEST_F(EncounterTest, SearchingACorpse) {
  struct Case {
    int r;
    std::vector<Roll> extra;
    const char* rtb2;
    const char* log;
  };
  const Case cases[] = {
      {0, {}, "Nothing!", "Nothing!"},
      {5, {D6(1), {0, 2, 2}}, "Scorpion! It almost got you!", "Scorpion! It almost got me!"},
      {6, {D6(5), {0, 2, 2}}, "Scorpion! You loose 3 LP.", "Scorpion!\nI lost 3 LP."},
      {7,
       {},
       "You come across a vial containing a mysterious potion...",
       "I came across a vial containing a mysterious potion..."},
      {10, {{20, 150, 20}}, "You find treasure worth 20 GP.", "I found treasure worth 20 GP."},
      {11, {}, "You find a rope.", "I found a piece of rope."},
      {13, {}, "You find a rope.", "I found a piece of rope. But since I already had one, I left it there."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    Fighting(EventKind::Corps, 0);
    Edit(*game).Life().SetPoints(16);
    Edit(*game).Log().SetText(QString());
    dice.Add({0, 13, c.r});
    for (const Roll& roll : c.extra) dice.Add(roll);
    E().buttsearch_Click();
    EXPECT_EQ(Rtb2(), QString::fromLatin1(c.rtb2) + "_\n");
    EXPECT_EQ(game->MainLog().Text, QString::fromLatin1(c.log) + "_\n");
  }
  // The rope image stays visible after the loop, because the rope found at r 11 is kept.
  EXPECT_TRUE(game->Controls().imgrope.Visible);
}

// With 6 LP, room roll 82 and a search that springs the trap for 6 end the quest from inside the
// window.
TEST_F(EncounterTest, ATrapInACryptCanKill) {
  face.OnEncounter([&](Encounter& e) {
    dice.Add({{0, 16, 7}, D6(6)});
    e.buttsearch_Click();
  });
  Edit(*game).Life().SetPoints(6);
  MeetOnFirstMove(82);
  EXPECT_EQ(face.closed, 1);
  EXPECT_FALSE(face.encounterFace.shown);
  EXPECT_TRUE(LogAfterHeader().contains(QStringLiteral("Trap!\nI lost 6 LP.\n\nMy quest ends here")));
}

// Room rolls 96 and 97 meet another adventurer, and the adventurer's sex picks the clip and
// picture. The extra button costs a turn on top of the move, so the count is 2, and no LP change.
TEST_F(EncounterTest, WhateverShowsAPictureBySexAndCostsATurn) {
  struct Case {
    Sex sex;
    int r;
    const char* clip;
    const char* picture;
  };
  for (const Case& c : {Case{Sex::Male, 96, "ADV1M", "GIRLBREASTS"}, Case{Sex::Female, 96, "ADV1F", "MANARM"},
                        Case{Sex::Male, 97, "ADV2M", "GIRLTHIGHS"}, Case{Sex::Female, 97, "ADV2F", "MANCHEST"}}) {
    SCOPED_TRACE(c.picture);
    g.Sex = c.sex;
    NewPlayedGame();
    face.encounterFace.clips.clear();
    face.encounterFace.pictures.clear();
    face.OnEncounter([&](Encounter& e) {
      EXPECT_EQ(e.Caption, QStringLiteral("Encounter"));
      EXPECT_TRUE(e.buttsex.Visible && e.buttcont.Visible);
      EXPECT_EQ(e.rtb2.Text, QStringLiteral("You encounter another wandering adventurer._\n")) << "no damage line";
      e.buttsex_Click();
      EXPECT_FALSE(e.buttsex.Visible);
      EXPECT_FALSE(face.encounterFace.clipOpen);
      e.buttcont_Click();
    });
    MeetOnFirstMove(c.r);
    EXPECT_EQ(face.encounterFace.clips, std::vector<QString>{c.clip});
    EXPECT_EQ(face.encounterFace.pictures, std::vector<QString>{c.picture});
    EXPECT_EQ(game->Turns().Value(), 2);
    EXPECT_EQ(game->Life(), 16);
    EXPECT_TRUE(LogAfterHeader().endsWith(QStringLiteral(
        "I encountered another wandering adventurer.\nAfter a pleasant, but time-consuming intercourse, I discovered "
        "some clues of the Dragon's whereabouts._\n")));
  }
}

// With 28 turns already spent, the move and the encounter's turn set the sun. The game closes,
// along with the window and clip.
TEST_F(EncounterTest, TheLastTurnSpentInAnEncounterEndsTheAdventure) {
  face.OnEncounter([&](Encounter& e) { e.buttsex_Click(); });
  Edit(*game).Turns().SetValue(28);
  MeetOnFirstMove(97);
  EXPECT_TRUE(game->SunHasSet());
  EXPECT_EQ(face.closed, 1);
  EXPECT_FALSE(face.encounterFace.shown);
  EXPECT_FALSE(face.encounterFace.clipOpen);
}

// A swarm's damage is taken only when Go on is clicked. The handler records life while the window
// is open, and the starting value of -1 shows whether it ran at all.
TEST_F(EncounterTest, SwarmsHurtOnlyAfterTheWindowIsLeft) {
  int lpInWindow = -1;
  face.OnEncounter([&](Encounter& e) {
    EXPECT_EQ(e.Caption, QStringLiteral("Vampire Bats"));
    EXPECT_EQ(e.rtb2.Text, QStringLiteral("You are attacked by a swarm of vampire bats!\nYou are not harmed._\n"));
    lpInWindow = game->Life();
    e.buttcont_Click();
  });
  // D6(1) gives the bats no harm; in the snake room below, D6(5) costs 5 LP.
  dice.Add({{0, 114, FirstCard("cross")}, {0, 97, 70}, D6(1)});
  game->buttmove_Click(East);
  EXPECT_EQ(face.encounterFace.pictures, std::vector<QString>{"BATS"});
  EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nI was attacked by a swarm of vampire bats!\nI was not harmed._\n"));

  face.OnEncounter([&](Encounter& e) {
    EXPECT_EQ(e.rtb2.Text, QStringLiteral("The room is full of snakes!\nYou loose 5 LP._\n"));
    lpInWindow = game->Life();
    e.buttcont_Click();
  });
  dice.Add({{0, 114, FirstCard("cross") + 1}, {0, 97, 72}, D6(5)});
  game->buttmove_Click(East);
  // Life was still 16 inside the window and drops to 11 only after leaving it.
  EXPECT_EQ(lpInWindow, 16);
  EXPECT_EQ(game->Life(), 11);
}

}  // namespace
}  // namespace qlm::test
