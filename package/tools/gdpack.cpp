// gdpack --stub saver.bin --out Demo.scr --title "Demo" [--seconds N]
//        [--item FILE]... [--background FILE] [--music FILE]... [--preview FILE.bmp]
//        [--bgcolor 0xBBGGRR] [--presentation 1] [--exit mbke] [--allow-wallpaper 1]
//        [--exit-banner FILE] [--exit-banner-link URL] [--exit-address URL]
//        [--effects 1,5,115] [--effect-speed N] [--order N]
//        [--item-size CODE] [--item-sound FILE] (for the item named last)
//        [--loop 0|1] [--shuffle 1] [--mute 1] [--mute-video 1] [--play-one-random 1]
//        [--web-banner FILE]
// Copies the stub with its title patched and appends a package holding the files.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "draw/bmp_encode.h"
#include "package/ascii_case.h"
#include "package/member_list.h"
#include "package/package_writer.h"
#include "package/title_patch.h"

namespace {

// The parsed command line, with the defaults used for options that are not given. items, itemSizes
// and itemSounds are parallel: Parse grows all three together and main reads them with one index.
// For two items where only the second has a sound, itemSounds is {-1, 0} and sounds holds one
// path.
struct Options {
  std::string stub, out, title;
  int seconds = 5;
  std::vector<std::string> items, music;
  std::vector<int> itemSizes;           // per item: size-and-position code, -1 the default
  std::vector<int> itemSounds;          // per item: index into sounds, -1 none
  std::vector<std::string> sounds;      // entering sounds
  bool loop = true, shuffle = false, mute = false, muteVideo = false, playOneRandom = false;
  std::string background;
  std::string preview;
  std::string webBanner;  // a picture for the configuration dialog's banner strip
  // Given as 0xBBGGRR, so 0xFF0000 is blue.
  int32_t bgColor = 0;
  bool presentation = false;
  std::string exitConditions = "mbke";  // mouse move, button, keyboard, Escape
  bool allowWallpaper = false;
  std::string exitBanner, exitBannerLink, exitAddress;
  std::string effects;  // decimal effect numbers, comma separated
  int effectSpeed = 5;
  int order = 0;
  // One switch for five settings pages; main copies it to each of them.
  bool hidePages = false;
  bool allowUserPlaylist = false;
  std::string languageTable;  // a file holding the translation table text
  std::string website, author;
};

// Returns nullopt only when the file cannot be opened. An empty file gives an empty vector, so
// callers must test the optional and not the size to tell the two apart.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The result keeps its leading dot, as extension() returns it, and is empty for a name without an
// extension.
std::string LowerExtension(const std::string& path) {
  return gd::LowerAscii(std::filesystem::path(path).extension().string());
}

// A black 152 x 112 BMP: the monitor preview picture.
std::vector<uint8_t> BlackPreviewBmp() { return gd::EncodeBmp24(gd::Bitmap32(152, 112, gd::MakePixel(0, 0, 0))); }

// Reads the arguments strictly as option and value pairs, so even switches need a value, and for
// them anything other than "1" means off. Returns false for an unknown option, a missing value, or
// a missing --stub or --out; the title may be left out.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Tested before the option name is looked at, so an option standing last without its value
    // fails whatever it is.
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "--stub") o.stub = v;
    else if (a == "--out") o.out = v;
    else if (a == "--title") o.title = v;
    else if (a == "--seconds") o.seconds = std::stoi(v);
    else if (a == "--item") {
      // The two pushes below give the new item its defaults and keep the three vectors the same
      // length. --item-size and --item-sound then overwrite the last element, which is why they
      // must come after their --item; before the first one they match no branch and parsing fails.
      o.items.push_back(v);
      o.itemSizes.push_back(-1);
      o.itemSounds.push_back(-1);
    } else if (a == "--item-size" && !o.items.empty()) o.itemSizes.back() = std::stoi(v);
    else if (a == "--item-sound" && !o.items.empty()) {
      // The index is taken before the push, so it is the position the new sound is about to get.
      // Swapping the two lines would make it one too high.
      o.itemSounds.back() = static_cast<int>(o.sounds.size());
      o.sounds.push_back(v);
    } else if (a == "--loop") o.loop = v == "1";
    else if (a == "--shuffle") o.shuffle = v == "1";
    else if (a == "--mute") o.mute = v == "1";
    else if (a == "--mute-video") o.muteVideo = v == "1";
    else if (a == "--play-one-random") o.playOneRandom = v == "1";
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
    else if (a == "--exit") o.exitConditions = v;
    else if (a == "--allow-wallpaper") o.allowWallpaper = v == "1";
    else if (a == "--exit-banner") o.exitBanner = v;
    else if (a == "--exit-banner-link") o.exitBannerLink = v;
    else if (a == "--exit-address") o.exitAddress = v;
    else if (a == "--effects") o.effects = v;
    else if (a == "--effect-speed") o.effectSpeed = std::stoi(v);
    else if (a == "--order") o.order = std::stoi(v);
    else return false;
  }
  return !o.stub.empty() && !o.out.empty();
}

}  // namespace

// Exits with 2 for a bad command line, 1 when reading or writing fails, and 0 once the output has
// been closed successfully.
int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::cerr << "usage: gdpack --stub saver.bin --out X.scr --title T [--seconds N] [--item F]... "
                 "[--background F] [--music F]... [--preview F.bmp] [--bgcolor 0xBBGGRR] [--presentation 1]\n"
                 "  [--hide-pages 1] [--allow-user-playlist 1] [--language-table FILE] [--website T] [--author T]\n"
                 "  [--item-size CODE] [--item-sound FILE] [--loop 0|1] [--shuffle 1] [--mute 1] [--mute-video 1]\n"
                 "  [--play-one-random 1] [--web-banner FILE]\n";
    return 2;
  }
  auto stub = ReadFile(o.stub);
  if (!stub) {
    std::cerr << "gdpack: cannot read " << o.stub << "\n";
    return 1;
  }
  // The result is not checked: an empty title or a stub without the placeholder is packed with its
  // bytes as they were.
  gd::PatchTitle(*stub, o.title);

  try {
    gd::OutputFile out = gd::OutputFile::Create(o.out);
    // The stub goes out first, so that the package written through w lands behind it. The one
    // message covers both a file that did not open and a failed write of the stub.
    if (!out.IsOpen() || !out.Write(*stub)) throw gd::PackageWriteError("cannot create " + o.out);
    {
      // The writer works on `out`, and the enclosing block ends its life before out.Close() is
      // called.
      gd::PackageWriter w(out, {.compressionThreads = gd::OrderedCompression::CoreCount()});
      if (o.preview.empty()) {
        w.WritePreview(BlackPreviewBmp());
      } else {
        const auto preview = ReadFile(o.preview);
        // A preview that was asked for but cannot be read stops the build; the black picture
        // stands in only when none was named.
        if (!preview) throw gd::PackageWriteError("cannot read " + o.preview);
        w.WritePreview(*preview);
      }
      if (!o.webBanner.empty()) {
        const auto banner = ReadFile(o.webBanner);
        if (!banner) throw gd::PackageWriteError("cannot read " + o.webBanner);
        w.WriteWebBanner(*banner);
      }
      if (!o.exitBanner.empty()) {
        const auto banner = ReadFile(o.exitBanner);
        if (!banner) throw gd::PackageWriteError("cannot read " + o.exitBanner);
        w.WriteExitBanner(LowerExtension(o.exitBanner), *banner);
      }
      // The count is announced before the items, so the loop must call AddItem exactly once per
      // path.
      w.BeginItems(static_cast<int32_t>(o.items.size()));
      for (size_t i = 0; i < o.items.size(); ++i) {
        const std::string& path = o.items[i];
        gd::ItemEntry e;
        e.extension = LowerExtension(path);
        e.sizeAndPosition = o.itemSizes[i];
        e.soundIndex = o.itemSounds[i];
        e.labelFontName = "Verdana";
        const auto data = ReadFile(path);
        // An unreadable item is reported but still added, with an empty optional in place of its
        // data. The number of items therefore matches the announced count, and the items after it
        // keep their positions.
        if (!data) std::cerr << "Error loading image " << path << "\n";
        w.AddItem(e, data);
      }
      w.EndItems();
      w.BeginMasks(0);
      w.EndMasks();
      w.BeginSounds(static_cast<int32_t>(o.sounds.size()));
      // Stored in the order Parse collected them, because each item's soundIndex is a position in
      // this list. An unreadable sound ends the build; leaving it out would shift the indices of
      // those after it.
      for (const auto& path : o.sounds) {
        const auto data = ReadFile(path);
        if (!data) throw gd::PackageWriteError("cannot read " + path);
        w.AddSound(gd::UpperAscii(std::filesystem::path(path).extension().string()), *data);
      }
      w.EndSounds();
      if (!o.background.empty()) {
        // An unreadable background is left out and the build goes on, unlike a preview, banner or
        // sound.
        if (const auto bg = ReadFile(o.background)) w.WriteBackground(LowerExtension(o.background), *bg);
      }
      w.BeginMusic(static_cast<int32_t>(o.music.size()));
      // As with the items, an unreadable file still gets its AddMusic call, with an empty
      // optional, which keeps to the count given to BeginMusic.
      for (const auto& path : o.music) w.AddMusic(LowerExtension(path), ReadFile(path));
      w.EndMusic();

      gd::PackageTrailer settings;
      settings.seconds = o.seconds;
      settings.backgroundColor1 = settings.backgroundColor2 = o.bgColor;
      settings.presentation = o.presentation;
      settings.gradientNumber = 1;
      settings.backgroundMode = 1;
      settings.effectSpeed = o.effectSpeed;
      settings.order = o.order;
      // Each letter is looked up on its own, so order and repeats do not matter: "ek" sets only
      // the keyboard and Escape exits, and an empty text sets none of the four.
      const auto has = [&](char c) { return o.exitConditions.find(c) != std::string::npos; };
      settings.exitOnMouseMove = has('m');
      settings.exitOnMouseButton = has('b');
      settings.exitOnKeyboard = has('k');
      settings.exitOnEscape = has('e');
      settings.allowSetWallpaper = o.allowWallpaper;
      settings.loop = o.loop;
      settings.shuffle = o.shuffle;
      settings.mute = o.mute;
      settings.muteVideo = o.muteVideo;
      settings.playOneRandom = o.playOneRandom;
      settings.allowUserPlaylist = o.allowUserPlaylist;
      settings.hideGeneralPage = settings.hidePositionPage = settings.hideEffectsPage = settings.hideSoundPage =
          settings.hideBehaviorPage = o.hidePages;
      gd::PackageTexts texts;
      // Holds the title in full, while the copy patched into the stub is trimmed and cut to 30
      // characters.
      texts.texts[gd::PackageTexts::kTitle] = o.title.empty() ? "My Screen Saver" : o.title;
      texts.texts[gd::PackageTexts::kWebsite] = o.website;
      texts.texts[gd::PackageTexts::kAuthorText] = o.author;
      texts.texts[gd::PackageTexts::kExitLink] = o.exitAddress;
      texts.texts[gd::PackageTexts::kExitBannerLink] = o.exitBannerLink;
      // Turns the decimal list into one byte per effect: "1,5,115" becomes the bytes 01 05 73.
      // Empty pieces are skipped, so a doubled or trailing comma adds nothing.
      for (size_t at = 0; at < o.effects.size();) {
        const size_t comma = o.effects.find(',', at);
        const std::string number = o.effects.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (!number.empty()) texts.texts[gd::PackageTexts::kEffectSelection].push_back(static_cast<char>(std::stoi(number)));
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
      if (!o.languageTable.empty()) {
        const auto table = ReadFile(o.languageTable);
        if (!table) throw gd::PackageWriteError("cannot read " + o.languageTable);
        // The file's bytes are taken as they are, with no conversion of encoding or line ends.
        texts.texts[gd::PackageTexts::kLanguageData].assign(table->begin(), table->end());
      }
      w.Finish(settings, texts);
    }
    if (!out.Close()) throw gd::PackageWriteError("cannot write " + o.out);
  } catch (const std::exception& e) {
    // By now unwinding has destroyed the writer and `out`. The error code overload keeps a failed
    // removal from throwing out of the handler, so the original message is still printed.
    std::error_code ignored;
    std::filesystem::remove(o.out, ignored);
    std::cerr << "gdpack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
