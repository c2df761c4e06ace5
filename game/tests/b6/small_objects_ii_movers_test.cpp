// The butterfly (type $43), the falling debris (types $2A and $2E) and
// Boulderback (type $68): the butterfly's spring steps, facing, bob and
// arrival window; the debris gravity and its clamp; Boulderback's state
// dispatch, its switch to the lights-on behaviour and the forced speeds of
// that behaviour; the yield policy of each. The callees are recording stubs.
#include "small_objects_ii_fixture.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_ii;
using namespace wram;
using namespace wram::sprite_states;

// ---------------------------------------------------------------------------
// Butterfly.

class ButterflyTest : public SmallObjectsIITest {
protected:
    // A butterfly in flight. TypeParam1375 and TypeParam13E9 hold the target's x and y, and
    // SpriteWorkWord the base height without the bob. The move is a stub, so the position changes
    // only by the base height and the bob unless a test gives the stub an effect.
    void SetUp() override {
        SmallObjectsIITest::SetUp();
        callee(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
        callee(lbl::Anim_Start, StubReturn::kRtl);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::CODE_BDF4DF, StubReturn::kRtl);
        // Any run that should fly needs a number other than $0149, which marks the butterfly as
        // arrived.
        slot_word(AnimNumber, 0x0140);
        slot_word(SpriteXPos, 0x0400);
        slot_word(SpriteYPos, 0x0180);
        slot_word(SpriteWorkWord, 0x0180);
        slot_word(TypeParam1375, 0x0100); // far from the target
        slot_word(TypeParam13E9, 0x0300);
    }
    Outcome frame() { return run(lbl::CODE_B6C12D, main_entry(0x43)); }
};

// Animation $0149 alone selects this path. The base height $0170 differs from the shown y $0180 on
// purpose: if the routine still rebuilt y from its base, y would change.
TEST_F(ButterflyTest, ArrivedItOnlyAnimates) {
    slot_word(AnimNumber, 0x0149);
    slot_word(SpriteXSpeed, 0x0123);
    slot_word(SpriteYSpeed, 0x0456);
    slot_word(SpriteAttributes, 0x4000);
    slot_word(SpriteWorkWord, 0x0170);
    Outcome o = frame();
    EXPECT_EQ(seen_names(), (Names{"Anim_Advance", "CODE_BDF4DF"}));
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0123);
    EXPECT_EQ(slot(o, SpriteYSpeed), 0x0456);
    EXPECT_EQ(slot(o, SpriteAttributes), 0x4000);
    EXPECT_EQ(slot(o, SpriteWorkWord), 0x0170);
    EXPECT_EQ(slot(o, SpriteYPos), 0x0180);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(ButterflyTest, SpringStepsRoundTowardMinusInfinity) {
    // Vertical: 4 x (-$20) - $0100 = -$180, shifted 6 = -6. Horizontal:
    // 16 x (-1) - 0 = -16, shifted 5 = -1, so the speed turns negative.
    slot_word(TypeParam13E9, 0x0180 - 0x20);
    slot_word(SpriteYSpeed, 0x0100);
    slot_word(TypeParam1375, 0x0400 - 1);
    slot_word(SpriteXSpeed, 0x0000);
    Outcome o = frame();
    // $0100 - 6 = $00FA; this shift of -$180 by 6 is exact, so the rounding shows only in the
    // horizontal step.
    EXPECT_EQ(slot(o, SpriteYSpeed), 0x00FA);
    // The vertical step, -6, is still in the scratch word when the routine ends, so the horizontal
    // step must not be written there.
    EXPECT_EQ(word(o, ScratchPointer), 0xFFFA);
    // -16 / 32 is -0.5. Rounding toward zero would give 0, and the butterfly would never start
    // toward a target one pixel away.
    EXPECT_EQ(slot(o, SpriteXSpeed), 0xFFFF);
    // The facing comes from the speed after the step: the old speed of 0 would have cleared bit
    // 14.
    EXPECT_EQ(slot(o, SpriteAttributes) & 0x4000, 0x4000);
    // No Anim_Start: x is within the arrival window but y is $20 off, and both must be inside.
    EXPECT_EQ(seen_names(), (Names{"Sprite_ApplyVelocity_Map", "Anim_Advance", "CODE_BDF4DF"}));
}

TEST_F(ButterflyTest, FacingBitFollowsTheSpeedsSign) {
    const struct {
        uint16_t speed, attributes, expected;
    } cases[] = {
        {0x0100, 0x4123, 0x0123}, // $0100 - 8 = $00F8: right, bit 14 cleared
        {0xFF00, 0x0000, 0x4000}, // -$0100 + 8 = $FF08: left
        {0xFF00, 0x8E00, 0xCE00}, // the other bits stay
        {0x0000, 0x4000, 0x0000}, // zero clears it
    };
    // The target's y stays at $0300, far enough away that no arrival overwrites the speed.
    slot_word(TypeParam1375, 0x0400); // on the target x: the spring only damps
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        slot_word(SpriteXSpeed, c.speed);
        slot_word(SpriteAttributes, c.attributes);
        Outcome o = frame();
        EXPECT_EQ(slot(o, SpriteAttributes), c.expected);
    }
}

// Each frame starts from the base height, moves, stores the result as the new base and only then
// adds the bob. At frame 3 that is $0180 + 3 = $0183 as base and $0189 as shown y. Moving the
// shown y instead would pile up the bob from frame to frame.
TEST_F(ButterflyTest, MovesFromItsBaseHeightAndBobsInEightFrames) {
    // The move adds 3 to y; the base height keeps it, the shown y adds the bob.
    callee(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) {
        // The stub reads y at the moment of the move, so a base not yet restored would give $0188
        // instead of $0183.
        kit_wr16(cpu, SpriteYPos + kSlot, static_cast<uint16_t>(kit_rd16(cpu, SpriteYPos + kSlot) + 3));
    });
    slot_word(SpriteYPos, 0x0185); // last frame's shown y is replaced by the base
    // Even offsets on the way up, odd ones on the way down: 2f for the first four frames, then 15
    // - 2f, so frame 5 gives 5.
    const uint16_t bob[8] = {0, 2, 4, 6, 7, 5, 3, 1};
    // Two full rounds, to show that only the low three bits of the frame counter count.
    for (uint16_t f = 0; f < 16; ++f) {
        SCOPED_TRACE(f);
        wram_word(FrameCounter, static_cast<uint16_t>(0x0100 + f));
        Outcome o = frame();
        EXPECT_EQ(slot(o, SpriteWorkWord), 0x0183);
        EXPECT_EQ(slot(o, SpriteYPos), 0x0183 + bob[f % 8]);
    }
}

// The window is uneven, -4 to +3 on both axes, so -4 arrives and +4 does not. The case 4, -4 fails
// on x alone although its y is inside.
TEST_F(ButterflyTest, ArrivalWindowFromMinusFourToPlusThree) {
    const struct {
        int dx, dy; // position - target, bob 0
        bool arrived;
    } cases[] = {
        {-4, 0, true}, {4, 0, false}, {3, 3, true}, {0, -4, true}, {0, 4, false}, {4, -4, false}, {-5, 0, false},
    };
    // Frame 0 has a bob of 0, so base height and shown height agree and dy is not shifted.
    wram_word(FrameCounter, 0x0000);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // The butterfly stays put and the target is placed around it: dx = -4 puts the target at
        // $0404.
        const uint16_t tx = static_cast<uint16_t>(0x0400 - c.dx), ty = static_cast<uint16_t>(0x0180 - c.dy);
        slot_word(TypeParam1375, tx);
        slot_word(TypeParam13E9, ty);
        slot_word(SpriteXSpeed, 0x0000);
        slot_word(SpriteYSpeed, 0x0000);
        Outcome o = frame();
        if (c.arrived) {
            EXPECT_EQ(seen_names(), (Names{"Sprite_ApplyVelocity_Map", "Anim_Start", "Anim_Advance", "CODE_BDF4DF"}));
            ASSERT_GE(seen_.size(), 2u);
            // The animation started here is the one that later frames recognise as arrived, so the
            // arrival happens once.
            EXPECT_EQ(seen_[1].a, 0x0149);
            // The new x target is counted from the old target, not from the butterfly: $0404
            // becomes $03C4.
            EXPECT_EQ(slot(o, TypeParam1375), static_cast<uint16_t>(tx - 0x40));
            // The same height follows for old targets $017D, $0180 and $0184, so it is not derived
            // from the old target.
            EXPECT_EQ(slot(o, TypeParam13E9), 0x0210);
            // The arrival replaces the speeds the spring has just set; with dx = -4 the spring
            // alone would leave 2 here.
            EXPECT_EQ(slot(o, SpriteXSpeed), 0x0200);
            EXPECT_EQ(slot(o, SpriteYSpeed), 0xFF00);
        } else {
            EXPECT_EQ(seen_names(), (Names{"Sprite_ApplyVelocity_Map", "Anim_Advance", "CODE_BDF4DF"}));
            EXPECT_EQ(slot(o, TypeParam1375), tx);
            EXPECT_EQ(slot(o, TypeParam13E9), ty);
        }
    }
}

TEST_F(ButterflyTest, ResumesFromEveryBlock) {
    expect_every_yield_resumes(lbl::CODE_B6C12D, main_entry(0x43));
    // With the target on the butterfly's own position the spring adds nothing to a zero speed.
    slot_word(TypeParam1375, 0x0400);
    slot_word(TypeParam13E9, 0x0180);
    expect_every_yield_resumes(lbl::CODE_B6C12D, main_entry(0x43)); // the arrival path
}

// ---------------------------------------------------------------------------
// Barrel pieces and flying rocks.

class DebrisTest : public SmallObjectsIITest {
protected:
    void SetUp() override {
        SmallObjectsIITest::SetUp();
        callee(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::CODE_BDF421, StubReturn::kRtl);
        // A sideways speed that gravity must leave as it is.
        slot_word(SpriteXSpeed, 0xFE80);
    }
};

// Each frame takes $40 off the vertical speed and stops it at $F800. $F840 lands exactly on the
// limit, while $F83F would reach $F7FF and is held at $F800. The comparison is signed, so $0030
// may pass through zero to $FFF0.
TEST_F(DebrisTest, GravityWithTerminalSpeed) {
    const struct {
        uint16_t before, after;
    } cases[] = {
        {0xF840, 0xF800}, {0xF83F, 0xF800}, {0xF800, 0xF800}, {0x0030, 0xFFF0},
        {0x0000, 0xFFC0}, {0x8000, 0x7FC0}, // the step wraps to a positive word: no clamp
        {0x0600, 0x05C0}, {0xFF00, 0xFEC0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        slot_word(SpriteYSpeed, c.before);
        std::vector<uint16_t> speed_at_move;
        // Registered again for every case, because the lambda writes to that case's own vector.
        callee(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [&speed_at_move](RecompCpu* cpu) {
            speed_at_move.push_back(kit_rd16(cpu, SpriteYSpeed + kSlot));
        });
        Outcome o = run(lbl::CODE_B6C212, main_entry(0x2A));
        EXPECT_EQ(slot(o, SpriteYSpeed), c.after);
        EXPECT_EQ(speed_at_move, std::vector<uint16_t>{c.after}); // stored before the move
        EXPECT_EQ(slot(o, SpriteXSpeed), 0xFE80);
        EXPECT_EQ(seen_names(), (Names{"Sprite_ApplyVelocity_Map", "Anim_Advance", "CODE_BDF421"}));
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(DebrisTest, ResumesFromEveryBlock) {
    // $F83F sends the run through the clamp, and type $2E is the other debris type that shares
    // this routine.
    slot_word(SpriteYSpeed, 0xF83F);
    expect_every_yield_resumes(lbl::CODE_B6C212, main_entry(0x2E));
}

// ---------------------------------------------------------------------------
// Boulderback.

constexpr uint32_t kBoulderTable = 0xB6C23E;

// State 0 is the normal behaviour and state 1 the one with the lights on. The generic stub notes
// both speeds at the moment it is called, which the final memory could not tell.
class BoulderbackTest : public SmallObjectsIITest {
protected:
    void SetUp() override {
        SmallObjectsIITest::SetUp();
        // One word for each state, found at twice the state number.
        table(kBoulderTable, {0xC242, 0xC27E});
        // The generic routine leaves X changed, as the real one does.
        callee(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [this](RecompCpu* cpu) {
            speeds_seen_.push_back(kit_rd16(cpu, SpriteXSpeed + kSlot));
            speeds_seen_.push_back(kit_rd16(cpu, SpriteYSpeed + kSlot));
            // X no longer holds the slot after this call, so a state that went on using it as an
            // index would write to another place.
            kit_ldx16(cpu, 0x0F0E);
        });
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::Anim_Start, StubReturn::kRtl);
        callee(lbl::CODE_BFC703, StubReturn::kRtl);
        callee(lbl::CODE_BDF4EE, StubReturn::kRtl);
        // Nonzero values that the checks can follow: the sub-state word turns up as the argument
        // of the generic routine, and the flag word must be cleared by the switch.
        slot_word(SpriteSubStateWord, 0x0013);
        slot_word(SpriteFlagWord, 0x0002);
        slot_word(hitbox::CollisionClass, 0x0041);
    }
    Outcome frame(uint16_t state) {
        slot_word(SpriteState, state);
        // A test may run several frames; without this the speeds of earlier ones would stay in the
        // list.
        speeds_seen_.clear();
        return run(lbl::CODE_B6C233, main_entry(0x68));
    }
    std::vector<uint16_t> speeds_seen_;
};

TEST_F(BoulderbackTest, TheTableLeadsToEachStateAndAnUnknownWordToTheInterpreter) {
    // The states themselves are stubbed here, so the registers seen are those the dispatcher hands
    // over.
    stub(lbl::CODE_B6C242, StubReturn::kRtl);
    stub(lbl::CODE_B6C27E, StubReturn::kRtl);
    for (uint16_t state : {0, 1}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        Outcome o = run_translated(lbl::CODE_B6C233, main_entry(0x68));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, state == 0 ? 0xB6C242u : 0xB6C27Eu);
        // X still holds the table offset, 0 or 2, and Y the slot, so a state has to take its slot
        // from Y.
        EXPECT_EQ(o.calls[0].x, 2 * state);
        EXPECT_EQ(o.calls[0].y, kSlot);
        // $01FF less the three bytes of one long return address. A call from the dispatcher
        // instead of a jump would leave S lower still.
        EXPECT_EQ(o.calls[0].s, 0x01FC); // the pass's return address is the state's
    }
    // Offset 2 is the entry of state 1. Changing it shows that the target is read from the table
    // at run time and not assumed.
    unknown_target(kBoulderTable + 2);
    Outcome o = frame(1);
    EXPECT_TRUE(ran_unknown_target(o));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(BoulderbackTest, NormalFrameWithTheLightsOff) {
    // Every bit but $0200 is set, so no other flag may cause the switch.
    wram_word(GameStateFlags, 0xFDFF);
    Outcome o = frame(0);
    EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BFC703", "CODE_BDF4EE"}));
    ASSERT_GE(seen_.size(), 1u);
    // In state 0 the argument is the slot's own sub-state word.
    EXPECT_EQ(seen_[0].a, 0x0013);
    EXPECT_EQ(slot(o, SpriteState), 0);
    EXPECT_EQ(slot(o, hitbox::CollisionClass), 0x0041);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// The switch keeps only bit $40 of the collision class: $0041 and $FFFF both become $0040, and
// $0021 becomes 0. The generic routine has already run in this frame, but Anim_Start takes the
// place of Anim_Advance and CODE_BFC703 is left out.
TEST_F(BoulderbackTest, LightsOnSwitchesToState1) {
    const struct {
        uint16_t class_before, class_after;
    } cases[] = {{0x0041, 0x0040}, {0x0021, 0x0000}, {0xFFFF, 0x0040}};
    wram_word(GameStateFlags, 0x0200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.class_before);
        slot_word(hitbox::CollisionClass, c.class_before);
        Outcome o = frame(0);
        EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine_Far", "Anim_Start", "CODE_BDF4EE"}));
        ASSERT_GE(seen_.size(), 2u);
        EXPECT_EQ(seen_[1].a, 0x0186);
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(slot(o, SpriteFlagWord), 0);
        EXPECT_EQ(slot(o, hitbox::CollisionClass), c.class_after);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BoulderbackTest, LightsOnFramesForceTheSpeedsFirst) {
    // Both speeds differ from the forced ones, so the values the stub records can only come from
    // the state itself.
    slot_word(SpriteXSpeed, 0x0123);
    slot_word(SpriteYSpeed, 0x0456);
    wram_word(GameStateFlags, 0x0000); // cleared again: no way back
    // Type 0 marks the slot as empty during the last call, as a despawn would.
    callee(lbl::CODE_BDF4EE, StubReturn::kRtl, [](RecompCpu* cpu) { kit_wr16(cpu, SpriteType + kSlot, 0); });
    Outcome o = frame(1);
    EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF4EE"}));
    ASSERT_GE(seen_.size(), 1u);
    // State 1 passes the fixed $0070 and ignores the sub-state word, which still holds $0013.
    EXPECT_EQ(seen_[0].a, 0x0070);
    // X speed 0 and y speed -$0200 are in place before the generic routine runs; set afterwards,
    // they would miss this frame's call.
    EXPECT_EQ(speeds_seen_, (std::vector<uint16_t>{0x0000, 0xFE00}));
    EXPECT_EQ(slot(o, SpriteState), 1);
    EXPECT_EQ(o.cpu.s, 0x01FF); // the despawn does not stop the routine
}

TEST_F(BoulderbackTest, ResumesFromEveryBlock) {
    // For state 0 the flag chooses between the normal frame and the switch. State 1 does not
    // depend on it and is run with both values.
    for (uint16_t flags : {0x0000, 0x0200}) {
        SCOPED_TRACE(flags);
        wram_word(GameStateFlags, flags);
        for (uint16_t state : {0, 1}) {
            slot_word(SpriteState, state);
            expect_every_yield_resumes(lbl::CODE_B6C233, main_entry(0x68));
        }
    }
}

} // namespace
