/*
 * Builds complete setup files in memory, writes them to a temporary folder and checks what
 * ReadSetup makes of them. The fixture prepares a sample screensaver package, SetupParts lays it
 * out between a stub and the closing record, and Read passes the bytes through a real file. Intact
 * setups must give back every part. Cut or altered ones must be refused, and the table of damages
 * also fixes which SetupDamage each alteration reports.
 */
#include "installer/core/setup_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/byte_order.h"
#include "package/records.h"
#include "package/tests/sample_package.h"
#include "package/tests/temp_dir.h"

namespace gd {
namespace {

using testing::ReadAll;
using testing::TempDir;
using testing::WriteAll;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// A setup as the builder lays it out: stub, screensaver, texts, record, magic.
struct SetupParts {
  std::vector<uint8_t> stub = Bytes("MZ setup stub");
  std::vector<uint8_t> screensaver;
  std::string readme = "Read me first.\r\nSecond line.";
  std::string languageData = "Setup\r\nCancel=Abbrechen\r\n";
  SetupRecord record;

  // Takes the lengths from the parts as they are now, so a test must change the parts before it
  // builds. The default readme has 28 bytes and the language data 25, which makes textsSize 53.
  std::vector<uint8_t> Build() {
    record.readmeLength = static_cast<int32_t>(readme.size());
    record.languageDataLength = static_cast<int32_t>(languageData.size());
    record.textsSize = record.readmeLength + record.languageDataLength;
    // Covers everything behind the stub: screensaver, texts and tail. The stub's end is therefore
    // the file's size minus this value, and no field has to store it.
    record.embeddedSize = static_cast<int32_t>(screensaver.size()) + record.textsSize + SetupRecord::kTailSize;
    std::vector<uint8_t> file = stub;
    Append(file, screensaver);
    Append(file, Bytes(readme));
    Append(file, Bytes(languageData));
    const auto encoded = record.Encode();
    file.insert(file.end(), encoded.begin(), encoded.end());
    Append(file, Bytes(kPackageMagic));
    return file;
  }
};

class SetupFile : public ::testing::Test {
 protected:
  // The title and author go into the package, not into the setup's record. A test that finds the
  // author in the result thus shows that ReadSetup looked inside the embedded screensaver.
  void SetUp() override {
    testing::SamplePackage p;
    p.stub = Bytes("MZ runtime stub");
    p.items.push_back({".jpg", std::vector<uint8_t>(300, 7)});
    p.texts.texts[PackageTexts::kTitle] = "Harbour Lights";
    p.texts.texts[PackageTexts::kAuthorText] = "Ana Author";
    testing::WriteSamplePackage(p, dir / "saver.scr");
    parts.screensaver = ReadAll(dir / "saver.scr");
    parts.record.screensaverName = "Harbour Lights.scr";
    parts.record.systemFolder = "<Windows>\\";
  }

  SetupReadResult Read(const std::vector<uint8_t>& file) {
    WriteAll(dir / "Setup.exe", file);
    return ReadSetup(dir / "Setup.exe");
  }

  TempDir dir;
  SetupParts parts;
};

TEST_F(SetupFile, FindsTheScreensaverTextsAndAuthor) {
  const auto file = parts.Build();
  const auto result = Read(file);
  ASSERT_TRUE(std::holds_alternative<SetupContents>(result));
  const auto& setup = std::get<SetupContents>(result);
  // The default stub has 13 bytes, so both values must be 13: the screensaver starts right where
  // the stub ends.
  EXPECT_EQ(setup.stubSize, static_cast<int64_t>(parts.stub.size()));
  EXPECT_EQ(setup.screensaverOffset, static_cast<int64_t>(parts.stub.size()));
  ASSERT_EQ(setup.screensaverSize, static_cast<int64_t>(parts.screensaver.size()));
  EXPECT_TRUE(std::equal(parts.screensaver.begin(), parts.screensaver.end(), file.begin() + setup.screensaverOffset));
  EXPECT_EQ(setup.readme, parts.readme);
  EXPECT_EQ(setup.languageData, parts.languageData);
  EXPECT_EQ(setup.authorText, "Ana Author");
  EXPECT_EQ(setup.record.screensaverName, "Harbour Lights.scr");
}

TEST_F(SetupFile, SetupWithoutTextsHasAnEmptyReadmeAndLanguage) {
  parts.readme.clear();
  parts.languageData.clear();
  const auto result = Read(parts.Build());
  ASSERT_TRUE(std::holds_alternative<SetupContents>(result));
  EXPECT_EQ(std::get<SetupContents>(result).readme, "");
  EXPECT_EQ(std::get<SetupContents>(result).languageData, "");
}

// Tries each length from 0 up to one byte short of the whole file. The kind of damage is left
// open, since it may differ with the place of the cut.
TEST_F(SetupFile, EveryTruncationIsRefused) {
  const auto file = parts.Build();
  for (size_t length = 0; length < file.size(); ++length) {
    const auto result = Read(std::vector<uint8_t>(file.begin(), file.begin() + static_cast<ptrdiff_t>(length)));
    ASSERT_TRUE(std::holds_alternative<SetupDamage>(result)) << "cut to " << length << " of " << file.size();
  }
}

TEST_F(SetupFile, MissingFileIsUnreadable) {
  const auto result = ReadSetup(dir / "missing.exe");
  ASSERT_TRUE(std::holds_alternative<SetupDamage>(result));
  EXPECT_EQ(std::get<SetupDamage>(result), SetupDamage::kUnreadable);
}

struct DamageCase {
  const char* what;
  // A plain function pointer, to which only lambdas without captures convert. A case therefore
  // takes all it needs from the file and the parts.
  void (*damage)(std::vector<uint8_t>& file, SetupParts& parts);
  SetupDamage expected;
};

constexpr size_t kRecordFromEnd = SetupRecord::kTailSize;
// Overwrites one field of the record in a finished file, with offsets counted from the record's
// first byte. The cases use 0 for the embedded size, 400 for the size of the texts, 404 for the
// readme's length and 412 for the language data's length.
void PutI32FromEnd(std::vector<uint8_t>& file, size_t fieldOffset, int32_t value) {
  le::PutI32(file, file.size() - kRecordFromEnd + fieldOffset, value);
}

TEST_F(SetupFile, DamagedSetupsSayWhatIsWrong) {
  const DamageCase cases[] = {
      {"bad magic", [](auto& f, auto&) { f.back() = 'X'; }, SetupDamage::kNoSetupData},
      {"embedded size beyond the file", [](auto& f, auto&) { PutI32FromEnd(f, 0, static_cast<int32_t>(f.size() + 1)); },
       SetupDamage::kBadLengths},
      {"embedded size below the tail", [](auto& f, auto&) { PutI32FromEnd(f, 0, 929); }, SetupDamage::kBadLengths},
      {"negative embedded size", [](auto& f, auto&) { PutI32FromEnd(f, 0, -5); }, SetupDamage::kBadLengths},
      {"texts size not the sum", [](auto& f, auto& p) { PutI32FromEnd(f, 400, p.record.textsSize + 1); },
       SetupDamage::kBadLengths},
      {"negative readme length",
       [](auto& f, auto& p) {
         PutI32FromEnd(f, 404, -1);
         // Keeps the sum right, so that only the negative length can give the damage away: -1 + 54
         // is still 53, the stored size of the texts.
         PutI32FromEnd(f, 412, p.record.languageDataLength + p.record.readmeLength + 1);
       },
       SetupDamage::kBadLengths},
      {"texts swallow the screensaver",
       [](auto& f, auto& p) {
         const int32_t all = p.record.embeddedSize - SetupRecord::kTailSize;
         PutI32FromEnd(f, 400, all);
         // The readme grows until the two texts fill all the space in front of the tail. The sum
         // still matches, but no byte is left for the screensaver.
         PutI32FromEnd(f, 404, all - p.record.languageDataLength);
       },
       SetupDamage::kBadLengths},
      {"embedded size of 2 GB",
       [](auto& f, auto&) {
         PutI32FromEnd(f, 0, 0x7fffffff);
       },
       SetupDamage::kBadLengths},
      {"screensaver's package magic broken",
       [](auto& f, auto& p) { f[p.stub.size() + p.screensaver.size() - 1] ^= 1; }, SetupDamage::kBadScreensaver},
      {"screensaver without its runtime",
       [](auto& f, auto& p) {
         // The embedded size claims the runtime's code is part of the stub.
         const int32_t runtime = static_cast<int32_t>(Bytes("MZ runtime stub").size());
         // Moves the computed start of the screensaver forward by the 15 bytes of its runtime
         // stub. The lengths remain consistent, so the fault must be found in the screensaver
         // itself.
         PutI32FromEnd(f, 0, p.record.embeddedSize - runtime);
       },
       SetupDamage::kBadScreensaver},
  };
  for (const auto& c : cases) {
    // Each case damages its own copy, so no change carries over to the next one. Build has to run
    // before the damage, because it fills the record's lengths that some of the cases read.
    SetupParts p = parts;
    auto file = p.Build();
    c.damage(file, p);
    const auto result = Read(file);
    ASSERT_TRUE(std::holds_alternative<SetupDamage>(result)) << c.what;
    EXPECT_EQ(std::get<SetupDamage>(result), c.expected) << c.what;
    EXPECT_FALSE(SetupDamageMessage(std::get<SetupDamage>(result)).empty());
  }
}

}  // namespace
}  // namespace gd
