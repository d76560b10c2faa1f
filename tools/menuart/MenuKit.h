#pragma once
// MenuKit: the pieces the menu screens are built from, in the interface's
// one look: cream paper in a wooden frame with a brass inlay, bevelled
// buttons lit from the top left, brass plates, soft glows. A button state
// reads the same everywhere: over is brighter and warmer, pressed darker
// and 1 px lower with a shorter shadow, disabled washed out towards grey.
//
// Town things (trees, houses, the office) come from the town's own
// drawing code, so a screen's scene and the level share one look.

#include <cairo.h>

#include <functional>
#include <string>

#include "common/Image.h"
#include "interfaceart/Drawing.h"
#include "interfaceart/Palette.h"
#include "townart/Kit.h"

namespace MenuArt {

using InterfaceArt::Colour;
using InterfaceArt::Hex;
using InterfaceArt::Pi;
using InterfaceArt::Picture;
using InterfaceArt::RoundedRect;
using InterfaceArt::SetColour;
using InterfaceArt::ShapePath;
namespace Palette = InterfaceArt::Palette;

// The game's button states in the order of a stacked image's rows.
enum ButtonState { STATE_Normal, STATE_Pressed, STATE_Disabled, STATE_Over };

// A button face's colours at rest: gradient top and bottom, and the rim.
struct ButtonLook {
  Colour Top, Bottom, Rim;
  double Radius;
  bool Gloss = true;
  // The over state's gradient, where brighter alone would read as paler.
  bool OwnOver = false;
  Colour OverTop{}, OverBottom{};
};

namespace Looks {
extern const ButtonLook Blue;    // the main actions: play
extern const ButtonLook Yellow;  // brass, like the dialog buttons
extern const ButtonLook Brown;   // wood: back, exit
extern const ButtonLook Green;   // go on, confirm
extern const ButtonLook Cream;   // small paper buttons
}  // namespace Looks

// A button face at (x, y, w, h) in a state: its shadow, its fill, its bevel,
// its gloss and its rim. The pressed face is drawn 1 px lower.
void DrawButtonFace(Picture& picture, double x, double y, double w, double h, const ButtonLook& look,
                    ButtonState state);
// A picture of one button: the face (w - 2 * inset) x (h - inset - shadow)
// at (inset, 2), the rest is room for its shadow and glow.
Tools::Image ButtonPicture(int w, int h, const ButtonLook& look, ButtonState state, int inset = 4);
// A column of a stacked button image: the four states one under the other
// (normal, pressed, disabled, over) in cells of cellW x cellH from (x, 0),
// each face laid out as ButtonPicture does. The symbol, if any, is drawn on
// each face with its state, at the face's centre-left (cy follows the
// pressed face down).
using FaceSymbol = std::function<void(cairo_t* cr, double x, double cy, ButtonState state)>;
void DrawStateColumn(Picture& picture, double x, int cellW, int cellH, const ButtonLook& look,
                     const FaceSymbol& symbol = nullptr, int inset = 4);

// A framed panel: a wooden frame of `frame` pixels with a brass inlay,
// cream paper set into it, its shadow cast down and to the right.
struct PanelStyle {
  double Radius = 18;
  double Frame = 11;
  double Shadow = 0.45;
};
void DrawPanel(Picture& picture, double x, double y, double w, double h, const PanelStyle& style = {});
// A thin brass rule with a dot at each end, under a caption.
void CaptionRule(cairo_t* cr, double x0, double x1, double y);
// A hollow in the paper: shaded at its top-left edge, lit at the bottom.
void Recess(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& fill);
// A brass plate with a cream face: a place for a caption.
void DrawPlate(Picture& picture, double x, double y, double w, double h);
// A ribbon across (x, y, w, h) with its ends folded behind it.
void DrawRibbon(Picture& picture, double x, double y, double w, double h, const Colour& cloth);
// A soft light around the shape, in the given colour.
void Glow(Picture& picture, const ShapePath& path, const Colour& colour, int blur, double alpha);
// A brass screw head, for frames and plates.
void Screw(cairo_t* cr, double x, double y, double r = 3.2);
// Wood grain strokes over a rectangle (already filled), for boards.
void WoodGrain(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, double alpha = 0.18);

// A town picture (its name in the game, "images/buildings/Office/03") drawn
// by the town's own code, laid onto the picture with its top-left corner at
// (x, y), scaled by s.
void PlaceTownPicture(cairo_t* cr, const std::string& name, double x, double y, double s = 1.0);
// The same for a picture already drawn.
void PlaceImage(cairo_t* cr, const Tools::Image& image, double x, double y, double s = 1.0, double alpha = 1.0);
Tools::Image TownPicture(const std::string& name);

// The image of a whole picture in a state greyed out (disabled look).
void WashOut(Tools::Image& image, double amount, double lighten);

}  // namespace MenuArt
