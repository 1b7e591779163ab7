// Compiled screensavers for the Windows-side tests: the real runtime with its
// title patched and a package without members behind it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "package/package_writer.h"
#include "package/title_patch.h"

namespace gd::testing {

inline std::vector<uint8_t> ReadRuntimeStub() {
  std::ifstream in(GD_SAVER_EXE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `preview` is the raw preview block; without `withPackage` only the stub is
// written (a file without the magic).
inline std::filesystem::path WriteScreensaver(const std::string& fileName, const std::string& title,
                                              const std::vector<uint8_t>& preview, bool withPackage = true) {
  const auto path = std::filesystem::temp_directory_path() / fileName;
  std::vector<uint8_t> stub = ReadRuntimeStub();
  PatchTitle(stub, title);
  OutputFile out = OutputFile::Create(path);
  if (!out.Write(stub)) throw PackageWriteError("cannot write " + path.string());
  if (withPackage) {
    PackageWriter w(out);
    w.WritePreview(preview);
    w.BeginItems(0);
    w.EndItems();
    w.BeginMasks(0);
    w.EndMasks();
    w.BeginSounds(0);
    w.EndSounds();
    w.BeginMusic(0);
    w.EndMusic();
    PackageTexts texts;
    texts.texts[0] = title.empty() ? "My Screen Saver" : title;
    w.Finish({}, texts);
  }
  if (!out.Close()) throw PackageWriteError("cannot write " + path.string());
  return path;
}

}  // namespace gd::testing
