// Writes small packages with the real writer, for the reader's tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "package/package_writer.h"
#include "package/tests/temp_dir.h"

namespace gd::testing {

struct SampleMember {
  std::string extension;
  MemberData data;
};

struct SamplePackage {
  std::vector<uint8_t> stub = {'M', 'Z', 1, 2, 3};
  std::vector<uint8_t> preview = {'B', 'M', 0, 0};
  std::vector<uint8_t> webBanner;  // empty: none
  std::vector<SampleMember> items;
  std::vector<SampleMember> masks;  // extension ".png"/".gif"/other picks the type
  std::vector<SampleMember> sounds;
  std::vector<uint8_t> exitBanner;  // empty: none
  std::vector<uint8_t> logo;        // empty: none
  std::vector<uint8_t> background;  // empty: none
  std::string backgroundExtension = ".jpg";
  std::vector<SampleMember> music;
  PackageTexts texts;
  PackageTrailer settings;
};

// Returns the trailer as written.
inline PackageTrailer WriteSamplePackage(const SamplePackage& p, const std::filesystem::path& target,
                                        PackageWriterOptions options = {}) {
  OutputFile out = OutputFile::Create(target);
  if (!out.Write(p.stub)) throw PackageWriteError("stub");
  PackageTrailer written;
  {
    PackageWriter w(out, options);
    w.WritePreview(p.preview);
    if (!p.webBanner.empty()) w.WriteWebBanner(p.webBanner);
    if (!p.exitBanner.empty()) w.WriteExitBanner(".png", p.exitBanner);
    if (!p.logo.empty()) w.WriteLogo(".gif", p.logo);
    w.BeginItems(static_cast<int32_t>(p.items.size()));
    for (const auto& item : p.items) {
      ItemEntry e;
      e.extension = item.extension;
      w.AddItem(e, item.data);
    }
    w.EndItems();
    w.BeginMasks(static_cast<int32_t>(p.masks.size()));
    for (const auto& m : p.masks) w.AddMask(m.extension == ".png" ? 1 : m.extension == ".gif" ? 2 : 0, m.data);
    w.EndMasks();
    w.BeginSounds(static_cast<int32_t>(p.sounds.size()));
    for (const auto& s : p.sounds) w.AddSound(s.extension, s.data);
    w.EndSounds();
    if (!p.background.empty()) w.WriteBackground(p.backgroundExtension, p.background);
    w.BeginMusic(static_cast<int32_t>(p.music.size()));
    for (const auto& m : p.music) w.AddMusic(m.extension, m.data);
    w.EndMusic();
    written = w.Finish(p.settings, p.texts);
  }
  if (!out.Close()) throw PackageWriteError("close");
  return written;
}

}  // namespace gd::testing
