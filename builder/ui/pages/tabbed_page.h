// A step page of tabs: a tab control filling the page and, standing on it, the
// controls of every tab, of which those of the chosen tab show. The template
// places the controls as if the tabs took one short row; the page moves them
// below the tabs wherever those end (another font, a second row of tabs).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "builder/ui/pages/settings_controls.h"
#include "builder/ui/pages/step_page.h"
#include "winui/window.h"

namespace gd {

class TabbedPage : public StepPage {
 public:
  TabbedPage(Step step, int templateId, int tabsId, std::span<const PageTab> tabs);

  // Chooses a tab as a click on it does.
  void ShowTab(int index);
  int CurrentTab() const { return current_; }

 protected:
  // Pages that override these call them first.
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  LRESULT OnNotify(int id, NMHDR& header) override;
  void OnSize(int width, int height) override;
  HBRUSH OnCtlColorStatic(HDC dc, HWND control) override;

  // A control's text, UTF-8.
  std::string TextOf(int id) const;
  // A control a rule of the page hides, whatever its tab.
  void HideByRule(int id, bool hidden);

 private:
  HBRUSH BodyBrush();

  struct Placed {
    HWND control;
    int left;
    int top;  // in the template's layout
  };

  int tabsId_;
  std::span<const PageTab> tabs_;
  std::vector<Placed> placed_;
  std::vector<int> hiddenByRule_;
  int designTop_ = 0;  // where the template's controls begin
  int current_ = 0;
  win::GdiObject<HBRUSH> bodyBrush_;
};

}  // namespace gd
