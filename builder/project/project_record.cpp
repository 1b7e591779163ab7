#include "builder/project/project_record.h"

#include "builder/project/effect_selection.h"
#include "package/settings_table.h"

namespace gd {

ProjectRecord ProjectRecord::NewProject() {
  ProjectRecord p;
  p.seconds = 5;
  p.backgroundColor2 = 0xFFFFFF;
  p.gradientNumber = 1;
  p.backgroundTiled = true;
  p.exitOnMouseMove = true;
  p.exitOnMouseButton = true;
  p.exitOnKeyboard = true;
  p.allowSetWallpaper = true;
  p.language = kDefaultLanguage;
  p.loop = true;
  p.allowUserPlaylist = true;
  p.effectSelection = SelectionToHex(AllEffects());
  p.effectSpeed = 5;
  p.installAfterBuild = true;
  p.addRemoveEntry = true;
  p.installDir = kInstallDirWindows;
  return p;
}

ProjectItem ToFileForm(const ItemSetting& s, const std::string& filePath) {
  ProjectItem item;
  item.filePath = filePath;
  CopyLinked(ProjectItemLinks<ItemSetting, ProjectItem>(), s, item);
  item.labelTransparent = s.labelTransparent != 0;
  item.labelAntialias = s.labelAntialias != 0;
  item.labelShadow = s.labelShadow != 0;
  item.useTransitions = s.useTransitions != 0;
  item.transitionEffects = SelectionToHex(s.transitionEffects);
  return item;
}

ItemSetting ToMemoryForm(const ProjectItem& item) {
  ItemSetting s;
  CopyLinked(ProjectItemLinks<ProjectItem, ItemSetting>(), item, s);
  s.labelTransparent = item.labelTransparent ? 1 : 0;
  s.labelAntialias = item.labelAntialias ? 1 : 0;
  s.labelShadow = item.labelShadow ? 1 : 0;
  s.useTransitions = item.useTransitions ? 1 : 0;
  s.transitionEffects = HexToSelection(item.transitionEffects);
  return s;
}

}  // namespace gd
