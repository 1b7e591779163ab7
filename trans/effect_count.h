// How many transition effects the catalogue lists (indexes 1..kEffectCount). On its
// own so that the project model can count effect selections without the engine.
#pragma once

namespace gd {

inline constexpr int kEffectCount = 120;

}  // namespace gd
