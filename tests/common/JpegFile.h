// Writing a picture as a JPEG file, for tests that need photos as a phone makes them.
#pragma once

#include <string>

#include "platform/Picture.h"

namespace th::test {

// The picture as a baseline JPEG at the quality given; false when it could not be written.
[[nodiscard]] bool writeJpeg(const Picture& picture, const std::string& path, int quality = 90);

}  // namespace th::test
