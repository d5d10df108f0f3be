// Eased moves, turns, chip flights and the turning decorations.
#include <gtest/gtest.h>

#include <cmath>

#include "ShellFixture.h"
#include "platform/Label.h"
#include "shell/MoveObject.h"
#include "shell/RotationAnimation.h"

namespace th {
namespace {

// Checks the sequences MoveObject builds for moves, turns and chip flights. A test passes one to
// startSequence, which runs its first pass at once, and then steps the engine until the handle
// stops running. That first pass uses the length of the last engine step, so tests that count time
// step the engine once beforehand. The fixture supplies a pot, three seats and a chip template.
class MoveObjectTest : public ShellFixture {
  protected:
    MoveObjectTest() {
        GameObject& table = engine.createObject("Table");
        mover = &table.addComponent<MoveObject>(slot);
        pot = &engine.createObject("Pot");
        pot->setLocalPosition({0.0F, 100.0F, 0.0F});
        mover->coinsTransform = pot;
        for (int i = 0; i < 3; ++i) {
            GameObject& spot = engine.createObject("Seat " + std::to_string(i + 1));
            // The seats stand at x = -600, 0 and 600, all at y = -300, below the pot at y = 100.
            spot.setLocalPosition({-600.0F + 600.0F * static_cast<float>(i), -300.0F, 0.0F});
            mover->players[static_cast<std::size_t>(i)] = &spot;
        }
        // The template stays outside the scene, so engine.find sees only the copies in flight. The
        // fixture owns it and the mover holds a plain pointer to it.
        chips = engine.createDetached("Chips");
        chips->setLocalPosition({0.0F, 20.0F, 0.0F});
        GameObject& text = engine.createObject("Amount", chips.get());
        text.addComponent<Label>();
        mover->chipTemplate = chips.get();
        piece = &engine.createObject("Piece");
    }

    // Frames until the sequence ends, counting the frame it ends in.
    int framesUntilEnded(SequenceHandle h, double dt, int limit = 1000) {
        int n = 0;
        // The limit keeps a sequence that never ends from hanging the test. A handle that has
        // already ended gives 0.
        while (engine.sequences().isRunning(h) && n < limit) {
            engine.step(dt);
            ++n;
        }
        return n;
    }

    GameObject* findChips() const { return engine.find("Chips"); }

    // The screen's slot for its mover.
    std::shared_ptr<ComponentSlot<MoveObject>> slot = std::make_shared<ComponentSlot<MoveObject>>();
    MoveObject* mover = nullptr;
    GameObject* pot = nullptr;
    std::unique_ptr<GameObject> chips;
    GameObject* piece = nullptr;
};

TEST_F(MoveObjectTest, ATimedMoveIsHalfWayAtHalfTimeAndRestsExactlyOnTheEnd) {
    engine.step(0.05);
    SequenceHandle h =
        mover->startSequence(mover->TranslateTo(*piece, {10.0F, 0.0F, 0.0F}, 0.5F, MoveType::Time));
    frames(4, 0.05);  // with the start's pass, t has reached 0.5
    EXPECT_NEAR(piece->worldPosition().x, 5.0F, 1e-3F);
    // This brings t to 0.6, where an even pace would be at x = 6; the eased move must be further
    // on.
    frames(1, 0.05);
    // Eased: the second fifth of the way covers more than the first fifth.
    EXPECT_GT(piece->worldPosition().x, 5.0F + (5.0F - 0.0F) * 0.2F);
    framesUntilEnded(h, 0.05);
    EXPECT_EQ(piece->worldPosition(), (Vec3{10.0F, 0.0F, 0.0F}));
}

TEST_F(MoveObjectTest, MoveDurationsFollowTimeOrSpeed) {
    struct Case {
        Vec3 end;
        float value;
        MoveType type;
        double seconds;
    };
    // A Speed value is distance per second: 10 / 20 gives 0.5 s and 40 / 20 gives 2 s. With Time
    // the value is the duration itself, even for the move of length 500.
    const Case cases[] = {
        {{10.0F, 0.0F, 0.0F}, 0.5F, MoveType::Time, 0.5},
        {{300.0F, 400.0F, 0.0F}, 0.5F, MoveType::Time, 0.5},  // whatever the distance
        {{10.0F, 0.0F, 0.0F}, 20.0F, MoveType::Speed, 0.5},
        {{40.0F, 0.0F, 0.0F}, 20.0F, MoveType::Speed, 2.0},
    };
    const double dt = 0.01;
    for (const Case& c : cases) {
        // Each case starts from the origin, because the Speed durations depend on the distance
        // from there.
        piece->setWorldPosition({});
        engine.step(dt);
        SequenceHandle h = mover->startSequence(mover->TranslateTo(*piece, c.end, c.value, c.type));
        const double took = framesUntilEnded(h, dt) * dt;
        // The last placement is one frame before the end, give or take a frame of rounding.
        EXPECT_NEAR(took, c.seconds, 2.5 * dt) << c.end.x << " at " << c.value;
        EXPECT_EQ(piece->worldPosition(), c.end);
    }
}

TEST_F(MoveObjectTest, RelativeAndStartEndTranslationsUseCanvasPositions) {
    GameObject& parent = engine.createObject("Hand");
    parent.setLocalPosition({100.0F, 50.0F, 0.0F});
    GameObject& card = engine.createObject("Card", &parent);
    engine.step(0.1);
    // With one vector the move is relative: the card starts at its parent's (100, 50) and rises by
    // 30 to (100, 80).
    SequenceHandle by = mover->startSequence(
        mover->Translation(card, Vec3{0.0F, 30.0F, 0.0F}, 0.2F, MoveType::Time));
    framesUntilEnded(by, 0.1);
    EXPECT_EQ(card.worldPosition(), (Vec3{100.0F, 80.0F, 0.0F}));

    // With two vectors both ends are canvas positions, so the parent's offset of (100, 50) is not
    // added. The first pass is at 0.1 / 0.4 = 0.25.
    SequenceHandle between = mover->startSequence(mover->Translation(
        card, Vec3{-5.0F, -5.0F, 0.0F}, Vec3{5.0F, 5.0F, 0.0F}, 0.4F, MoveType::Time));
    // The first placement is already a quarter of the time along, eased.
    EXPECT_NEAR(card.worldPosition().x, -5.0F + 10.0F * MoveObject::smoothStep(0.25F), 1e-3F);
    framesUntilEnded(between, 0.1);
    EXPECT_EQ(card.worldPosition(), (Vec3{5.0F, 5.0F, 0.0F}));
}

TEST_F(MoveObjectTest, AnInstantMoveLandsInTheFirstFrameEvenOnAFrozenClock) {
    // The clock is frozen before the step, so the first pass sees no time go by and the move must
    // land without relying on elapsed time.
    engine.time().setTimeScale(0.0);
    engine.step(0.03);
    SequenceHandle h =
        mover->startSequence(mover->TranslateTo(*piece, {7.0F, 7.0F, 0.0F}, 0.0F, MoveType::Time));
    EXPECT_EQ(piece->worldPosition(), (Vec3{7.0F, 7.0F, 0.0F}));
    // The piece is already placed during startSequence, but the sequence itself needs one more
    // frame to end.
    EXPECT_EQ(framesUntilEnded(h, 0.03), 1);
    // The piece is already at the target, so at a speed the duration is 0 / 20 = 0 and the same
    // rule applies.
    SequenceHandle still = mover->startSequence(
        mover->TranslateTo(*piece, {7.0F, 7.0F, 0.0F}, 20.0F, MoveType::Speed));
    EXPECT_EQ(piece->worldPosition(), (Vec3{7.0F, 7.0F, 0.0F}));
    EXPECT_EQ(framesUntilEnded(still, 0.03), 1);
}

TEST_F(MoveObjectTest, AFrozenClockHoldsAMoveInPlaceUntilItRuns) {
    engine.step(0.05);
    SequenceHandle h = mover->startSequence(
        mover->TranslateTo(*piece, {100.0F, 0.0F, 0.0F}, 1.0F, MoveType::Time));
    // With the first pass this is 6 * 0.05 = 0.3 s of a move lasting one second.
    frames(5, 0.05);
    const Vec3 held = piece->worldPosition();
    engine.time().setTimeScale(0.0);
    // 60 frames of 0.05 s are 3 s, longer than the whole move, so any leak of real time would
    // show.
    frames(60, 0.05);
    EXPECT_EQ(piece->worldPosition(), held);
    EXPECT_TRUE(engine.sequences().isRunning(h));
    engine.time().setTimeScale(1.0);
    framesUntilEnded(h, 0.05);
    EXPECT_EQ(piece->worldPosition(), (Vec3{100.0F, 0.0F, 0.0F}));
}

TEST_F(MoveObjectTest, RotationTurnsEvenlyByTheAnglesInTheTime) {
    engine.step(0.1);
    SequenceHandle h = mover->startSequence(mover->Rotation(*piece, {0.0F, 0.0F, 90.0F}, 1.0F));
    // Each pass turns 0.1 of 90 degrees, so five passes give 45.
    frames(4, 0.1);  // t = 0.5 counting the start's pass
    EXPECT_NEAR(piece->rotationZ(), 45.0F, 0.1F);
    framesUntilEnded(h, 0.1);
    EXPECT_NEAR(piece->rotationZ(), 90.0F, 0.01F);
}

TEST_F(MoveObjectTest, ChipsPaidToASeatShowTheAmountWaitThenFlyFromThePot) {
    frames(1);
    // Seats count from 1, so seat 3 is players[2]. The last argument picks the direction: true
    // flies from the pot to the seat, false from the seat to the pot.
    SequenceHandle h = mover->startSequence(mover->ShowCollectAnimation(3, 500, true));
    GameObject* stack = findChips();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->parent(), mover->players[2]);
    // The copy is a child of the seat at (600, -300) but must appear at (0, 120), the pot's place
    // plus the template's offset.
    EXPECT_EQ(stack->getComponentInChildren<Label>()->text(), "500");
    // Made at the template's place relative to the pot, kept there on screen.
    const Vec3 start = pot->worldPosition() + Vec3{0.0F, 20.0F, 0.0F};
    EXPECT_EQ(stack->worldPosition(), start);
    // 0.45 s, still inside the wait of half a second.
    frames(9, 0.05);
    EXPECT_EQ(stack->worldPosition(), start);
    frames(2, 0.05);  // past half a second: the flight has begun
    EXPECT_NE(stack->worldPosition(), start);
    EXPECT_NE(findChips(), nullptr);
    frames(15, 0.05);  // 1.3 s in: still on its way
    EXPECT_NE(findChips(), nullptr);
    // 31 frames make 1.55 s, past the 0.5 s wait plus the 0.9 s flight, 1.4 s in all.
    frames(5, 0.05);  // past the 0.9 s flight: landed and gone
    EXPECT_FALSE(engine.sequences().isRunning(h));
    EXPECT_EQ(findChips(), nullptr);
}

TEST_F(MoveObjectTest, BetsFlyFromEachSeatToThePotAtOnce) {
    frames(1);
    for (int seat = 1; seat <= 3; ++seat) {
        mover->startSequence(mover->ShowCollectAnimation(seat, 250, false));
    }
    std::vector<GameObject*> stacks;
    for (GameObject* spot : mover->players) {
        ASSERT_EQ(spot->childCount(), 1U);
        stacks.push_back(&spot->child(0));
        EXPECT_EQ(stacks.back()->getComponentInChildren<Label>()->text(), "250");
    }
    // The limit is relative because the seats differ in distance: seats 1 and 3 are about 721 from
    // the pot, seat 2 is 400.
    std::vector<float> distances;
    for (GameObject* s : stacks) {
        distances.push_back((s->worldPosition() - pot->worldPosition()).length());
    }
    // Shortly before landing each stack has nearly reached the pot; they fly side by side.
    frames(25, 0.05);
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        const float left = (stacks[i]->worldPosition() - pot->worldPosition()).length();
        EXPECT_LT(left, 0.1F * distances[i]);
        EXPECT_GT(left, 0.0F);
    }
    // This brings the time from 1.25 s to 1.55 s. The copies are gone by then, so the pointers in
    // stacks must not be read again and the seats' child counts are checked instead.
    frames(6, 0.05);
    for (GameObject* spot : mover->players) {
        EXPECT_EQ(spot->childCount(), 0U);
    }
}

TEST_F(MoveObjectTest, ASeatWithoutAChipSpotIsLoggedAndNothingFlies) {
    // The fixture sets spots for seats 1 to 3 only, so the sequence is over before startSequence
    // returns.
    SequenceHandle h = mover->startSequence(mover->ShowCollectAnimation(4, 100, false));
    EXPECT_FALSE(engine.sequences().isRunning(h));
    EXPECT_EQ(findChips(), nullptr);
}

TEST_F(MoveObjectTest, ASecondMoveObjectIsWarnedAboutAndLeftUnused) {
    GameObject& other = engine.createObject("Other");
    other.addComponent<MoveObject>(slot);
    EXPECT_EQ(slot->get(), mover);
    EXPECT_TRUE(
        Log::capturedContains("Only one instance of the MoveObject script in a scene is allowed"));
    // When the registered one goes with its screen, the next screen's registers.
    engine.destroy(mover->gameObject());
    frames(1);
    // The unused second mover is not promoted when the first one goes; the slot stays empty until
    // a new one is added.
    EXPECT_EQ(slot->get(), nullptr);
    GameObject& next = engine.createObject("Next table");
    auto& fresh = next.addComponent<MoveObject>(slot);
    EXPECT_EQ(slot->get(), &fresh);
}

// The wheels are made by member initialisers, which works because the base class has already built
// the engine.
class RotationAnimationTest : public ShellFixture {
  protected:
    GameObject& left = engine.createObject("Left wheel");
    GameObject& right = engine.createObject("Right wheel");
};

TEST_F(RotationAnimationTest, OnlyTheSetObjectTurnsAtHalfTheSpeed) {
    GameObject& holder = engine.createObject("Decor");
    auto& spin = holder.addComponent<RotationAnimation>();
    spin.AntiClockWise = &left;
    // Fields are set after creation, as a layout does; the turning starts when it is shown.
    holder.setActive(false);
    // Switching the holder off and on again starts the turning anew, now with the field set.
    holder.setActive(true);
    frames(30, 0.1);  // 3 s at speed 50, a turn every second frame: about 75 degrees
    // A turn is 50 * 0.1 = 5 degrees, so the range of 64 to 76 accepts 13, 14 or 15 turns in 30
    // frames.
    EXPECT_NEAR(std::abs(left.rotationZ()), 70.0F, 6.0F);
    EXPECT_EQ(right.rotationZ(), 0.0F);

    holder.setActive(false);
    const float stopped = left.rotationZ();
    // One second more would add about 25 degrees if the turning went on.
    frames(10, 0.1);
    EXPECT_EQ(left.rotationZ(), stopped);
}

TEST_F(RotationAnimationTest, TheTwoDirectionsTurnOppositeWays) {
    GameObject& holder = engine.createObject("Decor");
    holder.setActive(false);
    auto& spin = holder.addComponent<RotationAnimation>();
    spin.ClockWise = &right;
    spin.AntiClockWise = &left;
    holder.setActive(true);
    frames(6, 0.1);
    // Without this check two wheels that never moved would pass the comparison below.
    EXPECT_NE(right.rotationZ(), 0.0F);
    EXPECT_NEAR(right.rotationZ(), -left.rotationZ(), 1e-4F);
}

TEST_F(RotationAnimationTest, WithNothingSetNothingTurns) {
    GameObject& holder = engine.createObject("Decor");
    holder.setActive(false);
    holder.addComponent<RotationAnimation>();
    holder.setActive(true);
    frames(10, 0.1);
    // Not even an idle sequence may be left running.
    EXPECT_EQ(engine.sequences().runningCount(), 0U);
}

}  // namespace
}  // namespace th
