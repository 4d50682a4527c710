// Now and then the adventurer remarks on an empty room.

#include "adventure/Adventure.h"
#include "game/Dice.h"
#include "game/LogBox.h"

namespace qlm {

// Jokes[7] is picked from Shared.Sex at the time of this call, so a later change of sex is not
// reflected.
void Adventure::InitJokes() {
  Jokes[0] = tr("I wonder if this \"Return-Before-Sunset\" rule, applies to the non-married as well...");
  Jokes[1] = tr("I felt the urge to relieve my bladder.");
  Jokes[2] = tr("I most certainly need a bath.");
  Jokes[3] =
      tr("Ulof Quickhand was arrested by the town militia. They beat him for D12-luck+drunkness-armour "
         "damage. He stayed D6-toughness months in hospital. Finally, the judge sentenced him to "
         "D12-lawyer-bribe years hard labour.");
  Jokes[4] = tr("No saves!.. Someone should report this to the Guild of Thieves!");
  Jokes[5] = tr("It's so quite... I could only hear my footsteps... That is if the game supported sound...");
  Jokes[6] = tr("I am so hungry I could eat a Mutant Centipede.");
  Jokes[7] = Shared.Sex == Sex::Male ? tr("Three blond female orcs are standing by the river side...")
                                     : tr("Three blond orcs are standing by the river side...");
}

void Adventure::SayJoke() {
  // A remark comes only when this draw from 0 to 5 is 0; any other result leaves the room silent.
  if (RandomRange(0, 5) != 0) return;
  // An index from 0 to 7 covers all eight lines that InitJokes fills.
  AddLog(RTB, Jokes[RandomRange(0, 7)]);
}

}  // namespace qlm
