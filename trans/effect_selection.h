// The selection text: one 8-bit character per selected effect whose code is the
// effect's index, in ascending list order. The empty text selects nothing.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace gd {

// A check list of effects as both programs' windows show it: item i is effect i + 1.
class EffectList {
 public:
  virtual ~EffectList() = default;
  // Named after the effects so that they hide nothing of a window class that
  // also offers a list's accessors (a dialog's check boxes, for one).
  virtual int EffectCount() const = 0;
  virtual bool IsEffectChecked(int item) const = 0;
  virtual void SetEffectChecked(int item, bool checked) = 0;
};

std::string GetSelectedEffects(const EffectList& list);
// Select All (true) and Select None (false).
void CheckAllEffects(EffectList& list, bool checked);
// Unchecks every item, then checks the items the text names; codes 0 and codes
// beyond the list are ignored.
void SetSelectedEffects(std::string_view text, EffectList& list);

// A uniformly random character code of the text, 0 for the empty text (no transition).
// An index listed twice is twice as likely.
int RandomEffect(std::string_view text, std::mt19937& random);

}  // namespace gd
