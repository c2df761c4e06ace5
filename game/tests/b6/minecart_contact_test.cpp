// The minecart's contact test with the active hero and its hero-state
// guard, and the jump button with the rider's leap and the cart's jump
// start: each case on the listed bytes in the interpreter against the
// translation, with the forced-yield walks.
#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using namespace wram::minecart;
using Names = std::vector<std::string>;

constexpr uint16_t kCart = 0x0012;
// Words of the hero records, indexed by the hero's slot less 2: the hero in slot 2 uses index 0
// and the one in slot 4 uses index 2.
constexpr uint16_t kNewPresses = 0x16E9, kPressStamp = 0x16A5;

// Holds the stubs and the cart's slot for both the contact test and the jump button. found_ is the
// sprite the overlap search reports and active_ the hero it should be. A test that changes the
// hero selector must set active_ to match, or the search stub answers for the wrong hero.
class MinecartContactTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6A1AD, lbl::CODE_B6A6D3, lbl::CODE_B6A1C9, lbl::CODE_B6A1F3, lbl::CODE_B6A209,
                      lbl::CODE_B6A241});
        // Selector 2 gives slot 4 and every other value gives slot 2, including the 0 and 3 tried
        // below.
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->y = (cpu->wram[ActiveHeroSelector] | cpu->wram[ActiveHeroSelector + 1] << 8) == 2 ? 4 : 2;
        });
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        // Carry is set only if the sprite found is the active hero, so finding the other hero
        // counts as a miss although the slot word is filled. Both bytes are written because the
        // tests compare the whole word with the marker $00EE.
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->wram[hitbox::OtherSpriteSlot] = static_cast<uint8_t>(found_);
            cpu->wram[hitbox::OtherSpriteSlot + 1] = 0;
            cpu->flag_c = found_ == active_ ? 1 : 0;
        });
        stub(lbl::CODE_BFBB05, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        wram_word(CurrentSpriteSlot, kCart);
        // The two-entry jump table of the button routine, indexed by ButtonAction: 0 leads to the
        // riders' leap and 1 to the cart's jump.
        rom_word(0xB6A1EF, 0xA1F3);
        rom_word(0xB6A1F1, 0xA209);
    }
    static Entry near() {
        Entry e;
        e.x = 0x7777;
        e.db = 0xB6;
        return e;
    }
    static int count(const Outcome& o, const char* name) {
        int n = 0;
        for (const std::string& s : call_names(o)) n += s == name;
        return n;
    }
    uint16_t found_ = 0, active_ = 2;
};

TEST_F(MinecartContactTest, HeroStateGuard) {
    // Carry set lets the caller go on. Bit 0 of the flags decides first and skips the hero lookup,
    // so Y keeps $5555; $0100 has that bit clear and does not skip it. Otherwise just states 11
    // and 17 clear carry, and their neighbours 10, 12, 16 and 18 pin both as exact matches, not
    // ranges.
    const struct {
        uint16_t flags, selector, state;
        bool carry;
        uint16_t y;
    } cases[] = {{1, 1, 17, true, 0x5555}, {0, 2, 11, false, 4}, {0, 1, 17, false, 2}, {0, 1, 16, true, 2},
                 {0, 1, 18, true, 2},      {0, 1, 10, true, 2},  {0, 1, 12, true, 2},  {0, 0, 17, false, 2},
                 {0x0100, 3, 11, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags * 0x100 + c.state);
        wram_word(GameStateFlags, c.flags);
        wram_word(ActiveHeroSelector, c.selector);
        wram_word(SpriteState + (c.selector == 2 ? 4 : 2), c.state);
        Entry e = near();
        e.y = 0x5555;
        Outcome o = run_differential(lbl::CODE_B6A6D3, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.x, 0x7777);
        if (c.flags & 1) {
            EXPECT_EQ(o.cpu.a, 1);
        }
        expect_every_yield_resumes(lbl::CODE_B6A6D3, e);
    }
}

TEST_F(MinecartContactTest, ContactTestGates) {
    // The gates run in order: the hero's state, then a negative vertical speed, then the overlap.
    // Speeds 0 and $7FFF both stop before any hitbox is computed, so the sign bit alone decides.
    // The column box tells whether the overlap search is reached, and carry whether it found the
    // active hero.
    const struct {
        const char* what;
        uint16_t flags, state, speed, selector, found;
        bool carry, box;
    } cases[] = {
        {"blocked state", 0, 0x11, 0xFFFF, 1, 2, false, false},
        {"blocked state, partner in play", 1, 0x0B, 0xFFFF, 1, 2, true, true},
        {"speed 0", 0, 3, 0x0000, 1, 2, false, false},
        {"speed $7FFF", 0, 3, 0x7FFF, 1, 2, false, false},
        {"falling, touching", 0, 3, 0xFFFF, 1, 2, true, true},
        {"falling, no overlap", 0, 3, 0xFF00, 1, 0, false, true},
        {"second hero active, first one found", 0, 3, 0xFFFF, 2, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(GameStateFlags, c.flags);
        wram_word(ActiveHeroSelector, c.selector);
        active_ = c.selector == 2 ? 4 : 2;
        found_ = c.found;
        wram_word(SpriteState + active_, c.state);
        wram_word(SpriteYSpeed + active_, c.speed);
        // A marker that survives only if the search is never called, which tells an early exit
        // from a search that found nothing and stored 0.
        wram_word(hitbox::OtherSpriteSlot, 0x00EE);
        Outcome o = run_differential(lbl::CODE_B6A1AD, near());
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(word(o, hitbox::OtherSpriteSlot), c.box ? c.found : 0x00EE);
        EXPECT_EQ(count(o, "Sprite_ComputeHitbox"), c.box ? 1 : 0);
        if (c.box) {
            ASSERT_FALSE(o.calls.empty());
            EXPECT_EQ(o.calls.back().a, 0x0041);
        }
        expect_every_yield_resumes(lbl::CODE_B6A1AD, near());
    }
}

// A cart in state 3 with both heroes aboard. The base SetUp must run first, since it names the
// current sprite and places the jump table.
class JumpButtonTest : public MinecartContactTest {
protected:
    void SetUp() override {
        MinecartContactTest::SetUp();
        wram_word(FirstLink + kCart, 2);
        wram_word(SecondRider + kCart, 4);
        wram_word(SpriteState + kCart, 3);
    }
};

TEST_F(JumpButtonTest, PressWindow) {
    // A new press of $8000 goes at once, here with a stamp 100 frames old. Without one, the
    // counter less the stamp must be 0 to 11 as an unsigned word: 111 - 100 = 11 goes and 112 -
    // 100 = 12 does not. 99 - 100 wraps to $FFFF and fails, while 5 - $FFFB wraps to 10 and goes.
    // The bit $4000 does not count as a press.
    const struct {
        uint16_t presses, counter, stamp;
        bool go;
    } cases[] = {{0x8000, 100, 0, true},  {0x0000, 100, 100, true}, {0x0000, 111, 100, true},
                 {0x0000, 112, 100, false}, {0x0000, 99, 100, false}, {0x0000, 5, 0xFFFB, true},
                 {0x4000, 200, 100, false}};
    wram_word(ButtonAction + kCart, 0);  // the leap: visible in the rider words
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter * 0x10000 + c.stamp);
        wram_word(kNewPresses, c.presses);   // the hero in slot 2: HeroRecord index 0
        wram_word(FrameCounter, c.counter);
        wram_word(kPressStamp, c.stamp);
        Entry e = near();
        e.dead_stack = false;
        Outcome o = run_differential(lbl::CODE_B6A1C9, e);
        EXPECT_EQ(call_names(o), c.go ? (Names{"CODE_BFBB05", "Sound_QueueSFX_Alt2_Far"}) : Names{});
        // The leap empties both rider words and puts the cart in state 2; a refused press leaves
        // all three words alone.
        EXPECT_EQ(word(o, SpriteState + kCart), c.go ? 2 : 3);
        EXPECT_EQ(word(o, FirstLink + kCart), c.go ? 0 : 2);
        EXPECT_EQ(word(o, SecondRider + kCart), c.go ? 0 : 4);
        EXPECT_EQ(o.cpu.x, kCart);
        expect_every_yield_resumes(lbl::CODE_B6A1C9, e);
    }
    // The second hero as the first rider reads HeroRecord index 2.
    wram_word(FirstLink + kCart, 4);
    // Index 0 is cleared so that only the press at index 2 can start the leap. The counter is
    // still 200 from the last row, so neither hero's stamp falls within the window.
    wram_word(kNewPresses, 0);
    wram_word(kNewPresses + 2, 0x8000);
    EXPECT_EQ(call_names(run_differential(lbl::CODE_B6A1C9, near()))[0], "CODE_BFBB05");
}

TEST_F(JumpButtonTest, CartJumpStartAndTheSlopeClamp) {
    wram_word(ButtonAction + kCart, 1);
    wram_word(kNewPresses, 0x8000);
    // The cart jumps only with gap 0 and a negative speed; otherwise every word keeps its value.
    // On a jump the slope word is limited to 6 by an unsigned compare: 6 stays, 7 becomes 6, and
    // so does $8000, which a signed compare would take for a negative number and let through.
    const struct {
        uint16_t gap, speed, slope;
        bool jumps;
        uint16_t slope_after;
    } cases[] = {{0, 0xFF00, 3, true, 3}, {0, 0xFF00, 6, true, 6}, {0, 0xFF00, 7, true, 6},
                 {0, 0xFF00, 0x8000, true, 6}, {4, 0xFF00, 7, false, 7}, {0, 0x0000, 7, false, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap * 0x10000 + c.slope);
        wram_word(SpriteSurfaceDistance + kCart, c.gap);
        wram_word(SpriteYSpeed + kCart, c.speed);
        wram_word(0x11D5 + kCart, c.slope);
        // Nonzero values in two words that a jump must clear and a refused jump must keep.
        wram_word(0x1139 + kCart, 9);
        wram_word(0x145D + kCart, 9);
        Outcome o = run_differential(lbl::CODE_B6A1C9, near());
        EXPECT_EQ(word(o, SpriteYSpeed + kCart), c.jumps ? 0x0900 : c.speed);
        EXPECT_EQ(word(o, SpriteState + kCart), c.jumps ? 5 : 3);
        EXPECT_EQ(word(o, 0x11D5 + kCart), c.slope_after);
        EXPECT_EQ(word(o, 0x1139 + kCart), c.jumps ? 0 : 9);
        EXPECT_EQ(word(o, 0x145D + kCart), c.jumps ? 0 : 9);
        EXPECT_EQ(word(o, 0x1341 + kCart), c.jumps ? 2 : 0);
        EXPECT_EQ(call_names(o), c.jumps ? Names{"Sound_QueueSFX_Alt2_Far"} : Names{});
        if (c.jumps) {
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x005F);
        }
    }
    // Enters the cart's jump directly, without the button test and table in front of it.
    expect_every_yield_resumes(lbl::CODE_B6A209, near());
}

} // namespace
