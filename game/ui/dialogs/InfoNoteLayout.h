#pragma once
// Where the description and the lines of an information window go on its
// note. The lines are a font line apart when they fit above the note's
// bottom; when they do not (a long description over many lines) they close
// up, down to MinLineStep, and then the description moves up towards the
// title. Fits tells whether that was enough; a window whose content still
// does not fit sets its description in a smaller font and lays it out again,
// so nothing runs off the note or under the OK button.

#include <algorithm>

namespace Corvanta {

struct InfoNoteLayout {
  static constexpr float MinLineStep = 20, BottomMargin = 8;

  float DescriptionTop = 0;
  float LinesTop = 0;
  float LineStep = 0;
  bool Fits = true;

  // descriptionTop: where the description goes when there is room; highest:
  // the highest it may go (under the title); gap: between the description
  // and the lines.
  static InfoNoteLayout Make(float descriptionTop, float highest, float descriptionHeight, float gap, int lineCount,
                             float lineHeight, float noteBottom) {
    InfoNoteLayout layout;
    const float bottom = noteBottom - BottomMargin;
    float linesTop = descriptionTop + descriptionHeight + gap;
    float step = lineHeight;
    if (lineCount > 0 && linesTop + static_cast<float>(lineCount) * step > bottom)
      step = std::clamp((bottom - linesTop) / static_cast<float>(lineCount), std::min(MinLineStep, lineHeight),
                        lineHeight);
    float overflow = linesTop + static_cast<float>(lineCount) * step - bottom;
    if (overflow > 0) {
      layout.Fits = descriptionTop - overflow >= highest;
      descriptionTop = std::max(highest, descriptionTop - overflow);
    }
    layout.DescriptionTop = descriptionTop;
    layout.LinesTop = descriptionTop + descriptionHeight + gap;
    layout.LineStep = step;
    return layout;
  }
};

}  // namespace Corvanta
