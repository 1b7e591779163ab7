/*
 * Edits one item at a time in a modal dialog, on a copy of the project's item settings that
 * OnInitDialog takes. Renew asks the host which item is selected and fills the controls from its
 * entry in the copy. StoreCurrent reads the controls back into that entry, so it has to run before
 * current_ moves or the controls are filled again. Only CmdApply carries the copy into the
 * project; leaving by Cancel drops it. Colours and font have no control to be read from, so shown_
 * holds them between filling and reading.
 */
#include "builder/ui/properties/properties_window.h"

#include <commctrl.h>
#include <objbase.h>

#include <array>
#include <filesystem>

#include "builder/ui/session/clipart_folders.h"
#include "winui/colour_button.h"
#include "builder/ui/session/file_filters.h"
#include "builder/ui/help_viewer.h"
#include "builder/ui/session/project_session.h"
#include "builder/ui/properties/properties_ids.h"
#include "builder/ui/preview/small_preview.h"
#include "draw/color.h"
#include "media/picture_decoder.h"
#include "media/video_still.h"
#include "package/media_kind.h"
#include "package/utf8_text.h"
#include "winui/bitmap_paint.h"
#include "winui/dpi.h"
#include "winui/file_dialogs.h"

namespace gd {
namespace {

// A window tells its timers apart by this id, so another timer on the dialog needs a different
// number.
constexpr UINT_PTR kPreviewTimer = 1;
constexpr char kHelpTopic[] = "media_properties.htm";

// Indexed by the number of a PropertiesPage, so the order has to follow that enum. The doubled
// ampersand shows as one; a single one would underline the next character instead.
constexpr std::array<const char*, kPropertiesPageCount> kTabCaptions = {"Label", "Size && Position", "Image",
                                                                       "Image Effects"};

// Ties a radio button to the size it stands for. Filling, reading and enabling all walk the table
// below, but OnCommand names the four ids itself, so a further size needs an entry in both places.
struct SizeRadio {
  int id;
  SizeChoice size;
};
constexpr SizeRadio kSizeRadios[] = {
    {IDC_PROP_SIZE_RESIZE, SizeChoice::kResize},
    {IDC_PROP_SIZE_RESIZE_BIG, SizeChoice::kResizeIfTooBig},
    {IDC_PROP_SIZE_STRETCH, SizeChoice::kStretch},
    {IDC_PROP_SIZE_NONE, SizeChoice::kKeepSize},
};

// Ties a check box to its bit in PropertiesForm::adjustments. The bits are independent and are
// joined by OR, so several boxes can be ticked together.
struct AdjustmentBox {
  int id;
  int32_t bit;
};
constexpr AdjustmentBox kAdjustmentBoxes[] = {
    {IDC_PROP_MIRROR, kMirror}, {IDC_PROP_FLIP, kFlipVertical}, {IDC_PROP_GRAYSCALE, kGreyscale}};

// The list is built on the first call and lives until the program ends, which is why a reference
// to it can be returned.
const std::vector<win::FileFilter>& MaskFilters() {
  static const std::vector<win::FileFilter> kFilters{{"Image Masks (*.bmp;*.png;*.gif)", "*.bmp;*.png;*.gif"}};
  return kFilters;
}

// Line breaks as the edit box needs them (CR LF), whatever the file held.
std::string WithCrLf(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR takes the LF right behind it along, so the pair counts as one break: "a\r\nb" stays as
    // it is, while "a\rb" and "a\nb" both become "a\r\nb". Without the skip a CR LF would turn
    // into two breaks.
    if (text[i] == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}


}  // namespace

// Nothing is read from the host yet. page_ starts as the tab of the last showing, and OnInitDialog
// turns it into the tab to open on.
PropertiesWindow::PropertiesWindow(Host host, OpeningRequest request, PropertiesPage lastShown)
    : host_(std::move(host)), request_(request), page_(lastShown) {}

PropertiesWindow::~PropertiesWindow() {
  effects_.Stop();
  // Each CoInitializeEx that succeeds needs one CoUninitialize, also when COM was already running
  // on the thread; one that failed must have none. The flag keeps the two paired, and it stays
  // false if the dialog never opened.
  if (comStarted_) CoUninitialize();
}

PropertiesPage PropertiesWindow::Run(HWND owner) {
  // The second test asks whether there is an index, not what it is, so item 0 counts as selected.
  // Without a selection the caller gets back the tab it passed in.
  if (!host_.selection || !host_.selection()) return page_;
  RunModal(owner, IDD_ITEM_PROPERTIES);
  return page_;
}

// Sets up what the later steps lean on, in order: defaults and copy, the controls' limits, the
// tabs, the opening tab. Renew comes last because it uses all of these.
bool PropertiesWindow::OnInitDialog() {
  // The item's picture is decoded here, on the window's thread.
  comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  const ProjectPages& pages = host_.session->Pages();
  // Read once, so that StoreForm compares with the same values the controls were filled from. With
  // a default of 5 seconds, an item showing 5 is stored as -1 and goes on following the project.
  defaults_ = DefaultsOf(pages);
  // The working copy lives from this showing to the window's end.
  copy_ = std::make_unique<WorkingCopy>(pages.items);

  // The place of a name in the box is the number kept as labelPosition, so changing the order of
  // the names would change what stored items mean.
  for (std::string_view name : kLabelPositionNames) {
    SendDlgItemMessageW(Handle(), IDC_PROP_LABEL_POSITION, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(WideFromUtf8(name).c_str()));
  }
  spacingX_.AttachDlgItem(Handle(), IDC_PROP_SPACING_X, IDC_PROP_SPACING_X_SPIN, kLeastSpacing, kMostSpacing);
  spacingY_.AttachDlgItem(Handle(), IDC_PROP_SPACING_Y, IDC_PROP_SPACING_Y_SPIN, kLeastSpacing, kMostSpacing);
  seconds_.AttachDlgItem(Handle(), IDC_PROP_SECONDS, IDC_PROP_SECONDS_SPIN, kLeastItemSeconds, kMostItemSeconds);
  // Three characters hold the longest time, 600; the spacing boxes need five, as the minus sign of
  // -2000 counts too.
  seconds_.SetLimit(3);
  spacingX_.SetLimit(5);
  spacingY_.SetLimit(5);
  labelText_.AttachDlgItem(Handle(), IDC_PROP_TEXT);
  labelText_.SetLimit(250);
  speed_.AttachDlgItem(Handle(), IDC_PROP_SPEED);
  // Clamping the two extreme integers yields the lowest and the highest speed allowed, so the
  // track bar follows the same limits that ReadControls applies.
  speed_.SetRange(ClampEffectSpeed(INT32_MIN), ClampEffectSpeed(INT32_MAX));
  effects_.Attach(Handle(), Item(IDC_PROP_EFFECTS), Item(IDC_PROP_EFFECT_PREVIEW), kPreviewTimer);
  std::vector<win::TabPages::Page> tabs;
  for (int p = 0; p < kPropertiesPageCount; ++p) {
    // Each tab owns a block of control ids: page p starts at the first id plus p spans and ends
    // one id before the next block. A control joins a tab by its id, so a new one has to be
    // numbered within the right block.
    const int first = IDC_PROP_FIRST_PAGE_ID + p * IDC_PROP_PAGE_ID_SPAN;
    tabs.push_back({kTabCaptions[static_cast<size_t>(p)], win::TabPages::IdRange(first, first + IDC_PROP_PAGE_ID_SPAN - 1)});
  }
  tabs_.Attach(Handle(), IDC_PROP_TABS, std::move(tabs));
  // Keeps page_ in step with the tab the user clicks, as Run returns it and BuildTabs selects it
  // again after a step.
  tabs_.onSelected = [this](int page) { page_ = static_cast<PropertiesPage>(page); };
  // The file name in the dialog's own font, bold.
  LOGFONTW bold{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)), sizeof bold, &bold);
  bold.lfWeight = FW_BOLD;
  // WM_SETFONT does not hand over the font, so the member has to keep it alive as long as the text
  // control draws with it.
  pathFont_.Reset(CreateFontIndirectW(&bold));
  SendDlgItemMessageW(Handle(), IDC_PROP_PATH, WM_SETFONT, reinterpret_cast<WPARAM>(pathFont_.Get()), FALSE);

  // Settled before Renew, since BuildTabs selects whatever page_ holds. If the last tab was Label
  // and the request is kLastShownSizeInsteadOfLabel, the window opens on Size & Position.
  if (const std::optional<size_t> selected = host_.selection(); selected && *selected < pages.media.size()) {
    page_ = OpeningPage(request_, page_, ShowsOnlySizeAndPosition(pages.media[*selected]));
  }
  Renew();
  return true;
}

INT_PTR PropertiesWindow::DlgProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) {
    // The window paints what the group boxes leave of the tab's body: in the body's colour.
    const auto dc = reinterpret_cast<HDC>(wp);
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // Painted after the whole client area, which would otherwise cover it again.
    const RECT body = tabs_.BodyRect();
    FillRect(dc, &body, tabs_.BodyBrush());
    // A dialog procedure hands its result over through DWLP_MSGRESULT. TRUE says that the
    // background is done, so it is not erased once more in another colour.
    SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  return Dialog::DlgProc(msg, wp, lp);
}

// --- showing an item ----------------------------------------------------------

void PropertiesWindow::Renew() {
  const ProjectPages& pages = host_.session->Pages();
  current_ = host_.selection();
  // The index has to fit both the working copy and the project's media list, which can differ in
  // length. If it does not, current_ becomes empty, and storing, stepping and Apply To All then do
  // nothing.
  if (!current_ || *current_ >= copy_->Items().size() || *current_ >= pages.media.size()) {
    current_.reset();
    return;
  }
  const std::string& path = pages.media[*current_];
  ShowItemInformation(*current_, path);
  // Has to be known before BuildTabs, which decides by it which tabs to show.
  onlySizeAndPosition_ = ShowsOnlySizeAndPosition(path);
  BuildTabs();
  // Filled from the working copy, not the project, so edits not yet applied are there again when
  // the user steps back to an item.
  FillControls(FormForItem(copy_->Items()[*current_], defaults_));
}

void PropertiesWindow::ShowItemInformation(size_t index, const std::string& path) {
  const HWND panel = Item(IDC_PROP_PREVIEW);
  RECT area{};
  GetClientRect(panel, &area);
  // Two pixels less than the panel, for the one-pixel frame DrawPreview puts on each side: a panel
  // 200 wide gives 198. At least 1 is asked for, however small the panel is.
  const int width = std::max<int>(1, area.right - 2);
  const int height = std::max<int>(1, area.bottom - 2);
  std::optional<Size> dimensions;
  std::string length;
  if (MediaKindOf(path) == MediaKind::kVideo) {
    // A video shows its standing picture, its own size and its length.
    const std::optional<VideoPreview> video = RenderVideoPreview(path, width, height);
    // When no still can be made the pointer becomes null, so the picture of the item shown before
    // does not stay in the panel.
    preview_ = video ? video->picture : nullptr;
    if (video) {
      dimensions = Size{video->width, video->height};
      length = VideoLengthText(video->duration);
    }
  } else {
    preview_ = RenderSmallPreview(path, width, height);
    if (preview_) {
      // preview_ was made for the size of the panel, so the picture's own width and height are
      // asked from the file itself.
      if (const std::optional<PictureFile> picture = PictureFile::Open(PathFromUtf8(path)))
        dimensions = Size{picture->Width(), picture->Height()};
    }
  }
  InvalidateRect(panel, nullptr, TRUE);
  SetText(IDC_PROP_PATH, WideFromUtf8(path));
  if (dimensions) SetText(IDC_PROP_DIMENSIONS, std::to_wstring(dimensions->width) + L"x" + std::to_wstring(dimensions->height));
  // Without dimensions the old text stays in the control but is hidden together with its label, so
  // it cannot pass for this item's.
  Show(IDC_PROP_DIMENSIONS_LABEL, dimensions.has_value());
  Show(IDC_PROP_DIMENSIONS, dimensions.has_value());
  SetText(IDC_PROP_LENGTH, WideFromUtf8(length));
  Show(IDC_PROP_LENGTH_LABEL, !length.empty());
  Show(IDC_PROP_LENGTH, !length.empty());

  std::error_code error;
  // The overload with an error code does not throw when the file is gone or unreadable. Its return
  // value is then no size, so 0 is shown in its place.
  const uintmax_t bytes = std::filesystem::file_size(PathFromUtf8(path), error);
  SetText(IDC_PROP_SIZE, WideFromUtf8(FileSizeText(error ? 0 : bytes)));
  SetText(IDC_PROP_NUMBER, WideFromUtf8(ItemNumberText(index, copy_->Items().size())));
}

void PropertiesWindow::BuildTabs() {
  tabs_.ShowTabs([this](int page) { return PageShown(static_cast<PropertiesPage>(page), onlySizeAndPosition_); });
  // Stepping from a picture's Image tab to a video lands on Size & Position. As page_ itself
  // changes, the window stays on that tab when the next item is a picture again.
  if (!PageShown(page_, onlySizeAndPosition_)) page_ = PropertiesPage::kSizeAndPosition;
  tabs_.Select(static_cast<int>(page_));
}

void PropertiesWindow::FillControls(const PropertiesForm& form) {
  // Comes first because ShowLabelFont, EnablePositionRadios and the drawing of the colour buttons
  // read shown_, not the parameter.
  shown_ = form;
  // An index of -1 clears the choice, which is how an item without a label position looks.
  SendDlgItemMessageW(Handle(), IDC_PROP_LABEL_POSITION, CB_SETCURSEL, static_cast<WPARAM>(form.labelPosition), 0);
  InvalidateRect(Item(IDC_PROP_FONT_COLOR), nullptr, FALSE);
  InvalidateRect(Item(IDC_PROP_BACKGROUND), nullptr, FALSE);
  // The function takes an unsigned number; the last argument TRUE makes it print the bits as
  // signed, so -300 shows as -300.
  SetDlgItemInt(Handle(), IDC_PROP_SPACING_X, static_cast<UINT>(form.spacingX), TRUE);
  SetDlgItemInt(Handle(), IDC_PROP_SPACING_Y, static_cast<UINT>(form.spacingY), TRUE);
  SetChecked(IDC_PROP_TRANSPARENT, form.transparent);
  SetChecked(IDC_PROP_ANTIALIAS, form.antialias);
  SetChecked(IDC_PROP_SHADOW, form.shadow);
  SetText(IDC_PROP_TEXT, WideFromUtf8(WithCrLf(form.labelText)));
  ShowLabelFont();

  SetDlgItemInt(Handle(), IDC_PROP_SECONDS, static_cast<UINT>(form.seconds), FALSE);
  for (const SizeRadio& radio : kSizeRadios) SetChecked(radio.id, radio.size == form.size);
  SetChecked(IDC_PROP_POS_CENTER, form.position == PositionChoice::kCenter);
  SetChecked(IDC_PROP_POS_RANDOM, form.position == PositionChoice::kRandom);
  // Has to follow the size radios, since it looks at which of them is checked.
  EnablePositionRadios();
  SetText(IDC_PROP_MASK, WideFromUtf8(form.mask));
  SetText(IDC_PROP_SOUND, WideFromUtf8(form.sound));
  for (const AdjustmentBox& box : kAdjustmentBoxes) SetChecked(box.id, (form.adjustments & box.bit) != 0);

  SetChecked(IDC_PROP_USE_EFFECTS, form.ownEffects);
  effects_.SetSelection(form.effects);
  speed_.SetPosition(form.speed);
  EnableOwnEffects();
}

PropertiesForm PropertiesWindow::ReadControls() const {
  // Where a control gives no answer, the value last shown stands: a spacing box holding just "-"
  // yields the earlier spacing, and with no size radio checked the size stays.
  PropertiesForm form = shown_;  // colours and font
  const LRESULT position = SendDlgItemMessageW(Handle(), IDC_PROP_LABEL_POSITION, CB_GETCURSEL, 0, 0);
  form.labelPosition = position == CB_ERR ? -1 : static_cast<int32_t>(position);
  form.spacingX = NumberFromBox(ItemText(IDC_PROP_SPACING_X), kLeastSpacing, kMostSpacing, shown_.spacingX);
  form.spacingY = NumberFromBox(ItemText(IDC_PROP_SPACING_Y), kLeastSpacing, kMostSpacing, shown_.spacingY);
  form.transparent = Checked(IDC_PROP_TRANSPARENT);
  form.antialias = Checked(IDC_PROP_ANTIALIAS);
  form.shadow = Checked(IDC_PROP_SHADOW);
  form.labelText = ItemText(IDC_PROP_TEXT);

  form.seconds = NumberFromBox(ItemText(IDC_PROP_SECONDS), kLeastItemSeconds, kMostItemSeconds, shown_.seconds);
  for (const SizeRadio& radio : kSizeRadios) {
    if (Checked(radio.id)) form.size = radio.size;
  }
  if (Checked(IDC_PROP_POS_CENTER)) form.position = PositionChoice::kCenter;
  if (Checked(IDC_PROP_POS_RANDOM)) form.position = PositionChoice::kRandom;
  form.mask = ItemText(IDC_PROP_MASK);
  form.sound = ItemText(IDC_PROP_SOUND);
  // Starts from zero because the copy of shown_ still has the old bits, and a box just unticked
  // could not clear its own.
  form.adjustments = 0;
  for (const AdjustmentBox& box : kAdjustmentBoxes) {
    if (Checked(box.id)) form.adjustments |= box.bit;
  }

  form.ownEffects = Checked(IDC_PROP_USE_EFFECTS);
  form.effects = effects_.Selection();
  form.speed = ClampEffectSpeed(speed_.Position());
  return form;
}

void PropertiesWindow::StoreCurrent() {
  if (!current_ || *current_ >= copy_->Items().size()) return;
  // For a video the Image Effects tab is hidden, so its controls must not overwrite the item's own
  // effects; the flag tells StoreForm to leave those fields alone.
  StoreForm(ReadControls(), defaults_, PageShown(PropertiesPage::kImageEffects, onlySizeAndPosition_),
            copy_->Items()[*current_]);
}

void PropertiesWindow::ShowLabelFont() {
  const UINT dpi = win::WindowDpi(Handle());
  const int style = shown_.fontStyle;
  // A negative height asks for the size of the characters without the leading above them. Points
  // become pixels by dpi / 72: 20 points at 96 dpi give 27 pixels, and a 48-point font is drawn as
  // 36 points, 48 pixels.
  win::GdiObject<HFONT> font(CreateFontW(-MulDiv(ShownFontSize(shown_.fontSize), static_cast<int>(dpi), 72), 0, 0, 0,
                              (style & kBold) ? FW_BOLD : FW_NORMAL, (style & kItalic) != 0,
                              (style & kUnderline) != 0, (style & kStrikeOut) != 0, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                              WideFromUtf8(shown_.fontName).c_str()));
  // The box lets go of the old font before it is deleted.
  labelText_.SetFont(font.Get());
  textFont_ = std::move(font);
  SetText(IDC_PROP_TEXT_GROUP, WideFromUtf8(TextGroupCaption(shown_.fontSize)));
}

void PropertiesWindow::EnablePositionRadios() {
  // The checked radio decides, as shown_ still has the size from the last filling while the user
  // clicks. Greying the position radios does not uncheck them, so the choice is back when a size
  // that takes a position is picked.
  SizeChoice size = shown_.size;
  for (const SizeRadio& radio : kSizeRadios) {
    if (Checked(radio.id)) size = radio.size;
  }
  const bool on = SizeTakesPosition(size);
  for (int id : {IDC_PROP_POSITION_GROUP, IDC_PROP_POS_CENTER, IDC_PROP_POS_RANDOM}) Enable(id, on);
}

void PropertiesWindow::EnableOwnEffects() {
  const bool on = Checked(IDC_PROP_USE_EFFECTS);
  // Every control of the two groups but the preview picture.
  for (int id = IDC_PROP_SELECTION_GROUP; id <= IDC_PROP_LAST_EFFECTS_ID; ++id) {
    if (id != IDC_PROP_EFFECT_PREVIEW) Enable(id, on);
  }
}

// --- commands -------------------------------------------------------------------

void PropertiesWindow::OnCommand(int id, int code) {
  // BN_CLICKED is 0, the code that Enter and Esc bring as well with IDOK and IDCANCEL. Notices of
  // edit and combo boxes, such as a changed text, go to the default handling.
  if (code != BN_CLICKED) {
    DefaultHandling();
    return;
  }
  switch (id) {
    case IDC_PROP_SIZE_RESIZE:
    case IDC_PROP_SIZE_RESIZE_BIG:
    case IDC_PROP_SIZE_STRETCH:
    case IDC_PROP_SIZE_NONE: EnablePositionRadios(); break;
    case IDC_PROP_USE_EFFECTS: EnableOwnEffects(); break;
    case IDC_PROP_SELECT_ALL:
    case IDC_PROP_SELECT_NONE: effects_.CheckAll(id == IDC_PROP_SELECT_ALL); break;
    case IDC_PROP_FONT: CmdFont(); break;
    case IDC_PROP_FONT_COLOR: CmdColour(shown_.fontColour, id); break;
    case IDC_PROP_BACKGROUND: CmdColour(shown_.backgroundColour, id); break;
    case IDC_PROP_MASK_BROWSE: CmdBrowse(IDC_PROP_MASK, MaskFilters(), kClipartMasksFolder); break;
    case IDC_PROP_SOUND_BROWSE: CmdBrowse(IDC_PROP_SOUND, win::MusicFileFilters(), kClipartSoundsFolder); break;
    case IDC_PROP_PREVIOUS: CmdStep(false); break;
    case IDC_PROP_NEXT: CmdStep(true); break;
    case IDC_PROP_APPLY_TO_ALL: CmdApplyToAll(); break;
    case IDC_PROP_HELP:
      if (host_.help) host_.help->ShowTopic(Handle(), kHelpTopic);
      break;
    case IDC_PROP_APPLY: CmdApply(); break;
    case IDOK:
      // False means that CmdApply has already closed the window because the list became empty, so
      // it must not be ended a second time with IDOK.
      if (CmdApply()) EndDialog(Handle(), IDOK);
      break;
    case IDCANCEL: EndDialog(Handle(), IDCANCEL); break;
    default: DefaultHandling(); break;
  }
}

void PropertiesWindow::CmdStep(bool forward) {
  if (!current_) return;
  // The controls still show the old item, so they are stored before the selection moves. This
  // reaches only the working copy, and Cancel can still drop it.
  StoreCurrent();
  const size_t count = copy_->Items().size();
  // With 3 items Next goes from index 2 to 0 and Previous from 0 to 2. Renew then asks the host
  // for the selection, so select has to have moved it by the time it returns.
  host_.select(forward ? NextItem(*current_, count) : PreviousItem(*current_, count));
  Renew();
  if (host_.onStepped) host_.onStepped();
}

bool PropertiesWindow::CmdApply() {
  StoreCurrent();
  ProjectPages& pages = host_.session->Pages();
  // The edit runs inside ChangeLists under the name given here, so changes to the project's
  // settings go through the session. CommitTo copies nothing if the list's length no longer
  // matches the copy.
  host_.session->ChangeLists("Item Properties", [&] { copy_->CommitTo(pages.items); });
  if (host_.onApplied) host_.onApplied();
  // Redrawing the list may have removed an entry whose file was gone: the
  // working copy follows the list again.
  if (pages.items.size() != copy_->Items().size()) {
    copy_ = std::make_unique<WorkingCopy>(pages.items);
    if (pages.items.empty()) {
      EndDialog(Handle(), IDCANCEL);
      return false;
    }
    Renew();
  }
  return true;
}

void PropertiesWindow::CmdApplyToAll() {
  if (!current_) return;
  HMENU menu = CreatePopupMenu();
  const auto entries = ApplyToAllMenu();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!PageShown(entries[i].page, onlySizeAndPosition_)) continue;
    // Ids start at 1 because TrackPopupMenu returns 0 when nothing is chosen. A hidden entry keeps
    // its number: for a video only Size and Position shows, with id 3, and entries[chosen - 1]
    // still finds it at index 2.
    AppendMenuW(menu, MF_STRING, i + 1, WideFromUtf8(entries[i].caption).c_str());
  }
  RECT button{};
  GetWindowRect(Item(IDC_PROP_APPLY_TO_ALL), &button);
  const auto chosen = static_cast<size_t>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, button.left, button.bottom, 0, Handle(), nullptr));
  DestroyMenu(menu);
  if (chosen == 0 || chosen > entries.size()) return;
  // The source entry has to hold what the controls show now before it is copied to the others. The
  // current item is the source, so its controls need no refilling.
  StoreCurrent();
  ApplyToAll(copy_->Items(), *current_, entries[chosen - 1].entry);
}

void PropertiesWindow::CmdFont() {
  win::FontDialogArgs args;
  args.owner = Handle();
  // A size of 0 or less is no font size the dialog could start with, so 20 points, the form's own
  // default, takes its place.
  args.pointSize = shown_.fontSize > 0 ? shown_.fontSize : 20;
  args.trueTypeOnly = true;
  args.effects = true;
  args.colour = static_cast<COLORREF>(shown_.fontColour);
  LOGFONTW& font = args.initial;
  font.lfWeight = (shown_.fontStyle & kBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = (shown_.fontStyle & kItalic) != 0;
  font.lfUnderline = (shown_.fontStyle & kUnderline) != 0;
  font.lfStrikeOut = (shown_.fontStyle & kStrikeOut) != 0;
  font.lfCharSet = DEFAULT_CHARSET;
  const std::wstring face = WideFromUtf8(shown_.fontName);
  // wstring::copy writes no terminating zero, so one character less than the field holds is taken
  // and the last place stays free for it.
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  const std::optional<win::ChosenFont> chosen = win::PickFont(args);
  if (!chosen) return;
  shown_.fontName = Utf8FromWide(chosen->font.lfFaceName);
  shown_.fontSize = chosen->pointSize;
  // The stored style has a single bold bit, so weights from 600 up count as bold and lighter ones,
  // such as 500, do not.
  shown_.fontStyle = (chosen->font.lfWeight >= FW_SEMIBOLD ? kBold : 0) | (chosen->font.lfItalic ? kItalic : 0) |
                     (chosen->font.lfUnderline ? kUnderline : 0) | (chosen->font.lfStrikeOut ? kStrikeOut : 0);
  // The dialog's colour list is the label's font colour too.
  shown_.fontColour = static_cast<int32_t>(chosen->colour);
  InvalidateRect(Item(IDC_PROP_FONT_COLOR), nullptr, FALSE);
  ShowLabelFont();
}

void PropertiesWindow::CmdColour(int32_t& colour, int button) {
  if (!host_.colours) return;
  // The parameter refers to a field of shown_, so the new colour lands there directly. The button
  // takes its colour from shown_ when drawn, hence the repaint, and ReadControls passes it on to
  // the item.
  if (const std::optional<COLORREF> chosen = host_.colours->Pick(Handle(), static_cast<COLORREF>(colour))) {
    colour = static_cast<int32_t>(*chosen);
    InvalidateRect(Item(button), nullptr, FALSE);
  }
}

void PropertiesWindow::CmdBrowse(int box, const std::vector<win::FileFilter>& filters, std::string_view clipartFolder) {
  win::OpenFileArgs args;
  args.owner = Handle();
  args.filters = filters;
  // Always the builder's own clip art, not the folder of the last file chosen.
  args.folder = FolderBesideProgram(host_.programFolder, clipartFolder);
  const std::vector<std::string> chosen = win::OpenFiles(args);
  // Cancelling gives an empty list and leaves the box as it was. The path is only text in the box
  // until the next StoreCurrent.
  if (!chosen.empty()) SetText(box, WideFromUtf8(chosen.front()));
}

// --- messages -------------------------------------------------------------------

bool PropertiesWindow::OnDrawItem(int id, const DRAWITEMSTRUCT& item) {
  switch (id) {
    case IDC_PROP_PREVIEW: DrawPreview(item); return true;
    case IDC_PROP_FONT_COLOR: win::DrawColourButton(item, static_cast<Color>(shown_.fontColour), win::WindowDpi(Handle())); return true;
    case IDC_PROP_BACKGROUND: win::DrawColourButton(item, static_cast<Color>(shown_.backgroundColour), win::WindowDpi(Handle())); return true;
    default: return Dialog::OnDrawItem(id, item);
  }
}

void PropertiesWindow::DrawPreview(const DRAWITEMSTRUCT& item) const {
  RECT area = item.rcItem;
  FrameRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNSHADOW));
  // Leaves the frame standing and gives the area ShowItemInformation rendered for. Without a
  // picture the panel stays black.
  InflateRect(&area, -1, -1);
  FillRect(item.hDC, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (preview_) win::PaintBitmap32Scaled(item.hDC, area, *preview_);
}


}  // namespace gd
