// The bank-$B6 velocity step and sprite type $49's frame: both axes moved
// through the sign pads (horizontal first), the pads' fixed bytes the step
// relies on, the calls of type $49 in order, and the yield walks.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSlot = 0x0C;

struct MoveCase {
    uint16_t speed, pixel, fraction;
    uint16_t new_pixel, new_fraction;
};

// Zero speed, half a pixel back, one and a half forward with and without the
// carry out of the fraction, the most negative speed and the 16-bit wrap.
const MoveCase kMoves[] = {
    {0x0000, 0x1234, 0x5600, 0x1234, 0x5600}, {0xFF80, 0x0100, 0x0000, 0x00FF, 0x8000},
    {0x0180, 0x0010, 0x0000, 0x0011, 0x8000}, {0x0180, 0x0011, 0x8000, 0x0013, 0x0000},
    {0x8000, 0x0200, 0x0034, 0x0180, 0x0034}, {0x0100, 0xFFFF, 0x0000, 0x0000, 0x0000},
};
constexpr size_t kMoveCount = sizeof kMoves / sizeof kMoves[0];

class B6VelocityTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::Sprite_ApplyVelocity_Map, lbl::CODE_B69385});
        pads(0x0000, 0xFF00, 0x0000, 0x0000); // as the reset code leaves them
        wram_word(wram::CurrentSpriteSlot, kSlot);
    }
    void pads(uint16_t w20, uint16_t w22, uint16_t w24, uint16_t w26) {
        wram_word(wram::SignExtendPads + 0, w20);
        wram_word(wram::SignExtendPads + 2, w22);
        wram_word(wram::SignExtendPads + 4, w24);
        wram_word(wram::SignExtendPads + 6, w26);
    }
    void axes(const MoveCase& h, const MoveCase& v) {
        wram_word(wram::SpriteXSpeed + kSlot, h.speed);
        wram_word(wram::SpriteXPos + kSlot, h.pixel);
        wram_word(wram::SpriteXFraction + kSlot, h.fraction);
        wram_word(wram::SpriteYSpeed + kSlot, v.speed);
        wram_word(wram::SpriteYPos + kSlot, v.pixel);
        wram_word(wram::SpriteYFraction + kSlot, v.fraction);
    }
    static uint16_t word(const Outcome& o, uint16_t at) {
        return static_cast<uint16_t>(o.wram[at] | o.wram[at + 1] << 8);
    }
};

TEST_F(B6VelocityTest, MovesBothAxesThroughTheSignPads) {
    for (size_t i = 0; i < kMoveCount; ++i) {
        const MoveCase& h = kMoves[i];
        const MoveCase& v = kMoves[(i + 1) % kMoveCount];
        SCOPED_TRACE(testing::Message() << std::hex << "speeds " << h.speed << " " << v.speed);
        axes(h, v);
        Entry e;
        e.x = 0x0002;
        e.y = 0x0777;
        Outcome o = run_differential(lbl::Sprite_ApplyVelocity_Map, e);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), h.new_pixel);
        EXPECT_EQ(word(o, wram::SpriteXFraction + kSlot), h.new_fraction);
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), v.new_pixel);
        EXPECT_EQ(word(o, wram::SpriteYFraction + kSlot), v.new_fraction);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, 0x0777);
        EXPECT_EQ(o.cpu.a, v.new_pixel);
        // The speed written last by its sign; a negative x speed beside a
        // y speed that is not negative stays at DP $21.
        EXPECT_EQ(word(o, v.speed & 0x8000 ? 0x21 : 0x25), v.speed);
        if ((h.speed ^ v.speed) & 0x8000) {
            EXPECT_EQ(word(o, h.speed & 0x8000 ? 0x21 : 0x25), h.speed);
        }
        EXPECT_EQ(o.wram[0x20], 0x00);
        EXPECT_EQ(o.wram[0x23], 0xFF);
        EXPECT_EQ(o.wram[0x24], 0x00);
        EXPECT_EQ(o.wram[0x27], 0x00);
    }
}

TEST_F(B6VelocityTest, DependsOnThePadBytesTheResetCodeSets) {
    // A stray $01 in DP $20 adds one to the fraction of a negative move: the
    // step never restores the pads itself.
    pads(0x0001, 0xFF00, 0x0000, 0x0000);
    axes(kMoves[1], kMoves[0]);
    Outcome o = run_differential(lbl::Sprite_ApplyVelocity_Map, Entry{});
    EXPECT_EQ(word(o, wram::SpriteXFraction + kSlot), 0x8001);
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x00FF);
}

TEST_F(B6VelocityTest, ClocksOfEachPath) {
    // FastROM bank $B6: 6 master clocks a cycle. x head: LDX dp 4, LDA
    // abs,X 5, BPL 3 taken or 2; an axis: STA dp 4, LDA 5, CLC 2, ADC dp 4,
    // STA abs,X 6, LDA 5, ADC 4, STA 6 (36), then BRA 3 on the negative x
    // path; y head: LDA abs,X 5, BPL 3 or 2; RTS 6.
    axes(kMoves[0], kMoves[0]); // both not negative: 12 + 36 + 8 + 36 + 6
    EXPECT_EQ(run_direct(Sprite_ApplyVelocity_Map_M0X0, lbl::Sprite_ApplyVelocity_Map, Entry{}).clocks, 98u * 6u);
    axes(kMoves[1], kMoves[1]); // both negative: 11 + 39 + 7 + 36 + 6
    EXPECT_EQ(run_direct(Sprite_ApplyVelocity_Map_M0X0, lbl::Sprite_ApplyVelocity_Map, Entry{}).clocks, 99u * 6u);
}

TEST_F(B6VelocityTest, EveryYieldResumes) {
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        axes(kMoves[i + 1], kMoves[i + 2]);
        expect_every_yield_resumes(lbl::Sprite_ApplyVelocity_Map, Entry{});
    }
}

class SpriteType49Test : public B6VelocityTest {
protected:
    void SetUp() override {
        B6VelocityTest::SetUp();
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BDF852, StubReturn::kRtl);
    }
};

TEST_F(SpriteType49Test, MovesAnimatesAndLeavesThroughTheViewCheck) {
    axes(kMoves[2], kMoves[1]);
    Entry e;
    e.jsl = true;         // the dispatcher's long call
    e.tail_jump = true;   // reached by the type's long jump
    Outcome o = run_differential(lbl::CODE_B69385, e);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Anim_Advance", "CODE_BDF852"}));
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), kMoves[2].new_pixel);
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), kMoves[1].new_pixel);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B69385, e);
}

TEST_F(SpriteType49Test, AnUnwindingAnimationStepEndsTheFrame) {
    // Anim_Advance drops its own return and the sprite's frame: the view
    // check never runs.
    stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 3); });
    Entry e;
    e.jsl = true;
    Outcome o = run_differential(lbl::CODE_B69385, e);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Anim_Advance"}));
}

} // namespace
