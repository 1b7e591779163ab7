/*
 * Checks the order in which melodies are played: in turn, shuffled, looped, or a single random
 * one. A playlist hands out indexes, first from Start and then from Next, until a negative index
 * ends the music. The tests collect these indexes with Played and supply the random source
 * themselves, either seeded for repeatable runs or scripted to force one exact order.
 */
#include "saver/music/music_playlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace gd {
namespace {

// The melodies played, from the start, until the music ends or `limit` are played.
std::vector<int> Played(MusicPlaylist& list, const RandomInt& random, int limit) {
  // The limit stops looping lists, which never return a negative index. It is tested after the
  // next index was fetched, so a list that reaches the limit has been advanced once more than the
  // result shows.
  std::vector<int> played;
  for (int i = list.Start(random); i >= 0 && static_cast<int>(played.size()) < limit; i = list.Next(random))
    played.push_back(i);
  return played;
}

RandomInt Seeded(unsigned seed) {
  // Shared ownership keeps the engine alive after this function returns and lets copies of the
  // returned function draw from one sequence.
  auto rng = std::make_shared<std::mt19937>(seed);
  // An empty range gives 0, since the distribution must not be built with an upper bound of -1.
  return [rng](int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(*rng); };
}

TEST(MusicPlaylist, InTurnWithAndWithoutLoop) {
  const auto random = Seeded(1);
  struct Case {
    int count;
    bool loop;
    std::vector<int> played;
  };
  const Case cases[] = {
      {3, true, {0, 1, 2, 0, 1, 2, 0}},
      {3, false, {0, 1, 2}},
      {1, true, {0, 0, 0, 0, 0, 0, 0}},
      {1, false, {0}},
      {0, true, {}},
      {0, false, {}},
  };
  // The limit of 7 takes three looped melodies through two full rounds and into a third, while the
  // lists without loop stop by themselves.
  for (const Case& c : cases) {
    MusicPlaylist list(c.count, c.loop, false);
    EXPECT_EQ(Played(list, random, 7), c.played) << c.count << " loop " << c.loop;
  }
}

TEST(MusicPlaylist, ShuffleWithLoopPlaysEachOncePerRoundAndReshuffles) {
  for (unsigned seed = 0; seed < 20; ++seed) {
    const auto random = Seeded(seed);
    MusicPlaylist list(5, true, true);
    const std::vector<int> played = Played(list, random, 50);
    ASSERT_EQ(played.size(), 50u);
    std::vector<std::vector<int>> rounds;
    for (size_t r = 0; r < 10; ++r) {
      std::vector<int> round(played.begin() + static_cast<long>(r * 5), played.begin() + static_cast<long>(r * 5 + 5));
      // Stored before sorting: rounds keeps the order as played for the reshuffle check, while the
      // sorted copy shows that each melody came exactly once.
      rounds.push_back(round);
      std::sort(round.begin(), round.end());
      EXPECT_EQ(round, (std::vector<int>{0, 1, 2, 3, 4})) << "seed " << seed << " round " << r;
    }
    // Ten rounds of five in one order each would be a bag that never reshuffles.
    EXPECT_NE(std::count(rounds.begin(), rounds.end(), rounds[0]), 10) << "seed " << seed;
    EXPECT_FALSE(list.ShuffleEnded());
  }
}

TEST(MusicPlaylist, ShuffleAloneEndsAfterOneRound) {
  for (unsigned seed = 0; seed < 20; ++seed) {
    const auto random = Seeded(seed);
    MusicPlaylist list(4, false, true);
    std::vector<int> played = Played(list, random, 50);
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3})) << "seed " << seed;
    EXPECT_TRUE(list.ShuffleEnded());
    // Once the round is over there is no current melody, and asking again must not start a new
    // round.
    EXPECT_EQ(list.MelodyIndex(), -1);
    EXPECT_EQ(list.Next(random), -1);  // stays ended
  }
}

TEST(MusicPlaylist, ShuffleStartsWithTheEndOfMelodyStep) {
  // The first random draws decide the first melody: a start at 0 would ignore them.
  int draws = 0;
  const RandomInt lastAlways = [&draws](int n) {
    ++draws;
    return n - 1;
  };
  MusicPlaylist list(3, true, true);
  // Swaps j with 2 for j = 0, 1, 2: [0,1,2] -> [2,1,0] -> [2,0,1] -> [2,0,1]; the back is 1.
  EXPECT_EQ(list.Start(lastAlways), 1);
  EXPECT_EQ(draws, 3);
  // The shuffled list is used up from the back, so [2,0,1] plays 1, then 0, then 2. The draw count
  // stays at 3 because these steps only take what Start has shuffled.
  EXPECT_EQ(list.Next(lastAlways), 0);
  EXPECT_EQ(list.Next(lastAlways), 2);
  EXPECT_EQ(draws, 3);
}

TEST(MusicPlaylist, PlayOneRandomWithFiveMelodies) {
  for (int pick = 0; pick < 5; ++pick) {
    std::vector<std::string> entries = {"a.wav", "b.mp3", "c.wav", "d.mid", "e.wav"};
    const std::string chosen = entries[static_cast<size_t>(pick)];
    // The source answers with pick only when asked for a range of 5. A draw over a smaller range
    // would get 0 and keep the wrong entry for any pick above 0.
    const int count = KeepOneRandom(entries, 5, [pick](int n) { return n == 5 ? pick : 0; });
    EXPECT_EQ(count, 1);
    // The chosen entry must move to the front, because a playlist of one melody only ever gives
    // index 0.
    EXPECT_EQ(entries[0], chosen);
    MusicPlaylist looping(count, true, false);
    EXPECT_EQ(Played(looping, Seeded(1), 4), (std::vector<int>{0, 0, 0, 0}));
    MusicPlaylist once(count, false, false);
    EXPECT_EQ(Played(once, Seeded(1), 4), (std::vector<int>{0}));
  }
}

TEST(MusicPlaylist, PlayOneRandomLeavesShortListsAlone) {
  std::vector<std::string> one = {"a.wav"};
  // With one entry or none there is nothing to choose, and the count comes back unchanged.
  EXPECT_EQ(KeepOneRandom(one, 1, Seeded(1)), 1);
  std::vector<std::string> none;
  EXPECT_EQ(KeepOneRandom(none, 0, Seeded(1)), 0);
}

}  // namespace
}  // namespace gd
