// Opacity groups: alpha stays within [0, 1].
#include "platform/OpacityGroup.h"

#include <algorithm>

namespace th {

void OpacityGroup::setAlpha(float a) {
    a = std::clamp(a, 0.0F, 1.0F);
    if (a != alpha_) {
        alpha_ = a;
        markVisualChange();
    }
}

}  // namespace th
