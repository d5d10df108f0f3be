// Builds the player's seat: a centred row of ten card slots with the picture and labels to its
// left.
#include "screens/game/HandRowLayout.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "players/User.h"
#include "screens/FittedName.h"
#include "screens/game/TableArt.h"
#include "shell/Card.h"

namespace th {
namespace {

// Puts the User component on the seat first, then creates the seat's objects and stores pointers
// to them in that component, which is how the running game reaches them. The card slots come last,
// since their press handlers are bound to the User. A press is offered both to the User and, while
// an exchange exists, to the exchange. The table context is shared with the User and with the slot
// handlers.
constexpr float kPictureSize = 130.0F;
constexpr float kPictureX = -780.0F;
constexpr float kGlowMargin = 44.0F;
constexpr Color kNameColour{1.0F, 1.0F, 1.0F, 1.0F};
constexpr Color kCoinColour{1.0F, 0.86F, 0.35F, 1.0F};

Label& addLabel(Engine& engine, GameObject& parent, const char* name, Vec3 at, float fontSize,
                Color colour) {
    GameObject& object = engine.createObject(name, &parent);
    object.setLocalPosition(at);
    // The box is 1.4 times the font size high, so a size of 31 gives 43.4. With wrapping off
    // below, the text keeps to one line.
    object.setSize({260.0F, fontSize * 1.4F});
    Label& label = object.addComponent<Label>();
    label.setFontSize(fontSize);
    label.setColor(colour);
    label.setWrap(false);
    return label;
}

GameObject& addSlot(Engine& engine, GameObject& seat, User& user,
                    const std::shared_ptr<PlayersContext>& table, int k) {
    GameObject& slot = engine.createObject(HandRowLayout::slotName(k), &seat);
    // 4.5 is the middle of the indices 0 to 9, so the row is centred: slot 0 sits at -432 and slot
    // 9 at 432. The spacing of 96 is less than the card width of 132, so neighbours overlap by 36.
    const float x = (static_cast<float>(k) - 4.5F) * HandRowLayout::kSlotSpacing;
    slot.setLocalPosition({x, 0.0F, 0.0F});
    slot.setSize({HandRowLayout::kCardWidth, HandRowLayout::kCardHeight});
    slot.addComponent<Image>().setPreserveAspect(true);
    slot.addComponent<Card>();
    Button& button = slot.addComponent<Button>();
    // One press plays the card in a trick, or gives it back while the player leads an exchange.
    button.onPress.addFor(&user, [k](User& seatUser) { seatUser.Play(k + 1); });
    // The exchange counts slots from 0, while Play above gets them from 1. The swap is looked up
    // at the press, so it may come and go after the row is built, and the captured pointer keeps
    // the context alive for the handler.
    button.onPress.add([k, table] {
        if (table->swap) {
            table->swap->OnGiveCard(k);
        }
    });
    return slot;
}

}  // namespace

std::string HandRowLayout::slotName(int index) {
    return "HandSlot" + std::to_string(index);
}

User& HandRowLayout::build(GameObject& seat, const std::shared_ptr<PlayersContext>& table,
                           std::function<PictureRef(int)> avatars) {
    Engine& engine = seat.engine();
    User& user = seat.addComponent<User>(table);
    user.avatarSprite = std::move(avatars);

    // Created before the picture and on the same centre, the light shows as a rim around it: (174
    // - 130) / 2 = 22 on each side.
    GameObject& turn = engine.createObject("PlayerTurn", &seat);
    turn.setLocalPosition({kPictureX, 20.0F, 0.0F});
    turn.setSize({kPictureSize + kGlowMargin, kPictureSize + kGlowMargin});
    Image& glow = turn.addComponent<Image>();
    glow.setPicture(TableArt::turnGlow());
    glow.setRaycastTarget(false);
    turn.setActive(false);
    user.turnStatus = &turn;

    GameObject& picture = engine.createObject("PlayerPicture", &seat);
    picture.setLocalPosition({kPictureX, 20.0F, 0.0F});
    picture.setSize({kPictureSize, kPictureSize});
    user.userImage = &picture.addComponent<Image>();
    user.userImage->setPreserveAspect(true);

    user.userName =
        &addLabel(engine, seat, "PlayerName", {kPictureX, -70.0F, 0.0F}, 31.0F, kNameColour);
    FittedName::attach(*user.userName);
    user.userChip =
        &addLabel(engine, seat, "PlayerCoins", {kPictureX, -106.0F, 0.0F}, 31.0F, kCoinColour);

    // Emptied first so that index k in the list stays the same card as slot k in the handlers.
    user.cardObjects.clear();
    for (int k = 0; k < kSlots; ++k) {
        user.cardObjects.push_back(&addSlot(engine, seat, user, table, k));
    }
    return user;
}

}  // namespace th
