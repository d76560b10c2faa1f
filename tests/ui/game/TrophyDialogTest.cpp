// The trophy dialog (a new award and a trophy looked at, its sounds by the
// fade's marks, its picture's swell, its Ok) and the career map's trophy
// buttons.

#include <cmath>

#include "game/shell/Resources.h"
#include "game/shell/Trophies.h"
#include "game/shell/screens/company/FireworksEffect.h"
#include "game/shell/screens/company/TrophyButton.h"
#include "game/shell/screens/company/TrophyDialog.h"
#include "tessel/Exception.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/text/LocalizedText.h"
#include "ui/game/CompanyFixture.h"

using namespace Corvanta;
using namespace Testing;

namespace {

using Strings = std::vector<std::string>;

// Gives the current language's text for a key as the wide string the dialog reports, for comparing
// titles and texts.
std::u16string Text(const std::string& key) {
  return Tessel::LocalizedText::Instance().GetText(Tessel::String(key.c_str()));
}

// Hears the dialog's Ok.
struct OkLog : Tessel::ButtonListener {
  // Keeps every reported identifier in order, so repeats and their count can be checked.
  void OnButtonClick(int identifier) override { Clicks.push_back(identifier); }
  std::vector<int> Clicks;
};

class TrophyDialogTest : public CompanyTest {
protected:
  // Shown as the application shows it: filled, then added on top.
  void Show(int trophy, bool isNew, bool isHeld) {
    // Identifier 28 is what the Ok button and Return report to Ok, as the Ok test expects.
    Dialog.SetCloseButton(28, &Ok);
    Dialog.Fill(trophy, isNew, isHeld);
    Manager().AddChild(&Dialog);
    Manager().SetFocus(&Dialog);
    // The played sounds are cleared after Show, so each test hears only what the dialog plays from
    // then on.
    Sounds->Played.clear();
  }
  // The dialog is a member of the fixture and its fireworks may sit on the manager. Both are
  // detached here so that no parent keeps a widget that is about to be destroyed.
  ~TrophyDialogTest() override {
    if (Dialog.GetParent()) Dialog.GetParent()->RemoveChild(&Dialog);
    FireworksEffect& fireworks = Dialog.GetFireworks();
    if (fireworks.GetParent()) fireworks.GetParent()->RemoveChild(&fireworks);
  }
  void RunUntilOpen() {
    RunUntil([&] { return Dialog.GetFade() >= 1; }, 10);
  }
  // Clears the recorded calls and draws the whole application, returning only this frame's calls.
  std::vector<RecordingGraphicsDevice::Call> DrawFrame() {
    Device->Calls.clear();
    App.Draw();
    return Device->Calls;
  }
  // An image counts as drawn only if some call uses it with at least one quad.
  bool Draws(Tessel::Bitmap* image) {
    for (const RecordingGraphicsDevice::Call& call : DrawFrame())
      if (call.Image == image && !call.Quads.empty()) return true;
    return false;
  }

  TrophyDialog Dialog;
  OkLog Ok;
};

TEST_F(TrophyDialogTest, ANewAwardCheersAsTheFadeCrossesEachMark) {
  Show(TROPHY_OneMillion, true, true);
  // A new award puts its fireworks on the manager itself rather than in the dialog.
  EXPECT_TRUE(Dialog.GetFireworks().GetParent() == &Manager()) << "fireworks over whatever is below";
  Run(1.9f);
  EXPECT_TRUE(Sounds->Played.empty()) << "the fireworks come first";
  EXPECT_FALSE(Dialog.GetOkButton().IsVisible());
  RunUntilOpen();
  EXPECT_EQ(Sounds->Played, (Strings{"dialogPopup", "wooooow", "levelCompleteExpert"}));
  Run(1);
  EXPECT_EQ(Sounds->Played.size(), 3u) << "once each";
}

// The fade marks at 0.1, 0.4 and 1 each play their sound once, however many a single update
// crosses. The sounds play in mark order.
TEST_F(TrophyDialogTest, ALongFrameSkipsNoSound) {
  struct Case {
    std::vector<float> Frames;
    Strings Played;
  } cases[] = {
      // Delay and fade both run out in one frame: all three, in order.
      {{5.0f}, {"dialogPopup", "wooooow", "levelCompleteExpert"}},
      // The delay in small frames, then one frame past 0.1 and 0.4 but not 1.
      {{0.5f, 0.5f, 0.5f, 0.49f, 0.02f, 0.22f}, {"dialogPopup", "wooooow"}},
      // Two marks in one frame, the last in the next.
      {{0.5f, 0.5f, 0.5f, 0.499f, 0.001f, 0.2f, 0.3f}, {"dialogPopup", "wooooow", "levelCompleteExpert"}},
  };
  for (const Case& c : cases) {
    Show(TROPHY_Population, true, true);
    for (float dt : c.Frames) Manager().Update(dt);
    EXPECT_EQ(Sounds->Played, c.Played) << c.Frames.size();
    // The dialog is taken off the manager so the next case's Show adds it afresh.
    Manager().RemoveChild(&Dialog);
  }
}

TEST_F(TrophyDialogTest, ATrophyNotHeldShowsWhatItTakesWithoutItsPictureAndOnlyPopsUp) {
  Show(TROPHY_Population, false, false);
  EXPECT_GE(Dialog.GetAppearDelay(), 0.99f) << "no delay for a look";
  EXPECT_EQ(Dialog.GetFireworks().GetParent(), nullptr) << "nothing to celebrate";
  RunUntilOpen();
  EXPECT_EQ(Sounds->Played, (Strings{"dialogPopup"}));
  // A trophy not held shows its requirement text instead of its award text, and its picture is not
  // drawn, only the background.
  EXPECT_EQ(Dialog.GetTitle(), Text("Trophy.Population"));
  EXPECT_EQ(Dialog.GetText(), Text("Trophy.Population.Requires"));
  EXPECT_FALSE(Draws(Resources.Image(GetTrophyPictureName(TROPHY_Population))));
  EXPECT_TRUE(Draws(Resources.Image("Images/Interface/TrophyDialog/background")));
}

TEST_F(TrophyDialogTest, AHeldTrophySwellsInThenSettles) {
  Show(TROPHY_CareerFinished, false, true);
  EXPECT_EQ(Dialog.GetText(), Text("Trophy.CareerFinished.Text"));
  float peak = 0;
  // A hundred frames of 0.01 s cover one second, in which the picture's scale peaks near 1.3 and
  // then settles back to 1.
  for (int frame = 0; frame < 100; ++frame) {
    Manager().Update(0.01f);
    peak = std::max(peak, Dialog.GetPictureScale());
  }
  EXPECT_NEAR(peak, 1.3f, 0.031f);
  EXPECT_NEAR(Dialog.GetPictureScale(), 1.0f, 1e-4);
  EXPECT_TRUE(Draws(Resources.Image(GetTrophyPictureName(TROPHY_CareerFinished))));
}

TEST_F(TrophyDialogTest, OkAndReturnReportTheCloseIdentifierAndClosingFadesItAway) {
  Show(TROPHY_BestHouse, true, true);
  PressKey(Tessel::VK_RETURN);
  // Return does nothing until the dialog has faded in.
  EXPECT_TRUE(Ok.Clicks.empty()) << "nothing to press before it shows";
  RunUntilOpen();
  PressKey(Tessel::VK_RETURN);
  ClickOn(Dialog.GetOkButton());
  // After opening, Return and the Ok button each report 28 once.
  EXPECT_EQ(Ok.Clicks, (std::vector<int>{28, 28}));
  Dialog.Close();
  EXPECT_FALSE(Dialog.IsOpen());
  // Closing disables Ok at once, so the later click adds nothing. The dialog then fades out within
  // the run.
  EXPECT_TRUE(Dialog.GetOkButton().IsDisabled());
  ClickOn(Dialog.GetOkButton());
  EXPECT_EQ(Ok.Clicks.size(), 2u);
  EXPECT_TRUE(RunUntil([&] { return !Dialog.IsShown(); }, 1));
}

TEST_F(TrophyDialogTest, OnlyTheElevenTrophiesExist) {
  // Trophies below 0 or at TROPHY_NumTrophies fail an assertion in Fill.
  for (int trophy : {-1, int(TROPHY_NumTrophies)})
    EXPECT_THROW(Dialog.Fill(trophy, true, true), Tessel::AssertionFailedException) << trophy;
  for (int trophy = 0; trophy < TROPHY_NumTrophies; ++trophy) {
    Dialog.Fill(trophy, true, true);
    EXPECT_FALSE(Dialog.GetTitle().empty()) << trophy;
    EXPECT_NE(Resources.Image(GetTrophyPictureName(trophy)), nullptr) << trophy;
  }
}

// ---- the career map's trophy buttons

class TrophyButtonTest : public CompanyTest {
protected:
  // The buttons each test adds go straight to the manager, so they are all removed from it here.
  ~TrophyButtonTest() override { Manager().RemoveAllChildren(true, true); }
  // Builds a button that reports to Clicks, then marks it held or not and places it at its shelf
  // position before adding it.
  TrophyButton* Add(int kind, bool held) {
    auto* button = new TrophyButton(kind, &Clicks);
    button->SetHeld(held);
    Tessel::Vector2 place = TrophyButton::GetShelfPosition(kind);
    button->SetPosition(place.X, place.Y);
    Manager().AddChild(button);
    return button;
  }
  OkLog Clicks;
};

TEST_F(TrophyButtonTest, AHeldTrophyGrowsUnderTheMouseAndShrinksBack) {
  TrophyButton* button = Add(TROPHY_OneMillion, true);
  ClickOn(*button);
  // A click reports the trophy kind plus one, not the kind itself.
  EXPECT_EQ(Clicks.Clicks, (std::vector<int>{TROPHY_OneMillion + 1}));
  EXPECT_EQ(button->GetTrophy(), TROPHY_OneMillion);
  Run(1);
  EXPECT_NEAR(button->GetHoverFactor(), 1, 0.01);
  // A full hover factor of 1 draws the held trophy at 1.15 times its size.
  EXPECT_NEAR(button->GetDrawScale(), 1.15f, 0.002);
  // Moving the mouse to (5, 5) takes it off the button, and the hover factor returns to 0.
  MoveTo(5, 5);
  Run(1);
  EXPECT_NEAR(button->GetHoverFactor(), 0, 0.01);
}

TEST_F(TrophyButtonTest, ATrophyNotHeldStaysItsSizeButStillOpensWhatItAsksFor) {
  TrophyButton* button = Add(TROPHY_Population, false);
  EXPECT_FALSE(button->IsHeld());
  ClickOn(*button);
  Run(1);
  // A trophy not held ignores the hover but still reports its click.
  EXPECT_EQ(button->GetHoverFactor(), 0);
  EXPECT_EQ(Clicks.Clicks, (std::vector<int>{TROPHY_Population + 1}));
  button->SetHeld(true);
  // The mouse still rests on the button after the click, so once the trophy is held its hover
  // factor rises.
  Run(1);
  EXPECT_NEAR(button->GetHoverFactor(), 1, 0.01) << "won since: it answers the mouse";
}

TEST_F(TrophyButtonTest, TenKindsSitSideBySideOnTheShelf) {
  // TROPHY_TutorialFinished and TROPHY_NumTrophies get no button. The shelf starts at
  // TROPHY_NewRank1.
  EXPECT_THROW(TrophyButton(TROPHY_TutorialFinished, nullptr), Tessel::AssertionFailedException);
  EXPECT_THROW(TrophyButton(TROPHY_NumTrophies, nullptr), Tessel::AssertionFailedException);
  for (int kind = TROPHY_NewRank1; kind < TROPHY_NumTrophies; ++kind) {
    Tessel::Vector2 place = TrophyButton::GetShelfPosition(kind);
    if (kind > TROPHY_NewRank1) {
      // Neighbouring kinds sit 52 pixels apart, and each one must fit on the 1024 x 768 screen.
      EXPECT_EQ(place.X - TrophyButton::GetShelfPosition(kind - 1).X, 52) << kind;
    }
    EXPECT_GE(place.X, 0);
    EXPECT_LE(place.X + TrophyButton::Size, 1024);
    EXPECT_LE(place.Y + TrophyButton::Size, 768);
    // Each shelf kind needs a normal, a disabled and an over picture.
    for (const char* state : {"_normal", "_disabled", "_over"})
      EXPECT_NE(Resources.Image(TrophyButton::GetPictureStem(kind) + state), nullptr) << kind << state;
  }
}

}  // namespace
