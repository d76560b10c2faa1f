// A character's portrait: its picture and size, its blinking and where the
// closed eyes are drawn.

#include <cmath>

#include "game/ui/characters/CharacterPortrait.h"
#include "game/ui/characters/CharacterTable.h"
#include "tessel/resources/Bitmap.h"
#include "ui/game/CharacterFixture.h"

using namespace Corvanta;
using Tessel::RectF;

namespace Testing {
namespace {

// Portraits placed through this fixture are children of the widget manager, so the frames of Run
// and RunUntil drive their blinking.
class CharacterPortraitTest : public CharacterTest {
protected:
  // The character is set before the position, and the widget is added to the manager last.
  CharacterPortrait* Place(int character, bool big, float x = 300, float y = 200) {
    auto* portrait = new CharacterPortrait;
    portrait->SetCharacter(character, big);
    portrait->SetPosition(x, y);
    Manager().AddChild(portrait);
    return portrait;
  }
  // Frames until the eyes change; the seconds it took.
  float UntilEyesChange(CharacterPortrait* portrait) {
    // Waits in 5 ms frames, up to 10 seconds, for the eyes to leave their current state;
    // RunUntil's -1 comes back when they never change.
    bool closed = portrait->AreEyesClosed();
    return RunUntil([&] { return portrait->AreEyesClosed() != closed; }, 10, 0.005f);
  }
};

// The expected size is the base picture size times the scale, with halves rounded up: 130 x 150 at
// 0.75 is 97.5 x 112.5, which becomes 98 x 113, and the big 160 x 180 at 0.9 is 144 x 162. The
// scale is set before the character.
TEST_F(CharacterPortraitTest, TheWidgetTakesThePortraitsScaledSize) {
  struct Case {
    int Character;
    bool Big;
    float Scale;
    float Width, Height;
    bool IsBig;
  };
  const Case cases[] = {
      {1, false, 1, 130, 150, false},    {1, true, 1, 160, 180, true},
      {7, true, 1, 130, 150, false},  // big only for the assistants
      {0, false, 1, 130, 150, false},    {2, false, 0.5f, 65, 75, false},
      {3, false, 0.75f, 98, 113, false},  // 97.5 x 112.5, halves rounded up
      {2, true, 0.9f, 144, 162, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.Character << " scale " << c.Scale);
    CharacterPortrait portrait;
    portrait.SetPortraitScale(c.Scale);
    portrait.SetCharacter(c.Character, c.Big);
    EXPECT_EQ(portrait.Width, c.Width);
    EXPECT_EQ(portrait.Height, c.Height);
    EXPECT_EQ(portrait.IsBig(), c.IsBig);
    // The expected picture comes from the table with the same big flag, so when big is asked for a
    // character without a big portrait, the table picks the small one.
    EXPECT_EQ(portrait.GetPortraitImage(), CharacterTable::FindPortrait(c.Character, MOOD_Normal, c.Big));
  }
}

// The mood is set after the character. Character 5's picture is Character03 because the table's
// picture numbers differ from the identifiers.
TEST_F(CharacterPortraitTest, AMoodChangePicksItsPictureAndKeepsTheSize) {
  CharacterPortrait portrait;
  portrait.SetCharacter(2, true);
  portrait.SetMood(MOOD_Sad);
  EXPECT_EQ(portrait.GetPortraitImage(), Picture("images/portraits/Big/Character02_sad"));
  EXPECT_EQ(portrait.GetEyesImage(), Picture("images/portraits/Big/Character02_eyes"));
  // A new character keeps the mood.
  portrait.SetCharacter(5, false);
  EXPECT_EQ(portrait.GetPortraitImage(), Picture("images/portraits/Character03_sad"));
  // The big portrait's 160 width becomes the small 130 when the character changes.
  EXPECT_EQ(portrait.Width, 130);
}

// First waits until the eyes have just closed, waiting twice if they started open, so that each
// pass below measures one whole closed span and then one whole open span.
TEST_F(CharacterPortraitTest, EyesCloseBrieflyAndStayOpenForSecondsAtRandom) {
  CharacterPortrait* portrait = Place(1, false);
  UntilEyesChange(portrait);
  if (!portrait->AreEyesClosed()) UntilEyesChange(portrait);
  ASSERT_TRUE(portrait->AreEyesClosed());
  float shortestOpen = 1e9f, longestOpen = 0, shortestClosed = 1e9f, longestClosed = 0;
  for (int blink = 0; blink < 20; ++blink) {
    float closed = UntilEyesChange(portrait);
    float open = UntilEyesChange(portrait);
    shortestClosed = std::min(shortestClosed, closed);
    longestClosed = std::max(longestClosed, closed);
    shortestOpen = std::min(shortestOpen, open);
    longestOpen = std::max(longestOpen, open);
  }
  // The 0.01 s tolerances allow two 5 ms frames of slack. A wait that failed would return -1 and
  // break the lower bounds.
  EXPECT_GE(shortestClosed, 0.1f - 0.01f);
  EXPECT_LE(longestClosed, 0.2f + 0.01f);
  EXPECT_GE(shortestOpen, 1.8f - 0.01f);
  EXPECT_LE(longestOpen, 3.8f + 0.01f);
  // At random: not every blink alike.
  EXPECT_GT(longestOpen - shortestOpen, 0.3f);
}

// A new portrait starts with open eyes, so this checks that ten seconds of hidden frames neither
// advance the blink timer nor close the eyes.
TEST_F(CharacterPortraitTest, AHiddenPortraitDoesNotBlink) {
  CharacterPortrait* portrait = Place(1, false);
  portrait->SetVisible(false);
  float timer = portrait->GetBlinkTimer();
  Run(10);
  EXPECT_EQ(portrait->GetBlinkTimer(), timer);
  EXPECT_FALSE(portrait->AreEyesClosed());
}

// The scale is changed after Place, so SetPortraitScale must also resize a portrait that already
// has its character. With alpha 0.5, both quads carry alpha 0x80 (127.5 rounded up) on white.
TEST_F(CharacterPortraitTest, ClosedEyesAreDrawnOverThePortraitAtTheirOffset) {
  struct Case {
    int Character;
    bool Big;
    float Scale;
  };
  const Case cases[] = {{1, false, 1}, {2, true, 1}, {4, false, 0.5f}, {3, true, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.Character << " scale " << c.Scale);
    CharacterPortrait* portrait = Place(c.Character, c.Big, 300, 200);
    portrait->SetPortraitScale(c.Scale);
    portrait->Alpha = 0.5f;
    // Waits for a blink to start before drawing, so the eyes' quad exists.
    if (!portrait->AreEyesClosed()) UntilEyesChange(portrait);
    ASSERT_TRUE(portrait->AreEyesClosed());
    auto calls = DrawFrame();
    auto face = QuadsOf(calls, portrait->GetPortraitImage());
    auto eyes = QuadsOf(calls, portrait->GetEyesImage());
    ASSERT_EQ(face.size(), 1u);
    ASSERT_EQ(eyes.size(), 1u);
    EXPECT_FLOAT_EQ(face[0].Position[0].X, 300);
    EXPECT_FLOAT_EQ(face[0].Position[2].X, 300 + portrait->Width);
    EXPECT_FLOAT_EQ(face[0].Position[2].Y, 200 + portrait->Height);
    Tessel::Point at = CharacterTable::GetClosedEyesOffset(c.Character, c.Big);
    // The eye patch's offset is scaled with the portrait: character 1 small, whose offset is (65,
    // 52), draws its eyes at (365, 252) at scale 1.
    EXPECT_FLOAT_EQ(eyes[0].Position[0].X, 300 + static_cast<float>(at.X) * c.Scale);
    EXPECT_FLOAT_EQ(eyes[0].Position[0].Y, 200 + static_cast<float>(at.Y) * c.Scale);
    EXPECT_FLOAT_EQ(eyes[0].Position[2].X - eyes[0].Position[0].X,
                    static_cast<float>(portrait->GetEyesImage()->GetWidth()) * c.Scale);
    EXPECT_EQ(face[0].Diffuse, 0x80FFFFFFu);
    EXPECT_EQ(eyes[0].Diffuse, 0x80FFFFFFu);
    // Each case places a new portrait at the same spot, so the old one is taken out of the manager
    // before it is deleted; otherwise its quads would be counted too.
    Manager().RemoveChild(portrait);
    delete portrait;
  }
}

// Without any frames run, a placed portrait has open eyes, and only its face quad is drawn.
TEST_F(CharacterPortraitTest, OpenEyesDrawOnlyThePortrait) {
  CharacterPortrait* portrait = Place(1, false);
  ASSERT_FALSE(portrait->AreEyesClosed());
  auto calls = DrawFrame();
  EXPECT_EQ(QuadsOf(calls, portrait->GetPortraitImage()).size(), 1u);
  EXPECT_TRUE(QuadsOf(calls, portrait->GetEyesImage()).empty());
}

}  // namespace
}  // namespace Testing
