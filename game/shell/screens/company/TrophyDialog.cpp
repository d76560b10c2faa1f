/*
 * Shows a trophy as a full-screen widget that sits over other screens and walks through timed
 * phases in OnUpdate. Fill sets the trophy and mode and resets the timers, and it has to come
 * before the dialog is attached. OnAttach starts the fireworks for a new award, sets up the Ok
 * button and opens the dialog. Each update then advances the appear delay, then the picture's
 * swell and the fade, playing each sound mark once as the fade passes it. Close starts the
 * fade-out, and the dialog removes itself from its parent once the fade reaches zero.
 */
#include "game/shell/screens/company/TrophyDialog.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "game/shell/Trophies.h"
#include "game/shell/screens/company/FireworksEffect.h"
#include "game/ui/ControlResources.h"
#include "tessel/Exception.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Indexed by trophy number, so the order must follow the trophy enumeration, including the
// tutorial trophy at 0.
const char* const TrophyStems[TROPHY_NumTrophies] = {
    "TutorialFinished", "NewRank1",   "NewRank2",   "NewRank3",       "NewRank4",       "BestHouse",
    "OneMillion",       "Population", "Appearance", "BestAppearance", "CareerFinished",
};

// The sounds by fade mark: the pop-up always, the two cheers for a new award.
struct SoundMark {
  // The fade level at which the sound plays.
  float Fade;
  const char* Sound;
  // Set for the cheers, which an old trophy looked at again skips.
  bool OnlyNew;
};
// Listed in rising fade order, which PlaySounds needs because it stops at the first mark not yet
// reached.
constexpr SoundMark SoundMarks[TrophyDialog::NumSounds] = {
    {0.1f, "sounds/dialogPopup.ogg", false},
    {0.4f, "sounds/wooooow.ogg", true},
    {1.0f, "sounds/levelCompleteExpert.ogg", true},
};

// Between the two rules of the background's panel.
const RectF TextRect{317, 516, 390, 58};
constexpr uint32_t TextColor = 0xFF4A331F;
constexpr uint32_t ButtonCaptionColor = 0xFF404040;
// The trophy's glow and the space above it: the fireworks play there.
const RectF FireworksArea{330, 130, 364, 380};

// Scales the colour's own alpha and keeps its RGB. For 0xFF4A331F at fade 0.5, the alpha 255
// becomes 128.
uint32_t Faded(uint32_t color, float fade) {
  return static_cast<uint32_t>(std::lround(std::clamp(fade, 0.0f, 1.0f) * static_cast<float>(color >> 24))) << 24 |
         (color & 0x00FFFFFF);
}

}  // namespace

// Both name helpers accept the tutorial trophy and reject TROPHY_Unknown.
String GetTrophyTextStem(int trophy) {
  TESSEL_ASSERT(( trophy > TROPHY_Unknown ) && ( trophy < TROPHY_NumTrophies ));
  return String("Trophy.") + TrophyStems[trophy];
}

String GetTrophyPictureName(int trophy) {
  TESSEL_ASSERT(( trophy > TROPHY_Unknown ) && ( trophy < TROPHY_NumTrophies ));
  return String("images/interface/trophydialog/Trophy") + TrophyStems[trophy];
}

// Covers the 1024 by 768 screen. The application keeps the dialog, so its parent must not delete
// it. The Ok button has no identifier or listener until SetCloseButton gives it one.
TrophyDialog::TrophyDialog() : Fireworks(std::make_unique<FireworksEffect>()) {
  SetRect(0, 0, 1024, 768);
  IsFocusable = true;
  IsFilterExempt = true;  // over a tutorial's filter it still takes its Ok
  IsOwnedByParent = false;
  TextLabel = new Label(TheControlResources.DialogTextFont, WideString(), TextColor,
                        ALIGN_HorizontalCentre | ALIGN_VerticalCentre);
  TextLabel->SetRect(TextRect);
  AddChild(TextLabel);
  OkButton = new Button(0, nullptr);
  AddChild(OkButton);
}

// The fireworks are owned here but may still sit in the former parent, so they are detached before
// the unique pointer frees them.
TrophyDialog::~TrophyDialog() {
  if (Fireworks->GetParent()) Fireworks->GetParent()->RemoveChild(Fireworks.get());
}

void TrophyDialog::SetCloseButton(int identifier, ButtonListener* listener) {
  OkButton->Identifier = identifier;
  OkButton->Listener = listener;
}

// A new award waits 2 seconds before appearing, since AppearSpeed is 0.5 per second from 0. A
// trophy looked at starts at 0.999 and appears after about 0.002 s. Resetting ScaleTimer and
// SoundStep lets a reused dialog swell and play its sounds again.
void TrophyDialog::Fill(int trophy, bool isNewAward, bool isHeld) {
  TESSEL_ASSERT(( trophy > TROPHY_Unknown ) && ( trophy < TROPHY_NumTrophies ));
  LocalizedText& texts = LocalizedText::Instance();
  Trophy = trophy;
  NewAward = isNewAward;
  NotHeld = !isHeld;
  String stem = GetTrophyTextStem(trophy);
  Title = texts.GetText(stem);
  TextLabel->SetFont(TheControlResources.DialogTextFont);
  TextLabel->SetText(texts.GetText(stem + (NotHeld ? ".Requires" : ".Text")));
  AppearDelay = NewAward ? 0 : 0.999f;
  ScaleTimer = 0;
  SoundStep = 0;
}

// Only flags the close. OnUpdate then runs the fade-out and the removal.
void TrophyDialog::Close() {
  Open = false;
  OkButton->SetDisabled(true);
}

float TrophyDialog::GetPictureScale() const {
  return ScaleTimer < SwellScale ? ScaleTimer : 2 * SwellScale - ScaleTimer;
}

// The fireworks join the dialog's parent, not the dialog. They are first taken from any earlier
// parent so they are never added twice.
void TrophyDialog::OnAttach() {
  if (NewAward) {
    if (Fireworks->GetParent()) Fireworks->GetParent()->RemoveChild(Fireworks.get());
    Fireworks->Start(FireworksArea, FireworksSeconds);
    GetParent()->AddChild(Fireworks.get());
  }
  Bitmap* const* art = TheControlResources.DialogButton;
  // Without the dialog button art, the button only gets its plain size.
  if (art[0])
    OkButton->SetImages(art[0], art[1], art[2], art[3]);
  else
    OkButton->SetSize(OkWidth, OkHeight);
  // The picture's face sits at (457, 582); the art has a margin of shadow.
  OkButton->SetPosition(OkX - 3, OkY - 2);
  OkButton->SetCaption(LocalizedText::Instance().GetText(String("Dialog.Ok")), TheControlResources.DialogButtonFont);
  // All caption colours are the same dark grey, whatever the button's state.
  std::fill(std::begin(OkButton->CaptionColors), std::end(OkButton->CaptionColors), ButtonCaptionColor);
  OkButton->SetDisabled(false);
  OkButton->SetVisible(true);
  // Each attach starts fully transparent and open.
  Fade = 0;
  Open = true;
  ApplyFade();
}

void TrophyDialog::OnKeyDown(int virtualKey) {
  // Enter counts as Ok only once the dialog has appeared and while it is open and the button is
  // enabled, just as a visible button would be.
  if (virtualKey == VK_RETURN && Open && !OkButton->IsDisabled() && AppearDelay >= 1) OkButton->OnClick();
}

void TrophyDialog::PlaySounds() {
  // A long frame can pass several marks, and each is played once, in order. The step advances even
  // when a cheer is skipped or no manager is set, so the sound is never played late.
  while (SoundStep < NumSounds && Fade >= SoundMarks[SoundStep].Fade) {
    const SoundMark& mark = SoundMarks[SoundStep++];
    if (mark.OnlyNew && !NewAward) continue;
    if (Manager) Manager->PlaySound(Resources.Sound(mark.Sound));
  }
}

// The swell starts only after the appear delay has run out, and so does the fade-in while the
// dialog is open.
void TrophyDialog::OnUpdate(float dt) {
  if (AppearDelay < 1) {
    AppearDelay = std::min(1.0f, AppearDelay + dt * AppearSpeed);
  } else {
    ScaleTimer = std::min(MaxScaleTimer, ScaleTimer + dt * ScaleSpeed);
  }
  if (Open) {
    if (AppearDelay >= 1) {
      Fade = std::min(1.0f, Fade + dt * FadeSpeed);
      PlaySounds();
    }
  } else {
    // Closing fades out even during the appear delay. Fade is still 0 then, so the next update
    // removes the dialog at once.
    Fade -= dt * FadeSpeed;
    if (Fade <= 0) {
      Fade = 0;
      ApplyFade();
      // Returning right after RemoveChild keeps the rest of the update from touching the detached
      // dialog.
      if (WidgetContainer* parent = GetParent()) parent->RemoveChild(this);
      return;
    }
  }
  ApplyFade();
}

// The button stays hidden until the appear delay runs out, so it cannot be clicked while nothing
// is drawn.
void TrophyDialog::ApplyFade() {
  OkButton->Alpha = Fade;
  TextLabel->Color = Faded(TextColor, Fade);
  // Nothing to press before it shows.
  OkButton->SetVisible(AppearDelay >= 1);
}

// Nothing is drawn until the delay runs out, the background included.
void TrophyDialog::OnDraw(Canvas& canvas) {
  if (AppearDelay < 1) return;
  uint32_t white = Faded(0xFFFFFFFF, Fade);
  if (Bitmap* background = Resources.Image("Images/Interface/TrophyDialog/background"))
    canvas.DrawImage(background, white, 0, 0);
  // Falls back to the dialog caption font when the bold font is not loaded.
  if (Font* font = Resources.FontBold22 ? Resources.FontBold22 : TheControlResources.DialogCaptionFont) {
    float width = static_cast<float>(font->MeasureText(Title));
    font->DrawText(canvas, std::trunc(TitleCentreX - width / 2), TitleY - static_cast<float>(font->Height) / 2, Title,
                   Faded(TitleColor, Fade));
  }
  // A trophy not yet held shows its title and requirement, without the picture.
  if (NotHeld) return;
  Bitmap* picture = Resources.Image(GetTrophyPictureName(Trophy));
  float scale = GetPictureScale();
  // On the first frame after the delay the scale is 0, so the picture is skipped.
  if (!picture || scale <= 0) return;
  canvas.PushState();
  // Scaling about the picture's centre makes it swell outward in place.
  canvas.Scale(scale, scale, PictureCentreX, PictureCentreY);
  canvas.DrawImage(picture, white, PictureCentreX - static_cast<float>(picture->GetWidth()) / 2,
                   PictureCentreY - static_cast<float>(picture->GetHeight()) / 2);
  canvas.PopState();
}

}  // namespace Corvanta
