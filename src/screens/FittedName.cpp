// Fitting a name to its box by an estimate of its width: smaller first, then cut.
#include "screens/FittedName.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Label.h"
namespace th {
namespace {

// Where each letter of UTF-8 text starts, by byte.
std::vector<std::size_t> letterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            starts.push_back(i);
        }
    }
    return starts;
}

}  // namespace

FittedName::Fit FittedName::fit(std::string_view name, float width, float size) {
    const std::vector<std::size_t> starts = letterStarts(name);
    const auto count = static_cast<float>(starts.size());
    if (starts.empty() || count * kAdvance * size <= width) {
        return {std::string(name), size};
    }
    // Never below what reads in the smallest window.
    const float smaller =
        std::min(size, std::max({size * kSmallest, kReadable, width / (count * kAdvance)}));
    if (count * kAdvance * smaller <= width) {
        return {std::string(name), smaller};
    }
    // Room for this many letters and the ellipsis.
    const auto keep = static_cast<std::size_t>(std::max(1.0F, width / (kAdvance * smaller) - 1.0F));
    std::string cut(name.substr(0, starts[std::min(keep, starts.size() - 1)]));
    while (!cut.empty() && cut.back() == ' ') {
        cut.pop_back();
    }
    return {cut + "\u2026", smaller};
}

FittedName& FittedName::attach(Label& label) {
    auto& fitted = label.gameObject().addComponent<FittedName>();
    fitted.label_ = &label;
    fitted.designedSize_ = label.fontSize();
    label.setWrap(false);
    return fitted;
}

void FittedName::update() {
    // A label untouched since it was last seen still shows the fitted text: no need to compare.
    if (label_ == nullptr || (fitted_ && label_->revision() == seenRevision_)) {
        return;
    }
    if (fitted_ && label_->text() == shown_) {
        seenRevision_ = label_->revision();
        return;
    }
    const Fit f = fit(label_->text(), label_->gameObject().size().x, designedSize_);
    fitted_ = true;
    shown_ = f.text;
    if (label_->fontSize() != f.size) {
        label_->setFontSize(f.size);
    }
    if (label_->text() != f.text) {
        label_->setText(f.text);
    }
    seenRevision_ = label_->revision();
}

}  // namespace th
