// Laying out the wheel's panel, face and pointer, and wiring its buttons and the menu icon.
#include "screens/menu/WheelPanelLayout.h"

#include <memory>
#include <string>

#include "assets/ArtCatalog.h"
#include "assets/ArtSlot.h"
#include "assets/WheelPainter.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/FortuneWheelRule.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "screens/menu/RewardDot.h"
#include "shell/AdManager.h"
#include "shell/ShellContext.h"

namespace th {
namespace {
constexpr float kFaceSize = 640.0F;
constexpr float kFaceX = -270.0F;
constexpr float kFaceY = -50.0F;
// Drawn at a little over its shown size so the numbers stay crisp on a large window.
constexpr int kFacePixels = 720;
constexpr float kColumnX = 340.0F;
constexpr Color kSpent{0.55F, 0.55F, 0.6F, 1.0F};

// Drawn once and only ever turned; kept while the wheel is up.
PictureRef facePicture() {
    static ArtSlot slot;
    return slot.get([] {
        // The prizes are lettered on the face, so they are part of its name in the art cache.
        std::string key = "wheel/face";
        for (const int prize : FortuneWheelRule::sectorPrizes) {
            key += "/" + std::to_string(prize);
        }
        return std::make_shared<const Picture>(
            ArtCatalog::derived(key, kFacePixels, kFacePixels, [](Picture& into) {
                into = WheelPainter::face(FortuneWheelRule::sectorPrizes, kFacePixels);
            }));
    });
}

PictureRef pointerPicture() {
    static const PictureRef pointer = std::make_shared<const Picture>(ArtCatalog::derived(
        "wheel/pointer", WheelPainter::kPointerWidth, WheelPainter::kPointerHeight,
        [](Picture& into) { into = WheelPainter::pointer(); }));
    return pointer;
}

const char* hintFor(const FortuneWheelManager& wheel) {
    if (wheel.isStarted) {
        return "Good luck!";
    }
    return wheel.spinAvailable() ? "Your free spin is ready" : "Next free spin tomorrow";
}
}  // namespace

FortuneWheelManager& WheelPanelLayout::build(MenuKit& kit, MenuRefs& refs) {
    // Its own object, always active: a spin goes on to its end when the panel is closed.
    auto& wheel = kit.node("FortuneWheel", refs.mainCanvas, {})
                      .addComponent<FortuneWheelManager>(refs.shell->wheel);
    wheel.profile = refs.profile;
    GameObject& root = kit.overlay(kPanel, kSortingOrder);
    GameObject& dialog = kit.dialog("Dialog", &root, {1300.0F, 980.0F}, "Fortune Wheel");
    wheel.SpinnerCanvas = &root;
    buildWheel(kit, wheel, dialog);
    buildControls(kit, wheel, dialog, *refs.shell);
    buildIcon(kit, refs, wheel);
    root.setActive(false);
    return wheel;
}

void WheelPanelLayout::buildWheel(MenuKit& kit, FortuneWheelManager& wheel, GameObject& dialog) {
    Image& face =
        kit.picture(kFace, &dialog, {kFaceX, kFaceY, 0.0F}, {kFaceSize, kFaceSize}, nullptr);
    // Read or painted when the wheel is first shown, not with the menu.
    face.setPictureSource(facePicture);
    face.setRaycastTarget(false);
    wheel.Circle = &face.gameObject();
    // The tip reaches just inside the rim, over the sector that pays.
    const float tipY = kFaceY + kFaceSize * 0.43F;
    Image& pointer = kit.picture("WheelPointer", &dialog, {kFaceX, tipY + 56.0F, 0.0F},
                                 {90.0F, 112.0F}, pointerPicture());
    pointer.setRaycastTarget(false);
}

void WheelPanelLayout::buildControls(MenuKit& kit, FortuneWheelManager& wheel, GameObject& dialog,
                                     const ShellContext& shell) {
    kit.label("WheelPrizeCaption", &dialog, {kColumnX, 220.0F, 0.0F}, {460.0F, 60.0F}, "You won",
              40.0F, MenuKit::kCream);
    kit.picture("WheelCoin", &dialog, {kColumnX - 170.0F, 120.0F, 0.0F}, {76.0F, 76.0F},
                ArtCatalog::icon(MenuIcon::Coins));
    wheel.RewardedCoinText = &kit.label(kPrize, &dialog, {kColumnX + 40.0F, 120.0F, 0.0F},
                                        {340.0F, 120.0F}, "0", 100.0F, MenuKit::kGold);
    Button& spin = kit.button(kSpin, &dialog, {kColumnX, -40.0F, 0.0F}, {400.0F, 140.0F},
                              MenuArt::Face::Gold, "Spin", 64.0F);
    spin.onPress.addFor(&wheel, [](FortuneWheelManager& w) { w.TurnWheel(); });
    wheel.TurnButton = &spin;
    Label& hint = kit.label(kHint, &dialog, {kColumnX, -160.0F, 0.0F}, {500.0F, 80.0F}, "", 34.0F,
                            MenuKit::kMuted);
    Image* face = spin.gameObject().getComponent<Image>();
    GameObject& video = buildVideo(kit, dialog, shell).gameObject();
    wheel.onButtonChanged = [face, &hint, &video](const FortuneWheelManager& w) {
        const bool canSpin = w.spinAvailable() && !w.isStarted;
        face->setColor(canSpin ? Color::white() : kSpent);
        hint.setText(hintFor(w));
        // A video while a spin waits or turns would bring nothing: spins do not add up.
        video.setActive(!w.spinAvailable() && !w.isStarted);
    };
    Button& close = kit.button(kClose, &dialog, {kColumnX, -380.0F, 0.0F}, {300.0F, 104.0F},
                               MenuArt::Face::Blue, "Close");
    close.onPress.addFor(&wheel, [](FortuneWheelManager& w) { w.ShowWheel(false); });
}

Button& WheelPanelLayout::buildVideo(MenuKit& kit, GameObject& dialog, const ShellContext& shell) {
    Button& video = kit.button(kVideo, &dialog, {kColumnX, -250.0F, 0.0F}, {460.0F, 96.0F},
                               MenuArt::Face::Green, "Watch a video for a spin", 34.0F);
    video.onPress.add([&shell] {
        AdManager* adverts = shell.adverts.get();
        if (adverts == nullptr) {
            Log::line("No advert controller on this screen for the wheel's video");
            return;
        }
        adverts->ShowAd(AdManager::kForSpin);
    });
    video.gameObject().setActive(false);
    return video;
}

void WheelPanelLayout::buildIcon(MenuKit& kit, MenuRefs& refs, FortuneWheelManager& wheel) {
    Button& open = kit.iconButton(kOpen, refs.mainCanvas, {-850.0F, -80.0F, 0.0F}, 112.0F,
                                  ArtCatalog::icon(MenuIcon::Wheel));
    open.onPress.addFor(&wheel, [](FortuneWheelManager& w) { w.ShowWheel(true); });
    ScreenKit::pinToEdge(open.gameObject(), {0.0F, 0.5F});
    kit.label("WheelCaption", &open.gameObject(), {0.0F, -72.0F, 0.0F}, {180.0F, 44.0F}, "Wheel",
              31.0F, MenuKit::kCream)
        .setRaycastTarget(false);
    RewardDot::attach(kit, open.gameObject(), [&wheel, shell = refs.shell] {
        wheel.refreshAvailability();
        return FortuneWheelManager::spinWaiting(shell->wheel);
    });
    wheel.onSpinChanged = [] { RewardDot::refreshAll(); };
}

}  // namespace th
