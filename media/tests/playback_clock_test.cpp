/*
 * Checks the playback clock with made-up times, so no test waits or depends on the machine's
 * speed. Each test starts a clock with a media time, a wall time and the first sound's time, if
 * there is sound. It then asks Now with a later wall time, the position heard and whether sound is
 * still queued. The clock keeps state between calls, so their order matters.
 */
#include "media/playback_clock.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

constexpr MediaTime kSecond = kMediaTicksPerSecond;
constexpr MediaTime kMs = kMediaTicksPerMs;

TEST(PlaybackClock, TheSoundAsHeardDrivesItFromTheFirstSoundsTime) {
  PlaybackClock clock;
  clock.Start(23 * kMs, 1000 * kSecond, 23 * kMs);
  EXPECT_EQ(clock.Now(1000 * kSecond, 0, true), 23 * kMs);
  // The wall clock runs on, the device has not started yet: the picture waits for the sound.
  EXPECT_EQ(clock.Now(1000 * kSecond + 300 * kMs, 0, true), 23 * kMs);
  // 500 ms heard are added to the first sound's 23 ms; the full second on the wall clock plays no
  // part.
  EXPECT_EQ(clock.Now(1001 * kSecond, 500 * kMs, true), 523 * kMs);
  // A device position that goes back does not take the clock back.
  EXPECT_EQ(clock.Now(1001 * kSecond, 400 * kMs, true), 523 * kMs);
  EXPECT_FALSE(clock.OnWallClock());
}

TEST(PlaybackClock, WhenTheSoundEndsTheWallClockGoesOnFromWhereItWas) {
  PlaybackClock clock;
  clock.Start(0, 0, 0);
  EXPECT_EQ(clock.Now(2 * kSecond, 2 * kSecond, false), 2 * kSecond);
  // The handover counts from this call: wall time 3 s is tied to media time 2 s, so 4 s gives 3 s
  // below.
  EXPECT_EQ(clock.Now(3 * kSecond, std::nullopt, false), 2 * kSecond);
  EXPECT_TRUE(clock.OnWallClock());
  EXPECT_EQ(clock.Now(4 * kSecond, std::nullopt, false), 3 * kSecond);
}

TEST(PlaybackClock, ADevicePositionStandingStillHandsOverToTheWallClock) {
  PlaybackClock clock;
  clock.Start(0, 0, 0);
  EXPECT_EQ(clock.Now(kSecond, kSecond, true), kSecond);
  // Standing still for exactly the limit is not yet a stall; one millisecond more is.
  EXPECT_EQ(clock.Now(kSecond + PlaybackClock::kStallLimit, kSecond, true), kSecond);
  EXPECT_FALSE(clock.OnWallClock());
  EXPECT_EQ(clock.Now(kSecond + PlaybackClock::kStallLimit + kMs, kSecond, true), kSecond);
  EXPECT_TRUE(clock.OnWallClock());
  EXPECT_EQ(clock.Now(kSecond + PlaybackClock::kStallLimit + 101 * kMs, kSecond, true), kSecond + 100 * kMs);
}

TEST(PlaybackClock, NothingQueuedOrAPauseIsNoStall) {
  PlaybackClock clock;
  clock.Start(0, 0, 0);
  EXPECT_EQ(clock.Now(kSecond, kSecond, false), kSecond);
  EXPECT_EQ(clock.Now(10 * kSecond, kSecond, false), kSecond);  // nothing waits to be heard
  EXPECT_FALSE(clock.OnWallClock());
  clock.Pause(10 * kSecond);
  // Sound is queued and the position stands for 10 s, but paused time does not count towards a
  // stall.
  EXPECT_EQ(clock.Now(20 * kSecond, kSecond, true), kSecond);
  clock.Resume(20 * kSecond);
  EXPECT_EQ(clock.Now(21 * kSecond, 2 * kSecond, true), 2 * kSecond);
  EXPECT_FALSE(clock.OnWallClock());
}

TEST(PlaybackClock, WithoutSoundTheWallClockPausesAndResumes) {
  PlaybackClock clock;
  clock.Start(67 * kMs, 5 * kSecond, std::nullopt);
  EXPECT_TRUE(clock.OnWallClock());
  EXPECT_EQ(clock.Now(5 * kSecond, std::nullopt, false), 67 * kMs);
  EXPECT_EQ(clock.Now(6 * kSecond, std::nullopt, false), kSecond + 67 * kMs);
  clock.Pause(7 * kSecond);
  EXPECT_FALSE(clock.Running());
  // Two seconds ran before the pause at 7 s; the three until Resume at 10 s are left out, so 500
  // ms later the clock shows 2567 ms.
  EXPECT_EQ(clock.Now(9 * kSecond, std::nullopt, false), 2 * kSecond + 67 * kMs);
  clock.Resume(10 * kSecond);
  EXPECT_EQ(clock.Now(10 * kSecond + 500 * kMs, std::nullopt, false), 2 * kSecond + 567 * kMs);
}

}  // namespace
}  // namespace gd
