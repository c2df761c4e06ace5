// The Y-button actions: the move start by facing and speed for either hero,
// the chained start's speed cap (a sign test, wrapping values kept), the
// press stamps by the new-press word, the mounted press by ridden type and
// animation, and the flag-bit clear, with forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs the Y-button routines on seeded heroes and compares speeds, flags, stamps, calls and
// registers with expected rows. Both hero records start with the same values, so a write to the
// wrong hero shows. CODE_BFBDE7 raises the speed and goes on into the real CODE_BFBDA9, which is
// why the chained start also checks the target speed and state. Animation starts are stubs, judged
// by their name and the A they are entered with.
constexpr uint16_t kNew = 0x80;
constexpr uint16_t kHeroCallStamp = 0x169D; // HeroRecord: FrameCounter at the last Y-held stamp

class HeroYMovesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFBDA9, lbl::CODE_BFBDD5, lbl::CODE_BFBDE7, lbl::CODE_BFBE0D, lbl::CODE_BFBEC5,
                      lbl::CODE_BFBED1});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BF902B, StubReturn::kRts);
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, 2);
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::FrameCounter, 0x1234);
        wram_word(wram::HeroFlags + 0, 0x0102);
        wram_word(wram::HeroFlags + 2, 0x0102);
        wram_word(wram::HeroSpeed + 0, 0x0300);
        wram_word(wram::HeroSpeed + 2, 0x0300);
        wram_word(wram::HeroFrameStamp + 0, 0x1111);
        wram_word(wram::HeroFrameStamp + 2, 0x1111);
    }
    // Builds a long-call entry with the slot in X and the record offset in Y, the registers with
    // which the dash start enters CODE_BFBDA9.
    static Entry far_call(uint16_t slot) {
        Entry e;
        e.jsl = true;
        e.x = slot;
        e.y = slot - 2;
        return e;
    }
};

TEST_F(HeroYMovesTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BFBDA9", "CODE_BFBDD5", "CODE_BFBDE7", "CODE_BFBE0D", "CODE_BFBEC5", "CODE_BFBED1"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroYMovesTest, MoveStart) {
    const struct {
        // Attribute bit $4000 means facing left and negates the speed: $0300 becomes $FD00, and 0
        // stays 0. The rows with $C123 and $8000 show that the other bits do not matter.
        uint16_t slot, speed, attributes, target;
    } rows[] = {{2, 0x0300, 0x0000, 0x0300}, {2, 0x0300, 0x4000, 0xFD00}, {2, 0, 0x4000, 0}, {4, 0x0300, 0xC123, 0xFD00},
                {4, 0x0300, 0x8000, 0x0300}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "slot " << r.slot << " attributes " << r.attributes);
        // XOR with 6 swaps slots 2 and 4, as XOR with 2 below swaps record offsets 0 and 2; both
        // find the hero that must stay untouched.
        const uint16_t hero = r.slot - 2, other = r.slot ^ 6;
        wram_word(wram::CurrentSpriteSlot, r.slot);
        wram_word(wram::HeroIndex, hero);
        wram_word(wram::HeroSpeed + hero, r.speed);
        wram_word(wram::SpriteAttributes + r.slot, r.attributes);
        Outcome o = run_differential(lbl::CODE_BFBDA9, far_call(r.slot));
        EXPECT_EQ(word(o, wram::SpriteState + r.slot), 0x0012);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + r.slot), r.target);
        // The start sets bit $80 and keeps the seeded bits: $0102 becomes $0182.
        EXPECT_EQ(word(o, wram::HeroFlags + hero), 0x0182);
        EXPECT_EQ(word(o, wram::SpriteState + other), 0);
        EXPECT_EQ(word(o, wram::HeroFlags + (hero ^ 2)), 0x0102);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"Player_SetAnimation", "CODE_BF902B"}));
        EXPECT_EQ(o.calls[0].a, 0x0018);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFBDA9, far_call(r.slot));
    }
}

TEST_F(HeroYMovesTest, ChainedStartCapsTheSpeedBySign) {
    const struct {
        // The routine adds $0100, then caps at $0800 if the result minus $0800 is not negative as
        // a 16-bit value. $0750 becomes $0850 and is capped. $8700 becomes $8800, whose difference
        // $8000 is negative, so it stays; $7F80 becomes $8080, whose difference $7880 is positive,
        // so it drops to $0800.
        uint16_t before, after;
    } rows[] = {{0x0500, 0x0600}, {0x0700, 0x0800}, {0x0750, 0x0800}, {0x0800, 0x0800}, {0xFE00, 0xFF00},
                {0xFF80, 0x0080}, {0x8700, 0x8800}, {0x7F80, 0x0800}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.before);
        wram_word(wram::HeroSpeed + 0, r.before);
        wram_word(wram::HeroAction + 0, 1);
        Outcome o = run_differential(lbl::CODE_BFBDE7, Entry{});
        EXPECT_EQ(word(o, wram::HeroSpeed + 0), r.after);
        EXPECT_EQ(word(o, wram::HeroAction + 0), 3);
        EXPECT_EQ(word(o, wram::HeroFrameStamp + 0), 0x1234);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 2), r.after); // the move starts again facing right
        EXPECT_EQ(word(o, wram::SpriteState + 2), 0x0012);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_BFBDE7, Entry{});
}

TEST_F(HeroYMovesTest, PressStamps) {
    for (uint16_t pressed : {0x4000, 0xC000, 0x8000, 0x0000}) {
        SCOPED_TRACE(pressed);
        // $4000 is the Y bit, so $C000 counts as a Y press and $8000 does not.
        const bool y_new = pressed & 0x4000;
        wram_word(kNew, pressed);
        wram_word(kHeroCallStamp, 0x2222);
        for (const KitLabel* l : {&lbl::CODE_BFBDD5, &lbl::CODE_BFBED1}) {
            SCOPED_TRACE(l->name);
            Outcome o = run_differential(*l, Entry{});
            EXPECT_EQ(word(o, wram::HeroFrameStamp + 0), y_new ? 0x1234 : 0x1111);
            // CODE_BFBED1 writes this stamp with or without a new press, while CODE_BFBDD5 leaves
            // the seeded $2222.
            EXPECT_EQ(word(o, kHeroCallStamp), l == &lbl::CODE_BFBED1 ? 0x1234 : 0x2222);
            // A ends as the frame counter after a press stamp and as 0 when there was none.
            EXPECT_EQ(o.cpu.a, y_new ? 0x1234 : 0);
            EXPECT_EQ(o.cpu.x, 2);
            EXPECT_EQ(o.cpu.y, 0);
            expect_every_yield_resumes(*l, Entry{});
        }
    }
}

TEST_F(HeroYMovesTest, MountedPress) {
    // The first four rows each break one condition of the last: the new Y press, ridden type 9, or
    // an animation other than $3A and $3F.
    const struct {
        const char* name;
        uint16_t pressed, type, animation;
        bool starts;
    } rows[] = {
        {"no new Y press", 0x8000, 9, 0x10, false},     {"another ridden type", 0x4000, 8, 0x10, false},
        {"animation $3A", 0x4000, 9, 0x3A, false},      {"animation $3F", 0x4000, 9, 0x3F, false},
        {"type 9, another animation", 0x4000, 9, 0x10, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(kNew, r.pressed);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::HeroInputWords + 2, 0x0010); // the second hero rides slot $10
        // The type is read through the hero's mount word, so it belongs to the sprite in slot $10
        // and not to the hero's own slot.
        wram_word(wram::SpriteType + 0x10, r.type);
        wram_word(wram::HeroAnimation + 2, r.animation);
        Outcome o = run_differential(lbl::CODE_BFBE0D, Entry{});
        EXPECT_EQ(call_names(o), r.starts ? std::vector<std::string>{"CODE_BE8092"} : std::vector<std::string>{});
        if (r.starts) {
            // $3A is the animation being started, so the $3A row above also keeps a repeated press
            // from restarting it.
            EXPECT_EQ(o.calls[0].a, 0x003A);
        }
        expect_every_yield_resumes(lbl::CODE_BFBE0D, Entry{});
    }
}

TEST_F(HeroYMovesTest, FlagBitFourCleared) {
    const struct {
        // Bit 4 is the mask $0010: $00FF becomes $00EF with its other bits kept, and $0010 alone
        // becomes 0.
        uint16_t before, after;
    } rows[] = {{0x00FF, 0x00EF}, {0x0010, 0x0000}};
    for (const auto& r : rows) {
        wram_word(wram::HeroFlags + 2, r.before);
        wram_word(wram::HeroIndex, 2);
        Outcome o = run_differential(lbl::CODE_BFBEC5, Entry{});
        EXPECT_EQ(word(o, wram::HeroFlags + 2), r.after);
        // HeroIndex is 2, so the first hero's flags must keep their seeded value.
        EXPECT_EQ(word(o, wram::HeroFlags + 0), 0x0102);
        EXPECT_EQ(o.cpu.y, 2);
        // The cleared word is also left in A, with the record offset in Y.
        EXPECT_EQ(o.cpu.a, r.after);
    }
    expect_every_yield_resumes(lbl::CODE_BFBEC5, Entry{});
}

} // namespace
