// The dealer's portrait, its fading speech bubble and the -/+ and tip buttons beside it.
#include "screens/game/DealerLayout.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/OpacityGroup.h"
#include "screens/ScreenKit.h"
#include "screens/game/TableArt.h"
#include "table/Dealer.h"

namespace th {
namespace {

// Below the banner at the top of the screen.
constexpr Vec3 kDealerPlace{0.0F, 355.0F, 0.0F};
constexpr Vec3 kTipPlace{-330.0F, 385.0F, 0.0F};
constexpr float kBubbleFadeSeconds = 0.25F;
constexpr Color kGold = ScreenKit::rgb(245, 211, 122);

void buildBubble(ScreenKit& kit, TableRefs& refs, GameObject& dealer) {
    GameObject& bubble = kit.node("Dealer Bubble", &dealer, {270.0F, 10.0F, 0.0F});
    OpacityGroup& fade = bubble.addComponent<OpacityGroup>();
    // The bubble starts invisible, and its group neither blocks nor takes presses, so as built it
    // cannot get in the way of the table beneath.
    fade.setAlpha(0.0F);
    fade.setBlocksRaycasts(false);
    fade.setInteractable(false);
    Tween tween;
    tween.kind = Tween::Kind::Fade;
    // The tween is tied to this parameter name, so it has to stay the same as the one set on the
    // animator to show the bubble.
    tween.parameter = "fadeIn";
    tween.seconds = kBubbleFadeSeconds;
    bubble.addComponent<Animator>().addTween(tween);
    kit.picture("Dealer Bubble Picture", &bubble, {}, {400.0F, 120.0F}, TableArt::bubble());
    kit.label("Dealer Text", &bubble, {10.0F, 6.0F, 0.0F}, {340.0F, 100.0F}, "", 31.0F,
              ScreenKit::rgb(40, 30, 20));
    // The reference is to the whole bubble, not its label, since the fade sits on this object and
    // covers the picture and text together.
    refs.dealerMsg = &bubble;
}

void buildTipControls(ScreenKit& kit, TableRefs& refs) {
    // The parent is the canvas rather than the dealer, so these controls do not follow the
    // portrait. Their parts are placed from this node: the minus button lands at x = -330 - 105 =
    // -435 and the plus button at -225.
    GameObject& tips = kit.node("Tip Controls", refs.mainCanvas, kTipPlace);
    kit.picture("Tip Plate", &tips, {0.0F, 30.0F, 0.0F}, {130.0F, 54.0F}, TableArt::plate());
    // The opening text is a literal, not read from the dealer or from kTipStep, so a change to
    // either has to be repeated here.
    refs.tipText =
        &kit.label("Tip Text", &tips, {0.0F, 30.0F, 0.0F}, {130.0F, 54.0F}, "100", 31.0F, kGold);
    kit.button("Tip Minus", &tips, {-105.0F, 30.0F, 0.0F}, {64.0F, 54.0F}, TableArt::buttonPlate(),
               "-", 36.0F);
    kit.button("Tip Plus", &tips, {105.0F, 30.0F, 0.0F}, {64.0F, 54.0F}, TableArt::buttonPlate(),
               "+", 36.0F);
    kit.button("Tip Button", &tips, {0.0F, -36.0F, 0.0F}, {200.0F, 54.0F}, TableArt::buttonPlate(),
               "Tip Dealer", 31.0F);
}

}  // namespace

void DealerLayout::build(ScreenKit& kit, TableRefs& refs) {
    GameObject& dealer = kit.node("Dealer", refs.mainCanvas, kDealerPlace, {180.0F, 180.0F});
    dealer.setTag("Dealer");
    kit.picture("Dealer Picture", &dealer, {}, {170.0F, 170.0F}, TableArt::dealer());
    buildBubble(kit, refs, dealer);
    buildTipControls(kit, refs);
}

// Needs build to have run first: it takes the label and bubble from refs and finds the three
// buttons by the names given there, so renaming a button means changing both places.
void DealerLayout::wire(ScreenKit& kit, Dealer& dealer, const TableRefs& refs) {
    dealer.tipText = refs.tipText;
    dealer.dealerMsg = refs.dealerMsg;
    Engine& engine = kit.engine();
    // The two amount buttons share one handler shape and differ by sign: a press changes the value
    // by -100 here and by +100 below.
    engine.find("Tip Minus")->getComponent<Button>()->onPress.addFor(&dealer, [](Dealer& d) {
        d.changeValue(-kTipStep);
    });
    engine.find("Tip Plus")->getComponent<Button>()->onPress.addFor(&dealer, [](Dealer& d) {
        d.changeValue(kTipStep);
    });
    engine.find("Tip Button")->getComponent<Button>()->onPress.add(&dealer, &Dealer::tipDealer);
}

}  // namespace th
