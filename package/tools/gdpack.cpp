// gdpack --stub saver.bin --out Demo.scr --title "Demo" [--seconds N]
//        [--item FILE]... [--background FILE] [--music FILE]... [--preview FILE.bmp]
//        [--bgcolor 0xBBGGRR] [--presentation 1] [--web-banner FILE] ...
// Copies the stub with its title patched and appends a package holding the files.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "package/member_list.h"
#include "package/package_writer.h"
#include "package/title_patch.h"

namespace {

struct Options {
  std::string stub, out, title;
  int seconds = 5;
  std::vector<std::string> items, music;
  std::string background;
  std::string preview;
  std::string webBanner;  // a picture for the configuration dialog's banner strip
  int32_t bgColor = 0;
  bool presentation = false;
  bool hidePages = false;
  bool allowUserPlaylist = false;
  std::string languageTable;  // a file holding the translation table text
  std::string website, author;
};

gd::MemberData ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LowerExtension(const std::string& path) {
  return gd::AsciiLower(std::filesystem::path(path).extension().string());
}

// A black 152 x 112 24-bit BMP: the monitor preview picture.
std::vector<uint8_t> BlackPreviewBmp() {
  constexpr int w = 152, h = 112, rowBytes = w * 3;
  constexpr int imageSize = rowBytes * h;
  std::vector<uint8_t> bmp(54 + imageSize, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  bmp[26] = 1;
  bmp[28] = 24;
  put32(34, imageSize);
  return bmp;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "--stub") o.stub = v;
    else if (a == "--out") o.out = v;
    else if (a == "--title") o.title = v;
    else if (a == "--seconds") o.seconds = std::stoi(v);
    else if (a == "--item") o.items.push_back(v);
    else if (a == "--music") o.music.push_back(v);
    else if (a == "--background") o.background = v;
    else if (a == "--preview") o.preview = v;
    else if (a == "--web-banner") o.webBanner = v;
    else if (a == "--bgcolor") o.bgColor = static_cast<int32_t>(std::stoul(v, nullptr, 0));
    else if (a == "--presentation") o.presentation = v == "1";
    else if (a == "--hide-pages") o.hidePages = v == "1";
    else if (a == "--allow-user-playlist") o.allowUserPlaylist = v == "1";
    else if (a == "--language-table") o.languageTable = v;
    else if (a == "--website") o.website = v;
    else if (a == "--author") o.author = v;
    else return false;
  }
  return !o.stub.empty() && !o.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::cerr << "usage: gdpack --stub saver.bin --out X.scr --title T [--seconds N] [--item F]... "
                 "[--background F] [--music F]... [--preview F.bmp] [--bgcolor 0xBBGGRR] [--presentation 1]\n"
                 "  [--hide-pages 1] [--allow-user-playlist 1] [--language-table FILE] [--website T] [--author T]\n"
                 "  [--web-banner FILE]\n";
    return 2;
  }
  auto stub = ReadFile(o.stub);
  if (!stub) {
    std::cerr << "gdpack: cannot read " << o.stub << "\n";
    return 1;
  }
  gd::PatchTitle(*stub, o.title);

  try {
    gd::OutputFile out = gd::OutputFile::Create(o.out);
    if (!out.IsOpen() || !out.Write(*stub)) throw gd::PackageWriteError("cannot create " + o.out);
    {
      gd::PackageWriter w(out, o.out + "IMG.tmp", o.out + "MD.tmp");
      if (o.preview.empty()) {
        w.WritePreview(BlackPreviewBmp());
      } else {
        const auto preview = ReadFile(o.preview);
        if (!preview) throw gd::PackageWriteError("cannot read " + o.preview);
        w.WritePreview(*preview);
      }
      if (!o.webBanner.empty()) {
        const auto banner = ReadFile(o.webBanner);
        if (!banner) throw gd::PackageWriteError("cannot read " + o.webBanner);
        w.WriteWebBanner(*banner);
      }
      w.BeginItems(static_cast<int32_t>(o.items.size()));
      for (const auto& path : o.items) {
        gd::TSCItemEntry e;
        e.extension = LowerExtension(path);
        e.LabelFontName = "Verdana";
        const auto data = ReadFile(path);
        if (!data) std::cerr << "Error loading image " << path << "\n";
        w.AddItem(e, data);
      }
      w.EndItems();
      w.BeginMasks(0);
      w.EndMasks();
      w.BeginSounds(0);
      w.EndSounds();
      if (!o.background.empty()) {
        if (const auto bg = ReadFile(o.background)) w.WriteBackground(LowerExtension(o.background), *bg);
      }
      w.BeginMusic(static_cast<int32_t>(o.music.size()));
      for (const auto& path : o.music) w.AddMusic(LowerExtension(path), ReadFile(path));
      w.EndMusic();

      gd::TSCFixedSizeInfo settings;
      settings.Seconds = o.seconds;
      settings.BgColor1 = settings.BgColor2 = o.bgColor;
      settings.presentation = o.presentation;
      settings.GradientNum = 1;
      settings.backgroundMode = 1;
      settings.EffectSpeed = 5;
      settings.ExitMouseMove = settings.ExitMouseButton = settings.ExitKeyboard = settings.ExitESC = true;
      settings.Loop = true;
      settings.AllowUserPlayList = o.allowUserPlaylist;
      settings.HideUIGeneral = settings.HideUIPosition = settings.HideUIEffects = settings.HideUISound =
          settings.HideUIBehavior = o.hidePages;
      gd::TSCVarSizeInfo texts;
      texts.texts[gd::TSCVarSizeInfo::kTitle] = o.title.empty() ? "My Screen Saver" : o.title;
      texts.texts[gd::TSCVarSizeInfo::kWebsite] = o.website;
      texts.texts[gd::TSCVarSizeInfo::kAuthorText] = o.author;
      if (!o.languageTable.empty()) {
        const auto table = ReadFile(o.languageTable);
        if (!table) throw gd::PackageWriteError("cannot read " + o.languageTable);
        texts.texts[gd::TSCVarSizeInfo::kLanguageData].assign(table->begin(), table->end());
      }
      w.Finish(settings, texts);
    }
    if (!out.Close()) throw gd::PackageWriteError("cannot write " + o.out);
  } catch (const std::exception& e) {
    std::error_code ignored;
    std::filesystem::remove(o.out, ignored);
    std::cerr << "gdpack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
