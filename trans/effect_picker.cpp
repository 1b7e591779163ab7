/*
 * Connects a check list and a preview control to the transition engine through the messages the
 * owner window forwards. A click only leaves a request with the engine; a later timer tick starts
 * the transition, whose frames are drawn into shown_ and reach the screen through OnDrawItem. The
 * engine exists only between Attach and Stop. Changed boxes are reported through onChecksChanged
 * while settingChecks_ is zero.
 */
#include "trans/effect_picker.h"

#include <commctrl.h>

#include "package/code_page_text.h"
#include "trans/effect_catalogue.h"
#include "trans/preview_samples.h"
#include "trans/start_transition.h"
#include "winui/bitmap_paint.h"

namespace gd {

namespace {

// The check box image of a list view item's state: 1 clear, 2 ticked, 0 none yet.
UINT CheckImage(UINT state) { return (state & LVIS_STATEIMAGEMASK) >> 12; }

}  // namespace

void EffectPicker::PreviewCanvas::Draw(const Rect& to, const Bitmap32& src, const Rect& from) {
  memory_.Draw(to, src, from);
  // control_ refers to the picker's preview_ member, so it is null until Attach. UpdateWindow has
  // the control painted at once instead of when the message queue runs empty, so a frame is
  // visible before the next one is drawn.
  if (control_) {
    InvalidateRect(control_, nullptr, FALSE);
    UpdateWindow(control_);
  }
}

EffectPicker::EffectPicker(int firstSample)
    : sample1_(PreviewSample1(EffectPreview::kWidth, EffectPreview::kHeight)),
      sample2_(PreviewSample2(EffectPreview::kWidth, EffectPreview::kHeight)),
      firstSample_(firstSample == 1 ? 1 : 0) {
  shown_ = firstSample_ == 1 ? sample1_ : sample2_;
}

EffectPicker::~EffectPicker() { Stop(); }

void EffectPicker::Attach(HWND owner, HWND list, HWND preview, UINT_PTR timerId) {
  owner_ = owner;
  list_ = list;
  preview_ = preview;
  timerId_ = timerId;

  // Filling the list raises change notifications too; the counter keeps them from being taken for
  // the user's.
  ++settingChecks_;
  ListView_SetExtendedListViewStyle(list_, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  RECT client{};
  GetClientRect(list_, &client);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = client.right - GetSystemMetrics(SM_CXVSCROLL);
  ListView_InsertColumn(list_, 0, &column);
  for (int i = 1; i <= kEffectCount; ++i) {
    std::wstring name = WideFromCodePage(Effect(i).name);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = i - 1;
    item.pszText = name.data();
    ListView_InsertItem(list_, &item);
  }
  --settingChecks_;

  // A client area of exactly the samples' size, whatever the control's border.
  RECT outer{}, inner{};
  GetWindowRect(preview_, &outer);
  GetClientRect(preview_, &inner);
  // The border is outer size minus client size and is added to the sample size: 104 outside and
  // 100 inside give 4 + 119 = 123.
  SetWindowPos(preview_, nullptr, 0, 0, (outer.right - outer.left) - inner.right + EffectPreview::kWidth,
               (outer.bottom - outer.top) - inner.bottom + EffectPreview::kHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  engine_.emplace(canvas_, dispatcher_, sample1_, sample2_, firstSample_);
  SetTimer(owner_, timerId_, EffectPreview::kTimerIntervalMs, nullptr);
}

// Without an engine this returns at once, so the destructor may follow an explicit Stop. A timer
// message still queued afterwards is turned away by OnTimer, because engine_ is empty.
void EffectPicker::Stop() {
  if (!engine_) return;
  if (owner_) KillTimer(owner_, timerId_);
  EndTransitionWorker(dispatcher_);
  engine_.reset();
}

bool EffectPicker::OnNotify(const NMHDR& header) {
  if (!list_ || header.hwndFrom != list_) return false;
  if (header.code == NM_CLICK) {
    // A click on an item, not on its check box alone, asks for a preview.
    LVHITTESTINFO hit{};
    hit.pt = reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction;
    // The hit test gives -1 for a click beside the items.
    if (engine_ && ListView_SubItemHitTest(list_, &hit) >= 0 && !(hit.flags & LVHT_ONITEMSTATEICON))
      engine_->OnListClick();
    return true;
  }
  if (header.code == LVN_ITEMCHANGED) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // Selection and focus changes arrive here as well, but leave the image number as it was; a
    // tick takes it from 1 to 2.
    const UINT before = CheckImage(change.uOldState), after = CheckImage(change.uNewState);
    // From 0 the control is only giving a new item its box.
    if ((change.uChanged & LVIF_STATE) && before != 0 && after != before && settingChecks_ == 0)
      ChecksChangedByUser();
    return true;
  }
  return false;
}

bool EffectPicker::OnTimer(UINT_PTR id) {
  if (id != timerId_ || !engine_) return false;
  // With nothing selected this passes -1, and the engine keeps its request for a later tick.
  engine_->OnTimer(ListView_GetNextItem(list_, -1, LVNI_SELECTED));
  return true;
}

bool EffectPicker::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (!preview_ || item.hwndItem != preview_) return false;
  win::PaintBitmap32(item.hDC, 0, 0, shown_);
  return true;
}

void EffectPicker::CheckAll(bool checked) {
  // Each box set here raises its own notification. They are held back so that one report follows
  // for the whole list.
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

// Before Attach the list counts as empty, so Selection() gives an empty text and setting checks
// does nothing.
int EffectPicker::EffectCount() const { return list_ ? ListView_GetItemCount(list_) : 0; }

bool EffectPicker::IsEffectChecked(int item) const { return ListView_GetCheckState(list_, item) != 0; }

void EffectPicker::SetEffectChecked(int item, bool checked) {
  ListView_SetCheckState(list_, item, checked ? TRUE : FALSE);
}

}  // namespace gd
