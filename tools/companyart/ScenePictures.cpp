// The office scene's pieces as pictures: each piece's rectangle cut out of
// the scene drawn over the whole screen (Layout.h, Scene.h).
#include "companyart/Layout.h"
#include "companyart/Pictures.h"
#include "companyart/Scene.h"

namespace CompanyArt {

Tools::Image DrawScenePiece(const ScenePiece& piece) {
  Picture picture(piece.W, piece.H);
  cairo_t* cr = picture.Cr();
  cairo_translate(cr, -piece.X, -piece.Y);
  cairo_scale(cr, Zoom, Zoom);
  piece.Draw(picture);
  return picture.ToImage();
}

void AddScenePictures(Recipes& out) {
  for (const ScenePiece& piece : ScenePieces())
    out.push_back({"images/interface/company/background/" + piece.Name, [&piece] { return DrawScenePiece(piece); }});
}

}  // namespace CompanyArt
