// The slideshow of the main window: background and logo preparation, the step
// timer, composing each item and bringing it on screen directly or through a
// transition, and the presentation commands.
#include <windows.h>

#include <filesystem>

#include "draw/adjust.h"
#include "draw/gradient.h"
#include "draw/placement.h"
#include "package/ascii_case.h"
#include "draw/win/gdi_text.h"
#include "media/picture_decoder.h"
#include "saver/slideshow/composition.h"
#include "saver/slideshow/item_layout.h"
#include "saver/window/presentation_panel.h"
#include "saver/window/ss_window.h"
#include "saver/app/temp_folder.h"
#include "trans/effect_selection.h"
#include "trans/gdi_canvas.h"
#include "trans/speed_scale.h"
#include "trans/start_transition.h"
#include "trans/transition_state.h"
#include "trans/window_dispatcher.h"
#include "winui/bitmap_paint.h"

namespace gd {

namespace {

// Readers use at most the first five characters of an extension field.
std::string ItemExtension(const ItemEntry& item) { return item.extension.substr(0, 5); }

bool IsVideoExtension(const std::string& extension) {
  const std::string ext = UpperAscii(extension);
  return ext == ".ASF" || ext == ".WMV" || ext == ".AVI" || ext == ".MPEG" || ext == ".MPG";
}

// The whole screen as it shows now (the desktop, before our window is up).
void CaptureScreen(Bitmap32& out, int width, int height) {
  out.SetSize(width, height, MakePixel(0, 0, 0));
  const BITMAPINFO info = win::TopDownBitmapInfo(width, height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib) {
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    std::copy_n(static_cast<const Pixel32*>(bits), static_cast<size_t>(width) * height, out.Pixels().data());
    SelectObject(memory, old);
    DeleteObject(dib);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  out.SetAlpha(255);
}

}  // namespace

int ScreensaverWindow::RandomBelow(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

bool ScreensaverWindow::DecodePicture(const std::string& file, Bitmap32& out, int coverWidth, int coverHeight) {
  const auto picture = PictureFile::Open(WideFromUtf8(file));
  return picture && picture->Decode(out, coverWidth, coverHeight);
}

bool ScreensaverWindow::LoadBackgroundAndLogo() {
  com_ = std::make_unique<win::ComScope>();
  tempFolder_ = TempFolder();
  const PackageTrailer& info = package_->Info();
  if (info.backgroundStoredSize > 0) {
    // Left in the temporary folder for the next start to overwrite.
    const std::string file = tempFolder_ + "SSBG" + info.backgroundExtension;
    ExtractBlock(programPath_, PathFromUtf8(file), true, info.backgroundUnpackedSize, info.backgroundStoredSize,
                 package_->BlockStart(PackageBlock::kBackground));
    Bitmap32 picture;
    if (!DecodePicture(file, picture)) return false;  // a damaged package
    BackgroundPicture = std::move(picture);
  }
  Background.SetSize(Image32.Width(), Image32.Height());
  if (settings_.DesktopAsBackground) CaptureScreen(Background, Background.Width(), Background.Height());
  else PaintBackgroundNow(false);

  if (info.logoStoredSize > 0) {
    const std::string file = tempFolder_ + "SSLG" + info.logoExtension;
    ExtractBlock(programPath_, PathFromUtf8(file), true, info.logoUnpackedSize, info.logoStoredSize,
                 package_->BlockStart(PackageBlock::kLogo));
    Bitmap32 decoded;
    if (DecodePicture(file, decoded)) Logo = PrepareLogo(decoded, settings_.LogoTransparentColor);
  }
  return true;
}

void ScreensaverWindow::PaintBackgroundNow(bool atStep) {
  if (atStep) {
    const auto random = [this](int n) { return RandomBelow(n); };
    if (settings_.RandomColor) {
      settings_.BgColor1 = static_cast<int32_t>(RandomColor(random));
      settings_.BgColor2 = static_cast<int32_t>(RandomColor(random));
    }
    if (settings_.RandomGradient) settings_.GradientNum = RandomGradientNum(random);
  }
  const BackgroundStyle style{static_cast<Color>(settings_.BgColor1), static_cast<Color>(settings_.BgColor2),
                              settings_.GradientNum, settings_.backgroundMode};
  PaintBackground(Background, style, BackgroundPicture ? &*BackgroundPicture : nullptr);
}

void ScreensaverWindow::StartSlideshow() {
  StartMusic();  // media: the playlist starts before the first item
  dispatcher_ = std::make_unique<WindowDispatcher>();
  primaryCanvas_ = std::make_unique<GdiCanvas>(Handle());
  if (secondMonitor_) secondCanvas_ = std::make_unique<GdiCanvas>(secondMonitor_->Handle());

  std::vector<SequenceItem> items;
  for (const ItemEntry& e : package_->Items()) items.push_back({e.ImageDuration, ItemExtension(e)});
  sequence_ = std::make_unique<SlideshowSequence>(std::move(items), settings_.Order, settings_.SplashStart, random_);
  sequence_->Start(settings_.Effect);

  const bool desktopStart = settings_.DesktopStart;
  if (desktopStart) FirstFrameDirect = true;
  LoadImage(sequence_->NextItem(), desktopStart);
  if (!desktopStart) sequence_->ChooseNextCounter(settings_.Effect);

  const int n = sequence_->ItemCount();
  if (n == 0 || VideoPlaying) {
    ArmTimer(false, timerInterval_);
  } else if (desktopStart) {
    ArmTimer(true, 1);
  } else {
    bool on = true;
    if (n == 1 && !sequence_->SingleFlashItem()) on = false;
    if (PresentationMode && !PresentationPlaying) on = false;
    ArmTimer(on, sequence_->IntervalMs(settings_.Seconds, LastLoadedItem));
  }
  settings_.DesktopStart = false;  // the desktop picture is used only once
}

void ScreensaverWindow::ArmTimer(bool on, int32_t intervalMs) {
  timerInterval_ = intervalMs;
  timerOn_ = on;
  if (on) SetTimer(Handle(), kStepTimerId, static_cast<UINT>(intervalMs), nullptr);
  else KillTimer(Handle(), kStepTimerId);
}

void ScreensaverWindow::TimerTimer() {
  if (StopTransition) {
    // A finish requested while a transition ran is still pending (the password
    // was refused): ask again.
    FinishScreenSaver(true);
    return;
  }
  ArmTimer(false, timerInterval_);
  if (PreviewMode) LoadPreviewImage();
  else LoadImage(sequence_->NextItem(), false);
  sequence_->ChooseNextCounter(settings_.Effect);

  const int n = sequence_->ItemCount();
  bool on = !(n < 2 || PreviewMode || VideoPlaying || TransitionBusy || (PresentationMode && !PresentationPlaying));
  if (sequence_->SingleFlashItem()) on = true;
  ArmTimer(on, sequence_->IntervalMs(settings_.Seconds, LastLoadedItem));
}

void ScreensaverWindow::DrawLogoAndLabel(Bitmap32& picture, const ItemEntry& item) {
  if (Logo) DrawPlaced(picture, *Logo, settings_.LogoPosition, settings_.LogoSpacingX, settings_.LogoSpacingY);
  if (item.LabelText.empty()) return;
  LabelStyle label;
  label.text = item.LabelText;
  label.text_color = static_cast<Color>(item.LabelFontColor);
  label.back_color = static_cast<Color>(item.LabelBackgroundColor);
  label.font_name = item.LabelFontName;
  label.font_size = item.LabelFontSize;
  label.font_style = item.LabelFontStyle;
  label.position = item.LabelPosition;
  label.spacing_x = item.LabelSpacingX;
  label.spacing_y = item.LabelSpacingY;
  label.transparent = item.LabelTransparent == 1;
  label.antialias = item.LabelAntialias == 1;
  label.shadow = item.LabelShadow == 1;
  DrawLabel(picture, label, false);
}

void ScreensaverWindow::LoadImage(int index, bool desktopStart) {
  if (settings_.RandomForEachImage && !settings_.DesktopAsBackground) PaintBackgroundNow(true);
  const auto& items = package_->Items();
  if (index >= static_cast<int>(items.size())) return;
  const bool isGif = index >= 0 && UpperAscii(ItemExtension(items[static_cast<size_t>(index)])) == ".GIF";

  Bitmap32 composed = Background;
  if (desktopStart) {
    CaptureScreen(composed, Image32.Width(), Image32.Height());
    Image32 = composed;
  }
  if (index < 0) return;

  const ItemEntry& item = items[static_cast<size_t>(index)];
  StopGif();  // media
  if (isGif) {
    GifBackground = Background;  // media: the animation's background
    DrawLogoAndLabel(GifBackground, item);
  }
  const int code = item.sizeAndPosition == -1 ? settings_.StretchMode : item.sizeAndPosition;
  const std::string file = tempFolder_ + "SSIMG" + ItemExtension(item);
  struct RemoveFile {
    const std::string& path;
    bool keep = false;  // a playing video keeps its file
    ~RemoveFile() {
      if (!keep) DeleteFileW(WideFromUtf8(path).c_str());
    }
  } removeFile{file};
  ExtractBlock(programPath_, PathFromUtf8(file), item.storedSize > 0, item.unpackedSize, item.storedSize,
               package_->ItemOffset(item));
  if (IsVideoExtension(ItemExtension(item))) {
    removeFile.keep = StartVideoItem(index, composed, code, file);  // media
    return;
  }

  if (!desktopStart) {
    const auto picture = PictureFile::Open(WideFromUtf8(file));
    if (!picture) return;  // undecodable: the screen keeps its picture
    const int W = composed.Width();
    const int H = composed.Height();
    PictureRect = PictureRectFor(code, W, H, picture->Width(), picture->Height(),
                                 [this](int n) { return RandomBelow(n); });
    // Large photos are decoded only as large as they are shown.
    const bool scaledDown = PictureRect.Width() < picture->Width() || PictureRect.Height() < picture->Height();
    if (!picture->Decode(ItemPicture, scaledDown ? PictureRect.Width() : 0,
                         scaledDown ? PictureRect.Height() : 0))
      return;
    if (isGif) {
      // media: the animation's frame 0, composed, is the still picture.
      GifFile = file;
      GifFrame = 0;
      LoadGif();
      if (GifAnimator && GifImage->width == picture->Width() && GifImage->height == picture->Height() &&
          !scaledDown)
        ItemPicture = GifAnimator->Render(0);
      // Transparent pixels take the background colour with alpha 0.
      const Pixel32 clear = ColorToPixel(static_cast<Color>(settings_.BgColor1), 0);
      for (Pixel32& p : ItemPicture.Pixels())
        if (PixelAlpha(p) == 0) p = clear;
    }
    AdjustImage(ItemPicture, item.ImageEffect);
    ItemMask = Bitmap32();
    const auto& masks = package_->Masks();
    if (item.maskIndex >= 0 && item.maskIndex < static_cast<int>(masks.size())) {
      const MaskEntry& mask = masks[static_cast<size_t>(item.maskIndex)];
      const char* suffix = mask.pictureType == 0 ? ".bmp" : mask.pictureType == 1 ? ".png" : ".gif";
      const std::string maskFile = tempFolder_ + "SSMASK" + suffix;
      ExtractBlock(programPath_, PathFromUtf8(maskFile), mask.storedSize > 0, mask.unpackedSize, mask.storedSize,
                   package_->MaskOffset(mask));
      if (DecodePicture(maskFile, ItemMask)) ItemMask.SetAlpha(255);
      DeleteFileW(WideFromUtf8(maskFile).c_str());
    }
    DrawItem(composed, ItemPicture, ItemMask.Empty() ? nullptr : &ItemMask, PictureRect, isGif);
    CurrentItem = index;
    LastLoadedItem = index;
    DrawLogoAndLabel(composed, item);
    ShowOnPrimary = SecondMonitor ? !ShowOnPrimary : true;
    gifOnSecond_ = !ShowOnPrimary;  // media
  }
  PlayEnteringSound(index, desktopStart);  // media

  if (PreviewMode || FirstFrameDirect) {
    Image32 = composed;
    InvalidateRect(Handle(), nullptr, FALSE);
    if (secondMonitor_) {
      secondMonitor_->Surface() = composed;
      InvalidateRect(secondMonitor_->Handle(), nullptr, FALSE);
    }
    AnimateGif();  // media
  } else {
    StartItemTransition(composed, ShowOnPrimary);
  }
  FirstFrameDirect = false;
}

void ScreensaverWindow::StartItemTransition(const Bitmap32& composed, bool primary) {
  const ItemEntry& item = package_->Items()[static_cast<size_t>(LastLoadedItem)];
  const TransitionChoice choice =
      ChooseTransition(settings_.Effect, settings_.EffectSpeed, item.effectSelection, item.transitionSpeed);
  const int effect = RandomEffect(choice.selection, random_);
  const int steps = TransitionStepsFor(Image32.Width(), choice.speed);

  transitionPicture_ = composed;
  const bool onSecond = !primary && secondMonitor_ && secondCanvas_;
  // The surface's bitmap takes the new picture; its window is repainted only by
  // the transition.
  if (onSecond) secondMonitor_->Surface() = composed;
  else Image32 = composed;
  Canvas& target = onSecond ? *secondCanvas_ : *primaryCanvas_;
  StartTransition(target, transitionPicture_, effect, false, steps, kSlideshowFrameDelayMs, *dispatcher_,
                  [this] { RestartTimer(); });
}

void ScreensaverWindow::RestartTimer() {
  AnimateGif();  // media: the item is on screen
  if (!(PresentationMode && !PresentationPlaying)) ArmTimer(true, timerInterval_);
  if (StopTransition && !closing_) FinishScreenSaver(true);  // the pending finish
}

void ScreensaverWindow::StopSlideshow() {
  KillTimer(Handle(), kStepTimerId);
  timerOn_ = false;
  if (dispatcher_ && TransitionBusy) {
    StopTransition = true;
    NoFinalFrame = true;
  }
  if (dispatcher_) EndTransitionWorker(*dispatcher_);
}

void ScreensaverWindow::ActNextExecute() {
  if (TransitionBusy) {
    SkipTransition = true;
    // Give the worker 50 ms to reach its end, serving its paints meanwhile.
    const DWORD until = GetTickCount() + 50;
    while (TransitionBusy && static_cast<LONG>(until - GetTickCount()) > 0) dispatcher_->ProcessMessages();
  }
  ArmTimer(true, 1);
}

void ScreensaverWindow::ActBackExecute() {
  if (TransitionBusy) {
    SkipTransition = true;
    const DWORD until = GetTickCount() + 50;
    while (TransitionBusy && static_cast<LONG>(until - GetTickCount()) > 0) dispatcher_->ProcessMessages();
  }
  sequence_->Back(settings_.Effect);
  ArmTimer(true, 1);
}

void ScreensaverWindow::ActPlayExecute() {
  PresentationPlaying = true;
  if (PresPanel) PresPanel->SetPlaying(true);
  if (!TransitionBusy) ArmTimer(true, 1);
}

void ScreensaverWindow::ActPauseExecute() {
  PresentationPlaying = false;
  if (PresPanel) PresPanel->SetPlaying(false);
  ArmTimer(false, timerInterval_);
  SkipTransition = true;
}

void ScreensaverWindow::ActCloseExecute() { PostMessageW(Handle(), WM_CLOSE, 0, 0); }

}  // namespace gd
