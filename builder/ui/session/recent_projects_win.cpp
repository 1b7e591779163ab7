#include <windows.h>

#include "builder/ui/session/recent_projects.h"
#include "package/utf8_text.h"
#include "win/registry_key.h"

namespace gd {
namespace {

// The longest path Windows takes (with the "\\?\" prefix).
constexpr size_t kLongestPath = 32767;

// A value another program or a damaged profile left can be anything: only text
// that could be a file's path is listed. Windows file names hold no control
// characters, so text with one is no path (a binary read as text has them).
bool UsableStoredPath(const std::wstring& stored) {
  if (stored.empty() || stored.size() > kLongestPath) return false;
  for (const wchar_t c : stored) {
    if (c < L' ') return false;
  }
  return true;
}

}  // namespace

RecentProjects LoadRecentProjects(std::string_view key) {
  const win::RegistryKey stored = win::RegistryKey::Open(HKEY_CURRENT_USER, WideFromUtf8(key), KEY_QUERY_VALUE);
  if (!stored) return RecentProjects();
  std::vector<std::string> paths;
  // A missing or garbled value leaves a gap; the entries after it still count.
  for (size_t i = 0; i < RecentProjects::kMostListed; ++i) {
    std::wstring path;
    if (stored.ReadString(WideFromUtf8(RecentProjectValueName(i)), path) != win::RegistryKey::Read::kOk) continue;
    if (UsableStoredPath(path)) paths.push_back(Utf8FromWide(path));
  }
  return RecentProjects(paths);
}

bool StoreRecentProjects(const RecentProjects& recent, std::string_view key) {
  win::RegistryKey stored = win::RegistryKey::Create(HKEY_CURRENT_USER, WideFromUtf8(key), KEY_SET_VALUE | KEY_QUERY_VALUE);
  if (!stored) return false;
  bool written = true;
  const std::vector<std::string>& paths = recent.Paths();
  for (size_t i = 0; i < RecentProjects::kMostListed; ++i) {
    const std::wstring name = WideFromUtf8(RecentProjectValueName(i));
    if (i < paths.size()) {
      written = stored.SetString(name, WideFromUtf8(paths[i])) && written;
    } else {
      std::wstring ignored;
      if (stored.ReadString(name, ignored) != win::RegistryKey::Read::kAbsent) written = stored.DeleteValue(name) && written;
    }
  }
  return written;
}

}  // namespace gd
