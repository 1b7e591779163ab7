// The About window of the configuration dialog: the screensaver's name, the
// author's text, a link to the website and the program's icon.
#pragma once

#include <filesystem>
#include <string>

#include "winui/dialog.h"

namespace gd {

class AboutWindow : public win::Dialog {
 public:
  AboutWindow(std::string name, std::string authorText, std::string website, std::filesystem::path programPath);
  ~AboutWindow() override;

 protected:
  INT_PTR DlgProc(UINT msg, WPARAM wp, LPARAM lp) override;
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  std::string name_;
  std::string authorText_;
  std::string website_;
  std::filesystem::path programPath_;
  HICON icon_ = nullptr;  // extracted from the program file; owned
  HFONT titleFont_ = nullptr;
  win::LinkStyle link_;
};

}  // namespace gd
