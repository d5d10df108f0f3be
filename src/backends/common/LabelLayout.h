// How a label's text is lettered and placed in its box, the same in every window back end.
#pragma once

#include "platform/Rect.h"
#include "text/LabelStyle.h"

namespace th {

class Label;

// The text module's style for the label in a box `boxWidth` canvas units wide.
[[nodiscard]] LabelStyle labelStyle(const Label& label, float boxWidth, float pixelsPerUnit);
// Where lettered text of width × height canvas units goes in the box, by the label's alignment.
[[nodiscard]] Rect placeLabelText(const Label& label, const Rect& box, float width, float height);

}  // namespace th
