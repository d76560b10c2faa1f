#pragma once
// Small emblems of the company screen, each drawn centred on a point at a
// size: the rank badges, the reward-point rosette, the check mark, the
// price tag, the padlock and the coins of the company's value. Misc,
// TooltipIcons, the panels and the upgrade buttons all draw from here, so a
// thing looks the same wherever it appears.

#include "companyart/Ui.h"

namespace CompanyArt {

// Rank index 0..5: the medal's metal rises from wood to gold with a laurel,
// and the stars along its foot count the rank.
void RankBadge(cairo_t* cr, double cx, double cy, double r, int rank);
// The reward points: a blue rosette with a golden star.
void PointsRosette(cairo_t* cr, double cx, double cy, double r);
void CheckMark(cairo_t* cr, double cx, double cy, double r);
// A brass-edged paper tag with its hole on the left.
void PriceTag(cairo_t* cr, double cx, double cy, double w, double h);
void Padlock(cairo_t* cr, double cx, double cy, double r);
// Stacked gold coins with a rising arrow: the company's value.
void ValueCoins(cairo_t* cr, double cx, double cy, double r);
// The office in a few lines, for the tool tip.
void OfficeIcon(cairo_t* cr, double cx, double cy, double r);

}  // namespace CompanyArt
