// A numbered set of pictures fetched only when one is asked for, so a screen that offers
// sixteen backgrounds holds just the one it shows.
//
//   PictureList backgrounds(16, [](int id) { return ArtCatalog::get(ArtCategory::Background, id);
//   }); PictureRef shown = backgrounds.at(12);   // fetched now, not kept by the list PictureList
//   fixed = {red, green};        // a list of pictures at hand (tests)
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/Picture.h"

namespace th {

class PictureList {
  public:
    using Source = std::function<PictureRef(int id)>;

    PictureList() = default;
    PictureList(int count, Source source);
    PictureList(std::vector<PictureRef> pictures);  // NOLINT(google-explicit-constructor)
    PictureList(std::initializer_list<PictureRef> pictures)
        : PictureList(std::vector<PictureRef>(pictures)) {}

    [[nodiscard]] std::size_t size() const { return static_cast<std::size_t>(count_); }
    [[nodiscard]] bool empty() const { return count_ == 0; }
    // The picture of `id`; nullptr for an id outside the list.
    [[nodiscard]] PictureRef at(std::size_t id) const;
    [[nodiscard]] PictureRef operator[](std::size_t id) const { return at(id); }
    [[nodiscard]] PictureRef front() const { return at(0); }

  private:
    int count_ = 0;
    Source source_;
};

}  // namespace th
