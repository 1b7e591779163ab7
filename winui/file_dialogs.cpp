/*
 * Shows the system's open, save and folder dialogs and turns their answers into UTF-8 paths.
 * OpenFiles and SaveFile widen their arguments into local strings, let BaseDialog fill the common
 * part of the structure, then add their own flags. The structure only points at those strings, so
 * they must stay alive and unchanged in size until the dialog returns. The overloads taking a
 * StartFolder wrap the plain ones, opening where the last choice was made and recording the new
 * one. A cancelled dialog and a failed one look alike to the caller: an empty result.
 */
#include "winui/file_dialogs.h"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include "package/utf8_text.h"
#include "win/com.h"
#include "winui/message_guard.h"

namespace gd::win {

namespace {

// Room for the answer of an open dialog: several thousand chosen files with
// long names. The dialog fails rather than cut a list that does not fit.
constexpr size_t kOpenAnswerChars = size_t{1} << 20;
constexpr size_t kSaveAnswerChars = 32768;  // the longest path the system takes

// True for C:\a, C:/a and \\server\share; false for C:a and \a, which still depend on a current
// folder or drive.
bool IsFullPath(std::wstring_view name) {
  return (name.size() >= 3 && name[1] == L':' && (name[2] == L'\\' || name[2] == L'/')) ||
         name.starts_with(L"\\\\");
}

OPENFILENAMEW BaseDialog(HWND owner, const std::wstring& title, const std::wstring& filter,
                         std::wstring& answer) {
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  // FilterString gives a single null for an empty list, so a size of 2 or less means there is no
  // filter to show.
  dialog.lpstrFilter = filter.size() > 2 ? filter.c_str() : nullptr;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = answer.data();
  dialog.nMaxFile = static_cast<DWORD>(answer.size());
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  // OFN_EXPLORER makes a multiple choice come back separated by nulls, the form SelectedPaths
  // reads.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  return dialog;
}

// The options panel's procedure: it runs inside the system's dialog, so nothing may escape it.
UINT_PTR CALLBACK OptionsPanelProc(HWND panel, UINT msg, WPARAM, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    const auto& dialog = *reinterpret_cast<const OPENFILENAMEW*>(lp);
    // The address of the SaveFileArgs is kept with the panel for the CDN_FILEOK branch. It stays
    // valid because SaveFile does not return before the dialog closes.
    SetWindowLongPtrW(panel, DWLP_USER, dialog.lCustData);
    const auto* args = reinterpret_cast<const SaveFileArgs*>(dialog.lCustData);
    CallGuarded(msg, [&] {
      if (args->onOptionsShown) args->onOptionsShown(panel);
    });
    return TRUE;
  }
  // Sent while the dialog is still open, so the callback can read the panel's controls. A nonzero
  // DWLP_MSGRESULT would refuse the file and keep the dialog open.
  if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lp)->code == CDN_FILEOK) {
    const auto* args = reinterpret_cast<const SaveFileArgs*>(GetWindowLongPtrW(panel, DWLP_USER));
    CallGuarded(msg, [&] {
      if (args && args->onOptionsAccepted) args->onOptionsAccepted(panel);
    });
    SetWindowLongPtrW(panel, DWLP_MSGRESULT, 0);  // the file is accepted
    return TRUE;
  }
  return FALSE;
}

int CALLBACK FolderBrowserProc(HWND dialog, UINT msg, LPARAM, LPARAM start) {
  // The start folder can be selected only once the browser is initialized; TRUE says that it is
  // given as a path string, not as an item list.
  if (msg == BFFM_INITIALIZED && start) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start);
  return 0;
}

}  // namespace

const std::vector<FileFilter>& MusicFileFilters() {
  // Every sound kind: what phones and music shops give today too.
  static const std::string kSoundPatterns = "*.mp3;*.m4a;*.aac;*.wma;*.wav;*.flac;*.mid";
  // Built on the first call, after kSoundPatterns, which its first entry uses both in the shown
  // name and as the patterns.
  static const std::vector<FileFilter> kFilters{
      {"Audio Files (" + kSoundPatterns + ")", kSoundPatterns},
      {"MIDI Files (*.mid)", "*.mid"},
      {"MP3 Files (*.mp3)", "*.mp3"},
      {"AAC Audio (*.m4a;*.aac)", "*.m4a;*.aac"},
      {"FLAC Audio (*.flac)", "*.flac"},
      {"Wave Files (*.wav)", "*.wav"},
      {"Windows Media Audio (*wma)", "*wma"},
  };
  return kFilters;
}

// Each filter becomes its name, a null, its patterns and a null, and one more null ends the list:
// "Wave" with "*.wav" gives 4 + 1 + 5 + 1 + 1 = 12 characters. The nulls are appended as
// characters, since a string literal would end at its first null and add nothing.
std::wstring FilterString(const std::vector<FileFilter>& filters) {
  std::wstring text;
  for (const FileFilter& filter : filters) {
    text += WideFromUtf8(filter.name);
    text += L'\0';
    text += WideFromUtf8(filter.patterns);
    text += L'\0';
  }
  text += L'\0';
  return text;
}

// A single part is a full path. With several, the first is the folder and the rest are names in
// it: C:\Music, a.mp3, b.mp3 gives C:\Music\a.mp3 and C:\Music\b.mp3. An empty part ends the list,
// and an empty answer gives no paths.
std::vector<std::string> SelectedPaths(std::wstring_view answer) {
  std::vector<std::wstring_view> parts;
  while (!answer.empty() && answer.front() != L'\0') {
    const size_t end = answer.find(L'\0');
    parts.push_back(answer.substr(0, end));
    // Without this stop, npos + 1 would wrap to 0 and the loop would read the same part forever.
    if (end == std::wstring_view::npos) break;
    answer.remove_prefix(end + 1);
  }
  std::vector<std::string> paths;
  if (parts.size() == 1) paths.push_back(Utf8FromWide(parts.front()));
  if (parts.size() < 2) return paths;
  std::wstring folder(parts.front());
  // A drive's root already ends with its separator.
  if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
  for (size_t i = 1; i < parts.size(); ++i) {
    // A name that is already a full path is kept as it is, because joining would give something
    // like C:\Music\D:\a.mp3.
    paths.push_back(Utf8FromWide(IsFullPath(parts[i]) ? std::wstring(parts[i]) : folder + std::wstring(parts[i])));
  }
  return paths;
}

std::vector<std::string> OpenFiles(const OpenFileArgs& args) {
  const std::wstring title = WideFromUtf8(args.title);
  const std::wstring filter = FilterString(args.filters);
  const std::wstring folder = WideFromUtf8(args.folder);
  const std::wstring extension = WideFromUtf8(args.defaultExtension);
  // Filled with nulls, so the dialog opens with no proposed name and a single chosen path is
  // followed by the null that ends the list.
  std::wstring answer(args.multiple ? kOpenAnswerChars : kSaveAnswerChars, L'\0');
  OPENFILENAMEW dialog = BaseDialog(args.owner, title, filter, answer);
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialog.Flags |= OFN_FILEMUSTEXIST | (args.multiple ? OFN_ALLOWMULTISELECT : 0);
  // Replaces the 1 set by BaseDialog; the system counts filters from 1.
  dialog.nFilterIndex = static_cast<DWORD>(args.filterIndex);
  if (!GetOpenFileNameW(&dialog)) return {};
  return SelectedPaths(answer);
}

std::optional<std::string> SaveFile(const SaveFileArgs& args) {
  const std::wstring title = WideFromUtf8(args.title);
  const std::wstring filter = FilterString(args.filters);
  const std::wstring extension = WideFromUtf8(args.defaultExtension);
  std::wstring answer(kSaveAnswerChars, L'\0');
  const std::wstring proposed = WideFromUtf8(args.path);
  // Overwrites as many nulls as the name is long, so a name of 12 characters leaves the buffer at
  // 32768. Holding one back keeps a null at the end even for a longer name, which makes the buffer
  // grow. BaseDialog must come afterwards, as it takes the buffer's address and size.
  answer.replace(0, std::min(proposed.size(), answer.size() - 1), proposed);
  const std::wstring folder = WideFromUtf8(args.folder);
  OPENFILENAMEW dialog = BaseDialog(args.owner, title, filter, answer);
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialog.Flags |= OFN_OVERWRITEPROMPT;
  if (args.optionsTemplateId) {
    dialog.Flags |= OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
    // The options template is looked up in the program's own resources.
    dialog.hInstance = GetModuleHandleW(nullptr);
    dialog.lpTemplateName = MAKEINTRESOURCEW(args.optionsTemplateId);
    dialog.lpfnHook = OptionsPanelProc;
    dialog.lCustData = reinterpret_cast<LPARAM>(&args);
  }
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  // Stops at the first null; converting the whole buffer would carry its unused nulls into the
  // path.
  return Utf8FromWide(answer.c_str());
}

void StartFolder::FileChosen(std::string_view file) {
  // A file that yields no folder leaves the remembered one in place.
  if (std::string folder = FolderOfFile(file); !folder.empty()) folder_ = std::move(folder);
}

// Works on its own copy of the arguments, whose folder is replaced whatever the caller put there.
// The first chosen file decides the next start folder; cancelling leaves it unchanged.
std::vector<std::string> OpenFiles(OpenFileArgs args, StartFolder& start) {
  args.folder = start.Folder();
  std::vector<std::string> chosen = OpenFiles(args);
  if (!chosen.empty()) start.FileChosen(chosen.front());
  return chosen;
}

std::optional<std::string> SaveFile(SaveFileArgs args, StartFolder& start) {
  args.folder = start.Folder();
  std::optional<std::string> chosen = SaveFile(args);
  if (chosen) start.FileChosen(*chosen);
  return chosen;
}

std::optional<std::string> BrowseForFolder(HWND owner, std::string_view title, std::string_view start) {
  const ComScope com;  // the folder browser's new style needs COM on this thread
  const std::wstring caption = WideFromUtf8(title);
  const std::wstring startFolder = WideFromUtf8(start);
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = caption.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  browse.lpfn = FolderBrowserProc;
  browse.lParam = startFolder.empty() ? 0 : reinterpret_cast<LPARAM>(startFolder.c_str());
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
  if (!chosen) return std::nullopt;
  // SHGetPathFromIDListW is given no size and expects room for MAX_PATH characters.
  std::wstring path(MAX_PATH, L'\0');
  const bool isFolder = SHGetPathFromIDListW(chosen, path.data());
  // The item list belongs to the caller, so it is freed before the check below, on success and
  // failure alike.
  CoTaskMemFree(chosen);
  if (!isFolder) return std::nullopt;
  return Utf8FromWide(path.c_str());
}

}  // namespace gd::win
