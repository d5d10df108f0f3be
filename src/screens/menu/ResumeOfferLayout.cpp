// Laying out the resume offer: the round found, what declining costs, and the two answers.
#include "screens/menu/ResumeOfferLayout.h"

#include <memory>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "screens/menu/SavedRoundOffer.h"
#include "shell/ResumeOffer.h"

namespace th {
namespace {
// Above the day's reward and the other questions: it is the first thing to answer.
constexpr int kSortingOrder = 750;
}  // namespace

void ResumeOfferLayout::build(MenuKit& kit, MenuRefs& refs) {
    auto& offer = refs.manager->addComponent<ResumeOffer>();
    offer.profile = refs.profile;
    offer.round = std::make_shared<SavedRoundOffer>();
    GameObject& root = kit.overlay("ResumeOffer", kSortingOrder);
    GameObject& dialog = kit.dialog("Dialog", &root, {980.0F, 500.0F}, ResumeOffer::kTitle);
    offer.detail = &kit.label("ResumeDetail", &dialog, {0.0F, 70.0F, 0.0F}, {860.0F, 70.0F}, "",
                              44.0F, MenuKit::kGold);
    kit.label("ResumeNote", &dialog, {0.0F, -10.0F, 0.0F}, {860.0F, 70.0F},
              "Leaving it loses the stake, as leaving the table does.", 34.0F, MenuKit::kCream);
    Button& leave = kit.button("LeaveRound", &dialog, {-200.0F, -150.0F, 0.0F}, {340.0F, 104.0F},
                               MenuArt::Face::Red, "Leave it");
    leave.onPress.addFor(&offer, [](ResumeOffer& o) { o.Decline(); });
    Button& resume = kit.button("ResumeRound", &dialog, {200.0F, -150.0F, 0.0F}, {340.0F, 104.0F},
                                MenuArt::Face::Green, "Resume");
    resume.onPress.addFor(&offer, [](ResumeOffer& o) { o.Resume(); });
    root.setActive(false);
    offer.panel = &root;
}

}  // namespace th
