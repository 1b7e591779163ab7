// The screensaver wizard without its window: the seven pages and their
// headers, where Next and Back lead, what a type page needs before it may be
// left, which buttons show, and the new project made from the answers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/project/project_pages.h"

namespace gd {

class ProjectSession;

// The wizard's pages by index. Page 2 is a page no type leads to.
enum class WizardPage : int {
  kType = 0,
  kPictures = 1,
  kUnused = 2,
  kLogo = 3,
  kVideo = 4,
  kInformation = 5,
  kCreate = 6,
};
inline constexpr int kWizardPageCount = 7;

struct WizardHeader {
  std::string_view title;
  std::string_view description;
};
// The header band's texts of each page; the unused page has none.
const std::array<WizardHeader, kWizardPageCount>& WizardHeaders();

enum class WizardType { kPictures, kLogo, kVideo };
enum class LogoPlacement { kCenter, kRandom };
enum class VideoSize { kResizeToFit, kOriginalCentred };
enum class WizardFinish { kCreateAndInstall, kCreateSetup, kCreateCd, kOpenMainInterface };

// The wizard's limits and defaults.
// The seconds box holds what a project can hold.
inline constexpr int kWizardMinSeconds = kLeastProjectSeconds;
inline constexpr int kWizardMaxSeconds = kMostProjectSeconds;
inline constexpr int kWizardSecondsDigits = 2;
inline constexpr int kWizardDefaultSeconds = 5;
inline constexpr size_t kWizardTitleLength = 30;
inline constexpr size_t kWizardAuthorLength = 200;
inline constexpr size_t kWizardWebsiteLength = 100;
inline constexpr std::string_view kWizardDefaultTitle = "My Screensaver";

// What the user answered, page by page. Every type keeps its own input: only
// the chosen type's is applied.
struct WizardAnswers {
  WizardType type = WizardType::kPictures;
  std::vector<std::string> pictures;
  int seconds = kWizardDefaultSeconds;
  std::string logoFile;
  LogoPlacement logoPlacement = LogoPlacement::kCenter;
  int32_t logoBackground = 0;  // black
  std::string videoFile;
  VideoSize videoSize = VideoSize::kResizeToFit;
  int32_t videoBackground = 0;
  std::string title = std::string(kWizardDefaultTitle);
  std::string authorText;
  std::string website;
  WizardFinish finish = WizardFinish::kCreateAndInstall;
};

// The warnings that keep the user on a type page with nothing chosen.
inline constexpr std::string_view kNoPicturesWarning = "Please select at least one image file.";
inline constexpr std::string_view kNoLogoWarning = "Please select logo image file.";
inline constexpr std::string_view kNoVideoWarning = "Please select video file.";

// What a press of Next or Back leads to.
struct WizardMove {
  enum class Kind { kShowPage, kWarn, kFinish };
  Kind kind = Kind::kShowPage;
  WizardPage page = WizardPage::kType;  // the page shown (kShowPage)
  std::string_view warning;             // kWarn: the message; the current page stays
};

// Next (forward) or Back from page `from`.
WizardMove MoveFrom(WizardPage from, bool forward, const WizardAnswers& answers);

// The page of the chosen type.
WizardPage PageOfType(WizardType type);

using FileExistsCheck = std::function<bool(const std::string& path)>;

// The buttons as a page shows them.
struct WizardButtons {
  bool backVisible = false;
  bool nextIsFinish = false;  // "Finish" instead of "&Next >", and the default button
  bool previewVisible = false;
};
WizardButtons ButtonsOn(WizardPage page, const WizardAnswers& answers, const FileExistsCheck& exists);

// The new project the answers make: a new project with the chosen type's
// media and settings, the title, author text and website.
ProjectPages ApplyWizardAnswers(const WizardAnswers& answers);

// Puts `applied` into the session for as long as `run` takes (a preview
// build), then puts the session's project back exactly as it was, with its
// modified flag and file name, even when `run` throws.
void WithProjectForAWhile(ProjectSession& session, ProjectPages applied, const std::function<void()>& run);

}  // namespace gd
