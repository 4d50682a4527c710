// The record of an adventure says what happened, as the rules played it.

#include "support/AdventureFixture.h"

#include <functional>
#include <vector>

namespace qlm::test {
namespace {

using Ending = RunRecord::Ending;
using Fight = RunRecord::Fight;

class RunRecordTest : public AdventureTest {
 protected:
  void SetUp() override {
    g.Spell = Spell::Warning;  // no Blinding question
    NewPlayedGame();
  }
};

TEST_F(RunRecordTest, AFightAnEscapeAndTheWayOutThroughATower) {
  // Before any move, the record holds the adventurer as set up and the ending is still Running.
  const RunRecord::Who who{"Unknown Adventurer", Sex::Male, 99, 8, 7, 5, 16, Spell::Warning, Corner::NorthWest};
  EXPECT_EQ(game->Record().adventurer, who);
  EXPECT_EQ(game->Record().ending, Ending::Running);

  // East into a crossing: an Orc, fought and defeated in one exchange.
  face.OnEncounter([&](Encounter& e) {
    e.buttfight_Click();
    // These dice are queued only once the fight has started, for the exchange's rolls. The Orc is
    // beaten in this single exchange.
    dice.Add({{1, 10, 10}, D12(8), D12(7)});
    e.buttcomb_Click();
    e.buttcont_Click();
  });
  // The card roll picks a cross. Room roll 51 falls in the Orc range of the room table.
  dice.Add({{0, 114, FirstCard("cross")}, {0, 97, 51}, {1, 15, 5}});
  game->buttmove_Click(East);
  const RunRecord& r = game->Record();
  // One entry per room entered. The first two fields match the square's column and row: 1,0 east
  // of the tower, then 0,0 on the way back.
  EXPECT_EQ(r.entries, (std::vector<RunRecord::Entry>{{1, 0, 0}}));
  EXPECT_EQ(r.events, (std::vector<RoomEvent>{{RoomEvent::What::Enemy, {}, EventKind::Orc}}));
  EXPECT_EQ(r.fights, (std::vector<Fight>{{EventKind::Orc, false, 1, Fight::End::Won}}));
  EXPECT_TRUE(r.damages.empty());

  // Back into the tower and out of the dungeon.
  face.Answer(MsgAnswer::Yes);  // out
  // The two Yes/No boxes are answered in the order they appear: leave the dungeon, then keep no
  // log.
  face.Answer(MsgAnswer::No);  // no log kept
  game->buttmove_Click(West);
  EXPECT_EQ(r.entries, (std::vector<RunRecord::Entry>{{1, 0, 0}, {0, 0, 1}}));
  EXPECT_EQ(r.turns, 2);
  EXPECT_EQ(r.ending, Ending::Tower);
  // No gold was found, so nothing is carried out.
  EXPECT_EQ(r.goldCarriedOut, 0);
}

TEST_F(RunRecordTest, ASneakAttackAndAnEscape) {
  g.Luck = 4;
  face.OnEncounter([&](Encounter& e) {
    e.buttescape_Click();  // row 3: no strike, and away
    e.buttcont_Click();
  });
  // Room roll 63 is the Cave Troll sneak attack in the room table. The sneak flag is expected on
  // both the event and the fight.
  dice.Add({{0, 114, FirstCard("cross")}, {0, 97, 63}, D12(9), {1, 15, 3}});
  // The escape leads back to the tower, which asks about leaving. Answering No keeps the ending
  // Running.
  face.Answer(MsgAnswer::No);  // back in the tower: stay
  game->buttmove_Click(East);
  const RunRecord& r = game->Record();
  EXPECT_EQ(r.events, (std::vector<RoomEvent>{{RoomEvent::What::Enemy, {}, EventKind::CaveTroll, 0, true}}));
  EXPECT_EQ(r.fights, (std::vector<Fight>{{EventKind::CaveTroll, true, 0, Fight::End::Escaped}}));
  EXPECT_EQ(r.damages, (std::vector<RunRecord::Damage>{{5, Harm::Of(Harm::By::SneakAttack, EventKind::CaveTroll)}}));
  EXPECT_EQ(r.entries, (std::vector<RunRecord::Entry>{{1, 0, 0}, {0, 0, 1}})) << "the escape back is an entry";
  EXPECT_EQ(r.ending, Ending::Running);
}

TEST_F(RunRecordTest, PlundersAndTheDragonsFire) {
  Edit(*game).Board().Current() = game->Board().At(5, 6);
  dice.Add({{0, 7, 0}, {0, 31, 31}});  // a sleeping Dragon, the richest treasure
  game->Loot();
  dice.Add({{0, 7, 7}, D12(3)});  // the Dragon wakes
  game->Loot();
  const RunRecord& r = game->Record();
  // Only the first Loot adds a plunder: 4500, the value of treasure card 31. The second Loot wakes
  // the Dragon, which is counted once and deals 3 LP from the D12.
  EXPECT_EQ(r.plundered, std::vector<int>{4500});
  EXPECT_EQ(r.dragonWakings, 1);
  EXPECT_EQ(r.damages, (std::vector<RunRecord::Damage>{{3, Harm::Of(Harm::By::Dragon)}}));
  EXPECT_EQ(r.ending, Ending::Running);
}

TEST_F(RunRecordTest, TheEndSaysWhatKilled) {
  struct Case {
    const char* name;
    std::function<void(Adventure&)> deed;
    std::vector<Roll> rolls;
    Harm harm;
  };
  const Case cases[] = {
      {"a crossfire",
       [](Adventure& a) { a.Trap(TrapKind::CrossfireTrap); },
       {D12(12)},
       Harm::Of(TrapKind::CrossfireTrap)},
      {"the cave-in", [](Adventure& a) { a.Trap(TrapKind::CaveIn); }, {D6(1)}, Harm::Of(TrapKind::CaveIn)},
      {"the snakes",
       [](Adventure& a) { a.ShortEvent(EventKind::Snakes, 3); },
       {},
       Harm::Of(Harm::By::Swarm, EventKind::Snakes)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewPlayedGame();
    g.Spell = Spell::None;
    Edit(*game).Board().Current() = game->Board().At(3, 3);
    // With 1 LP, any harm from the deed ends the adventure.
    Edit(*game).Life().SetPoints(1);
    // A death may still open an encounter window and then the log question. Both are answered
    // before the deed runs.
    face.OnEncounter([](Encounter& e) { e.buttcont_Click(); });
    face.Answer(MsgAnswer::No);  // no log kept
    for (const Roll& roll : c.rolls) dice.Add(roll);
    c.deed(*game);
    EXPECT_EQ(game->Record().ending, Ending::Killed);
    // killedBy names the source of the fatal harm, whether a trap kind or a swarm of a given
    // enemy.
    EXPECT_EQ(game->Record().killedBy, c.harm);
  }
}

}  // namespace
}  // namespace qlm::test
