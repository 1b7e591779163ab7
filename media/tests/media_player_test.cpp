// The sound player with real files: WAV through Media Foundation, and the MCI device beneath MIDI.
#include "media/media_player.h"
#include "media/mci_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

namespace gd {
namespace {

// A mono 16-bit PCM WAV file with a sine tone.
std::filesystem::path WriteTone(const std::string& name, double seconds) {
  const auto path = std::filesystem::temp_directory_path() / name;
  const uint32_t rate = 22050;
  const auto samples = static_cast<uint32_t>(rate * seconds);
  std::vector<int16_t> data(samples);
  for (uint32_t i = 0; i < samples; ++i)
    data[i] = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
  // Binary mode keeps the stream from expanding 0x0A bytes in the samples, which would make the
  // sizes in the header wrong.
  std::ofstream out(path, std::ios::binary);
  auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count, plus 2 per
  // sample: 0.4 seconds gives 8820 samples and 17676.
  put32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(samples * 2);
  out.write(reinterpret_cast<const char*>(data.data()), samples * 2);
  // Returning closes the stream, so the file is whole before a player opens it; the caller deletes
  // it.
  return path;
}

// Runs the thread's messages until `done` or the time is up.
template <typename Done>
void PumpUntil(Done done, DWORD milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  // The signed difference survives the tick count's wrap to 0: with end at 16 and the count at
  // 2^32 - 16, 32 milliseconds are left.
  while (!done() && static_cast<LONG>(end - GetTickCount()) > 0) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(5);
  }
}

TEST(MediaPlayer, AShortWavPlaysToItsEndAndReportsSuccessOnce) {
  const auto tone = WriteTone("gd-tone.wav", 0.4);
  MediaPlayer player;
  int completions = 0;
  bool succeeded = false;
  player.SetCompletionHandler([&](MediaPlayer& p, bool success) {
    // Notification goes off with the first report, so it must be switched on again before the
    // second Play below.
    p.SetNotify(false);
    ++completions;
    succeeded = success;
  });
  player.SetFileName(tone.wstring());
  player.Open();
  player.SetNotify(true);
  const DWORD start = GetTickCount();
  player.Play();
  PumpUntil([&] { return completions > 0; }, 10000);
  const DWORD took = GetTickCount() - start;
  PumpUntil([] { return false; }, 300);  // a second report would arrive here
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(succeeded);
  // The tone lasts 400 ms; the bound is 100 ms lower to allow for GetTickCount's coarse steps, yet
  // catches a report that comes without playing.
  EXPECT_GE(took, 300u) << "played in real time";

  // Rewound, it plays again from the start.
  player.Rewind();
  player.SetNotify(true);
  player.Play();
  PumpUntil([&] { return completions > 1; }, 10000);
  EXPECT_EQ(completions, 2);
  player.Close();
  std::filesystem::remove(tone);
}

TEST(MediaPlayer, MissingFileFailsToOpenWithoutACompletionEvent) {
  MediaPlayer player;
  int completions = 0;
  player.SetCompletionHandler([&](MediaPlayer&, bool) { ++completions; });
  // With notification on before Open, a completion sent for the failure would be counted.
  player.SetNotify(true);
  player.SetFileName(L"C:\\no such folder\\gone.wav");
  EXPECT_THROW(player.Open(), MediaError);
  EXPECT_FALSE(player.IsOpen());
  EXPECT_THROW(player.Play(), MediaError);
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(completions, 0);
}

TEST(MediaPlayer, CloseReleasesTheFileAtOnce) {
  const auto tone = WriteTone("gd-release.wav", 2.0);
  MediaPlayer player;
  int completions = 0;
  player.SetCompletionHandler([&](MediaPlayer&, bool) { ++completions; });
  player.SetFileName(tone.wstring());
  player.Open();
  player.SetNotify(true);
  player.Play();
  // Stops the wait about a tenth into the two-second tone, so Close comes in mid-play and no
  // natural end can fall within this test.
  PumpUntil([] { return false; }, 200);
  player.Close();
  std::error_code error;
  // Windows refuses to delete a file held open without delete sharing, so a handle left behind
  // shows here.
  EXPECT_TRUE(std::filesystem::remove(tone, error)) << error.message();
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(completions, 0) << "a closed player reports nothing";
}

TEST(MediaPlayer, DeviceTypeByExtension) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"C:\\a.wav", L"waveaudio"}, {L"C:\\a.WAV", L"waveaudio"}, {L"C:\\a.mid", L"sequencer"},
      {L"C:\\a.mp3", L"mpegvideo"}, {L"C:\\a.wma", L"mpegvideo"}, {L"C:\\a.avi", L"avivideo"},
      {L"C:\\a.MPEG", L"mpegvideo"}, {L"C:\\x.y\\noext", L"mpegvideo"},
  };
  // Upper and lower case give the same type, and the dot in the folder x.y does not count as an
  // extension.
  for (const auto& [path, type] : cases) EXPECT_EQ(MciDeviceType(path), type) << path;
}

}  // namespace
}  // namespace gd
