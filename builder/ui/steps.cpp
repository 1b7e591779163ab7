/*
 * Keeps the steps' texts in one table and does the moves between steps as index arithmetic, with
 * StepAt holding each result inside the table.
 */
#include "builder/ui/steps.h"

#include <algorithm>
#include <array>

namespace gd {
namespace {

// Indexed by the Step value, so the rows must stay in the enum's order.
constexpr std::array<StepText, kStepCount> kSteps = {{
    {"Media", "Add your images and videos", "media_index.htm"},
    {"Music", "Add your sound files", "music_index.htm"},
    {"Background", "Customize screen saver background", "bg_index.htm"},
    {"Information", "Enter some info about your screen saver", "info_index.htm"},
    {"Options", "Set options for your screen saver", "options_index.htm"},
    {"Special", "Add special features to your screen saver", "special_index.htm"},
    {"Create", "Create, preview and save your screen saver", "out_index.htm"},
}};

}  // namespace

const StepText& TextOf(Step step) { return kSteps[static_cast<size_t>(IndexOf(step))]; }

// For example, -1 gives kMedia and 9 gives kCreate.
Step StepAt(int index) { return static_cast<Step>(std::clamp(index, 0, kStepCount - 1)); }

bool HasPreviousStep(Step step) { return step != kFirstStep; }
bool HasNextStep(Step step) { return step != kLastStep; }

// On kMedia this asks for index -1, which StepAt turns back into kMedia.
Step PreviousStep(Step step) { return StepAt(IndexOf(step) - 1); }
Step NextStep(Step step) { return StepAt(IndexOf(step) + 1); }

// For "help.chm" and kMusic the result is "help.chm::/music_index.htm".
std::string HelpAddress(std::string_view helpFile, Step step) {
  std::string address(helpFile);
  address += "::/";
  address += TextOf(step).helpTopic;
  return address;
}

}  // namespace gd
