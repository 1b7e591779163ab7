// gdpeek Screensaver.scr [--item N FILE]
// Reads the package behind a compiled screensaver with the runtime's own reader and
// prints what it holds, a "name=value" line each (members with their unpacked and
// stored sizes; stored size 0 means stored raw), for tests and for looking into a
// build by hand; with --item, also unpacks item N (from 0) into FILE as the runtime
// would. Exits with 2 when the file holds no readable package or item N.
#include <cstdlib>
#include <iostream>
#include <string>

#include "package/package_reader.h"

namespace {

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const bool unpack = argc == 5 && std::string(argv[2]) == "--item";
  if (argc != 2 && !unpack) {
    std::cerr << "usage: gdpeek Screensaver.scr [--item N FILE]\n";
    return 2;
  }
  const auto package = gd::PackageReader::Open(argv[1]);
  if (!package) {
    std::cerr << "no readable package in " << argv[1] << "\n";
    return 2;
  }
  const gd::PackageTrailer& t = package->Info();
  const auto& texts = package->Texts().texts;
  std::cout << "title=" << texts[gd::PackageTexts::kTitle] << "\n"
            << "author=" << texts[gd::PackageTexts::kAuthorText] << "\n"
            << "website=" << texts[gd::PackageTexts::kWebsite] << "\n"
            << "effect_selection=" << Hex(texts[gd::PackageTexts::kEffectSelection]) << "\n"
            << "items=" << t.itemCount << "\n"
            << "music=" << t.musicCount << "\n"
            << "seconds=" << t.seconds << "\n"
            << "order=" << t.order << "\n"
            << "effect_speed=" << t.effectSpeed << "\n"
            << "stretch_mode=" << t.stretchMode << "\n"
            << "background_color1=" << t.backgroundColor1 << "\n"
            << "background_color2=" << t.backgroundColor2 << "\n"
            << "gradient_number=" << t.gradientNumber << "\n"
            << "background_stored_size=" << t.backgroundStoredSize << "\n"
            << "random_color=" << t.randomColor << "\n"
            << "random_gradient=" << t.randomGradient << "\n";
  int n = 0;
  for (const gd::ItemEntry& item : package->Items()) {
    std::cout << "item" << n << ".extension=" << item.extension << "\n"
              << "item" << n << ".unpacked_size=" << item.unpackedSize << "\n"
              << "item" << n << ".stored_size=" << item.storedSize << "\n";
    ++n;
  }
  n = 0;
  for (const gd::MaskEntry& mask : package->Masks()) {
    std::cout << "mask" << n << ".unpacked_size=" << mask.unpackedSize << "\n"
              << "mask" << n << ".stored_size=" << mask.storedSize << "\n";
    ++n;
  }
  n = 0;
  for (const gd::SoundEntry& sound : package->Sounds()) {
    std::cout << "sound" << n << ".unpacked_size=" << sound.unpackedSize << "\n"
              << "sound" << n << ".stored_size=" << sound.storedSize << "\n";
    ++n;
  }
  n = 0;
  for (const gd::MusicEntry& melody : package->Music()) {
    std::cout << "music" << n << ".unpacked_size=" << melody.unpackedSize << "\n"
              << "music" << n << ".stored_size=" << melody.storedSize << "\n";
    ++n;
  }
  if (unpack) {
    char* end = nullptr;
    const long index = std::strtol(argv[3], &end, 10);
    if (*end != '\0' || index < 0 || static_cast<size_t>(index) >= package->Items().size()) {
      std::cerr << "no item " << argv[3] << "\n";
      return 2;
    }
    const gd::ItemEntry& item = package->Items()[static_cast<size_t>(index)];
    if (!gd::ExtractBlock(argv[1], argv[4], item.storedSize > 0, item.unpackedSize, item.storedSize,
                          package->ItemOffset(item))) {
      std::cerr << "item " << index << " cannot be unpacked\n";
      return 2;
    }
  }
  return 0;
}
