/*
 * Supplies the starting values of a project and converts one media item between memory form and
 * file form. Settings with the same type in both forms go through one shared template, while flags
 * and transition effects are converted separately because their types or encodings differ. A
 * setting added to both forms must also be added here, or the conversion loses it.
 */
#include "builder/project/project_record.h"

#include "builder/project/effect_selection.h"

namespace gd {

ProjectRecord ProjectRecord::NewProject() {
  // Only members whose starting value differs from zero, false or empty need a line below.
  ProjectRecord p;
  p.Seconds = 5;
  p.BgColor2 = 0xFFFFFF;
  p.GradientNum = 1;
  p.BgImageTile = true;
  p.ExitMouseMove = true;
  p.ExitMouseButton = true;
  p.ExitKeyboard = true;
  p.AllowSetWallpaper = true;
  p.SelectedLanguage = kDefaultLanguage;
  p.Loop = true;
  p.AllowUserPlayList = true;
  p.Effect = SelectionToHex(AllEffects());
  p.EffectSpeed = 5;
  p.InstallWin = true;
  p.AddRemove = true;
  p.InstallDir = kInstallDirWindows;
  return p;
}

namespace {

// The settings both forms hold with the same type.
template <class From, class To>
void CopySharedFields(const From& f, To& t) {
  // Assignment goes by member name, so the same list serves both directions.
  t.LabelPosition = f.LabelPosition;
  t.LabelFontColor = f.LabelFontColor;
  t.LabelSpacingX = f.LabelSpacingX;
  t.LabelSpacingY = f.LabelSpacingY;
  t.LabelBackgroundColor = f.LabelBackgroundColor;
  t.LabelFontName = f.LabelFontName;
  t.LabelFontStyle = f.LabelFontStyle;
  t.LabelFontSize = f.LabelFontSize;
  t.LabelText = f.LabelText;
  t.ImageDuration = f.ImageDuration;
  t.Position = f.Position;
  t.ImageMask = f.ImageMask;
  t.ImageSound = f.ImageSound;
  t.ImageEffect = f.ImageEffect;
  t.VideoPosition = f.VideoPosition;
  t.FlashPosition = f.FlashPosition;
  t.TransitionSpeed = f.TransitionSpeed;
}

}  // namespace

ProjectItem ToFileForm(const ItemSetting& s, const std::string& filePath) {
  ProjectItem item;
  item.FilePath = filePath;
  CopySharedFields(s, item);
  // Not set (-1) is non-zero and becomes true; ToMemoryForm then gives 1, so -1 does not survive a
  // round trip.
  item.LabelTransparent = s.LabelTransparent != 0;
  item.LabelAntialias = s.LabelAntialias != 0;
  item.LabelShadow = s.LabelShadow != 0;
  item.UseTransitions = s.UseTransitions != 0;
  item.TransitionEffects = SelectionToHex(s.TransitionEffects);
  return item;
}

// The path is not carried over, so the caller has to match the item to its media entry first, as
// Scatter does.
ItemSetting ToMemoryForm(const ProjectItem& item) {
  ItemSetting s;
  CopySharedFields(item, s);
  s.LabelTransparent = item.LabelTransparent ? 1 : 0;
  s.LabelAntialias = item.LabelAntialias ? 1 : 0;
  s.LabelShadow = item.LabelShadow ? 1 : 0;
  s.UseTransitions = item.UseTransitions ? 1 : 0;
  s.TransitionEffects = HexToSelection(item.TransitionEffects);
  return s;
}

}  // namespace gd
