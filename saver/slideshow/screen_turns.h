// Which screen each picture of the slideshow goes to: the first picture of a
// show to every screen, then one screen each in turn, the primary's first and
// then the others in the order the system lists them.
#pragma once

namespace gd {

class ScreenTurns {
 public:
  static constexpr int kEveryScreen = -1;

  explicit ScreenTurns(int screens);

  // Where the next picture goes: a screen's index, or kEveryScreen.
  int Peek() const { return next_; }
  // The next picture is on its way there; the turn passes on.
  int Take();
  int ScreenCount() const { return count_; }
  // The monitors changed: a turn that pointed past the last screen goes to the
  // primary's.
  void SetScreenCount(int screens);

 private:
  int count_;
  int next_ = kEveryScreen;
};

}  // namespace gd
