// One place a screen keeps a drawn picture in: for the run when the picture could only be
// painted again, and only while something shows it when the art cache can read it back.
//
//   static ArtSlot face;
//   PictureRef picture = face.get([] { return std::make_shared<const Picture>(paintIt()); });
#pragma once

#include <memory>
#include <utility>

#include "assets/ArtCatalog.h"
#include "platform/Picture.h"

namespace th {

class ArtSlot {
  public:
    template <class Make>
    PictureRef get(Make&& make) {
        if (PictureRef held = seen_.lock()) {
            return held;
        }
        PictureRef made = std::forward<Make>(make)();
        seen_ = made;
        kept_ = ArtCatalog::keepsPictures() ? made : nullptr;
        return made;
    }

  private:
    PictureRef kept_;
    std::weak_ptr<const Picture> seen_;
};

}  // namespace th
