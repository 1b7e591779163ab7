#include "winui/track_bar.h"

namespace gd::win {

bool TrackBar::Create(HWND parent, const CreateArgs& args) {
  DWORD style = WS_TABSTOP | (args.vertical ? TBS_VERT : TBS_HORZ);
  style |= args.tickFrequency > 0 ? TBS_AUTOTICKS : TBS_NOTICKS;
  if (!CreateControl(parent, args, TRACKBAR_CLASSW, style)) return false;
  SetRange(args.minimum, args.maximum);
  if (args.tickFrequency > 0) SendMessageW(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(args.tickFrequency), 0);
  // Follows SetRange because the control clamps to its current range: 150 of 200 would stop at the
  // default maximum of 100.
  SetPosition(args.position);
  return true;
}

void TrackBar::SetPosition(int position) {
  SendMessageW(Handle(), TBM_SETPOS, TRUE, position);
  // Reads the clamped value back: 150 in a 0 to 100 range records 100.
  reported_ = Position();
}

void TrackBar::SetRange(int minimum, int maximum) {
  SendMessageW(Handle(), TBM_SETRANGEMIN, FALSE, minimum);
  SendMessageW(Handle(), TBM_SETRANGEMAX, TRUE, maximum);
}

bool TrackBar::OnScroll(int code, LRESULT& result) {
  result = 0;
  if (!onPositionChanged) return false;
  // The end of a drag or key press follows the moves that were already reported.
  if (code == TB_ENDTRACK) return true;
  const int position = Position();
  if (position != reported_) {
    reported_ = position;
    onPositionChanged(position);
  }
  return true;
}

}  // namespace gd::win
