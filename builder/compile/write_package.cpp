#include "builder/compile/write_package.h"

#include <limits>
#include <optional>

#include "builder/compile/build_messages.h"
#include "builder/compile/package_settings.h"
#include "builder/compile/picture_formats.h"
#include "builder/compile/preview_picture.h"
#include "builder/compile/setup_package.h"
#include "builder/project/stored_path.h"
#include "package/ascii_case.h"
#include "builder/project/language_export.h"
#include "builder/project/project_pages.h"
#include "package/member_list.h"
#include "package/package_writer.h"
#include "package/replacing_file.h"
#include "package/title_patch.h"

namespace gd {

namespace {

// A stub that is missing or cannot be read: the build ends with `result`.
struct StubMissing {
  // One of the two stub-missing codes, handed on unchanged as WritePackage's return value.
  int result;
};

// The span only borrows the string's memory, so the string must outlive the write. A temporary
// lasts just to the end of the full expression that makes it.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The whole file, or nullopt when it cannot be read or is too large for a package.
std::optional<std::vector<uint8_t>> ReadWhole(const std::filesystem::path& path) {
  const InputFile file = InputFile::Open(path);
  if (!file.IsOpen() || file.Size() > std::numeric_limits<int32_t>::max()) return std::nullopt;
  std::vector<uint8_t> data(static_cast<size_t>(file.Size()));
  if (!file.ReadAt(0, data)) return std::nullopt;
  return data;
}

// A member's file, open for the writer (which copies or reads it in its turn), or
// unreadable when it is no plain file, cannot be opened or is too large for a
// package.
MemberData OpenMemberFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  InputFile file = InputFile::Open(path);
  if (!file.IsOpen() || file.Size() > std::numeric_limits<int32_t>::max()) return std::nullopt;
  // The open file moves into the member data, so the handle's ownership goes along with it and no
  // content has been read yet.
  return MemberData(std::move(file));
}

// The error_code form keeps a bad path from throwing: whatever cannot be examined, and a folder
// too, counts as absent.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(StoredPath(path), ec);
}

std::string LanguageData(const ProjectRecord& project, const BuildEnvironment& env,
                         LanguageGroups groups) {
  // The default language looks up no file and yields an empty text, as does a name that
  // LanguageFilePath refuses.
  if (EqualsNoCase(project.language, kDefaultLanguage)) return {};
  const auto file = LanguageFilePath(env.languagesFolder, project.language);
  if (file.empty()) return {};
  return ExportLanguageText(env.builderFolder / kLanguageTemplateName, file, groups);
}

class PackageBuild {
 public:
  PackageBuild(const ProjectRecord& project, BuildKind kind, std::filesystem::path target,
               const BuildEnvironment& env, const BuildEvents& events)
      : project_(project), kind_(kind), target_(std::move(target)), env_(env), events_(events) {}

  // Throws PackageWriteError or StubMissing.
  void Write(OutputFile& out) {
    int64_t setupStubSize = 0;
    if (kind_ == BuildKind::kSetup) {
      WriteStub(out, kSetupStubName, kBuildSetupStubMissing, false);
      // The position just after the stub is the stub's size. If it is 100000 and the package ends
      // at 900000, the setup record gets 800000 as the screensaver's size, stub and package
      // together.
      setupStubSize = out.Position();
      Step();
    }
    WriteStub(out, kSaverStubName, kBuildSaverStubMissing, true);
    Step();
    WritePackage(out);
    Step();
    if (kind_ == BuildKind::kSetup) {
      WriteSetupTail(out, out.Position() - setupStubSize);
      Step();
    }
  }

 private:
  void Step() const {
    if (events_.step) events_.step();
  }
  void Report(std::string_view what, const std::string& path) const { Report(std::string(what) + path); }
  void Report(const std::string& message) const {
    if (events_.report) events_.report(message);
  }
  // Reports a member the writer took as unreadable: its file could not be opened
  // or read.
  void ReportUnless(bool added, std::string_view what, const std::string& path) const {
    if (!added) Report(what, path);
  }

  // An item's file as it is, or for a picture that not every Windows reads (or
  // that is stored uncompressed) the picture converted, with the extension it
  // is packed under. A picture this computer has no decoder for is reported
  // and packed as it is: it still shows where Windows reads its kind.
  MemberData ItemData(const std::string& path, ItemEntry& entry) const {
    const std::filesystem::path file = StoredPath(path);
    const PictureFormat format = PictureFormatOf(path);
    if (!ConvertedWhenBuilt(format) || !env_.pictures) return OpenMemberFile(file);
    // Every Windows reads TIFF: one that no decoder takes is damaged.
    const bool needsDecoder = !MissingDecoderText(format).empty();
    if (kind_ == BuildKind::kPreview) {
      // A preview runs here at once, where the picture reads as it is if it reads at all.
      if (needsDecoder && env_.pictures->Check(file) == PictureReading::kNoDecoder)
        Report(MissingDecoderReport(format, path));
      return OpenMemberFile(file);
    }
    PackedPicture packed = env_.pictures->ConvertForPackage(file);
    if (packed.reading == PictureReading::kReadable) {
      entry.extension = packed.extension;
      return MemberData(std::move(packed.bytes));
    }
    if (packed.reading == PictureReading::kNoDecoder && needsDecoder) {
      Report(MissingDecoderReport(format, path));
      return OpenMemberFile(file);
    }
    return MemberData();  // reported as an unreadable item
  }

  void WriteStub(OutputFile& out, std::string_view name, int missingResult, bool patchTitle) {
    std::optional<std::vector<uint8_t>> stub = ReadWhole(env_.builderFolder / name);
    if (!stub) throw StubMissing{missingResult};
    // The title goes into the copy in memory; the stub file in the builder's folder stays as it
    // is.
    if (patchTitle) PatchTitle(*stub, project_.title);
    if (!out.Write(*stub)) throw PackageWriteError("cannot write the target file");
  }

  void WritePackage(OutputFile& out) {
    const std::vector<BuildItem> items = BuildItems(project_);
    const std::vector<std::string> music = MusicFiles(project_);
    PackageWriterOptions options;
    // A preview runs once, straight away: copying its members beats compressing them.
    options.storeMembersRaw = kind_ == BuildKind::kPreview;
    options.compressionThreads =
        env_.compressionThreads > 0 ? env_.compressionThreads : OrderedCompression::CoreCount();
    options.compressOnlyWhereItPays = !env_.compressEveryMember;
    options.stopRequested = events_.cancelled;
    PackageWriter writer(out, options);

    writer.WritePreview(PreviewBmp(PreviewSource(project_, items), env_.pictures));

    std::vector<std::string> maskPaths, soundPaths;
    for (const auto& item : items) {
      maskPaths.push_back(item.settings.imageMask);
      soundPaths.push_back(item.settings.imageSound);
    }
    const MemberList masks = BuildMemberList(project_.defaultMask, maskPaths, FileExists);
    const MemberList sounds = BuildMemberList(project_.defaultEnterSound, soundPaths, FileExists);

    writer.BeginItems(static_cast<int32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
      ItemEntry entry = EntryFor(items[i], masks.indexOfItem[i], sounds.indexOfItem[i]);
      MemberData data = ItemData(items[i].path, entry);
      ReportUnless(writer.AddItem(std::move(entry), std::move(data)), kErrorLoadingImage, items[i].path);
      Step();
    }
    writer.EndItems();

    writer.BeginMasks(static_cast<int32_t>(masks.paths.size()));
    for (const auto& path : masks.paths)
      ReportUnless(writer.AddMask(MaskPictureType(path), OpenMemberFile(StoredPath(path))), kErrorLoadingMask, path);
    writer.EndMasks();

    writer.BeginSounds(static_cast<int32_t>(sounds.paths.size()));
    for (const auto& path : sounds.paths)
      ReportUnless(writer.AddSound(UpperAscii(LowerExtension(path)), OpenMemberFile(StoredPath(path))),
                   kErrorLoadingSound, path);
    writer.EndSounds();

    if (!project_.backgroundFile.empty() && FileExists(project_.backgroundFile)) {
      if (const auto bg = ReadWhole(StoredPath(project_.backgroundFile)))
        writer.WriteBackground(LowerExtension(project_.backgroundFile), *bg);
      else
        Report(kErrorLoadingBackground, project_.backgroundFile);
    }
    Step();

    writer.BeginMusic(static_cast<int32_t>(music.size()));
    for (const auto& path : music) {
      ReportUnless(writer.AddMusic(LowerExtension(path), OpenMemberFile(StoredPath(path))), kErrorLoadingMusic, path);
      Step();
    }
    writer.EndMusic();
    Step();

    writer.Finish(TrailerSettings(project_),
                  TextsFor(project_, LanguageData(project_, env_, LanguageGroups::kAll)));
  }

  void WriteSetupTail(OutputFile& out, int64_t screensaverSize) {
    // The record is made from these same texts and the measured size, so both must be final before
    // it is encoded. It is written after the joined texts and before the magic, which ends the
    // file.
    const SetupTexts texts{IncludedReadme(project_), LanguageData(project_, env_, LanguageGroups::kFirstOnly)};
    const SetupRecord record = MakeSetupRecord(project_, target_, screensaverSize, texts);
    const std::string joined = texts.Joined();
    if (!out.Write(Bytes(joined)) || !out.Write(record.Encode()) ||
        !out.Write(Bytes(std::string(kPackageMagic))))
      throw PackageWriteError("cannot write the target file");
  }

  // ".png" gives 1, ".gif" gives 2 and any other extension 0.
  static uint8_t MaskPictureType(const std::string& path) {
    const std::string ext = LowerExtension(path);
    return ext == ".png" ? 1 : ext == ".gif" ? 2 : 0;
  }

  const ProjectRecord& project_;
  BuildKind kind_;
  std::filesystem::path target_;
  const BuildEnvironment& env_;
  const BuildEvents& events_;
};

}  // namespace

std::filesystem::path ForcedTarget(const std::filesystem::path& target, BuildKind kind) {
  std::filesystem::path forced = target;
  forced.replace_extension(kind == BuildKind::kSetup ? ".exe" : ".scr");
  return forced;
}

// Ten media lines and two music lines give 16, or 18 for a setup. The fixed 4 are the Step calls
// after the screensaver stub, the package, the background and the music; a setup adds one for its
// stub and one for its tail.
int ProgressMaximum(const ProjectRecord& project, BuildKind kind) {
  const auto count = [](const std::string& lines) { return static_cast<int>(SplitLines(lines).size()); };
  return count(project.mediaFiles) + count(project.musicFiles) + 4 + (kind == BuildKind::kSetup ? 2 : 0);
}

int WritePackage(const ProjectRecord& project, BuildKind kind, const std::filesystem::path& target,
                 const BuildEnvironment& env, const BuildEvents& events) {
  if (events.setMaximum) events.setMaximum(ProgressMaximum(project, kind));
  const std::filesystem::path forced = ForcedTarget(target, kind);
  const auto cancelled = [&events] { return events.cancelled && events.cancelled(); };
  ReplacingFile file(forced);
  try {
    if (!file.IsOpen()) throw PackageWriteError("cannot create the target file");
    PackageBuild(project, kind, forced, env, events).Write(file.Out());
  } catch (const PackageWriteStopped&) {
    return kBuildCancelled;
  } catch (const StubMissing& missing) {
    return missing.result;
  } catch (const std::exception&) {
    return kBuildWriteFailed;
  }
  // A preview is run at once and thrown away; what the user keeps must survive a
  // power cut. The flush cannot be broken off: a Cancel during it counts after it.
  if (kind != BuildKind::kPreview && !file.Out().FlushToDisk()) return kBuildWriteFailed;
  if (cancelled()) return kBuildCancelled;
  // A running copy holds its program file: it ends only now that the new one is ready.
  if (kind != BuildKind::kSetup && env.stopRunningCopy) env.stopRunningCopy(forced);
  return file.Commit(ReplacingFile::Flush::kToSystem) ? kBuildOk : kBuildWriteFailed;
}

}  // namespace gd
