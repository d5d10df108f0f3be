// Building the banner strip and the full-screen advert panels.
#include "shell/HouseAdViews.h"

#include "assets/AdCreativePainter.h"
#include "platform/Button.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LayoutCanvas.h"
#include "platform/OpacityGroup.h"
#include "platform/Services.h"
#include "shell/AdView.h"

namespace th {
namespace {

// Builds each advert as scene objects around one root and hands back the AdView on that root. Both
// builders make their pictures through picture(), one named object with an Image for each. The
// full-screen advert adds a dimmed cover, a close mark that calls AdView::close and, for a
// rewarded video, a countdown label. The object names serve as state too: fullScreenShown and
// closeRoundAdvert find an advert by them, so a name must change in both places at once.
constexpr Vec2 kFullPicture{HouseAdViews::kFullPictureWidth, HouseAdViews::kFullPictureHeight};

// One black pixel with alpha 215 of 255, about 84 percent, stretched by the cover over the whole
// canvas. It is made on the first call and shared by later covers.
PictureRef dimmer() {
    static const PictureRef shared = [] {
        auto p = std::make_shared<Picture>(1, 1, "AdDimmer");
        p->rgba = {0, 0, 0, 215};
        return p;
    }();
    return shared;
}

PictureRef closeMark() {
    static const PictureRef shared = std::make_shared<Picture>(AdCreativePainter::closeMark());
    return shared;
}

Image& picture(Engine& engine, const std::string& name, GameObject* parent, Vec3 at, Vec2 size,
               PictureRef art) {
    GameObject& object = engine.createObject(name, parent);
    object.setLocalPosition(at);
    object.setSize(size);
    Image& image = object.addComponent<Image>();
    image.setPicture(std::move(art));
    return image;
}

}  // namespace

AdView& HouseAdViews::banner(Engine& engine, PictureRef art, const std::string& link) {
    Image& image = picture(engine, "AdBanner", nullptr,
                           {0.0F, (LayoutCanvas::kHeight - kBannerHeight) / 2.0F, 0.0F},
                           {kBannerWidth, kBannerHeight}, std::move(art));
    GameObject& root = image.gameObject();
    root.setSortingOrder(kBannerOrder);
    image.setPreserveAspect(true);
    // The link is captured by value because the press comes long after this call has returned. An
    // empty link adds no Button at all.
    if (!link.empty()) {
        Services& services = engine.services();
        root.addComponent<Button>().onPress.add(
            [&services, link] { services.device().openLink(link); });
    }
    // Lets the banner step aside while a panel is open beneath it.
    root.addComponent<OpacityGroup>();
    AdView& view = root.addComponent<AdView>();
    view.kind = AdKind::Banner;
    return view;
}

AdView& HouseAdViews::fullScreen(Engine& engine, AdKind kind, PictureRef art) {
    const bool video = kind == AdKind::RewardedVideo;
    Image& cover = picture(engine, video ? "AdVideo" : "AdInterstitial", nullptr, {},
                           {LayoutCanvas::kWidth, LayoutCanvas::kHeight}, dimmer());
    GameObject& root = cover.gameObject();
    root.setFillsView(true);
    root.setSortingOrder(kFullScreenOrder);
    // Only the full-screen root asks for this; banner() leaves it out, so the strip goes with its
    // screen.
    engine.dontDestroyOnLoad(root);
    Image& shown =
        picture(engine, "AdPicture", &root, {0.0F, 20.0F, 0.0F}, kFullPicture, std::move(art));
    shown.setPreserveAspect(true);
    AdView& view = root.addComponent<AdView>();
    view.kind = kind;
    // The picture is 1600 by 900 and centred at y 20, so its top edge is at 20 + 450 = 470 and its
    // right edge at 800. The mark is centred on that top edge at x 780.
    Image& mark = picture(engine, "AdClose", &root, {kFullPicture.x / 2.0F - 20.0F, 470.0F, 0.0F},
                          {96.0F, 96.0F}, closeMark());
    mark.gameObject().addComponent<Button>().onPress.addFor(&view, [](AdView& v) { v.close(); });
    if (video) {
        GameObject& line = engine.createObject("AdCountdown", &root);
        line.setLocalPosition({0.0F, -470.0F, 0.0F});
        line.setSize({800.0F, 80.0F});
        Label& label = line.addComponent<Label>();
        label.setFontSize(52.0F);
        label.setColor(Color::white());
        view.countdown = &label;
    }
    return view;
}

bool HouseAdViews::fullScreenShown(const Engine& engine) {
    return engine.find("AdInterstitial") != nullptr || engine.find("AdVideo") != nullptr;
}

bool HouseAdViews::closeRoundAdvert(Engine& engine) {
    if (!fullScreenShown(engine)) {
        return true;
    }
    // Looks only under the interstitial's root, so a rewarded video is never closed from here and
    // the answer stays false while one is up.
    GameObject* mark = engine.find("AdInterstitial/AdClose");
    Button* close = mark == nullptr ? nullptr : mark->getComponent<Button>();
    if (close == nullptr || !close->isActiveAndEnabled() || !close->interactable()) {
        return false;
    }
    close->press();
    // Asks the scene again rather than trusting the press, since the press alone does not prove
    // the advert has gone.
    return !fullScreenShown(engine);
}

}  // namespace th
