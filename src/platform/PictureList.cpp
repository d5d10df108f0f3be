// Fetching a list's pictures on demand.
#include "platform/PictureList.h"

#include <memory>

namespace th {

// A count with no source gives an empty list, so at() never calls an empty function.
PictureList::PictureList(int count, Source source)
    : count_(count > 0 && source ? count : 0), source_(std::move(source)) {}

PictureList::PictureList(std::vector<PictureRef> pictures)
    : count_(static_cast<int>(pictures.size())) {
    // Held through a shared_ptr, so copies of the list share one vector.
    auto held = std::make_shared<const std::vector<PictureRef>>(std::move(pictures));
    source_ = [held](int id) { return (*held)[static_cast<std::size_t>(id)]; };
}

PictureRef PictureList::at(std::size_t id) const {
    return id < size() ? source_(static_cast<int>(id)) : nullptr;
}

}  // namespace th
