// A step page of tabs: a tab control filling the page and, standing on it, the
// controls of every tab, of which those of the chosen tab show
// (winui/tab_pages.h). Texts and boxes take the tabs' body colour.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "builder/ui/pages/page_anchors.h"
#include "builder/ui/pages/settings_controls.h"
#include "builder/ui/pages/step_page.h"
#include "winui/tab_pages.h"

namespace gd {

class TabbedPage : public StepPage {
 public:
  enum class TabLayout {
    // One row of tabs of one width, wide enough for every caption at any DPI.
    kFixedWidth,
    // As many rows as the captions take: the template places the controls as
    // if the tabs took one short row, and the page moves them below the last row.
    kRows,
  };

  TabbedPage(Step step, int templateId, int tabsId, TabLayout layout, std::vector<win::TabPages::Page> tabs);
  TabbedPage(Step step, int templateId, int tabsId, TabLayout layout, std::span<const PageTab> tabs);

  // Chooses a tab as a click on it does.
  void ShowTab(int index) { tabs_.Select(index); }
  int CurrentTab() const { return tabs_.Selected(); }
  // Pages that override these call them first.
  void SetDpi(UINT dpi) override;

 protected:
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  void OnSize(int width, int height) override;

  // A control a rule of the page hides, whatever its tab.
  void HideByRule(int id, bool hidden) { tabs_.HideControl(id, hidden); }
  // A control that follows the page's right or bottom edge as the page is sized.
  void Anchor(int id, unsigned anchors) { anchors_.Add(Handle(), id, anchors); }
  win::TabPages& Tabs() { return tabs_; }

 private:
  int tabsId_;
  TabLayout layout_;
  std::vector<win::TabPages::Page> pages_;  // until the page's dialog exists
  win::TabPages tabs_;
  PageAnchors anchors_;
};

}  // namespace gd
