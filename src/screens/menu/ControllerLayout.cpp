// Building the controller's object and the loading screen it keeps across loads.
#include "screens/menu/ControllerLayout.h"

#include "assets/ArtCatalog.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "screens/menu/MenuKit.h"
#include "shell/AdManager.h"
#include "shell/SceneController.h"

namespace th {

SceneController& ControllerLayout::build(Engine& engine, ShellContext& shell) {
    MenuKit kit(engine);
    GameObject& root = kit.node("SceneController", nullptr, {});
    root.setSortingOrder(kSortingOrder);
    auto& controller = root.addComponent<SceneController>(shell);
    controller.BackgroundSprite =
        PictureList(ArtCatalog::count(ArtCategory::Background),
                    [](int id) { return ArtCatalog::get(ArtCategory::Background, id); });

    GameObject& loading = kit.node("LoadingScreen", &root, {}, {Canvas::kWidth, Canvas::kHeight});
    auto& cover =
        kit.picture("Cover", &loading, {}, {Canvas::kWidth, Canvas::kHeight}, MenuArt::dimmer(255));
    cover.setRaycastTarget(true);
    ScreenKit::fillView(cover.gameObject());  // nothing beneath can be pressed while a screen loads
    // The loading screen stays hidden until a screen loads: its card is painted then.
    kit.picture("Back", &loading, {0.0F, 60.0F, 0.0F}, {150.0F, 210.0F}, nullptr)
        .setPictureSource([] { return ArtCatalog::get(ArtCategory::CardBack, 0); });
    kit.label("Text", &loading, {0.0F, -110.0F, 0.0F}, {800.0F, 100.0F}, "Loading...", 64.0F,
              MenuKit::kGold);
    loading.setActive(false);
    controller.loadingScreen = &loading;
    // The menu's adverts: the banner, and the videos its rewards offer.
    kit.node("AdManager", nullptr, {}).addComponent<AdManager>(shell);
    return controller;
}

}  // namespace th
