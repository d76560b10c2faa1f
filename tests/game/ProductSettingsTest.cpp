// The product settings of data/version.xml and the game's command line.

#include <gtest/gtest.h>

#include "game/shell/ProductSettings.h"
#include "tessel/xml/XmlReader.h"

using namespace Corvanta;

namespace {

// Read wraps the literal text in an XmlReader that reports itself as version.xml and passes it to
// ProductSettings::Read, so each test parses a string instead of a file on disk.
ProductSettings Read(const std::string& text) {
  Tessel::XmlReader xml = Tessel::XmlReader::FromBytes(text, "version.xml");
  return ProductSettings::Read(xml);
}

// The settings sit on a PRODUCT element nested under Build, the names mix cases (productname,
// Title, LANG), the values TRUE, true and True all switch their flags on, and the unknown sibling
// element is skipped without effect.
TEST(ProductSettings, EveryAttributeAtAnyDepthWithoutRegardToCase) {
  ProductSettings settings = Read(
      "<Build><PRODUCT productname='Townie' Title='Townie Deluxe' LANG='german' submitStats='TRUE' "
      "cheatsEnabled='true' postScoresEnabled='True' postScoresUrl='scores.example' postScoresRequest='/post?' "
      "globalTopScoresUrl='http://scores.example/top'><Splash image='images/Splash1'/>"
      "<mmLabel x='12' y='0x20' image='images/Label' text='Beta'/></PRODUCT><unknown a='b'/></Build>");
  EXPECT_EQ(settings.ProductName, "Townie");
  EXPECT_EQ(Tessel::ToUtf8(settings.Title), "Townie Deluxe");
  EXPECT_EQ(settings.Language, "german");
  EXPECT_TRUE(settings.SubmitStats);
  EXPECT_TRUE(settings.CheatsEnabled);
  EXPECT_TRUE(settings.PostScoresEnabled);
  EXPECT_EQ(settings.PostScoresUrl, "scores.example");
  EXPECT_EQ(settings.PostScoresRequest, "/post?");
  EXPECT_EQ(settings.GlobalTopScoresUrl, "http://scores.example/top");
  ASSERT_EQ(settings.SplashImages.GetSize(), 1);
  EXPECT_EQ(settings.SplashImages[0], "images/Splash1");
  ASSERT_EQ(settings.MainMenuLabels.GetSize(), 1);
  EXPECT_EQ(settings.MainMenuLabels[0].X, 12);
  // The attribute y='0x20' is read as 32, so label coordinates accept hexadecimal as well as the
  // decimal x='12'.
  EXPECT_EQ(settings.MainMenuLabels[0].Y, 32);
  EXPECT_EQ(Tessel::ToUtf8(settings.MainMenuLabels[0].Text), "Beta");
}

TEST(ProductSettings, OnlyTrueSwitchesOnAndAMissingFileKeepsTheDefaults) {
  // Neither 'yes' nor '1' is a spelling of true, so both flags keep their false defaults, and the
  // empty productName leaves the default name in place.
  ProductSettings settings = Read("<product cheatsEnabled='yes' submitStats='1' productName=''/>");
  EXPECT_FALSE(settings.CheatsEnabled);
  EXPECT_FALSE(settings.SubmitStats);
  EXPECT_EQ(settings.ProductName, "Corvanta") << "an empty name names no folder";
  // Load on a path that does not exist returns the defaults rather than failing.
  ProductSettings missing = ProductSettings::Load("/no/such/version.xml");
  EXPECT_EQ(missing.ProductName, "Corvanta");
  EXPECT_FALSE(missing.CheatsEnabled);
}

TEST(GameCommandLine, LanguageMapAndNoMenu) {
  Tessel::Array<Tessel::String> tokens;
  // The first token is the program name, and the final -map has no value after it, so MapName
  // keeps Harbourside from the earlier pair.
  for (const char* token : {"corvanta", "-lang", "german", "-nomenu", "-map", "Harbourside", "-map"})
    tokens.Add(token);
  GameCommandLine line = GameCommandLine::Parse(tokens);
  EXPECT_EQ(line.Language, "german");
  EXPECT_EQ(line.MapName, "Harbourside");
  EXPECT_TRUE(line.NoMenu);
  // A -lang at the end of the tokens has no value to take, so Language stays empty.
  Tessel::Array<Tessel::String> bare;
  bare.Add("corvanta");
  bare.Add("-lang");
  GameCommandLine none = GameCommandLine::Parse(bare);
  EXPECT_TRUE(none.Language.IsEmpty()) << "an option without its value is ignored";
}

}  // namespace
