/*
 * Edits the title, author, website and readme of the session's project record, holding them there
 * as code page text while the controls hold UTF-16. ProjectReplaced fills the controls with
 * showing_ set; otherwise an edit's change notification goes through OnCommand to TextChanged,
 * which stores the box's text and marks the project modified. The website button and the readme
 * loader write into their boxes, so their results take the same path into the record. The note
 * below the fields is drawn by hand because it mixes two fonts.
 */
#include "builder/ui/pages/information_page.h"

#include <fstream>
#include <iterator>
#include <tuple>

#include "builder/project/project_pages.h"
#include "builder/ui/session/project_session.h"
#include "builder/ui/pages/readme_text.h"
#include "builder/ui/session/remembered_folders.h"
#include "package/code_page_text.h"
#include "package/utf8_text.h"
#include "package/web_address.h"
#include "win/open_address.h"
#include "winui/dpi.h"
#include "winui/file_dialogs.h"

namespace gd {
namespace {

constexpr int kTitleLimit = 30;
constexpr int kAuthorLimit = 200;
constexpr int kWebsiteLimit = 100;
constexpr int kNoteIconSize = 32;  // at 96 DPI

// Shown formatted: the part between <B> and </B> in bold.
constexpr std::wstring_view kNote = L"This information is displayed in the <B>About</B> window of your screen saver";

constexpr char kAddressRefused[] = "This address cannot be opened: only web addresses (http:// or https://) are.";

std::string CodePageFromWide(const std::wstring& text) {
  // The cast holds because wchar_t is a 16-bit UTF-16 unit on Windows.
  return Utf16ToCodePage(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

// The first `limit` bytes of the file, fewer when it is shorter; nothing when
// it cannot be read.
std::optional<std::string> ReadFileStart(const std::string& path, size_t limit, bool& cut) {
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) return std::nullopt;
  // One byte more than the limit is asked for, to tell a full file from a longer one. With a limit
  // of 100, a file of 100 bytes is not cut, while one of 101 or more reads 101 and is cut back to
  // 100.
  std::string bytes(limit + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Reaching the end early sets only the eof and fail bits, so a short file is no error; bad()
  // reports a real read failure.
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<size_t>(in.gcount()));
  cut = bytes.size() > limit;
  if (cut) bytes.resize(limit);
  return bytes;
}

}  // namespace

// Each tab is given its controls as a range of ids, so a control added to a tab needs an id within
// that tab's range.
InformationPage::InformationPage()
    : TabbedPage(Step::kInformation, IDD_PAGE_INFORMATION, IDC_INFO_TABS, TabLayout::kFixedWidth,
                 {{"General Information", win::TabPages::IdRange(IDC_INFO_TITLE, IDC_INFO_NOTE)},
                  {"Readme Text", win::TabPages::IdRange(IDC_INFO_README_BOX, IDC_INFO_LOAD_README)}}) {}

bool InformationPage::OnInitDialog() {
  TabbedPage::OnInitDialog();
  for (auto [box, id, limit] : {std::tuple{&title_, IDC_INFO_TITLE, kTitleLimit},
                                std::tuple{&author_, IDC_INFO_AUTHOR, kAuthorLimit},
                                std::tuple{&website_, IDC_INFO_WEBSITE, kWebsiteLimit},
                                std::tuple{&readme_, IDC_INFO_README, static_cast<int>(kReadmeLimit)}}) {
    box->AttachDlgItem(Handle(), id);
    box->SetLimit(limit);
  }
  Anchor(IDC_INFO_AUTHOR, PageAnchors::kStretchRight);
  Anchor(IDC_INFO_WEBSITE, PageAnchors::kStretchRight);
  Anchor(IDC_INFO_GO, PageAnchors::kMoveRight);
  Anchor(IDC_INFO_NOTE, PageAnchors::kStretchRight);
  Anchor(IDC_INFO_README, PageAnchors::kStretchRight | PageAnchors::kStretchDown);
  Anchor(IDC_INFO_LOAD_README, PageAnchors::kMoveDown);
  // The note's icon and bold font are made only in SetDpi, so it has to run once before the page
  // is first drawn.
  SetDpi(win::WindowDpi(Handle()));
  ProjectReplaced();
  return true;
}

void InformationPage::ShowTitleBox() {
  // The tab comes first, so that the title box is visible when it takes the focus.
  ShowTab(0);
  SetFocus(Item(IDC_INFO_TITLE));
}

void InformationPage::SetDpi(UINT dpi) {
  TabbedPage::SetDpi(dpi);
  dpi_ = dpi;
  const int iconSize = win::ScaleForDpi(kNoteIconSize, dpi);
  noteIcon_.reset(static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32516) /* OIC_INFORMATION */, IMAGE_ICON,
                                                iconSize, iconSize, 0)));
  SendDlgItemMessageW(Handle(), IDC_INFO_NOTE_ICON, STM_SETICON, reinterpret_cast<WPARAM>(noteIcon_.get()), 0);
  SetWindowPos(Item(IDC_INFO_NOTE_ICON), nullptr, 0, 0, iconSize, iconSize,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The bold font is the dialog's own font with only the weight changed, so the two kinds of text
  // in the note match in face and size.
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
  font.lfWeight = FW_BOLD;
  boldFont_ = win::GdiObject<HFONT>(CreateFontIndirectW(&font));
  InvalidateRect(Item(IDC_INFO_NOTE), nullptr, TRUE);
}

void InformationPage::ProjectReplaced() {
  if (!Handle()) return;
  const ProjectRecord& edited = Host().Session().Pages().edited;
  showing_ = true;
  SetText(IDC_INFO_TITLE, WideFromCodePage(edited.title));
  SetText(IDC_INFO_AUTHOR, WideFromCodePage(edited.authorText));
  SetText(IDC_INFO_WEBSITE, WideFromCodePage(edited.website));
  SetText(IDC_INFO_README, WideFromCodePage(edited.readme));
  SetChecked(IDC_INFO_README_BOX, edited.useReadme);
  showing_ = false;
  // Follows the check box just set, so it must come after SetChecked.
  EnableReadme();
}

void InformationPage::OnCommand(int id, int code) {
  switch (id) {
    case IDC_INFO_TITLE:
    case IDC_INFO_AUTHOR:
    case IDC_INFO_WEBSITE:
    case IDC_INFO_README:
      // Only a change of text matters; the boxes' other notifications are dropped here.
      if (code == EN_CHANGE) TextChanged(id);
      return;
    case IDC_INFO_README_BOX:
      if (code != BN_CLICKED) break;
      Host().Session().Pages().edited.useReadme = Checked(IDC_INFO_README_BOX);
      Host().Session().MarkModified();
      EnableReadme();
      return;
    case IDC_INFO_GO:
      if (code == BN_CLICKED) CmdGo();
      return;
    case IDC_INFO_LOAD_README:
      if (code == BN_CLICKED) CmdLoadReadme();
      return;
  }
  DefaultHandling();
}

void InformationPage::TextChanged(int id) {
  if (showing_) return;
  // The title is corrected in its box before the text is read below, so the record receives the
  // corrected title rather than the typed one.
  if (id == IDC_INFO_TITLE) KeepTitleAllowed();
  ProjectRecord& edited = Host().Session().Pages().edited;
  const std::string text = CodePageFromWide(win::WindowText(Item(id)));
  switch (id) {
    case IDC_INFO_TITLE: edited.title = text; break;
    case IDC_INFO_AUTHOR: edited.authorText = text; break;
    case IDC_INFO_WEBSITE: edited.website = text; break;
    case IDC_INFO_README: edited.readme = text; break;
  }
  Host().Session().MarkModified();
}

// The title becomes part of a file name: characters a file name cannot hold
// become "_" as they are typed or pasted, the caret staying where it was. A
// character the system code page lacks would be stored as "?", so it goes too.
void InformationPage::KeepTitleAllowed() {
  const HWND box = Item(IDC_INFO_TITLE);
  const std::wstring typed = win::WindowText(box);
  // The typed text goes to the code page and back, so that what the box shows is what the record
  // can hold.
  std::wstring allowed = WideFromCodePage(TitleWithAllowedCharacters(CodePageFromWide(typed)));
  for (size_t i = 0; i < allowed.size() && i < typed.size(); ++i) {
    // A question mark where another character was typed marks one lost in the conversion: if "A"
    // and an unsupported letter come back as "A?", the box gets "A_".
    if (allowed[i] == L'?' && typed[i] != L'?') allowed[i] = L'_';
  }
  // Text that needs no correction is not written back, which leaves the caret and selection alone
  // during ordinary typing.
  if (allowed == typed) return;
  DWORD start = 0;
  DWORD end = 0;
  // The selection is read before the text is replaced, because SetWindowTextW puts the caret back
  // at the start.
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // The replacement sends its own EN_CHANGE. The flag makes that nested TextChanged return at
  // once, and the outer call stores the title.
  showing_ = true;
  SetWindowTextW(box, allowed.c_str());
  showing_ = false;
  SendMessageW(box, EM_SETSEL, start, end);
}

void InformationPage::CmdGo() {
  const HWND box = Item(IDC_INFO_WEBSITE);
  const std::string typed = CodePageFromWide(win::WindowText(box));
  if (typed.empty()) return;
  const std::optional<std::string> address = WebsiteAddress(typed);
  // The box shows the address that is opened (a change like any typed one).
  if (address && *address != typed) SetWindowTextW(box, WideFromCodePage(*address).c_str());
  // An address has to pass two steps: WebsiteAddress makes one from the typed text, then
  // WebAddress decides whether it may be opened. Failing either brings the same warning; an empty
  // box brings none.
  const std::optional<std::string> openable = address ? WebAddress(*address) : std::nullopt;
  if (!openable) {
    Host().Ask(kAddressRefused, MB_OK | MB_ICONWARNING);
    return;
  }
  OpenWebAddress(openable);
}

void InformationPage::CmdLoadReadme() {
  win::OpenFileArgs args;
  args.owner = GetAncestor(Handle(), GA_ROOT);
  args.filters = {{"Text Files", "*.txt"}, {"All Files", "*.*"}};
  const std::vector<std::string> chosen = win::OpenFiles(args, readmeFolder_);
  // A cancelled dialog, like a file that cannot be read, leaves the readme as it was.
  if (chosen.empty()) return;
  bool cut = false;
  const std::optional<std::string> bytes = ReadFileStart(chosen.front(), kReadmeReadLimit, cut);
  if (!bytes) return;
  // A cut at the byte limit can split a UTF-8 character, for example leaving two bytes of a
  // three-byte one, so the incomplete tail is dropped first. A file read whole keeps its last
  // bytes.
  const std::u16string text = ReadmeTextFromFile(cut ? WithoutIncompleteUtf8Tail(*bytes) : *bytes);
  SetWindowTextW(Item(IDC_INFO_README), reinterpret_cast<const wchar_t*>(text.c_str()));
  // A multi-line box reports no change for text set by the program.
  TextChanged(IDC_INFO_README);
}

// Only the box is switched off; the readme text stays in the record when the option is cleared.
void InformationPage::EnableReadme() { Enable(IDC_INFO_README, Checked(IDC_INFO_README_BOX)); }

bool InformationPage::OnDrawItem(int id, const DRAWITEMSTRUCT& item) {
  if (id != IDC_INFO_NOTE) {
    DefaultHandling();
    return false;
  }
  const HDC dc = item.hDC;
  // The note paints its own background with the tab body's brush, so it blends into the page; the
  // text is then drawn transparently over it.
  FillRect(dc, &item.rcItem, Tabs().BodyBrush());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const HFONT normal = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  const HGDIOBJ old = SelectObject(dc, normal);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // Each part starts where the one before ended, whatever its font's widths.
  const UINT oldAlign = SetTextAlign(dc, TA_UPDATECP | TA_LEFT | TA_TOP);
  // Centres the line by the normal font's height: in a rectangle from 0 to 20 with a height of 16,
  // the text starts at 2. From here TextOutW ignores its own coordinates and uses the current
  // position.
  MoveToEx(dc, item.rcItem.left, (item.rcItem.top + item.rcItem.bottom - metrics.tmHeight) / 2, nullptr);
  std::wstring_view rest = kNote;
  bool bold = false;
  // The loop runs three times for this note: normal text up to <B>, "About" in bold up to </B>,
  // then the rest in normal. The last search finds no tag, so the part takes all that remains and
  // the loop ends.
  while (!rest.empty()) {
    const std::wstring_view tag = bold ? L"</B>" : L"<B>";
    const size_t at = rest.find(tag);
    const std::wstring_view part = rest.substr(0, at);
    // Should the bold font not exist, the part is drawn in the normal one.
    SelectObject(dc, bold && boldFont_ ? boldFont_.Get() : normal);
    TextOutW(dc, 0, 0, part.data(), static_cast<int>(part.size()));
    if (at == std::wstring_view::npos) break;
    rest = rest.substr(at + tag.size());
    bold = !bold;
  }
  SetTextAlign(dc, oldAlign);
  // The earlier font goes back into the device context, since boldFont_ must not stay selected
  // there when SetDpi replaces it.
  SelectObject(dc, old);
  return true;
}

}  // namespace gd
