// The builder's seven steps, one page each, in the order the step tree lists
// them, and the rules of moving between them.
#pragma once

#include <string>
#include <string_view>

namespace gd {

enum class Step : int { kMedia, kMusic, kBackground, kInformation, kOptions, kSpecial, kCreate };
inline constexpr int kStepCount = 7;
inline constexpr Step kFirstStep = Step::kMedia;
inline constexpr Step kLastStep = Step::kCreate;

struct StepText {
  std::string_view caption;      // the page caption, also the tree node's text
  std::string_view description;  // the title band's line under the caption
  std::string_view helpTopic;    // the page of the help file that explains the step
};

const StepText& TextOf(Step step);
// The step of a tree node or a stored number; steps outside 0..6 are clamped.
Step StepAt(int index);
inline int IndexOf(Step step) { return static_cast<int>(step); }

bool HasPreviousStep(Step step);
bool HasNextStep(Step step);
// One step back or forward, staying on the first or last step.
Step PreviousStep(Step step);
Step NextStep(Step step);

// What the HTML help viewer opens for a step: "<help file>::/<topic>".
std::string HelpAddress(std::string_view helpFile, Step step);

}  // namespace gd
