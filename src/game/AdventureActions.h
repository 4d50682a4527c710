#pragma once
// What the encounter rules may do to the adventure they happen in, and what the
// encounter window reads of it. The main window's rules implement it; the encounter
// rules, which stand below them, know the adventure only through it.

#include "game/RunRecord.h"

#include <QString>

#include <cstdint>

namespace qlm {

class AdventureActions {
 public:
  // True while the adventure goes on; every step after a damage or a lost turn checks it.
  virtual bool IsRunning() const = 0;
  // The adventurer loses life points (SetDamage) to what struck him.
  virtual void TakeDamage(int damage, const Harm& harm) = 0;
  // Gold found (FindGold) and a potion found (FindPotion).
  virtual void GainGold(int quant) = 0;
  virtual void GainPotion() = 0;
  // The rope: carried or not, and taken.
  virtual bool CarriesRope() const = 0;
  virtual void TakeRope() = 0;
  // What has happened in the adventure so far; the encounter adds its fights.
  virtual RunRecord& Record() = 0;
  // Turns go by (ModifyTurns).
  virtual void SpendTurns(int incr) = 0;
  // A line in the main window's log.
  virtual void Log(const QString& line) = 0;

  // What the encounter window says of the adventurer: life, its maximum, gold as the
  // main window shows it, and the turns left.
  virtual int Life() const = 0;
  virtual int MaxLife() const = 0;
  virtual std::int32_t GoldAmount() const = 0;
  virtual QString GoldCaption() const = 0;
  virtual int TurnsLeft() const = 0;

 protected:
  ~AdventureActions() = default;
};

}  // namespace qlm
