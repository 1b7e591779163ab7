#include "saver/dialogs/config_dialog.h"

#include <commctrl.h>

#include <algorithm>

#include "saver/dialogs/about_window.h"
#include "saver/dialogs/dialog_ids.h"
#include "package/language_table.h"
#include "win/open_address.h"
#include "saver/dialogs/playlist_window.h"
#include "saver/settings/registry_store.h"
#include "saver/slideshow/slideshow_sequence.h"
#include "package/web_address.h"
#include "package/code_page_text.h"
#include "package/utf8_text.h"

namespace gd {

namespace {

constexpr UINT_PTR kPreviewTimer = 1;
// The dialog itself is this high with or without a banner; the strip adds its height above it.
constexpr int kControlsHeight = kCfgBoxHeight - kBannerStripHeight;
constexpr int kTabWidth = 76;
constexpr int kTabHeight = 20;
constexpr int kPageCount = 5;
// The product page that OnLinkClick opens.
constexpr char kProductAddress[] = "https://glimmerdeck.example/";

// Each page's controls lie in one id range: page p holds 1100 + 100 p ...
constexpr int kFirstPageId = 1100;
constexpr int kPageIdSpan = 100;
// Inclusive: page 2 covers ids 1300 to 1320. A control outside its page's range is not switched by
// ShowPage.
constexpr int kLastIdOfPage = 20;

// Page ids of the tabs; a text with id kTab + p is the caption of page p.
constexpr int kTab = -100;

// The window's texts in the order they are translated: control, English key,
// suffix added after the translation.
struct ControlText {
  // A negative id is no control but a page caption, as TranslateControls tells them apart by sign.
  int id;
  const char* key;
  // Kept out of the key so that the lookup uses the bare English text.
  const char* suffix;
};
// An ampersand marks the access key and is part of the lookup key, so changing one here also
// changes what is looked up.
constexpr ControlText kControlTexts[] = {
    {IDC_ABOUT, "About", "..."},
    {IDOK, "Close", ""},
    {IDC_WEBSITE, "Website", "..."},
    {IDC_LINK, "This screen saver was created with Glimmerdeck", ""},
    {IDC_DURATION_LABEL, "&Display each image for", ""},
    {IDC_SECONDS_LABEL, "seconds", ""},
    {IDC_MIXED, "&Shuffle", ""},
    {IDC_RANDOM, "&Random", ""},
    {IDC_SEQUENTIAL, "&Sequential", ""},
    {IDC_DESKTOP, "S&tart image painting on Desktop", ""},
    {IDC_DURATION_GROUP, "Image Duration", ""},
    {IDC_ORDER_GROUP, "Item Order", ""},
    {IDC_STARTUP_GROUP, "Startup", ""},
    {kTab + 0, "General", ""},
    {kTab + 1, "Position", ""},
    {IDC_POSITION_GROUP, "Item Position", ""},
    {IDC_POS_CENTER, "&Center", ""},
    {IDC_POS_RANDOM, "R&andom position", ""},
    {IDC_SIZE_GROUP, "Item Size", ""},
    {IDC_ASPECT_NOTE, "* Maintains aspect ratio", ""},
    {IDC_SIZE_NONE, "&Do not change size", ""},
    {IDC_SIZE_RESIZE, "&Resize to fit screen", " *"},
    {IDC_SIZE_RESIZE_BIG, "Resize &only if too big to fit screen", " *"},
    {IDC_SIZE_STRETCH, "&Stretch to fit screen", ""},
    {kTab + 2, "Effects", ""},
    {IDC_SELECTION_GROUP, "Selection", ""},
    {IDC_SELECT_ALL, "Select All", ""},
    {IDC_SELECT_NONE, "Select None", ""},
    {IDC_SPEED_GROUP, "Speed", ""},
    {IDC_SMOOTH, "Smooth", ""},
    {IDC_FAST, "Fast", ""},
    {kTab + 3, "Sound", ""},
    {IDC_SOUND_GROUP, "General", ""},
    {IDC_MUTE, "&Mute sounds", ""},
    {IDC_PLAYLIST_GROUP, "Music Playlist", ""},
    {IDC_PLAYLIST_EDITOR, "Edit My Playlist...", ""},
    {IDC_LOOP, "&Repeat playlist", ""},
    {IDC_PLAY_ONE_RANDOM, "S&elect and play just one random playlist item", ""},
    {IDC_SHUFFLE, "&Shuffle playlist item order", ""},
    {IDC_PLAY_BUILT_IN, "&Use built-in playlist", ""},
    {IDC_PLAY_MY_OWN, "Us&e my own playlist", ""},
    {kTab + 4, "Behavior", ""},
    {IDC_EXIT_GROUP, "Exit Conditions", ""},
    {IDC_EXIT_ESCAPE, "&ESC Button", ""},
    {IDC_EXIT_KEYBOARD, "&Keyboard Button", ""},
    {IDC_EXIT_MOUSE_BUTTON, "Mouse &Button Click", ""},
    {IDC_EXIT_MOUSE_MOVE, "&Mouse Move", ""},
    {IDC_DISABLE_DUAL, "&Disable Dual Monitor Support", ""},
};

// At least one of these stays checked after a click; see OnExitChoiceChanged.
constexpr int kExitBoxes[] = {IDC_EXIT_MOUSE_MOVE, IDC_EXIT_MOUSE_BUTTON, IDC_EXIT_KEYBOARD, IDC_EXIT_ESCAPE};

}  // namespace

ConfigDialog::ConfigDialog(Package package) : package_(std::move(package)) {}

// Stops the effects while the members they use still exist, then releases the language loaded in
// Open.
ConfigDialog::~ConfigDialog() {
  effects_.Stop();
  FreeLanguage();
}

bool ConfigDialog::Open(HWND mainWindow) {
  main_ = mainWindow;
  // The tab, list, spin and slider classes must be registered before the dialog is created, or its
  // controls can not be made.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  LoadLanguage(package_.texts.texts[PackageTexts::kLanguageData], "Screen Saver");
  // OnInitDialog places the dialog according to bannerStrip_, so the strip has to exist by then.
  BuildBannerStrip();
  return CreateModeless(mainWindow, IDD_CONFIG);
}

// The client height the main window needs: the full box with a banner, otherwise just the
// controls. It tests the same size field as BuildBannerStrip, and the two must agree or the
// strip's space would be missing or left blank.
int ConfigDialog::ClientHeight() const {
  return package_.info.webBannerSize > 0 ? kCfgBoxHeight : kControlsHeight;
}

void ConfigDialog::BuildBannerStrip() {
  if (package_.info.webBannerSize <= 0) return;  // the strip stays hidden
  HINSTANCE instance = GetModuleHandleW(nullptr);
  bannerStrip_ = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, kCfgBoxWidth,
                                 kBannerStripHeight, main_, nullptr, instance, nullptr);
  constexpr int kPanelWidth = 470, kPanelHeight = 62;
  // The banner is a sunken panel; no picture is ever loaded into it.
  imgBanner_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                               (kCfgBoxWidth - kPanelWidth) / 2, (kBannerStripHeight - kPanelHeight) / 2,
                               kPanelWidth, kPanelHeight, bannerStrip_, nullptr, instance, nullptr);
  bannerHook_.Attach(imgBanner_, [this](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_LBUTTONUP) OnBannerClick();
    if (msg == WM_SETCURSOR && !package_.texts.texts[PackageTexts::kWebBannerLink].empty()) {
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
    return std::nullopt;
  });
}

bool ConfigDialog::OnInitDialog() {
  SetWindowPos(Handle(), nullptr, 0, bannerStrip_ ? kBannerStripHeight : 0, kCfgBoxWidth, kControlsHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  effects_.Attach(Handle(), Item(IDC_EFFECTS), Item(IDC_PREVIEW), kPreviewTimer);

  seconds_.AttachDlgItem(Handle(), IDC_SECONDS, IDC_SECONDS_SPIN, 1, 60);
  speed_.AttachDlgItem(Handle(), IDC_SPEED);
  speed_.SetRange(1, 10);

  TranslateControls();
  AttachPages();
  link_.Attach(Item(IDC_LINK));  // fitted to its translated text
  FillControls();
  ShowWindow(Handle(), SW_SHOW);
  return true;
}

void ConfigDialog::TranslateControls() {
  for (const ControlText& text : kControlTexts) {
    const std::wstring caption = WideFromCodePage(Translate(text.key) + text.suffix);
    // Page captions wait in an array because the tabs do not exist yet. Id kTab + 3 is -97, and
    // subtracting kTab gives index 3.
    if (text.id < 0) pageCaptions_[text.id - kTab] = caption;
    else SetText(text.id, caption);
  }
}

void ConfigDialog::AttachPages() {
  std::vector<win::TabPages::Page> pages;
  for (int p = 0; p < kPageCount; ++p) {
    const int first = kFirstPageId + p * kPageIdSpan;
    pages.push_back({Utf8FromWide(pageCaptions_[static_cast<size_t>(p)]), win::TabPages::IdRange(first, first + kLastIdOfPage)});
  }
  pages_.Attach(Handle(), IDC_PAGES, std::move(pages));
  pages_.SetTabSize(kTabWidth, kTabHeight);
}

void ConfigDialog::FillControls() {
  const LoadedSettings& s = package_.settings;
  seconds_.SetValue(s.seconds);

  const DisplayOrder order = KnownDisplayOrder(s.order);
  SetChecked(order == kRandomOrder ? IDC_RANDOM : order == kShuffleOrder ? IDC_MIXED : IDC_SEQUENTIAL, true);
  OnOrderChanged();
  SetChecked(IDC_DESKTOP, s.desktopStart);

  const int sizeRadio[] = {IDC_SIZE_RESIZE, IDC_SIZE_STRETCH, IDC_SIZE_NONE, IDC_SIZE_NONE,
                           IDC_SIZE_RESIZE_BIG, IDC_SIZE_RESIZE_BIG};
  if (s.stretchMode >= 0 && s.stretchMode <= 5) SetChecked(sizeRadio[s.stretchMode], true);
  if (s.stretchMode == 2 || s.stretchMode == 4) SetChecked(IDC_POS_CENTER, true);
  if (s.stretchMode == 3 || s.stretchMode == 5) SetChecked(IDC_POS_RANDOM, true);
  OnSizeModeChanged();
  OnPositionChanged();

  speed_.SetPosition(std::clamp(s.effectSpeed, 1, 10));
  effects_.SetSelection(s.effectSelection);

  SetChecked(IDC_MUTE, s.mute);
  SetChecked(IDC_LOOP, s.loop);
  SetChecked(IDC_SHUFFLE, s.shuffle);
  SetChecked(IDC_PLAY_ONE_RANDOM, s.playOneRandom);
  SetChecked(s.useOwnPlaylist ? IDC_PLAY_MY_OWN : IDC_PLAY_BUILT_IN, true);
  SetChecked(IDC_EXIT_MOUSE_MOVE, s.exitOnMouseMove);
  SetChecked(IDC_EXIT_MOUSE_BUTTON, s.exitOnMouseButton);
  SetChecked(IDC_EXIT_KEYBOARD, s.exitOnKeyboard);
  SetChecked(IDC_EXIT_ESCAPE, s.exitOnEscape);
  SetChecked(IDC_DISABLE_DUAL, s.disableTwoMonitors);
  if (GetSystemMetrics(SM_CMONITORS) <= 1) {
    for (int id : {IDC_DUAL_GROUP, IDC_DISABLE_DUAL}) pages_.HideControl(id, true);
  }

  if (package_.texts.texts[PackageTexts::kWebsite].empty()) Show(IDC_WEBSITE, false);

  // The playlist group.
  if (!s.allowUserPlaylist) {
    SetPlaylistGroupHeight(95);
    for (int id : {IDC_PLAY_MY_OWN, IDC_PLAY_BUILT_IN, IDC_PLAYLIST_EDITOR}) pages_.HideControl(id, true);
  }
  if (package_.info.musicCount == 0) {
    SetChecked(IDC_PLAY_BUILT_IN, false);
    SetChecked(IDC_PLAY_MY_OWN, true);
    Enable(IDC_PLAY_BUILT_IN, false);
  }
  if (package_.info.musicCount == 1 && !s.allowUserPlaylist) {
    for (int id : {IDC_SHUFFLE, IDC_PLAY_ONE_RANDOM}) pages_.HideControl(id, true);
    SetPlaylistGroupHeight(111);
  }

  const bool hidden[kPageCount] = {s.hideGeneralPage, s.hidePositionPage, s.hideEffectsPage, s.hideSoundPage,
                                   s.hideBehaviorPage};
  // Without any tab the tab control goes too.
  pages_.ShowTabs([&hidden](int page) { return !hidden[page]; });
  pages_.Select(pages_.PageOfTab(0));
}

// The three playlist boxes keep their distance to the group's bottom.
void ConfigDialog::SetPlaylistGroupHeight(int pixels) {
  const RECT group = ItemRect(IDC_PLAYLIST_GROUP);
  // Negative when the group shrinks, which moves the boxes up. It is taken from the current
  // height, so repeated calls do not add up.
  const int delta = pixels - (group.bottom - group.top);
  SetWindowPos(Item(IDC_PLAYLIST_GROUP), nullptr, 0, 0, group.right - group.left, pixels,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int id : {IDC_LOOP, IDC_SHUFFLE, IDC_PLAY_ONE_RANDOM}) {
    const RECT r = ItemRect(id);
    MoveItem(id, r.left, r.top + delta);
  }
}

LoadedSettings ConfigDialog::SettingsFromControls() const {
  LoadedSettings s = package_.settings;
  BOOL ok = FALSE;
  const UINT seconds = GetDlgItemInt(Handle(), IDC_SECONDS, &ok, FALSE);
  s.seconds = ok ? std::clamp(static_cast<int>(seconds), 1, 60) : 1;
  s.stretchMode = sizeTag_ + (positionEnabled_ ? positionTag_ : 0);
  s.order = orderTag_;
  s.desktopStart = Checked(IDC_DESKTOP);
  s.loop = Checked(IDC_LOOP);
  s.mute = Checked(IDC_MUTE);
  s.shuffle = Checked(IDC_SHUFFLE);
  s.effectSelection = effects_.Selection();
  s.effectSpeed = speed_.Position();
  s.playOneRandom = Checked(IDC_PLAY_ONE_RANDOM);
  s.exitOnMouseMove = Checked(IDC_EXIT_MOUSE_MOVE);
  s.exitOnMouseButton = Checked(IDC_EXIT_MOUSE_BUTTON);
  s.exitOnKeyboard = Checked(IDC_EXIT_KEYBOARD);
  s.exitOnEscape = Checked(IDC_EXIT_ESCAPE);
  s.useOwnPlaylist = Checked(IDC_PLAY_MY_OWN);
  s.disableTwoMonitors = Checked(IDC_DISABLE_DUAL);
  return s;
}

void ConfigDialog::OnOwnerClose() {
  // Saving happens once; further close calls do nothing.
  if (closed_) return;
  closed_ = true;
  effects_.Stop();
  ShowWindow(main_, SW_HIDE);
  const std::string& name = package_.texts.texts[PackageTexts::kTitle];
  // The key path is built from the package title, so packages with different titles can keep
  // separate settings. Without a store nothing is written.
  if (auto store = RegistryStore::Create(SettingsKeyPath(name))) WriteStoredSettings(*store, SettingsFromControls());
}

void ConfigDialog::OnSizeModeChanged() {
  // Position is a free choice only when the picture may be smaller than the screen.
  positionEnabled_ = Checked(IDC_SIZE_NONE) || Checked(IDC_SIZE_RESIZE_BIG);
  for (int id : {IDC_POSITION_GROUP, IDC_POS_CENTER, IDC_POS_RANDOM}) Enable(id, positionEnabled_);
  // The tags 2 and 4 leave room for the position tag to be added. Resize to fit is the fallback
  // with 0.
  sizeTag_ = Checked(IDC_SIZE_STRETCH)      ? 1
             : Checked(IDC_SIZE_NONE)       ? 2
             : Checked(IDC_SIZE_RESIZE_BIG) ? 4
                                                    : 0;
}

// Keeps its value while position is disabled, so the choice returns when the size mode allows it
// again.
void ConfigDialog::OnPositionChanged() { positionTag_ = Checked(IDC_POS_RANDOM) ? 1 : 0; }

void ConfigDialog::OnOrderChanged() {
  orderTag_ = Checked(IDC_RANDOM) ? kRandomOrder : Checked(IDC_MIXED) ? kShuffleOrder : kSequentialOrder;
}

// Unchecking the last exit condition checks it again, so the user can not leave the screensaver
// without a way to end it.
void ConfigDialog::OnExitChoiceChanged(int clicked) {
  if (std::none_of(std::begin(kExitBoxes), std::end(kExitBoxes), [this](int id) { return Checked(id); }))
    SetChecked(clicked, true);
}

void ConfigDialog::OnEditPlaylist() {
  PlaylistWindow window(package_.texts.texts[PackageTexts::kTitle]);
  window.LoadPlaylist();
  window.RunModal(main_, IDD_PLAYLIST);
  // Runs however the modal window was closed, since the result of RunModal is not looked at.
  window.SavePlaylist();
}

void ConfigDialog::OnAbout() {
  AboutWindow window(package_.texts.texts[PackageTexts::kTitle], package_.texts.texts[PackageTexts::kAuthorText],
                     package_.texts.texts[PackageTexts::kWebsite], package_.programPath);
  window.RunModal(main_, IDD_ABOUT);
}

void ConfigDialog::OnOpenWebsite() {
  OpenWebAddress(WebsiteAddress(package_.texts.texts[PackageTexts::kWebsite]));
}

void ConfigDialog::OnBannerClick() {
  OpenWebAddress(WebAddress(package_.texts.texts[PackageTexts::kWebBannerLink]));
}

void ConfigDialog::OnLinkClick() { OpenWebAddress(WebAddress(kProductAddress)); }

// Posted rather than sent, so the button's click handler returns before the main window starts
// closing.
void ConfigDialog::OnCloseButton() { PostMessageW(main_, WM_CLOSE, 0, 0); }

void ConfigDialog::OnCommand(int id, int code) {
  // Escape arrives as IDCANCEL with code 0, which equals BN_CLICKED, so it passes this test and
  // closes the box.
  if (code != BN_CLICKED) return;
  switch (id) {
    case IDOK:
    case IDCANCEL:
      OnCloseButton();
      break;
    case IDC_SIZE_RESIZE:
    case IDC_SIZE_RESIZE_BIG:
    case IDC_SIZE_STRETCH:
    case IDC_SIZE_NONE:
      OnSizeModeChanged();
      break;
    case IDC_POS_CENTER:
    case IDC_POS_RANDOM:
      OnPositionChanged();
      break;
    case IDC_SEQUENTIAL:
    case IDC_RANDOM:
    case IDC_MIXED:
      OnOrderChanged();
      break;
    case IDC_EXIT_MOUSE_MOVE:
    case IDC_EXIT_MOUSE_BUTTON:
    case IDC_EXIT_KEYBOARD:
    case IDC_EXIT_ESCAPE:
      OnExitChoiceChanged(id);
      break;
    case IDC_SELECT_ALL:
      effects_.CheckAll(true);
      break;
    case IDC_SELECT_NONE:
      effects_.CheckAll(false);
      break;
    case IDC_PLAYLIST_EDITOR:
      OnEditPlaylist();
      break;
    case IDC_ABOUT:
      OnAbout();
      break;
    case IDC_WEBSITE:
      OnOpenWebsite();
      break;
    case IDC_LINK:
      OnLinkClick();
      break;
  }
}

INT_PTR ConfigDialog::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The link may answer a message before the dialog's own handling; a zero result passes it on.
  if (INT_PTR result = 0; link_.OnMessage(Handle(), msg, wp, lp, result)) return result;
  return Dialog::DlgProc(msg, wp, lp);
}

}  // namespace gd
