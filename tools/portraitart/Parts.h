#pragma once
// The layers of a figure, back to front: hair behind the head, body and
// clothes, skin, face, hair in front, hat, glasses, jewellery. Each is drawn
// in head space (FaceKit.h).
//
// Shapes are written once for a head looking to the viewer's right and
// mirrored for one looking left through Sketch, which turns "back of the
// head" and "face side" into screen coordinates. Only positions mirror:
// every fill is still lit from the top left of the screen.

#include <initializer_list>
#include <vector>

#include "portraitart/Cast.h"
#include "portraitart/FaceKit.h"

namespace PortraitArt {

struct Sketch {
  const Recipe& R;
  const Head& H;
  double S;  // +1 looking right, -1 looking left
  double T;  // how far the head is turned, 0..1

  explicit Sketch(const Recipe& recipe);
  // x measured towards the face side.
  Point P(double x, double y) const { return {S * x, y}; }
  double X(double x) const { return S * x; }
  // The skull's outline at an angle of the right-looking head: Pi is the
  // back of the head, 0 the face side, 3 Pi / 2 the crown, Pi / 2 the chin.
  Point C(double angle, double grow = 0) const;
  // A face feature's x at offset u across the face (u > 0 towards the face side).
  double F(double u) const { return H.FaceOffset(S * u); }
  // Adds line segments along the outline from one angle to the other,
  // pushed out by grow, and by up to bump more round the angle bumpAt.
  void Along(cairo_t* cr, double from, double to, double grow, double bump = 0, double bumpAt = 0) const;
};

void MoveTo(cairo_t* cr, const Point& p);
void LineTo(cairo_t* cr, const Point& p);
void CurveTo(cairo_t* cr, const Point& a, const Point& b, const Point& p);

// Face.cpp
void DrawEars(cairo_t* cr, const Sketch& k);
void DrawSkin(cairo_t* cr, const Sketch& k);
void DrawBeard(cairo_t* cr, const Sketch& k);
void DrawEyes(cairo_t* cr, const Sketch& k, Mood mood, bool closed);
void DrawBrows(cairo_t* cr, const Sketch& k, Mood mood);
void DrawNose(cairo_t* cr, const Sketch& k);
void DrawMouth(cairo_t* cr, const Sketch& k, Mood mood);
void DrawMoustache(cairo_t* cr, const Sketch& k);

// Hair.cpp
void DrawHairBack(cairo_t* cr, const Sketch& k);
void DrawHairFront(cairo_t* cr, const Sketch& k);

// Wear.cpp: the body from the neck down to the bottom of the picture,
// centred near bodyX and kept between left and right.
void DrawBody(cairo_t* cr, const Sketch& k, double bodyX, double bottom, double left, double right);
void DrawHatBack(cairo_t* cr, const Sketch& k);
void DrawHat(cairo_t* cr, const Sketch& k);
void DrawGlasses(cairo_t* cr, const Sketch& k);
void DrawJewellery(cairo_t* cr, const Sketch& k);

}  // namespace PortraitArt
