// The assistant of the menu screens: its bubble beside the portrait, the
// change-player button, and the modal speeches that wait for a click.

#include "game/ui/Button.h"
#include "game/ui/characters/AssistantHint.h"
#include "game/ui/characters/CharacterTable.h"
#include "tessel/Format.h"
#include "tessel/resources/ResourceManager.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Label.h"
#include "ui/game/CharacterFixture.h"

using namespace Corvanta;
using Tessel::RectF;

namespace Testing {
namespace {

// Records the identifier of each click, in order.
class ClickLog : public Tessel::ButtonListener {
public:
  void OnButtonClick(int identifier) override { Clicks.push_back(identifier); }
  std::vector<int> Clicks;
};

class AssistantHintTest : public CharacterTest {
protected:
  // The hint gets this identifier and must report it back when the change-player button is
  // clicked.
  static constexpr int ChangeProfileId = 9;

  // The static manager and flag load the menu art only once per process, across every test. The
  // anchor (24, 600) is the portrait's bottom-left corner: the 180-high portrait's top is 600 -
  // 180 = 420.
  AssistantHintTest() {
    // The button's pictures are the main menu's.
    static Tessel::ResourceManager menuArt(CORVANTA_DATA_DIR "/");
    static bool loaded = false;
    if (!loaded) LoadResourceGroup(menuArt, "MAIN_MENU_SCREEN", Resources);
    loaded = true;
    Hint = new AssistantHint(&Listener, ChangeProfileId);
    Hint->SetCharacter(1, true);
    Hint->SetAnchor(24, 600);
    Manager().AddChild(Hint);
  }
  ~AssistantHintTest() override {
    Manager().RemoveAllChildren(true, true);
    Manager().Update(0);
  }

  ClickLog Listener;
  AssistantHint* Hint = nullptr;
};

// The label starts 15 pixels right of the 160-wide portrait. The bubble starts halfway across the
// portrait, at 24 + 80. The text is transparent at first. After a 0.3 s fade the hint's alpha is
// 1, and the text colour becomes opaque once a frame is drawn.
TEST_F(AssistantHintTest, ItSaysItsLineBesideTheBigPortrait) {
  Hint->Say(u"Hello, boss!");
  EXPECT_TRUE(Hint->IsSpeaking());
  EXPECT_EQ(Hint->GetNameLine(), u"Leo Brandt:");
  EXPECT_EQ(Hint->GetLayout(), SPEECHLAYOUT_Short);
  // The big portrait is 160 x 180.
  EXPECT_EQ(Hint->GetPortraitRect(), (RectF{24, 420, 160, 180}));
  EXPECT_EQ(Hint->GetTextLabel()->GetRect(), (RectF{24 + 160 + 15, 600 - 77, 442 - 80, 71}));
  EXPECT_EQ(Hint->GetBubbleRect(), (RectF{24 + 80, 600 - 130 + 6, 500, 130}));
  EXPECT_EQ(Hint->GetTextLabel()->Color, 0x001F1F1Fu) << "faded out at first";
  Run(0.3f);
  EXPECT_EQ(Hint->Alpha, 1);
  DrawFrame();
  EXPECT_EQ(Hint->GetTextLabel()->Color, 0xFF1F1F1Fu);
}

// Another player's assistant takes the corner while a line still shows: the
// name over the bubble is the new one's at once.
TEST_F(AssistantHintTest, ANewCharacterIsNamedBeforeItSpeaksAgain) {
  Hint->Say(u"Hello, boss!");
  Hint->SetCharacter(2, true);
  EXPECT_NE(Hint->GetNameLine(), u"Leo Brandt:");
  EXPECT_EQ(Hint->GetNameLine(), Tessel::FormatWide(u"%ls:", CharacterTable::GetDisplayName(2)));
}

// The compact bubble starts 30 pixels inside the portrait's right edge and 43 below its top. The
// label must lie wholly inside it.
TEST_F(AssistantHintTest, TheSmallBubbleHangsFromThePortraitsTop) {
  Hint->Say(u"Options.", true);
  EXPECT_EQ(Hint->GetLayout(), SPEECHLAYOUT_Compact);
  EXPECT_EQ(Hint->GetBubbleRect(), (RectF{24 + 160 - 30, 600 - 180 + 43, 346, 92}));
  RectF label = Hint->GetTextLabel()->GetRect();
  RectF bubble = Hint->GetBubbleRect();
  EXPECT_GE(label.X, bubble.X);
  EXPECT_GE(label.Y, bubble.Y);
  EXPECT_LE(label.X + label.Width, bubble.X + bubble.Width);
  EXPECT_LE(label.Y + label.Height, bubble.Y + bubble.Height);
}

// A 130-wide portrait moves the label to 24 + 130 + 15. The hint's rectangle spans the whole 1024
// x 768 screen, so its hit test must be narrower than that rectangle.
TEST_F(AssistantHintTest, ANewPortraitMovesTheText) {
  Hint->Say(u"Hello.");
  Hint->SetCharacter(4, false);  // 130 wide
  EXPECT_EQ(Hint->GetTextLabel()->X, 24 + 130 + 15);
  EXPECT_EQ(Hint->GetRect(), (RectF{0, 0, 1024, 768}));
}

// Although its rectangle is the whole screen, a non-modal hint only takes hits on its face and
// bubble. A click on the face does not end the speech or show the marker. Once disabled, the hint
// takes no hits.
TEST_F(AssistantHintTest, NonModalItTakesOnlyClicksOnItselfAndKeepsTalking) {
  Hint->Say(u"Build freely on any map.");
  Run(1);
  struct Case {
    const char* Name;
    float X, Y;
    bool Hits;
  };
  const Case cases[] = {
      {"the face", 100, 500, true},
      {"the bubble", 400, 530, true},
      {"the screen's middle", 500, 300, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Manager().HitTest(c.X, c.Y) == Hint, c.Hits) << c.Name;
  Click(100, 500);
  EXPECT_TRUE(Hint->IsSpeaking());
  EXPECT_EQ(Hint->GetIndicatorAlpha(), 0);
  Hint->SetEnabled(false);
  EXPECT_EQ(Manager().HitTest(100, 500), nullptr);
}

// Modal, the label gives up 12 pixels of height for the marker, and a click anywhere on the screen
// hits the hint. A click at 0.2 s is ignored. By 1 s the marker is fully shown at the label's
// right end, 18 in, and 35 above the anchor. The next click ends the speech, and 0.3 s later the
// hint is hidden at alpha 0.
TEST_F(AssistantHintTest, ModalItTakesEveryClickAndEndsAfterHalfASecond) {
  Hint->IsModal = true;
  Hint->Say(u"Name your company.");
  EXPECT_EQ(Hint->GetTextLabel()->Height, 71 - 12) << "room for the marker";
  Run(0.2f);
  EXPECT_EQ(Manager().HitTest(900, 100), Hint);
  Click(900, 100);
  EXPECT_TRUE(Hint->IsSpeaking()) << "too early";
  EXPECT_EQ(Hint->GetIndicatorAlpha(), 0);
  Run(0.8f);
  EXPECT_EQ(Hint->GetIndicatorAlpha(), 1);
  auto marker = QuadsOf(DrawFrame(), Picture("images/hud/speechNext"));
  ASSERT_EQ(marker.size(), 1u);
  const Tessel::Label* label = Hint->GetTextLabel();
  EXPECT_FLOAT_EQ(marker[0].Position[0].X, label->X + label->Width - 18);
  EXPECT_FLOAT_EQ(marker[0].Position[0].Y, 600 - 35);

  Click(900, 100);
  EXPECT_FALSE(Hint->IsSpeaking());
  Run(0.3f);
  EXPECT_FALSE(Hint->IsVisible());
  EXPECT_EQ(Hint->Alpha, 0);
}

// Even under an input filter that lets nothing through, a modal speech still ends on a click.
TEST_F(AssistantHintTest, AModalSpeechIsHeardThroughAnInputFilterThatAllowsNothing) {
  Manager().SetInputFilter(true, false, false, false, 0);
  Hint->IsModal = true;
  Hint->Say(u"Only I may be clicked now.");
  Run(1);
  Click(500, 300);
  EXPECT_FALSE(Hint->IsSpeaking());
}

// The click at (124, 724) lands inside the button's 161 x 30 rectangle at (44, 712), and the
// listener gets identifier 9 exactly once.
TEST_F(AssistantHintTest, TheChangePlayerButtonReportsToTheMenu) {
  Hint->Say(u"Hello.");
  Run(0.5f);
  Button* button = Hint->GetChangeProfileButton();
  EXPECT_EQ(button->GetCaption(), u"Change Player");
  EXPECT_EQ(button->GetRect(), (RectF{44, 712, 161, 30}));
  Click(44 + 80, 712 + 12);
  EXPECT_EQ(Listener.Clicks, (std::vector<int>{ChangeProfileId}));
}

// With the button hovered and the mouse captured by a press, Hide clears both and drops every
// alpha to 0. After 0.1 s the next Say reaches alpha 0.5, so the fade started from 0 and not from
// a leftover value.
TEST_F(AssistantHintTest, HidingReleasesTheMouseAndLeavesNothingToFade) {
  Hint->Say(u"Hello.");
  Run(0.5f);
  MoveTo(124, 724);
  ASSERT_EQ(Manager().GetHoveredWidget(), Hint->GetChangeProfileButton());
  Manager().OnMouseDown(124, 724, 1);
  Hint->Hide();
  EXPECT_EQ(Manager().GetHoveredWidget(), nullptr);
  EXPECT_EQ(Manager().GetCapturedWidget(), nullptr);
  EXPECT_EQ(Hint->Alpha, 0);
  EXPECT_EQ(Hint->GetIndicatorAlpha(), 0);
  EXPECT_FALSE(Hint->IsSpeaking());
  // Shown again, it fades in from nothing.
  Hint->Say(u"Back again.");
  Run(0.1f);
  EXPECT_NEAR(Hint->Alpha, 0.5f, 0.01f);
}

}  // namespace
}  // namespace Testing
