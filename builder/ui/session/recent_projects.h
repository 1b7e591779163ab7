// The projects opened or saved last, newest first, as the File menu lists them
// ("&1 C:\Projects\Sea.gdk"). The list is kept per user beside the remembered
// folders; this is its order and its menu texts, without the store.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class RecentProjects {
 public:
  static constexpr size_t kMostListed = 8;

  // The list as it was stored: empty, repeated and surplus entries are left out.
  explicit RecentProjects(const std::vector<std::string>& stored = {});

  const std::vector<std::string>& Paths() const { return paths_; }
  // A project was opened or saved: it goes to the top (the same file named in
  // other letter case counts once, as Windows names files).
  void Used(const std::string& path);
  void Remove(const std::string& path);

 private:
  std::vector<std::string> paths_;
};

// The menu entry of the project at `index` (0 for the newest): its number as
// the access key, then the path, shortened in the middle to about `width`
// characters with the file name kept whole, "&" doubled so it shows.
std::string RecentProjectMenuText(size_t index, std::string_view path, size_t width = 60);

}  // namespace gd
