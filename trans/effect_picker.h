// Windows only: the effect check list with its live preview, as the runtime's
// settings dialog and the builder's windows show it. A list view (report view,
// one check box per effect; item i is effect i + 1) and beside it an owner-drawn
// static whose client area is the samples' 119 x 95 pixels, where a clicked
// effect plays through the transition engine. The picker sees the owner
// dialog's messages before the dialog does: the list's clicks, the preview's
// timer and drawing, and the owner's end, before which the preview stops.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "draw/bitmap32.h"
#include "trans/effect_preview.h"
#include "trans/effect_selection.h"
#include "trans/memory_canvas.h"
#include "trans/window_dispatcher.h"
#include "winui/list_view.h"
#include "winui/window_hook.h"

namespace gd {

class EffectPicker final : public EffectList {
 public:
  // `firstSample` (0 or 1) is the sample the first preview plays towards; the
  // picture starts out showing the other one.
  explicit EffectPicker(int firstSample);
  ~EffectPicker() override;
  EffectPicker(const EffectPicker&) = delete;
  EffectPicker& operator=(const EffectPicker&) = delete;

  // Fills `list` with the effect names, all unchecked, fits `preview` to the
  // samples and starts the preview timer `timerId` on `owner`, the dialog that
  // holds both controls. None of the windows is owned.
  void Attach(HWND owner, HWND list, HWND preview, UINT_PTR timerId);
  // Stops the timer and a running preview (before the windows go).
  void Stop();

  // Select All / Select None.
  void CheckAll(bool checked);
  // The checked effects as selection bytes, and back (without onChecksChanged).
  std::string Selection() const { return GetSelectedEffects(*this); }
  void SetSelection(std::string_view selection);

  // The user ticked or cleared boxes (Select All and Select None included).
  std::function<void()> onChecksChanged;

  // EffectList over the list view.
  int EffectCount() const override;
  bool IsEffectChecked(int item) const override;
  void SetEffectChecked(int item, bool checked) override;

 private:
  // A canvas over the shown picture that repaints the control after each frame.
  class PreviewCanvas final : public Canvas {
   public:
    PreviewCanvas(Bitmap32& pixels, const HWND& control) : memory_(pixels), control_(control) {}
    void Draw(const Rect& to, const Bitmap32& src, const Rect& from) override;
    void Capture(const Rect& area, Bitmap32& out) const override { memory_.Capture(area, out); }

   private:
    MemoryCanvas memory_;
    const HWND& control_;
  };

  void ChecksChangedByUser();
  // The owner's messages; an answer for those that were the picker's.
  std::optional<LRESULT> OwnerMessage(UINT msg, WPARAM wp, LPARAM lp);
  bool OnNotify(const NMHDR& header);
  bool OnTimer(UINT_PTR id);
  bool OnDrawItem(const DRAWITEMSTRUCT& item);

  Bitmap32 sample1_;
  Bitmap32 sample2_;
  Bitmap32 shown_;  // what the preview control shows
  HWND owner_ = nullptr;
  win::WindowHook ownerHook_;
  win::ListView list_;  // the dialog's, adopted
  HWND preview_ = nullptr;
  UINT_PTR timerId_ = 0;
  WindowDispatcher dispatcher_;
  PreviewCanvas canvas_{shown_, preview_};
  std::optional<EffectPreview> engine_;
  int firstSample_;
  // Check boxes the program sets do not count as the user's.
  int settingChecks_ = 0;
};

}  // namespace gd
