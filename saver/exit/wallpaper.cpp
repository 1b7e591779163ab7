#include "saver/exit/wallpaper.h"

#include <algorithm>
#include <filesystem>

#include "draw/bmp_encode.h"
#include "draw/win/system_info.h"
#include "package/ascii_case.h"
#include "package/binary_file.h"
#include "package/utf8_text.h"
#include "saver/slideshow/slideshow.h"
#include "win/registry_key.h"

namespace gd {

namespace {

// Below the roaming application-data folder; named like the settings key.
constexpr wchar_t kOwnAppDataFolder[] = L"Glimmerdeck";

}  // namespace

void SetItemAsWallpaper(const ShowContext& show, const ItemEntry& item, HWND owner) {
  const std::string extension = ItemExtension(item);
  const std::filesystem::path file = show.MediaFile("SSWIMG" + extension);
  show.Unpack(file, item.storedSize > 0, item.unpackedSize, item.storedSize, show.package->ItemOffset(item));
  // The Windows folder is closed to normal users; their own application data is not.
  std::error_code ec;
  const std::filesystem::path folder = GetAppDataFolder() / kOwnAppDataFolder;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path target = folder / L"Screen Saver Wallpaper.bmp";
  const std::string lower = LowerAscii(extension);
  bool written = false;
  if (lower != ".bmp") {
    Bitmap32 picture;
    if (DecodePictureFile(file, picture)) {
      OutputFile out = OutputFile::Create(target);
      written = out.Write(EncodeBmp24(picture));
      written = out.Close() && written;
    }
  } else {
    written = CopyFileW(file.c_str(), target.c_str(), FALSE) != 0;
  }
  DeleteFileW(file.c_str());
  if (!written) {
    // The generic error report; the screensaver keeps running.
    const std::wstring text = L"Cannot create the file " + target.native() + L".";
    MessageBoxW(owner, text.c_str(), show.title.c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  if (win::RegistryKey desktop = win::RegistryKey::Create(HKEY_CURRENT_USER, L"Control Panel\\Desktop", KEY_WRITE)) {
    desktop.SetString(L"Wallpaper", target.native());
    desktop.SetString(L"TileWallpaper", L"0");
    desktop.SetString(L"WallpaperStyle", show.settings.stretchMode == 1 ? L"2" : L"0");
    desktop.SetString(L"WallpaperOriginX", L"0");
    desktop.SetString(L"WallpaperOriginY", L"0");
  }
  // Handing over the path (not null, which means "the default wallpaper") makes the
  // desktop show it now; the style comes from the values just written.
  std::wstring wallpaper = target.native();
  SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, wallpaper.data(), SPIF_SENDWININICHANGE);
}

}  // namespace gd
