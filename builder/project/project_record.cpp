#include "builder/project/project_record.h"

#include "builder/project/effect_selection.h"

namespace gd {

TProjectCollectionItem TProjectCollectionItem::NewProject() {
  TProjectCollectionItem p;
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

TItemCollectionItem ToFileForm(const TItemSetting& s, const std::string& filePath) {
  TItemCollectionItem item;
  item.FilePath = filePath;
  item.LabelPosition = s.LabelPosition;
  item.LabelFontColor = s.LabelFontColor;
  item.LabelSpacingX = s.LabelSpacingX;
  item.LabelSpacingY = s.LabelSpacingY;
  item.LabelBackgroundColor = s.LabelBackgroundColor;
  item.LabelFontName = s.LabelFontName;
  item.LabelFontStyle = s.LabelFontStyle;
  item.LabelFontSize = s.LabelFontSize;
  item.LabelText = s.LabelText;
  item.LabelTransparent = s.LabelTransparent != 0;
  item.LabelAntialias = s.LabelAntialias != 0;
  item.LabelShadow = s.LabelShadow != 0;
  item.ImageDuration = s.ImageDuration;
  item.Position = s.Position;
  item.ImageMask = s.ImageMask;
  item.ImageSound = s.ImageSound;
  item.ImageEffect = s.ImageEffect;
  item.VideoPosition = s.VideoPosition;
  item.FlashPosition = s.FlashPosition;
  item.UseTransitions = s.UseTransitions != 0;
  item.TransitionEffects = SelectionToHex(s.TransitionEffects);
  item.TransitionSpeed = s.TransitionSpeed;
  return item;
}

TItemSetting ToMemoryForm(const TItemCollectionItem& item) {
  TItemSetting s;
  s.LabelPosition = item.LabelPosition;
  s.LabelFontColor = item.LabelFontColor;
  s.LabelSpacingX = item.LabelSpacingX;
  s.LabelSpacingY = item.LabelSpacingY;
  s.LabelBackgroundColor = item.LabelBackgroundColor;
  s.LabelFontName = item.LabelFontName;
  s.LabelFontStyle = item.LabelFontStyle;
  s.LabelFontSize = item.LabelFontSize;
  s.LabelText = item.LabelText;
  s.LabelTransparent = item.LabelTransparent ? 1 : 0;
  s.LabelAntialias = item.LabelAntialias ? 1 : 0;
  s.LabelShadow = item.LabelShadow ? 1 : 0;
  s.ImageDuration = item.ImageDuration;
  s.Position = item.Position;
  s.ImageMask = item.ImageMask;
  s.ImageSound = item.ImageSound;
  s.ImageEffect = item.ImageEffect;
  s.VideoPosition = item.VideoPosition;
  s.FlashPosition = item.FlashPosition;
  s.UseTransitions = item.UseTransitions ? 1 : 0;
  s.TransitionEffects = HexToSelection(item.TransitionEffects);
  s.TransitionSpeed = item.TransitionSpeed;
  return s;
}

}  // namespace gd
