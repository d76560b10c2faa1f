/*
 * Reads the product settings XML with a forward-only reader and splits the game's command line.
 * Read walks every node, acts on elements named product, splash and mmlabel in any case and at any
 * depth, and fills one ProductSettings value whose defaults stand for anything absent. Load wraps
 * Read with a file check and logs a warning when the reader stopped on a fault. Parse scans the
 * framework's tokens after the program name and takes the next token as the value of an option
 * that needs one.
 */
#include "game/shell/ProductSettings.h"

#include <cstdio>

#include "game/rules/NameCompare.h"
#include "game/shell/UserFiles.h"
#include "tessel/Log.h"
#include "tessel/xml/XmlReader.h"

namespace Corvanta {

using Tessel::String;
using Tessel::WideString;

namespace {

// Compares an ASCII word with a UTF-16 name without regard to case, so "Product" and "PRODUCT"
// both match "product".
bool Is(const WideString& name, std::string_view ascii) { return EqualsNoCase(std::u16string_view(name), ascii); }

const WideString* Attribute(const Tessel::XmlReader& xml, std::string_view name) {
  return xml.GetAttributeNoCase(name);
}

String Narrow(const WideString* value) { return value ? Tessel::ToNarrow(*value) : String(); }

// Only the word "true", in any case, counts; "1", "yes" or an empty value read as false.
bool IsTrue(const WideString* value) { return value && Is(*value, "true"); }

// "%i" takes the base from the prefix, so "0x10" reads 16 and "010" reads 8; a missing attribute
// or text that does not start with a number leaves 0.
int ScanInt(const WideString* value) {
  int result = 0;
  if (value) std::sscanf(Tessel::ToNarrow(*value).CStr(), "%i", &result);
  return result;
}

void ReadProduct(const Tessel::XmlReader& xml, ProductSettings& settings) {
  // An empty productName keeps the default. The other attributes are taken even when empty, and a
  // later product element overwrites what an earlier one set.
  if (const WideString* v = Attribute(xml, "productName"); v && !v->empty()) settings.ProductName = Narrow(v);
  if (const WideString* v = Attribute(xml, "title")) settings.Title = *v;
  if (const WideString* v = Attribute(xml, "lang")) settings.Language = Narrow(v);
  if (const WideString* v = Attribute(xml, "submitStats")) settings.SubmitStats = IsTrue(v);
  if (const WideString* v = Attribute(xml, "cheatsEnabled")) settings.CheatsEnabled = IsTrue(v);
  if (const WideString* v = Attribute(xml, "postScoresEnabled")) settings.PostScoresEnabled = IsTrue(v);
  if (const WideString* v = Attribute(xml, "postScoresUrl")) settings.PostScoresUrl = Narrow(v);
  if (const WideString* v = Attribute(xml, "postScoresRequest")) settings.PostScoresRequest = Narrow(v);
  if (const WideString* v = Attribute(xml, "globalTopScoresUrl")) settings.GlobalTopScoresUrl = Narrow(v);
}

}  // namespace

ProductSettings ProductSettings::Read(Tessel::XmlReader& xml) {
  ProductSettings settings;
  while (xml.Read()) {
    if (xml.NodeType != Tessel::XMLNODE_Element) continue;
    if (Is(xml.Name, "product")) {
      ReadProduct(xml, settings);
    } else if (Is(xml.Name, "splash")) {
      String image = Narrow(Attribute(xml, "image"));
      // A splash element without an image is skipped; the others are appended in file order.
      if (!image.IsEmpty()) settings.SplashImages.Add(image);
    } else if (Is(xml.Name, "mmlabel")) {
      // A label is added even without image or text, and a missing x or y stays 0.
      MainMenuLabel label;
      label.X = ScanInt(Attribute(xml, "x"));
      label.Y = ScanInt(Attribute(xml, "y"));
      label.Image = Narrow(Attribute(xml, "image"));
      if (const WideString* text = Attribute(xml, "text")) label.Text = *text;
      settings.MainMenuLabels.Add(label);
    }
  }
  return settings;
}

ProductSettings ProductSettings::Load(const String& path) {
  if (!FileExists(path)) return ProductSettings();
  Tessel::XmlReader xml(path);
  ProductSettings settings = Read(xml);
  // Read stops at the reader's first fault, so values read before it are kept and the rest keep
  // their defaults.
  if (xml.HasError()) Tessel::PrintLog("warning: '%s': read up to its error; the rest keeps its defaults.\n", path);
  return settings;
}

GameCommandLine GameCommandLine::Parse(const Tessel::Array<String>& tokens) {
  GameCommandLine line;
  // Index 0 is the program and is skipped. A value is consumed with ++i, so it is never read again
  // as an option. "-lang" or "-map" as the last token is ignored, a repeated option keeps its last
  // value, and tokens are compared exactly, with case.
  for (int i = 1; i < tokens.GetSize(); ++i) {
    const String& token = tokens[i];
    bool hasValue = i + 1 < tokens.GetSize();
    if (token == "-lang" && hasValue)
      line.Language = tokens[++i];
    else if (token == "-map" && hasValue)
      line.MapName = tokens[++i];
    else if (token == "-nomenu")
      line.NoMenu = true;
  }
  return line;
}

}  // namespace Corvanta
