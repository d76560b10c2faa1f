#pragma once
// The icons of what an office upgrade gives, one per kind of bonus, as the
// upgrade's tool tip shows them beside its lines: the same emblem style as
// the badges (metal fills lit from the top left, dark outlines).

#include "companyart/Ui.h"

namespace CompanyArt {

// The bonus kinds, by their cell in TooltipIcons.
enum BonusIcon : int {
  BONUSICON_Donations = 0,
  BONUSICON_WorkSpeed = 1,
  BONUSICON_CompanyValue = 2,
  BONUSICON_VanVelocity = 3,
  BONUSICON_Population = 4,
  BONUSICON_VanAcceleration = 5,
  BONUSICON_Recycle = 6,
  BONUSICON_WorkshopRadius = 7,
  BONUSICON_CompanyValue2 = 8,
  BONUSICON_ExpertTime = 9,
  BONUSICON_WorkSpeed2 = 10,
  BONUSICON_CommercialRadius = 11,
  BONUSICON_VanPrice = 12,
  BONUSICON_Count = 13,
};

// The icon of the bonus centred on (cx, cy), about r from the centre to its
// edge.
void DrawBonusIcon(cairo_t* cr, int icon, double cx, double cy, double r);

}  // namespace CompanyArt
