// A builder folder, a temporary folder and media files for one build test.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "builder/compile/write_package.h"
#include "builder/project/project_pages.h"
#include "package/package_reader.h"
#include "package/tests/temp_dir.h"
#include "package/title_patch.h"

namespace gd::testing {

// Paints each picture in one colour taken from the file's first three bytes,
// and remembers which files it was asked for. A file starting "no decoder" is
// of a kind this computer cannot read; one of fewer than three bytes is
// damaged. A conversion gives "packed:" and the file's bytes, as a PNG when the
// file starts with "alpha", else as a JPEG.
class FakePictureLoader : public PictureLoader {
 public:
  static constexpr std::string_view kNoDecoder = "no decoder";
  static constexpr std::string_view kTransparent = "alpha";
  static constexpr std::string_view kPackedMark = "packed:";

  PictureReading Check(const std::filesystem::path& file) const override {
    checked.push_back(file.string());
    return Reading(ReadAll(file));
  }
  PackedPicture ConvertForPackage(const std::filesystem::path& file) const override {
    converted.push_back(file.string());
    const auto bytes = ReadAll(file);
    PackedPicture packed;
    packed.reading = Reading(bytes);
    if (packed.reading != PictureReading::kReadable) return packed;
    packed.extension = StartsWith(bytes, kTransparent) ? ".png" : ".jpg";
    packed.bytes.assign(kPackedMark.begin(), kPackedMark.end());
    packed.bytes.insert(packed.bytes.end(), bytes.begin(), bytes.end());
    return packed;
  }
  static bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view start) {
    return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin());
  }
  static PictureReading Reading(const std::vector<uint8_t>& bytes) {
    if (StartsWith(bytes, kNoDecoder)) return PictureReading::kNoDecoder;
    return bytes.size() < 3 ? PictureReading::kUnreadable : PictureReading::kReadable;
  }
  mutable std::vector<std::string> checked;
  mutable std::vector<std::string> converted;

  std::optional<Bitmap32> LoadStretched(const std::filesystem::path& file, int width,
                                        int height) const override {
    asked.push_back(file.string());
    const auto bytes = ReadAll(file);
    if (bytes.size() < 3) return std::nullopt;
    return Bitmap32(width, height, MakePixel(bytes[0], bytes[1], bytes[2]));
  }
  mutable std::vector<std::string> asked;
};

// A stub holding the title placeholder as its string-table entry.
inline std::vector<uint8_t> StubWithPlaceholder() {
  std::vector<uint8_t> stub = {'M', 'Z', 0x90, 0x00, 30, 0};
  for (char16_t c : kTitlePlaceholder) {
    stub.push_back(static_cast<uint8_t>(c));
    stub.push_back(static_cast<uint8_t>(c >> 8));
  }
  stub.insert(stub.end(), {'E', 'N', 'D'});
  return stub;
}

struct BuildFixture {
  TempDir dir;
  std::filesystem::path builder = dir / "builder";
  std::filesystem::path temp = dir / "temp";
  std::filesystem::path languages = dir / "languages";
  std::filesystem::path out = dir / "out";
  std::vector<uint8_t> saverStub = StubWithPlaceholder();
  std::vector<uint8_t> setupStub = {'S', 'E', 'T', 'U', 'P'};
  FakePictureLoader pictures;
  BuildEnvironment env;
  int maximum = -1;
  int steps = 0;
  std::vector<std::string> messages;
  BuildEvents events;

  BuildFixture() {
    for (const auto& p : {builder, temp, languages, out}) std::filesystem::create_directories(p);
    WriteAll(builder / "saver.bin", saverStub);
    WriteAll(builder / "setup.bin", setupStub);
    env = {builder, temp, languages, &pictures, {}};
    events.setMaximum = [this](int m) { maximum = m; };
    events.step = [this] { ++steps; };
    events.report = [this](const std::string& m) { messages.push_back(m); };
  }

  // Writes a media file and returns its path as a project names it.
  std::string Media(const std::string& name, const std::vector<uint8_t>& bytes) {
    WriteAll(dir / name, bytes);
    return (dir / name).string();
  }

  // A new project holding `media` with new-item settings, and `music`.
  static ProjectRecord Project(const std::vector<std::string>& media,
                                        const std::vector<std::string>& music = {}) {
    ProjectPages pages = ProjectPages::NewProject();
    pages.media = media;
    pages.items.resize(media.size());
    pages.music = music;
    return Gather(pages);
  }

  int Build(const ProjectRecord& project, BuildKind kind, const std::filesystem::path& target) {
    return WritePackage(project, kind, target, env, events);
  }

  // What a folder holds, by file name.
  static std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
  }
  std::vector<std::string> OutputFolderNames() const { return Names(out); }
};

}  // namespace gd::testing
