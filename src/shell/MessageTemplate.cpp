// The toast's look: a dark rounded box with white text, over everything else on screen.
#include "shell/MessageTemplate.h"

#include <algorithm>
#include <memory>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LayoutCanvas.h"
#include "platform/ResourceLibrary.h"
#include "shell/Toast.h"

namespace th {
namespace {

constexpr int kBoxWidth = 1500;
constexpr int kBoxHeight = 110;
constexpr int kCorner = 40;

// Inside test for a rounded rectangle, by distance to the nearest corner centre.
bool insideRounded(int x, int y) {
    const int cx = std::clamp(x, kCorner, kBoxWidth - 1 - kCorner);
    const int cy = std::clamp(y, kCorner, kBoxHeight - 1 - kCorner);
    const int dx = x - cx;
    const int dy = y - cy;
    return dx * dx + dy * dy <= kCorner * kCorner;
}

PictureRef boxPicture() {
    auto picture = std::make_shared<Picture>(kBoxWidth, kBoxHeight, "toast box");
    for (int y = 0; y < kBoxHeight; ++y) {
        for (int x = 0; x < kBoxWidth; ++x) {
            std::uint8_t* p = picture->pixel(x, y);
            p[0] = 24;
            p[1] = 24;
            p[2] = 28;
            p[3] = insideRounded(x, y) ? 225 : 0;
        }
    }
    return picture;
}

}  // namespace

void buildMessageTemplate(GameObject& root) {
    // A full-canvas root so the box's anchors meet the screen's edges.
    root.setSize({LayoutCanvas::kWidth, LayoutCanvas::kHeight});
    root.setFillsView(true);
    root.setSortingOrder(1000);
    GameObject& box = root.engine().createObject("Box", &root);
    box.setSize({static_cast<float>(kBoxWidth), static_cast<float>(kBoxHeight)});
    auto& image = box.addComponent<Image>();
    image.setPicture(boxPicture());
    // A toast never stands between the player and the buttons under it.
    image.setRaycastTarget(false);
    GameObject& text = root.engine().createObject("Text", &box);
    text.setSize({static_cast<float>(kBoxWidth - 60), static_cast<float>(kBoxHeight - 20)});
    auto& label = text.addComponent<Label>();
    label.setFontSize(38.0F);
    label.setColor(Color::white());
    label.setAlignment(TextAlignment::Center);
}

void addMessageTemplate(ResourceLibrary& library) {
    library.add(Toast::kTemplateName, buildMessageTemplate);
}

}  // namespace th
