// The escape screen, the pause menu over a running level: a framed board
// with its caption and five brass buttons, the last one (back to the main
// menu) set apart below a rule.
//
//   Back 352 x 452 at (336, 152): the board 330 x 428 at (6, 6), the caption
//     above the rule at y 64; buttons at (380, 240 + 62 i) for resume,
//     restart, map and options, and at (380, 504) for quit.
//   Button 264 x 56: face 256 x 47 at (4, 2), brass like the dialog buttons.
#include "menuart/MenuKit.h"
#include "menuart/Pictures.h"

namespace MenuArt {

namespace {

Tools::Image DrawEscapeBack() {
  Picture picture(352, 452);
  cairo_t* cr = picture.Cr();
  DrawPanel(picture, 6, 6, 330, 428, {20, 13, 0.5});
  for (auto [x, y] : {std::pair{13.0, 13.0}, {329.0, 13.0}, {13.0, 427.0}, {329.0, 427.0}}) Screw(cr, x, y, 3.0);
  CaptionRule(cr, 60, 292, 64);
  CaptionRule(cr, 90, 262, 341);
  return picture.ToImage();
}

}  // namespace

void AddEscapeScreenPictures(Recipes& out) {
  const std::string d = "Images/Interface/EscapeScreen/";
  out.push_back({d + "Back", DrawEscapeBack});
  out.push_back({d + "Button_normal", [] { return ButtonPicture(264, 56, Looks::Yellow, STATE_Normal); }});
  out.push_back({d + "Button_pressed", [] { return ButtonPicture(264, 56, Looks::Yellow, STATE_Pressed); }});
  out.push_back({d + "Button_over", [] { return ButtonPicture(264, 56, Looks::Yellow, STATE_Over); }});
}

}  // namespace MenuArt
