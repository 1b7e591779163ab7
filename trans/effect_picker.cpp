/*
 * Connects a check list of effects and an owner-drawn control to the transition engine. Attach
 * prepares both controls, then starts the timer and hooks the owner, whose notifications, ticks
 * and draw requests OwnerMessage hands to the handlers below. A click leaves a request with the
 * engine, and a later tick passes it the selected row. Frames are painted into shown_, from which
 * WM_DRAWITEM fills the control.
 */
#include "trans/effect_picker.h"

#include <commctrl.h>

#include "package/code_page_text.h"
#include "package/utf8_text.h"
#include "trans/effect_catalogue.h"
#include "trans/preview_samples.h"
#include "trans/start_transition.h"
#include "winui/bitmap_paint.h"

namespace gd {

// control_ refers to the picker's preview_, so it is null until Attach sets that. UpdateWindow
// repaints at once; otherwise fast frames would merge into one late paint.
void EffectPicker::PreviewCanvas::Draw(const Rect& to, const Bitmap32& src, const Rect& from) {
  memory_.Draw(to, src, from);
  if (control_) {
    InvalidateRect(control_, nullptr, FALSE);
    UpdateWindow(control_);
  }
}

EffectPicker::EffectPicker(int firstSample)
    : sample1_(PreviewSample1(EffectPreview::kWidth, EffectPreview::kHeight)),
      sample2_(PreviewSample2(EffectPreview::kWidth, EffectPreview::kHeight)),
      firstSample_(firstSample == 1 ? 1 : 0) {
  // A firstSample of 0 plays towards sample1_, so sample2_ is shown first.
  shown_ = firstSample_ == 1 ? sample1_ : sample2_;
}

EffectPicker::~EffectPicker() { Stop(); }

void EffectPicker::Attach(HWND owner, HWND list, HWND preview, UINT_PTR timerId) {
  owner_ = owner;
  preview_ = preview;
  timerId_ = timerId;

  list_.AttachDlgItem(owner, GetDlgCtrlID(list));
  list_.onCheckChanged = [this](int, bool) {
    if (settingChecks_ == 0) ChecksChangedByUser();
  };
  // Filling the list can report check changes; while the count is above zero they don't reach
  // onChecksChanged.
  ++settingChecks_;
  ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  RECT client{};
  GetClientRect(list, &client);
  list_.AddColumn("", client.right - GetSystemMetrics(SM_CXVSCROLL));
  for (int i = 1; i <= kEffectCount; ++i) list_.InsertItem(i - 1, Utf8FromWide(WideFromCodePage(Effect(i).name)));
  --settingChecks_;

  // A client area of exactly the samples' size, whatever the control's border.
  RECT outer{}, inner{};
  GetWindowRect(preview_, &outer);
  GetClientRect(preview_, &inner);
  // Border plus sample size: a control 104 wide with a client width of 100 becomes 4 + 119 = 123.
  SetWindowPos(preview_, nullptr, 0, 0, (outer.right - outer.left) - inner.right + EffectPreview::kWidth,
               (outer.bottom - outer.top) - inner.bottom + EffectPreview::kHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  engine_.emplace(canvas_, dispatcher_, sample1_, sample2_, firstSample_);
  SetTimer(owner_, timerId_, EffectPreview::kTimerIntervalMs, nullptr);
  ownerHook_.Attach(owner, [this](UINT msg, WPARAM wp, LPARAM lp) { return OwnerMessage(msg, wp, lp); });
}

std::optional<LRESULT> EffectPicker::OwnerMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NOTIFY:
      if (OnNotify(*reinterpret_cast<const NMHDR*>(lp))) return 0;
      break;
    case WM_TIMER:
      if (OnTimer(static_cast<UINT_PTR>(wp))) return 0;
      break;
    case WM_DRAWITEM:
      if (OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp))) return TRUE;
      break;
    case WM_DESTROY:
      // The preview's worker paints the owner: it ends before the owner goes.
      Stop();
      break;
  }
  // With no answer the message goes on to the dialog, WM_DESTROY included.
  return std::nullopt;
}

// An empty engine_ makes a second call harmless. The timer goes first so that no new tick requests
// a preview while the worker ends.
void EffectPicker::Stop() {
  if (!engine_) return;
  if (owner_) KillTimer(owner_, timerId_);
  EndTransitionWorker(dispatcher_);
  engine_.reset();
}

bool EffectPicker::OnNotify(const NMHDR& header) {
  const HWND list = list_.Handle();
  if (!list || header.hwndFrom != list || header.code != NM_CLICK) return false;
  // A click on an item, not on its check box alone, asks for a preview.
  LVHITTESTINFO hit{};
  hit.pt = reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction;
  // The hit test fills hit.flags, so it must run before they are read; it gives -1 off the rows.
  if (engine_ && ListView_SubItemHitTest(list, &hit) >= 0 && !(hit.flags & LVHT_ONITEMSTATEICON))
    engine_->OnListClick();
  return true;
}

bool EffectPicker::OnTimer(UINT_PTR id) {
  if (id != timerId_ || !engine_) return false;
  engine_->OnTimer(list_.SelectedIndex());
  return true;
}

bool EffectPicker::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (!preview_ || item.hwndItem != preview_) return false;
  win::PaintBitmap32(item.hDC, 0, 0, shown_);
  return true;
}

void EffectPicker::CheckAll(bool checked) {
  // Silences the single changes, so 120 boxes give one notification, not 120.
  ++settingChecks_;
  CheckAllEffects(*this, checked);
  --settingChecks_;
  ChecksChangedByUser();
}

void EffectPicker::SetSelection(std::string_view selection) {
  ++settingChecks_;
  SetSelectedEffects(selection, *this);
  --settingChecks_;
}

void EffectPicker::ChecksChangedByUser() {
  if (onChecksChanged) onChecksChanged();
}

// Before Attach there is no list window, and the count is 0.
int EffectPicker::EffectCount() const { return list_.Handle() ? list_.Count() : 0; }

bool EffectPicker::IsEffectChecked(int item) const { return list_.IsChecked(item); }

void EffectPicker::SetEffectChecked(int item, bool checked) { list_.SetChecked(item, checked); }

}  // namespace gd
