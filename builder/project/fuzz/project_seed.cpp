// Writes a few project files into the folder given as the argument: a new
// project and one with items, odd texts and every kind of value.
#include <cstdio>
#include <filesystem>

#include "builder/project/effect_selection.h"
#include "builder/project/project_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: project_seed <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  auto p = gd::ProjectRecord::NewProject();
  bool ok = gd::WriteProjectFile(folder / "new.gdk", p);

  p.Files = "C:\\Pics\\a b.jpg\r\nD:\\x.gif\r\n";
  p.SSText = "Line one\r\nLine \xE9 &amp; <two>";
  p.LogoTransparentColor = 0xFFFFFFFF;
  p.StretchMode = 3;
  gd::ProjectItem a;
  a.FilePath = "C:\\Pics\\a b.jpg";
  a.LabelText = "Hello";
  a.TransitionEffects = gd::SelectionToHex("\x01\x02\x0A");
  a.ImageDuration = -1;
  p.MediaItems = {a, a};
  p.MediaItems[1].FilePath = "D:\\x.gif";
  ok = gd::WriteProjectFile(folder / "items.gdk", p) && ok;
  return ok ? 0 : 1;
}
