#pragma once
// ProductSettings: "data/version.xml", what this build of the game is and
// may do: its product name (which names the user data folder, so it is read
// before that folder is fixed), window title, language, whether play
// statistics, cheats and score posting are on and where scores go, the
// splash images and the main menu's labels. Elements and attributes are
// found at any depth and compared without regard to case; a missing file
// leaves every default.

#include "tessel/Array.h"
#include "tessel/Strings.h"
#include "tessel/WideText.h"

namespace Tessel {
class XmlReader;
}

namespace Corvanta {

struct MainMenuLabel {
  int X = 0, Y = 0;
  Tessel::String Image;
  Tessel::WideString Text;
};

struct ProductSettings {
  Tessel::String ProductName{"Corvanta"};
  Tessel::WideString Title;  // empty: the window keeps its title
  Tessel::String Language;   // empty: the application's default
  bool SubmitStats = false;
  bool CheatsEnabled = false;
  bool PostScoresEnabled = false;
  Tessel::String PostScoresUrl;
  Tessel::String PostScoresRequest;
  Tessel::String GlobalTopScoresUrl;
  Tessel::Array<Tessel::String> SplashImages;
  Tessel::Array<MainMenuLabel> MainMenuLabels;

  // Reads the file when it exists; a file that is not well formed keeps what
  // was read before the fault and logs it.
  static ProductSettings Load(const Tessel::String& path);
  static ProductSettings Read(Tessel::XmlReader& xml);
};

// The game's own command-line options: "-lang <name>", "-map <level>",
// "-nomenu". Tokens as the framework splits them (the program first).
struct GameCommandLine {
  Tessel::String Language;  // empty when not given
  Tessel::String MapName;   // empty when not given
  bool NoMenu = false;

  static GameCommandLine Parse(const Tessel::Array<Tessel::String>& tokens);
};

}  // namespace Corvanta
