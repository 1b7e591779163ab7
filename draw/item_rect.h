// Where an item's picture goes on the screen: the aspect-preserving fit and the
// rectangle for each size-and-position code. The slideshow, the builder's
// compositors and its previews all place pictures through these two functions;
// the few details in which the two programs have always differed are the rules
// below, passed in so that each caller says which placement it shows.
#pragma once

#include <functional>

#include "draw/rect.h"

namespace gd {

// random(n) gives a uniform integer 0..n-1, and 0 for n = 0.
using RandomInt = std::function<int(int)>;

// How the free side of a fitted rectangle gets its length.
enum class FitRounding {
  kHalfToEven,  // round(W * h / w), halves to the even neighbour
  kTruncate,    // W * h div w
};

// How a fitted rectangle is centred on its free side.
enum class FitCentring {
  kSlackHalved,      // start = (W - width) div 2, end = start + width
  kHalvesFromMiddle, // start = W div 2 - width div 2, end = W div 2 + width div 2 (an odd width loses a pixel)
};

struct FitRule {
  FitRounding rounding = FitRounding::kHalfToEven;
  FitCentring centring = FitCentring::kSlackHalved;
};

// The largest rectangle of a w x h picture's aspect ratio inside W x H: full width
// when w / h >= W / H (compared exactly), full height otherwise, centred on the
// other side. Any zero size gives the whole area.
Rect Fit(int W, int H, int w, int h, FitRule rule = {});

// Where a "resize only if too big" picture that is too big goes when the code asks
// for a random place.
enum class RandomFitPlace {
  kAroundCentre,  // a centred left l > 0 becomes random(2 l); likewise the top
  kAnywhere,      // left random(W - width), top random(H - height)
};

// The details in which one program's placement differs from the other's.
struct ItemRectRules {
  FitRule resizeToFit;     // code 0
  FitRule shrinkToFit;     // codes 4 and 5 (and unknown codes) when the picture is too big
  RandomFitPlace randomFit;
};

// The runtime's placement, as every compiled screensaver shows it.
inline constexpr ItemRectRules kSlideshowItemRules{
    {FitRounding::kTruncate, FitCentring::kHalvesFromMiddle},
    {FitRounding::kHalfToEven, FitCentring::kSlackHalved},
    RandomFitPlace::kAroundCentre};

// The builder's previews: one truncating fit for every fitted code, random places
// anywhere in the free space.
inline constexpr ItemRectRules kBuilderItemRules{
    {FitRounding::kTruncate, FitCentring::kSlackHalved},
    {FitRounding::kTruncate, FitCentring::kSlackHalved},
    RandomFitPlace::kAnywhere};

// The rectangle a w x h picture is drawn into on a W x H picture for a
// size-and-position code: 0 resize to fit, 1 stretch, 2 own size centred, 3 own
// size at a random place, 4 resize only if too big (centred), 5 the same at a
// random place. Own-size places of a picture larger than the screen are negative
// (random offsets are negated), so the picture hangs off the top-left edges.
// Unknown codes are placed as 5 with a too-big picture.
Rect PictureRectFor(int code, int W, int H, int w, int h, const RandomInt& random, const ItemRectRules& rules);

// Codes whose picture is drawn at its own size rather than scaled into the
// rectangle (2 and 3 always, 4 and 5 when the picture fits).
bool DrawsAtOwnSize(int code, int W, int H, int w, int h);

}  // namespace gd
