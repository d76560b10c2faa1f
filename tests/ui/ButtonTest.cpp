// The game's button: sounds, the pictures per state, locked and held-down
// buttons, auto-repeat, dragging, the highlight and its tool tip.
#include <cmath>

#include "game/ui/Button.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/widgets/WidgetGuard.h"
#include "tests/ui/ControlFixture.h"

using namespace Tessel;
using namespace Corvanta;
using Testing::Strings;

namespace {

// Each callback is logged as a string in the order it arrives, so a test can compare the whole
// sequence at once. Drag distances are rounded to whole pixels, so "drag 5,8" compares exactly
// despite float noise.
struct RecordingListener : ButtonListener, ButtonDragListener {
  void OnButtonClick(int id) override { Calls.push_back("click"); }
  void OnButtonDisabledClick(int id) override { Calls.push_back("disabled"); }
  void OnButtonPress(int id) override { Calls.push_back("press"); }
  void OnButtonRelease(int id) override { Calls.push_back("release"); }
  void OnButtonDrag(int id, float dx, float dy) override {
    Calls.push_back("drag " + std::to_string(std::lround(dx)) + "," + std::to_string(std::lround(dy)));
  }
  Strings Calls;
};

// A 100 x 40 button at (200, 300) cut from a strip of four rows.
class ButtonTest : public Testing::ControlFixture {
protected:
  // The strip is 100 x 160, which gives four rows of 40 pixels, one row per draw state. The button
  // takes identifier 5. The final TakeSounds empties the sound log, so each test sees only the
  // sounds its own steps cause.
  ButtonTest() {
    Strip = Picture(100, 160);
    TheButton = new Button(5, &Listener);
    TheButton->SetImageStrip(Strip);
    TheButton->SetPosition(200, 300);
    Manager().AddChild(TheButton);
    TakeSounds();
  }
  ~ButtonTest() override { ClearScreen(); }
  // The source rectangle's top of the button's picture in the last frame.
  float DrawnRow() {
    // Scans the draw calls of one fresh frame for the strip and returns the top texture coordinate
    // of its first quad. That value is the row index times 40. It returns -1 when the strip was
    // not drawn at all.
    for (const auto& call : DrawFrame())
      if (call.Image == Strip) return call.Quads[0].TexCoord[0].Y;
    return -1;
  }

  RecordingListener Listener;
  Bitmap* Strip;
  Button* TheButton;
};

}  // namespace

// ---- sounds and reports

TEST_F(ButtonTest, HoverPressAndReleaseSoundAndReport) {
  // Hovering sounds mouseEnter and pressing sounds click. Releasing is silent, but only then does
  // the listener get the click, which comes before the release report.
  MoveTo(210, 310);
  EXPECT_EQ(TakeSounds(), Strings{"mouseEnter"});
  Press(210, 310);
  EXPECT_EQ(TakeSounds(), Strings{"click"});
  Release(210, 310);
  EXPECT_EQ(Listener.Calls, (Strings{"press", "click", "release"}));
  EXPECT_TRUE(TakeSounds().empty());
}

// Leaving the button before releasing cancels the click. The press and release reports still
// arrive.
TEST_F(ButtonTest, PressingMovingOutAndReleasingOutsideIsNoClick) {
  MoveTo(210, 310);
  Press(210, 310);
  MoveTo(600, 600);
  Release(600, 600);
  EXPECT_EQ(Listener.Calls, (Strings{"press", "release"}));
}

// A disabled button gives no press or release reports. It reports only the disabled click and
// plays only clickDisabled.
TEST_F(ButtonTest, ADisabledButtonSoundsClickDisabledAndNeverClicks) {
  TheButton->SetDisabled(true);
  MoveTo(210, 310);
  Press(210, 310);
  Release(210, 310);
  EXPECT_EQ(TakeSounds(), Strings{"clickDisabled"}) << "no mouseEnter and no click for a disabled button";
  EXPECT_EQ(Listener.Calls, Strings{"disabled"});
}

// IsSilent mutes the enabled click and the disabled click alike. The listener reports are
// unchanged: the full press, click, release sequence, then the disabled click.
TEST_F(ButtonTest, ASilentButtonPlaysNothing) {
  TheButton->IsSilent = true;
  Click(210, 310);
  TheButton->SetDisabled(true);
  MoveTo(211, 311);  // disabling ended the hover
  Press(211, 311);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Listener.Calls, (Strings{"press", "click", "release", "disabled"}));
}

// ---- pictures and states

struct StateCase {
  // The five flags are applied to the button; State is the draw state the button should report.
  const char* Name;
  bool Hovered, Pressed, HeldDown, Disabled, Locked;
  int State;
};
// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.Name; }

class ButtonStates : public ButtonTest, public testing::WithParamInterface<StateCase> {};

// The inputs are applied in a fixed order: hover, press, held-down, disabled, then locked. The
// drawn row must equal the state times 40, so the strip's rows follow the state values.
TEST_P(ButtonStates, EachStateDrawsItsRowOfTheStrip) {
  const StateCase& c = GetParam();
  if (c.Hovered) MoveTo(210, 310);
  if (c.Pressed) Press(210, 310);
  TheButton->SetHeldDown(c.HeldDown);
  TheButton->SetDisabled(c.Disabled);
  TheButton->SetLocked(c.Locked);
  EXPECT_EQ(TheButton->GetDrawState(), c.State);
  EXPECT_EQ(DrawnRow(), c.State * 40.0f);
}

// Held-down draws Pressed whether or not the mouse is over the button. Disabled outranks hover.
// Locked shows Disabled even while held down and hovered. The last argument names each test after
// its case.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonStates,
    testing::Values(StateCase{"Normal", false, false, false, false, false, BUTTONSTATE_Normal},
                    StateCase{"Hover", true, false, false, false, false, BUTTONSTATE_Hover},
                    StateCase{"PressedWhileHovered", true, true, false, false, false, BUTTONSTATE_Pressed},
                    StateCase{"HeldDown", false, false, true, false, false, BUTTONSTATE_Pressed},
                    StateCase{"HeldDownAndHovered", true, false, true, false, false, BUTTONSTATE_Pressed},
                    StateCase{"Disabled", true, false, false, true, false, BUTTONSTATE_Disabled},
                    StateCase{"Locked", true, false, true, false, true, BUTTONSTATE_Disabled}),
    [](const testing::TestParamInfo<StateCase>& info) { return info.param.Name; });

// A 90-pixel strip of three rows gives a height of 90 / 3 = 30, and the width comes from the
// strip. Hover draws the third row, whose top is 2 x 30 = 60.
TEST_F(ButtonTest, AStripOfThreeRowsUsesTheThirdForHoverTooAndTheButtonTakesARowsSize) {
  Bitmap* three = Picture(80, 90);
  TheButton->SetImageStrip(three, true);
  EXPECT_EQ(TheButton->Width, 80);
  EXPECT_EQ(TheButton->Height, 30);
  MoveTo(210, 310);
  float hoverRow = -1;
  for (const auto& call : DrawFrame())
    if (call.Image == three) hoverRow = call.Quads[0].TexCoord[0].Y;
  EXPECT_EQ(hoverRow, 60);
}

// The button's size comes from the normal picture. Hover has no picture of its own, so exactly one
// call, with the normal picture, is drawn. A press switches to the pressed picture.
TEST_F(ButtonTest, AMissingStatePictureShowsTheNormalOne) {
  Bitmap* normal = Picture(60, 20);
  Bitmap* pressed = Picture(60, 20);
  TheButton->SetImages(normal, pressed, nullptr, nullptr);
  EXPECT_EQ(TheButton->Width, 60);
  MoveTo(210, 310);  // hover: no picture of its own
  std::vector<ResourceBase*> drawn;
  for (const auto& call : DrawFrame()) drawn.push_back(call.Image);
  EXPECT_EQ(drawn, std::vector<ResourceBase*>{normal});
  Press(210, 310);
  drawn.clear();
  for (const auto& call : DrawFrame()) drawn.push_back(call.Image);
  EXPECT_EQ(drawn, std::vector<ResourceBase*>{pressed});
}

// The 20 x 20 caption is centred in the 100 x 40 button: (100 - 20) / 2 = 40 across and (40 - 20)
// / 2 = 10 down. Pressed, it drops to 11. An alpha of 0.5 turns the colour's 0xFF alpha into 0x80.
TEST_F(ButtonTest, TheCaptionIsCentredInItsStateColourAndSinksAPixelWhenPressed) {
  TheButton->SetCaption(u"Go", TheFont);  // 20 x 20 in 100 x 40
  TheButton->CaptionColors[BUTTONSTATE_Normal] = 0xFF112233;
  TheButton->CaptionColors[BUTTONSTATE_Pressed] = 0xFF445566;
  TheButton->Alpha = 0.5f;
  // Returns the first quad of the first draw call that does not use the strip, which here is the
  // caption's first glyph.
  auto glyph = [&]() -> Quad {
    for (const auto& call : DrawFrame())
      if (call.Image != Strip) return call.Quads[0];
    return Quad{};
  };
  Quad normal = glyph();
  EXPECT_FLOAT_EQ(normal.Position[0].X, 200 + 40);
  EXPECT_FLOAT_EQ(normal.Position[0].Y, 300 + 10);
  EXPECT_EQ(normal.Diffuse, 0x80112233u) << "the button's alpha is multiplied in";
  MoveTo(210, 310);
  Press(210, 310);
  Quad pressed = glyph();
  EXPECT_FLOAT_EQ(pressed.Position[0].Y, 300 + 11);
  EXPECT_EQ(pressed.Diffuse, 0x80445566u);
}

// A locked button draws exactly two calls, the picture and the lock, and no caption glyphs. A
// mouse click followed by a direct OnClick call yields a single disabled report, a single
// clickDisabled sound and no click.
TEST_F(ButtonTest, ALockedButtonDrawsTheLockOverItsGreyPictureWithoutCaptionAndIgnoresClicks) {
  TheButton->SetCaption(u"Buy", TheFont);
  TheButton->SetLocked(true);
  std::vector<Testing::RecordingGraphicsDevice::Call> calls = DrawFrame();
  ASSERT_EQ(calls.size(), 2u) << "the picture and the lock, no glyphs";
  EXPECT_EQ(calls[0].Quads[0].TexCoord[0].Y, 80) << "the disabled row";
  EXPECT_EQ(calls[1].Image, TheControlResources.Lock);
  EXPECT_FLOAT_EQ(calls[1].Quads[0].Position[0].X, 200 + 40);
  EXPECT_FLOAT_EQ(calls[1].Quads[0].Position[0].Y, 300 + 8);

  Click(210, 310);
  TheButton->OnClick();
  EXPECT_EQ(Listener.Calls, Strings{"disabled"});
  EXPECT_EQ(TakeSounds(), Strings{"clickDisabled"});
}

// Locked and disabled are kept apart. IsDisabled is true while either holds. A SetDisabled(false)
// made while locked is remembered and takes effect once the button is unlocked.
TEST_F(ButtonTest, UnlockingRestoresTheDisabledStateThatWasAskedFor) {
  TheButton->SetLocked(true);
  EXPECT_TRUE(TheButton->IsDisabled());
  TheButton->SetLocked(false);
  EXPECT_FALSE(TheButton->IsDisabled());
  TheButton->SetDisabled(true);
  TheButton->SetLocked(true);
  TheButton->SetDisabled(false);
  EXPECT_TRUE(TheButton->IsDisabled()) << "still locked";
  TheButton->SetLocked(false);
  EXPECT_FALSE(TheButton->IsDisabled());
}

// The 10, 10, 20, 20 caption rectangle becomes the whole hit area, covering 210 to 230 by 310 to
// 330 on screen. (205, 305) lies inside the button but outside that area. The corner (230, 330)
// still hits, so the right and bottom edges count as inside.
TEST_F(ButtonTest, TheCaptionRectangleCanBeTheOnlyHitArea) {
  TheButton->SetCaptionRect(RectF{10, 10, 20, 20}, true);
  MoveTo(205, 305);
  EXPECT_EQ(Manager().GetHoveredWidget(), nullptr);
  MoveTo(230, 330);
  EXPECT_EQ(Manager().GetHoveredWidget(), TheButton) << "the far corner of the hit area";
}

// ---- auto-repeat and dragging

TEST_F(ButtonTest, AnAutoRepeatButtonHeldForASecondRepeatsAfterHalfASecondEvery150Milliseconds) {
  // This listener stamps each click with now, which the loop sets before every update. The loop
  // runs 100 frames of 10 ms, one second in all. The repeats land at 0.65, 0.80 and 0.95; the next
  // would come at 1.10, too late.
  TheButton->IsAutoRepeat = true;
  struct Timed : ButtonListener {
    void OnButtonClick(int) override { Times.push_back(*Now); }
    float* Now;
    std::vector<float> Times;
  } timed;
  float now = 0;
  timed.Now = &now;
  TheButton->Listener = &timed;
  MoveTo(210, 310);
  Press(210, 310);
  for (int frame = 1; frame <= 100; ++frame) {
    now = frame * 0.01f;
    Manager().Update(0.01f);
  }
  ASSERT_EQ(timed.Times.size(), 3u);
  EXPECT_NEAR(timed.Times[0], 0.65f, 0.001f);
  EXPECT_NEAR(timed.Times[1], 0.80f, 0.001f);
  EXPECT_NEAR(timed.Times[2], 0.95f, 0.001f);
  // The press plays one click and each of the three repeats plays another, four clicks after the
  // single mouseEnter.
  EXPECT_EQ(TakeSounds(), (Strings{"mouseEnter", "click", "click", "click", "click"})) << "the press and each repeat";
  Release(210, 310);
  EXPECT_EQ(timed.Times.size(), 4u) << "the release clicks as ever";
}

// Within 0.7 s, the one repeat at 0.65 s fires: that is the single click logged. Leaving stops
// further repeats, and releasing outside adds no click.
TEST_F(ButtonTest, AnAutoRepeatButtonStopsRepeatingWhenTheMouseLeaves) {
  TheButton->IsAutoRepeat = true;
  MoveTo(210, 310);
  Press(210, 310);
  Run(0.7f);
  MoveTo(600, 600);
  Run(1.0f);
  EXPECT_EQ(Listener.Calls, (Strings{"press", "click", "release"}));
}

// Distances are measured from the press at (210, 310): (215, 318) gives 5,8 and (230, 305) gives
// 20,-5. The release inside gives the click, and the move after the release reports no drag.
TEST_F(ButtonTest, DraggingReportsTheDistanceFromThePressWhileTheLeftButtonIsDown) {
  TheButton->DragListener = &Listener;
  MoveTo(210, 310);
  Press(210, 310);
  MoveTo(215, 318);
  MoveTo(230, 305);
  Release(230, 305);
  MoveTo(240, 305);
  EXPECT_EQ(Listener.Calls, (Strings{"press", "drag 5,8", "drag 20,-5", "click", "release"}));
}

// First a held-down button and then a locked one is pressed and moved. Neither reports a drag, and
// IsDragging stays false at the end.
TEST_F(ButtonTest, HeldDownAndLockedButtonsAreNotDragged) {
  TheButton->DragListener = &Listener;
  TheButton->SetHeldDown(true);
  MoveTo(210, 310);
  Press(210, 310);
  MoveTo(220, 320);
  Release(220, 320);
  TheButton->SetHeldDown(false);
  TheButton->SetLocked(true);
  Press(220, 320);
  MoveTo(225, 325);
  for (const std::string& call : Listener.Calls) EXPECT_EQ(call.rfind("drag", 0), std::string::npos) << call;
  EXPECT_FALSE(TheButton->IsDragging());
}

// ---- highlight

TEST_F(ButtonTest, AHighlightPulsesForItsTimeAndEndsAtTheEndOfAPulse) {
  // Each pulse lasts one second. At 1.5 s the time is up, but the phase has wrapped to 0.5
  // mid-pulse, so the highlight carries on. It ends at the pulse's end near 2 s; the check runs at
  // 2.1 s.
  TheButton->StartHighlight(1.5f);
  Run(0.5f);
  EXPECT_NEAR(TheButton->GetHighlightPhase(), 0.5f, 0.02f);
  Run(1.0f);
  EXPECT_TRUE(TheButton->IsHighlighted()) << "the phase wrapped at 1 s while time remained";
  EXPECT_NEAR(TheButton->GetHighlightPhase(), 0.5f, 0.02f);
  Run(0.6f);
  EXPECT_FALSE(TheButton->IsHighlighted()) << "at 2 s the time is up";
}

TEST_F(ButtonTest, AHighlightWithAConditionLastsUntilTheConditionHoldsEvenWhenHovered) {
  bool done = false;
  // The 0.1 s time is long past by 3 s. The condition keeps the highlight alive, and hovering does
  // not end it either. Once the condition holds, a single 10 ms frame ends the highlight.
  TheButton->StartHighlight(0.1f, [&] { return done; });
  Run(3.0f);
  MoveTo(210, 310);
  EXPECT_TRUE(TheButton->IsHighlighted());
  done = true;
  Run(0.01f);
  EXPECT_FALSE(TheButton->IsHighlighted());

  // Without a condition, the mouse entering the button ends the highlight. The mouse is moved away
  // first so that the next move is a fresh entry.
  TheButton->StartHighlight(5.0f);
  MoveTo(600, 600);
  MoveTo(210, 310);
  EXPECT_FALSE(TheButton->IsHighlighted()) << "the mouse ends a highlight without a condition";
}

// At phase 0.5 of a one-second pulse, the glow's grey lies between 80 and 140. The glow is drawn
// additively over the alpha-blended picture.
TEST_F(ButtonTest, AHighlightedButtonDrawsAnAdditiveGlowOverItsPicture) {
  TheButton->StartHighlight(1.0f);
  Run(0.5f);
  std::vector<Testing::RecordingGraphicsDevice::Call> calls = DrawFrame();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].BlendMode, BLEND_Additive);
  // Added light ignores alpha: the glow's strength is its grey, a glow and
  // not a white wash that would swallow the caption.
  const uint32_t glow = calls[1].Quads[0].Diffuse;
  EXPECT_EQ(glow & 0xFF, glow >> 8 & 0xFF);
  EXPECT_EQ(glow & 0xFF, glow >> 16 & 0xFF);
  EXPECT_GT(glow & 0xFF, 80u);
  EXPECT_LT(glow & 0xFF, 140u);
  EXPECT_EQ(calls[0].BlendMode, BLEND_Alpha);
}

// ---- tool tips

TEST_F(ButtonTest, TheToolTipAppearsUnderTheButtonOnHoverAndGoesOnLeaveAndOnClick) {
  // The text holds a title and a body line. The tip is shown as the manager's last child at the
  // button's left edge, 340 + 4 = 344 down. The hovered widget stays the button. Leaving hides the
  // tip, and a click on the button hides it as well.
  TheButton->SetToolTipText(u"House\nA small house");
  ToolTip* tip = TheButton->GetToolTip();
  MoveTo(210, 310);
  ASSERT_TRUE(TheButton->IsToolTipShown());
  EXPECT_EQ(tip->GetParent(), &Manager());
  EXPECT_EQ(Manager().GetLastChild(), tip) << "on top of everything";
  EXPECT_EQ(tip->GetRect().X, 200);
  EXPECT_EQ(tip->GetRect().Y, 344) << "4 pixels below the button";
  EXPECT_EQ(Manager().GetHoveredWidget(), TheButton) << "the tool tip lets the mouse through";
  MoveTo(600, 600);
  EXPECT_FALSE(TheButton->IsToolTipShown());
  Click(210, 310);
  EXPECT_FALSE(TheButton->IsToolTipShown()) << "a click takes it away";
}

// The button's position, whether the tip follows the mouse, the mouse point, and where the tip
// must end up.
struct PlacementCase {
  const char* Name;
  float ButtonX, ButtonY;
  bool Follows;
  int MouseX, MouseY;
  float TipX, TipY;
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.Name; }

class ToolTipPlacement : public ButtonTest, public testing::WithParamInterface<PlacementCase> {};

// The tool tip of a title of 15 bold letters is 15 x 12 + 20 = 200 wide and 20 + 16 = 36 high.
TEST_P(ToolTipPlacement, StaysOnTheScreen) {
  const PlacementCase& c = GetParam();
  TheButton->SetPosition(c.ButtonX, c.ButtonY);
  TheButton->ToolTipFollowsMouse = c.Follows;
  TheButton->SetToolTipText(u"ABCDEFGHIJKLMNO");
  ASSERT_EQ(TheButton->GetToolTip()->Width, 200);
  ASSERT_EQ(TheButton->GetToolTip()->Height, 36);
  MoveTo(c.MouseX, c.MouseY);
  ASSERT_TRUE(TheButton->IsToolTipShown());
  EXPECT_EQ(TheButton->GetToolTip()->X, c.TipX);
  EXPECT_EQ(TheButton->GetToolTip()->Y, c.TipY);
}

// The expected spots fit a 1024-wide screen. At the right edge the tip moves to 1024 - 200 = 824.
// At the bottom it flips above the button: 720 - 4 - 36 = 680. Following the mouse puts it 10
// right and 35 below: 250 + 10 = 260 and 320 + 35 = 355.
INSTANTIATE_TEST_SUITE_P(Places, ToolTipPlacement,
                         testing::Values(PlacementCase{"UnderTheButton", 200, 300, false, 250, 320, 200, 344},
                                         PlacementCase{"MovedLeftAtTheRightEdge", 900, 300, false, 950, 320, 824, 344},
                                         PlacementCase{"AboveAtTheBottom", 200, 720, false, 250, 740, 200, 680},
                                         PlacementCase{"BesideTheMouse", 200, 300, true, 250, 320, 260, 355},
                                         PlacementCase{"BesideTheMouseAtTheRightEdge", 900, 300, true, 990, 320, 824,
                                                       355}),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.Name; });

// A following tip is placed on update, not only on mouse moves. After the 10 ms frame it sits at
// 250 + 10 and 320 + 35.
TEST_F(ButtonTest, AToolTipThatFollowsTheMouseMovesWithItEveryFrame) {
  TheButton->ToolTipFollowsMouse = true;
  TheButton->SetToolTipText(u"Tip");
  MoveTo(210, 310);
  MoveTo(250, 320);
  Manager().Update(0.01f);
  EXPECT_EQ(TheButton->GetToolTip()->X, 260);
  EXPECT_EQ(TheButton->GetToolTip()->Y, 355);
}

// With IsToolTipEnabled false, hovering does not show the tip. Re-enabling it takes effect on the
// next entry, so the mouse leaves and comes back. Deleting the button while the tip shows leaves
// the manager with no children. Drawing and moving afterwards must not touch the freed tip.
TEST_F(ButtonTest, ADisabledToolTipIsNotShownAndAButtonDeletedWhileShowingItTakesItAlong) {
  TheButton->SetToolTipText(u"Tip");
  TheButton->IsToolTipEnabled = false;
  MoveTo(210, 310);
  EXPECT_FALSE(TheButton->IsToolTipShown());
  MoveTo(600, 600);
  TheButton->IsToolTipEnabled = true;
  MoveTo(210, 310);
  ASSERT_TRUE(TheButton->IsToolTipShown());
  delete TheButton;
  EXPECT_EQ(Manager().GetChildCount(), 0);
  DrawFrame();
  MoveTo(220, 320);
}

TEST_F(ButtonTest, TheApplicationsEndDeletesAButtonShowingItsToolTipOnce) {
  TheButton->SetToolTipText(u"Tip");
  MoveTo(210, 310);
  ASSERT_TRUE(TheButton->IsToolTipShown());
  // The fixture's end uninitialises the application with the tool tip on
  // screen; the sanitizer build checks that nothing is freed twice.
}
