// Writes small packages with the real writer, for the reader's tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "package/package_writer.h"
#include "package/tests/temp_dir.h"

namespace gd::testing {

struct SampleMember {
  std::string extension;
  std::optional<std::vector<uint8_t>> data;  // nullopt: its file cannot be read
};

// How WriteSamplePackage hands members to the writer.
enum class MemberSource {
  kBytes,  // in memory
  kFiles,  // as open files, written to `target`'s folder first; an unreadable
           // member's file does not exist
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

// The member as `source` hands it over; `name` names its file.
inline MemberData HandOver(const SampleMember& m, MemberSource source, const std::filesystem::path& name) {
  if (source == MemberSource::kBytes) return m.data;
  std::error_code ignored;
  if (m.data)
    WriteAll(name, *m.data);
  else
    std::filesystem::remove(name, ignored);
  return MemberData(InputFile::Open(name));
}

// Returns the trailer as written.
inline PackageTrailer WriteSamplePackage(const SamplePackage& p, const std::filesystem::path& target,
                                        PackageWriterOptions options = {},
                                        MemberSource source = MemberSource::kBytes) {
  int fileNumber = 0;
  const auto handOver = [&](const SampleMember& m) {
    const auto name = target.parent_path() / (target.filename().string() + ".member" + std::to_string(fileNumber++));
    return HandOver(m, source, name);
  };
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
      w.AddItem(e, handOver(item));
    }
    w.EndItems();
    w.BeginMasks(static_cast<int32_t>(p.masks.size()));
    for (const auto& m : p.masks) w.AddMask(m.extension == ".png" ? 1 : m.extension == ".gif" ? 2 : 0, handOver(m));
    w.EndMasks();
    w.BeginSounds(static_cast<int32_t>(p.sounds.size()));
    for (const auto& s : p.sounds) w.AddSound(s.extension, handOver(s));
    w.EndSounds();
    if (!p.background.empty()) w.WriteBackground(p.backgroundExtension, p.background);
    w.BeginMusic(static_cast<int32_t>(p.music.size()));
    for (const auto& m : p.music) w.AddMusic(m.extension, handOver(m));
    w.EndMusic();
    written = w.Finish(p.settings, p.texts);
  }
  if (!out.Close()) throw PackageWriteError("close");
  return written;
}

}  // namespace gd::testing
