/*
 * Runs the wizard as one modal dialog that holds the controls of all its pages and shows one
 * page's set at a time. Controls are read into answers_, MoveFrom and ButtonsOn judge those
 * answers, and the window then shows a page, a warning or the end. The picture list and the two
 * colours are changed in answers_ directly by their commands, while the other answers are read
 * from their controls by ReadAnswers. Preview and the final work are handed to callbacks in
 * setup_. A caller gets the answers only when the dialog ends with IDOK.
 */
#include "builder/ui/wizard/wizard_window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>

#include "builder/compile/build_messages.h"
#include "builder/compile/wic_picture_loader.h"
#include "builder/project/missing_files.h"
#include "builder/ui/art/art_ids.h"
#include "winui/colour_button.h"
#include "builder/ui/session/file_filters.h"
#include "builder/ui/frame_art.h"
#include "builder/ui/media_list/media_folder.h"
#include "builder/ui/wizard/wizard_ids.h"
#include "draw/color.h"
#include "package/code_page_text.h"
#include "package/utf8_text.h"
#include "winui/dpi.h"
#include "winui/file_dialogs.h"

namespace gd {
namespace {

// The header band's icon, at 96 DPI.
constexpr int kHeaderIconSize = 32;
// The gap between the icon and the window's right edge, at 96 DPI.
constexpr int kHeaderMargin = 12;
// The title's size in the band, in percent of the message font.
constexpr int kHeaderTitlePercent = 115;
// "All Supported Files", where the pictures' Open dialog starts.
constexpr int kAllPicturesFilter = 7;

using Ids = std::initializer_list<int>;

// Each page's controls, shown together.
const std::array<Ids, kWizardPageCount> kPageControls = {{
    {IDC_WIZARD_PICTURES, IDC_WIZARD_PICTURES_NOTE, IDC_WIZARD_LOGO, IDC_WIZARD_LOGO_NOTE, IDC_WIZARD_VIDEO,
     IDC_WIZARD_VIDEO_NOTE, IDC_WIZARD_TYPE_HINT},
    {IDC_WIZARD_IMAGES_LABEL, IDC_WIZARD_IMAGES, IDC_WIZARD_ADD_PICTURE, IDC_WIZARD_ADD_FOLDER, IDC_WIZARD_REMOVE,
     IDC_WIZARD_SECONDS_LABEL, IDC_WIZARD_SECONDS, IDC_WIZARD_SECONDS_SPIN, IDC_WIZARD_SECONDS_UNIT},
    {},
    {IDC_WIZARD_LOGO_FILE_LABEL, IDC_WIZARD_LOGO_FILE, IDC_WIZARD_LOGO_BROWSE, IDC_WIZARD_LOGO_CENTER,
     IDC_WIZARD_LOGO_RANDOM, IDC_WIZARD_LOGO_COLOR_LABEL, IDC_WIZARD_LOGO_COLOR},
    {IDC_WIZARD_VIDEO_FILE_LABEL, IDC_WIZARD_VIDEO_FILE, IDC_WIZARD_VIDEO_BROWSE, IDC_WIZARD_VIDEO_RESIZE,
     IDC_WIZARD_VIDEO_KEEP_SIZE, IDC_WIZARD_VIDEO_COLOR_LABEL, IDC_WIZARD_VIDEO_COLOR},
    {IDC_WIZARD_TITLE_LABEL, IDC_WIZARD_TITLE, IDC_WIZARD_AUTHOR_LABEL, IDC_WIZARD_AUTHOR, IDC_WIZARD_WEBSITE_LABEL,
     IDC_WIZARD_WEBSITE, IDC_WIZARD_INFO_HINT},
    {IDC_WIZARD_CREATE_INSTALL, IDC_WIZARD_CREATE_INSTALL_NOTE, IDC_WIZARD_CREATE_SETUP, IDC_WIZARD_CREATE_SETUP_NOTE,
     IDC_WIZARD_CREATE_CD, IDC_WIZARD_CREATE_CD_NOTE, IDC_WIZARD_OPEN_MAIN, IDC_WIZARD_OPEN_MAIN_NOTE},
}};

// The control that takes the keyboard when a page shows (Enter then presses Next).
int FirstControlOf(WizardPage page, const WizardAnswers& answers) {
  // On the two pages of choices the keyboard goes to the choice already made, so the arrow keys
  // start from there and not from the first one.
  switch (page) {
    case WizardPage::kType:
      return answers.type == WizardType::kLogo    ? IDC_WIZARD_LOGO
             : answers.type == WizardType::kVideo ? IDC_WIZARD_VIDEO
                                                  : IDC_WIZARD_PICTURES;
    case WizardPage::kPictures: return IDC_WIZARD_IMAGES;
    case WizardPage::kLogo: return IDC_WIZARD_LOGO_FILE;
    case WizardPage::kVideo: return IDC_WIZARD_VIDEO_FILE;
    case WizardPage::kInformation: return IDC_WIZARD_TITLE;
    case WizardPage::kCreate:
      switch (answers.finish) {
        case WizardFinish::kCreateSetup: return IDC_WIZARD_CREATE_SETUP;
        case WizardFinish::kCreateCd: return IDC_WIZARD_CREATE_CD;
        case WizardFinish::kOpenMainInterface: return IDC_WIZARD_OPEN_MAIN;
        case WizardFinish::kCreateAndInstall: break;
      }
      return IDC_WIZARD_CREATE_INSTALL;
    case WizardPage::kUnused: break;
  }
  // kUnused has no controls of its own, so the Next button takes the keyboard.
  return IDC_WIZARD_NEXT;
}

std::string CodePageFromWide(const std::wstring& text) {
  // wchar_t is 16 bits wide on Windows, so the same units can be viewed as char16_t without a
  // copy.
  return Utf16ToCodePage(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}


}  // namespace

std::optional<WizardAnswers> WizardWindow::Run(HWND owner) {
  // Cancel and a dialog that fails to open both end here; IDOK comes only from a completed finish
  // in Move.
  if (RunModal(owner, IDD_WIZARD) != IDOK) return std::nullopt;
  return answers_;
}

bool WizardWindow::OnInitDialog() {
  dpi_ = win::WindowDpi(Handle());
  // The header's title: the dialog's own font, bold and a little larger.
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
  font.lfWeight = FW_BOLD;
  // The height may be negative, which means character height; scaling keeps the sign, so -12
  // becomes -14 after rounding.
  font.lfHeight = MulDiv(font.lfHeight, kHeaderTitlePercent, 100);
  titleFont_ = win::GdiObject<HFONT>(CreateFontIndirectW(&font));
  SendDlgItemMessageW(Handle(), IDC_WIZARD_HEADER_TITLE, WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_.Get()), FALSE);
  // The wizard's icon at the band's right end, in the middle of its height.
  const int iconSize = win::ScaleForDpi(kHeaderIconSize, dpi_);
  // release() hands the icon over to this class, which destroys it in WM_DESTROY.
  headerIcon_ = ProgramIcon(IDI_TOOL_WIZARD, IDI_APPLICATION, iconSize).release();
  SendDlgItemMessageW(Handle(), IDC_WIZARD_HEADER_ICON, STM_SETICON, reinterpret_cast<WPARAM>(headerIcon_), 0);
  RECT client{};
  GetClientRect(Handle(), &client);
  // The upper line's top edge is the height of the band. With a band of 58 pixels and an icon of
  // 32, the icon starts 13 pixels down.
  const int bandHeight = ItemRect(IDC_WIZARD_HEADER_LINE).top;
  const int margin = win::ScaleForDpi(kHeaderMargin, dpi_);
  SetWindowPos(Item(IDC_WIZARD_HEADER_ICON), nullptr, client.right - margin - iconSize, (bandHeight - iconSize) / 2,
               iconSize, iconSize, SWP_NOZORDER | SWP_NOACTIVATE);

  // The defaults of a new wizard.
  SetChecked(IDC_WIZARD_PICTURES, true);
  // These checks must agree with the defaults in WizardAnswers, because the first ReadAnswers
  // takes over whatever is checked here.
  SetChecked(IDC_WIZARD_LOGO_CENTER, true);
  SetChecked(IDC_WIZARD_VIDEO_RESIZE, true);
  SetChecked(IDC_WIZARD_CREATE_INSTALL, true);
  pictures_.AttachDlgItem(Handle(), IDC_WIZARD_IMAGES);
  seconds_.AttachDlgItem(Handle(), IDC_WIZARD_SECONDS, IDC_WIZARD_SECONDS_SPIN, kWizardMinSeconds, kWizardMaxSeconds);
  seconds_.SetValue(answers_.seconds);
  seconds_.SetLimit(kWizardSecondsDigits);
  // The boxes share their limits with ApplyWizardAnswers, which cuts the texts to the same lengths
  // again.
  for (auto [box, id, limit] : {std::tuple{&title_, IDC_WIZARD_TITLE, kWizardTitleLength},
                                std::tuple{&author_, IDC_WIZARD_AUTHOR, kWizardAuthorLength},
                                std::tuple{&website_, IDC_WIZARD_WEBSITE, kWizardWebsiteLength}}) {
    // The box has to be attached to its control before a limit can reach it.
    box->AttachDlgItem(Handle(), id);
    box->SetLimit(limit);
  }
  SetText(IDC_WIZARD_TITLE, WideFromCodePage(answers_.title));
  // Has to run while the CD choice still stands at its own place, since its position is what the
  // last choice takes over.
  PlaceFinalChoices();
  // The two lines run from edge to edge of the window, whatever dialog units round to.
  for (int line : {IDC_WIZARD_HEADER_LINE, IDC_WIZARD_BUTTON_LINE}) {
    const RECT r = ItemRect(line);
    SetWindowPos(Item(line), nullptr, 0, r.top, client.right, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // ShowPage hides only the page it leaves, so every page's controls must be hidden once before
  // the first call.
  for (size_t page = 0; page < kPageControls.size(); ++page)
    for (int id : kPageControls[page]) Show(id, false);
  SendMessageW(Handle(), DM_SETDEFID, IDC_WIZARD_NEXT, 0);
  ShowPage(WizardPage::kType);
  // Called last, when the first page is complete on the screen; the callback is optional.
  if (setup_.shown) setup_.shown(Handle());
  return false;  // the page chose where the keyboard goes
}

INT_PTR WizardWindow::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND: {
      // The header band on the window colour above the line, the pages on the dialog colour.
      const HDC dc = reinterpret_cast<HDC>(wp);
      RECT client{};
      GetClientRect(Handle(), &client);
      RECT band = client;
      // The band ends where the line begins, so moving the line in the dialog template moves the
      // colour border with it.
      band.bottom = ItemRect(IDC_WIZARD_HEADER_LINE).top;
      RECT rest = client;
      rest.top = band.bottom;
      FillRect(dc, &band, GetSysColorBrush(COLOR_WINDOW));
      FillRect(dc, &rest, GetSysColorBrush(COLOR_BTNFACE));
      // A dialog procedure passes a message's own result through DWLP_MSGRESULT. TRUE there tells
      // Windows that the background is erased; the returned TRUE only says that the message was
      // handled.
      SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_DESTROY:
      if (headerIcon_) DestroyIcon(headerIcon_);
      // Cleared so that the handle can't be destroyed twice. The message then still goes on to the
      // base class.
      headerIcon_ = nullptr;
      break;
  }
  return win::Dialog::DlgProc(msg, wp, lp);
}

HBRUSH WizardWindow::OnCtlColorStatic(HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control);
  // These three controls lie on the band, so they need the window colour that WM_ERASEBKGND paints
  // there; otherwise they would stand out as boxes in the dialog colour.
  if (id == IDC_WIZARD_HEADER_TITLE || id == IDC_WIZARD_HEADER_TEXT || id == IDC_WIZARD_HEADER_ICON) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
  }
  DefaultHandling();
  return nullptr;
}

// --- pages -------------------------------------------------------------------

void WizardWindow::ShowPage(WizardPage page) {
  // page_ still names the page being left here and must not change before its controls are hidden.
  // On the first call both pages are kType, which does no harm.
  for (int id : kPageControls[static_cast<size_t>(page_)]) Show(id, false);
  page_ = page;
  for (int id : kPageControls[static_cast<size_t>(page_)]) {
    // Without a CD writer the two CD controls are left hidden, as OnInitDialog made them.
    if (!setup_.canMakeSetupCd && (id == IDC_WIZARD_CREATE_CD || id == IDC_WIZARD_CREATE_CD_NOTE)) continue;
    Show(id, true);
  }
  const WizardHeader& header = WizardHeaders()[static_cast<size_t>(page)];
  SetText(IDC_WIZARD_HEADER_TITLE, WideFromUtf8(header.title));
  SetText(IDC_WIZARD_HEADER_TEXT, WideFromUtf8(header.description));
  // Both calls work from page_ and answers_, so the new page has to be set by now. The buttons
  // come first, so that the keyboard is placed when their visibility is settled.
  UpdateButtons();
  FocusFirstControl();
}

void WizardWindow::FocusFirstControl() {
  const HWND first = Item(FirstControlOf(page_, answers_));
  // WM_NEXTDLGCTL is used rather than SetFocus because it also keeps the dialog's default button
  // in order. TRUE says that the first parameter is a window handle.
  SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
  // A push button that had the keyboard may have kept the default look.
  SendMessageW(Handle(), DM_SETDEFID, IDC_WIZARD_NEXT, 0);
}

void WizardWindow::UpdateButtons() {
  // Looks at the disk for a logo or video file, and runs at every change of the file box, so
  // Preview appears as soon as the typed path exists.
  const WizardButtons buttons = ButtonsOn(page_, answers_, PathExists);
  const HWND focus = GetFocus();
  // Noted before the buttons are hidden, since hiding may itself disturb the focus.
  const bool backHadFocus = focus == Item(IDC_WIZARD_BACK) && !buttons.backVisible;
  const bool previewHadFocus = focus == Item(IDC_WIZARD_PREVIEW) && !buttons.previewVisible;
  Show(IDC_WIZARD_BACK, buttons.backVisible);
  Show(IDC_WIZARD_PREVIEW, buttons.previewVisible);
  SetText(IDC_WIZARD_NEXT, buttons.nextIsFinish ? L"Finish" : L"&Next >");
  // A hidden button keeps no keyboard.
  if (backHadFocus || previewHadFocus) FocusFirstControl();
}

// Without a CD writer the last choice moves up into the CD choice's place.
void WizardWindow::PlaceFinalChoices() {
  if (setup_.canMakeSetupCd) return;
  // Both places are read before anything is moved. The button and its note move separately, each
  // to its counterpart's corner.
  const RECT cd = ItemRect(IDC_WIZARD_CREATE_CD);
  const RECT cdNote = ItemRect(IDC_WIZARD_CREATE_CD_NOTE);
  MoveItem(IDC_WIZARD_OPEN_MAIN, cd.left, cd.top);
  MoveItem(IDC_WIZARD_OPEN_MAIN_NOTE, cdNote.left, cdNote.top);
  // The hidden choice can never be chosen, not even by the arrow keys.
  EnableWindow(Item(IDC_WIZARD_CREATE_CD), FALSE);
}

void WizardWindow::Move(bool forward) {
  // Read on Back as well as on Next, so that what was typed is in answers_ before the page is
  // judged or left.
  ReadAnswers();
  const WizardMove move = MoveFrom(page_, forward, answers_);
  switch (move.kind) {
    case WizardMove::Kind::kWarn:
      MessageBoxW(Handle(), WideFromUtf8(move.warning).c_str(), WideFromUtf8(kApplicationTitle).c_str(),
                  MB_OK | MB_ICONWARNING);
      // After the warning the keyboard returns to the control where the missing input belongs.
      FocusFirstControl();
      return;
    case WizardMove::Kind::kFinish:
      // A finish callback that returns false keeps the wizard open on its last page with all
      // answers intact. Without a callback the wizard simply closes with IDOK.
      if (setup_.finish && !setup_.finish(answers_, Handle())) return;
      EndDialog(Handle(), IDOK);
      return;
    case WizardMove::Kind::kShowPage: ShowPage(move.page); return;
  }
}

void WizardWindow::ReadAnswers() {
  // Pictures and colours are not read here: their commands keep them current in answers_. When
  // neither logo nor video is checked, pictures is the answer.
  answers_.type = Checked(IDC_WIZARD_LOGO)    ? WizardType::kLogo
                  : Checked(IDC_WIZARD_VIDEO) ? WizardType::kVideo
                                              : WizardType::kPictures;
  answers_.seconds = SecondsShown();
  // File paths are kept as UTF-8, while the title, author and website below are kept in the code
  // page. Mixing the two conversions would garble characters outside ASCII.
  answers_.logoFile = Utf8FromWide(win::WindowText(Item(IDC_WIZARD_LOGO_FILE)));
  answers_.logoPlacement = Checked(IDC_WIZARD_LOGO_RANDOM) ? LogoPlacement::kRandom : LogoPlacement::kCenter;
  answers_.videoFile = Utf8FromWide(win::WindowText(Item(IDC_WIZARD_VIDEO_FILE)));
  answers_.videoSize = Checked(IDC_WIZARD_VIDEO_KEEP_SIZE) ? VideoSize::kOriginalCentred : VideoSize::kResizeToFit;
  answers_.title = CodePageFromWide(win::WindowText(Item(IDC_WIZARD_TITLE)));
  answers_.authorText = CodePageFromWide(win::WindowText(Item(IDC_WIZARD_AUTHOR)));
  answers_.website = CodePageFromWide(win::WindowText(Item(IDC_WIZARD_WEBSITE)));
  // The CD choice counts only when a CD can be made; otherwise the chain goes on to the remaining
  // choices.
  answers_.finish = Checked(IDC_WIZARD_CREATE_SETUP)                              ? WizardFinish::kCreateSetup
                    : Checked(IDC_WIZARD_CREATE_CD) && setup_.canMakeSetupCd ? WizardFinish::kCreateCd
                    : Checked(IDC_WIZARD_OPEN_MAIN)                              ? WizardFinish::kOpenMainInterface
                                                                                 : WizardFinish::kCreateAndInstall;
}

// The number in the seconds box, brought into the box's range; the last good one while
// the box holds no number.
int WizardWindow::SecondsShown() const {
  BOOL isNumber = FALSE;
  // FALSE asks for an unsigned number, so an empty box, a minus sign or a number too large for
  // UINT all count as no number. With 5 as the last good value, emptying the box still gives 5.
  const UINT typed = GetDlgItemInt(Handle(), IDC_WIZARD_SECONDS, &isNumber, FALSE);
  if (!isNumber) return answers_.seconds;
  return static_cast<int>(std::clamp<UINT>(typed, kWizardMinSeconds, kWizardMaxSeconds));
}

// --- commands ----------------------------------------------------------------

void WizardWindow::OnCommand(int id, int code) {
  switch (id) {
    case IDC_WIZARD_NEXT:
    case IDC_WIZARD_BACK:
      // One handler serves both buttons; the id gives the direction.
      if (code == BN_CLICKED) Move(id == IDC_WIZARD_NEXT);
      return;
    // Esc and the window's close box arrive as this id too, so the notification code is not
    // checked.
    case IDCANCEL: EndDialog(Handle(), IDCANCEL); return;
    case IDC_WIZARD_PREVIEW:
      if (code == BN_CLICKED) CmdPreviewNow();
      return;
    case IDC_WIZARD_ADD_PICTURE:
      if (code == BN_CLICKED) CmdAddPictures();
      return;
    case IDC_WIZARD_ADD_FOLDER:
      if (code == BN_CLICKED) CmdAddFolder();
      return;
    case IDC_WIZARD_REMOVE:
      if (code == BN_CLICKED) CmdRemovePicture();
      return;
    case IDC_WIZARD_LOGO_BROWSE:
      if (code == BN_CLICKED) CmdBrowse(IDC_WIZARD_LOGO_FILE);
      return;
    case IDC_WIZARD_VIDEO_BROWSE:
      if (code == BN_CLICKED) CmdBrowse(IDC_WIZARD_VIDEO_FILE);
      return;
    case IDC_WIZARD_LOGO_COLOR:
    case IDC_WIZARD_VIDEO_COLOR:
      if (code == BN_CLICKED) CmdPickColour(id);
      return;
    case IDC_WIZARD_LOGO_FILE:
    case IDC_WIZARD_VIDEO_FILE:
      // Reached by typing and also by the text that CmdBrowse sets. The answers must be read
      // first, because UpdateButtons looks at answers_ and not at the box.
      if (code == EN_CHANGE) {
        ReadAnswers();
        UpdateButtons();
      }
      return;
    case IDC_WIZARD_PICTURES:
    case IDC_WIZARD_LOGO:
    case IDC_WIZARD_VIDEO:
      if (code == BN_CLICKED) {
        // A new type can show or hide Preview, as each type is judged by its own input.
        ReadAnswers();
        UpdateButtons();
      }
      return;
    case IDC_WIZARD_SECONDS:
      // Corrected only on leaving the box, so that a number can be typed digit by digit without
      // being changed under the user's hands.
      if (code == EN_KILLFOCUS) {
        // What the box shows is what counts.
        answers_.seconds = SecondsShown();
        seconds_.SetValue(answers_.seconds);
      }
      return;
  }
  DefaultHandling();
}

void WizardWindow::AppendPictures(const std::vector<std::string>& paths) {
  // Vector and list box grow in step, because CmdRemovePicture uses one index for both. The same
  // path may be added twice. `paths` must not be answers_.pictures itself, which may move its
  // storage as it grows.
  for (const std::string& path : paths) {
    answers_.pictures.push_back(path);
    pictures_.AddItem(path);
  }
  // The last picture added is highlighted: two present and three added selects index 4. When
  // nothing was added, the selection stays.
  if (!paths.empty()) pictures_.Select(static_cast<int>(answers_.pictures.size()) - 1);
  // The list scrolls sideways as far as its longest path.
  pictures_.FitScrollWidth(win::ScaleForDpi(8, dpi_));
  UpdateButtons();
  // The pictures are already in the list when this message appears; it informs and takes nothing
  // back.
  if (const std::string message = MissingDecodersMessageHere(paths); !message.empty())
    MessageBoxW(Handle(), WideFromUtf8(message).c_str(), WideFromUtf8(kApplicationTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

win::StartFolder& WizardWindow::MediaFolder() {
  // With shared folders given, the wizard starts where the program's other media dialogs do;
  // otherwise it remembers a folder of its own. The reference lets the dialogs update whichever is
  // used.
  return setup_.folders ? setup_.folders->For(FileDialogKind::kOpenMedia) : ownMediaFolder_;
}

void WizardWindow::CmdAddPictures() {
  win::OpenFileArgs args;
  args.owner = Handle();
  args.filters = WizardPictureFileFilters();
  args.filterIndex = kAllPicturesFilter;
  args.multiple = true;
  const std::vector<std::string> chosen = win::OpenFiles(args, MediaFolder());
  // Cancelling gives an empty list and leaves the pictures alone.
  if (chosen.empty()) return;
  AppendPictures(chosen);
}

void WizardWindow::CmdAddFolder() {
  const std::optional<std::string> folder = win::BrowseForFolder(Handle(), "Browse", MediaFolder().Folder());
  if (!folder) return;
  // A folder without media files gives an empty list, which AppendPictures accepts.
  AppendPictures(MediaFilesInFolder(*folder));
}

void WizardWindow::CmdRemovePicture() {
  const int selected = pictures_.Selected();
  // Guards the erase below: a negative index means that no entry is selected.
  if (selected < 0 || static_cast<size_t>(selected) >= answers_.pictures.size()) return;
  answers_.pictures.erase(answers_.pictures.begin() + selected);
  pictures_.DeleteItem(selected);
  // The entry now at its place is highlighted, or the new last one.
  if (!answers_.pictures.empty()) {
    // After removing index 2 of three pictures the highlight goes to 1; after removing index 0 it
    // stays at 0.
    pictures_.Select(std::min(selected, static_cast<int>(answers_.pictures.size()) - 1));
  }
  // Removing the last picture hides Preview.
  UpdateButtons();
}

void WizardWindow::CmdBrowse(int editId) {
  win::OpenFileArgs args;
  args.owner = Handle();
  args.filters = editId == IDC_WIZARD_LOGO_FILE ? PictureFileFilters() : VideoFileFilters();
  args.multiple = true;
  const std::vector<std::string> chosen = win::OpenFiles(args, MediaFolder());
  if (chosen.empty()) return;
  // The box holds one file: the first one chosen. Its change notice updates the buttons.
  SetText(editId, WideFromUtf8(chosen.front()));
}

void WizardWindow::CmdPickColour(int buttonId) {
  // A reference into answers_, so the choice is stored at once and ReadAnswers has nothing to
  // fetch for it.
  int32_t& colour = buttonId == IDC_WIZARD_LOGO_COLOR ? answers_.logoBackground : answers_.videoBackground;
  const std::optional<COLORREF> chosen = colours_.Pick(Handle(), static_cast<COLORREF>(colour));
  if (!chosen) return;
  colour = static_cast<int32_t>(*chosen);
  // The button draws its colour itself in OnDrawItem, so it must be repainted to show the new one.
  InvalidateRect(Item(buttonId), nullptr, TRUE);
}

void WizardWindow::CmdPreviewNow() {
  ReadAnswers();
  // Checked again at the click, because the file may have gone since the button was last updated.
  if (!ButtonsOn(page_, answers_, PathExists).previewVisible || !setup_.previewNow) return;
  setup_.previewNow(answers_, Handle());
}

bool WizardWindow::OnDrawItem(int id, const DRAWITEMSTRUCT& item) {
  // Only the two colour buttons are drawn here; other owner-drawn controls are left to the base
  // handling.
  if (id != IDC_WIZARD_LOGO_COLOR && id != IDC_WIZARD_VIDEO_COLOR) {
    DefaultHandling();
    return false;
  }
  // A push button showing the colour as a framed swatch.
  const Color colour = static_cast<Color>(id == IDC_WIZARD_LOGO_COLOR ? answers_.logoBackground : answers_.videoBackground);
  win::DrawColourButton(item, colour, dpi_);
  return true;
}

}  // namespace gd
