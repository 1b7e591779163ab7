/*
 * Converts between a check list and its text of effect codes, and draws a random code from such a
 * text.
 */
#include "trans/effect_selection.h"

#include <algorithm>

namespace gd {

std::string GetSelectedEffects(const EffectList& list) {
  std::string text;
  // A character holds codes up to 255, so items beyond that cannot be stored.
  const int count = std::min(list.EffectCount(), 255);
  for (int i = 0; i < count; ++i) {
    if (list.IsEffectChecked(i)) text.push_back(static_cast<char>(i + 1));
  }
  return text;
}

void CheckAllEffects(EffectList& list, bool checked) {
  const int count = list.EffectCount();
  for (int i = 0; i < count; ++i) list.SetEffectChecked(i, checked);
}

void SetSelectedEffects(std::string_view text, EffectList& list) {
  const int count = list.EffectCount();
  for (int i = 0; i < count; ++i) list.SetEffectChecked(i, false);
  for (char c : text) {
    // Where char is signed, codes from 128 up would turn negative without this cast and be
    // skipped.
    const int code = static_cast<unsigned char>(c);
    if (code >= 1 && code <= count) list.SetEffectChecked(code - 1, true);
  }
}

int RandomEffect(std::string_view text, std::mt19937& random) {
  if (text.empty()) return 0;
  // Both ends are included, hence size() - 1, which would wrap around for an empty text had that
  // not returned above.
  std::uniform_int_distribution<size_t> position(0, text.size() - 1);
  return static_cast<unsigned char>(text[position(random)]);
}

}  // namespace gd
