// The hero swap of scene mode 3: states, collision classes, glide speeds
// and count, the toggled selector, the recorded positions and the calls in
// order; the glide set-up's speed arithmetic, the selector toggle and the
// position record on their own; forced yields after every call.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kInputResult = 0x1E19;    // Player_ProcessInput returns its bit 0 in the carry
constexpr uint16_t kHeroTargetX = 0x16B9;    // HeroRecord: position a hero is put at, x then y,
constexpr uint16_t kHeroTargetY = 0x16BD;    // one word per hero
constexpr uint16_t kPaletteSeen = 0x1FF0;    // scratch: the selector the palette routine saw

class HeroSwapTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFC102, lbl::CODE_BFC0FB, lbl::CODE_BFC13F, lbl::CODE_BFC16E, lbl::CODE_BFC0D0});
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        // Copies the selector's low byte at the moment of the call. The final value alone could
        // not show whether the toggle came before or after the palette routine.
        stub(lbl::CODE_B880CE, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->wram[kPaletteSeen] = cpu->wram[wram::ActiveHeroSelector];
        });
        // $7E and $80 start non-zero so that the swap's clearing of both is visible.
        wram_word(0x7E, 0xA0C0);
        wram_word(0x80, 0x2000);
        wram_word(wram::ActiveHeroSelector, 1);
        place(2, 0x0100, 0x0080);
        place(4, 0x0105, 0x0090);
    }
    // Sets a hero's position and fills the speeds and collision class with non-zero markers. A
    // test expecting 0 there thus proves a write.
    void place(uint16_t slot, uint16_t x, uint16_t y) {
        wram_word(wram::SpriteXPos + slot, x);
        wram_word(wram::SpriteYPos + slot, y);
        wram_word(wram::SpriteXSpeed + slot, 0x1234);
        wram_word(wram::SpriteYSpeed + slot, 0x1234);
        wram_word(wram::hitbox::CollisionClass + slot, 0x00C1);
    }
    static Entry from_switch() {
        Entry e;
        e.tail_jump = true; // the hero switch's JMP hands its caller's frame on
        return e;
    }
};

TEST_F(HeroSwapTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BFC102", "CODE_BFC0FB", "CODE_BFC13F", "CODE_BFC16E", "CODE_BFC0D0"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroSwapTest, SwapsRolesAndSendsEachHeroToTheOthersPlace) {
    for (uint16_t slot : {2, 4}) {
        SCOPED_TRACE(slot);
        // slot ^ 6 exchanges the two hero slots: 2 becomes 4 and 4 becomes 2.
        const uint16_t other = slot ^ 6;
        wram_word(wram::CurrentSpriteSlot, slot);
        Outcome o = run_differential(lbl::CODE_BFC102, from_switch());
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFFB2B", "CODE_B880CE"}));
        EXPECT_EQ(o.calls[0].a, 0x003E);
        EXPECT_EQ(o.calls[1].pb, 0xB8);
        EXPECT_EQ(word(o, 0x7E), 0);
        EXPECT_EQ(word(o, 0x80), 0);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 3);
        EXPECT_EQ(word(o, kInputResult), 1);
        // The roles depend on who is being run: the current slot gets state $38 and the other $37.
        // Only the other hero gets the countdown of 32 steps.
        EXPECT_EQ(word(o, wram::SpriteState + slot), 0x38);
        EXPECT_EQ(word(o, wram::SpriteState + other), 0x37);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + 2), 0);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + 4), 0);
        EXPECT_EQ(word(o, wram::SpriteCountdown + other), 0x20);
        EXPECT_EQ(word(o, wram::SpriteCountdown + slot), 0);
        // Slot 2 at x $100, slot 4 five pixels right and $10 higher.
        // Eight times the difference, in 32 steps each hero reaches the other.
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 2), 0x0028);
        // 5 pixels * 8 = $28, and the other direction is its negative, $FFD8. Over 32 steps $28
        // adds up to $500, which is 5 pixels in 1/256ths. These values are the same whichever hero
        // is run.
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 4), 0xFFD8);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), 0x0080);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 4), 0xFF80);
        EXPECT_EQ(word(o, wram::ActiveHeroSelector), 2);
        EXPECT_EQ(o.wram[kPaletteSeen], 2); // the palettes follow the toggled selector
        // Targets are indexed by hero and not by slot: offset 0 is the hero in slot 2 and receives
        // slot 4's position, offset 2 the reverse.
        EXPECT_EQ(word(o, kHeroTargetX + 0), 0x0105);
        EXPECT_EQ(word(o, kHeroTargetY + 0), 0x0090);
        EXPECT_EQ(word(o, kHeroTargetX + 2), 0x0100);
        EXPECT_EQ(word(o, kHeroTargetY + 2), 0x0080);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // Resuming from every yield proves nothing about a yield that never happens, so the blocks
        // where one must be possible are named and looked up first.
        auto stops = yield_points(lbl::CODE_BFC102, from_switch());
        std::vector<uint32_t> blocks;
        for (const auto& p : stops) blocks.push_back(p.block);
        for (uint32_t b : {0xBFC102u, 0xBFC109u, 0xBFC134u, 0xBFC137u, 0xBFC13Au, 0xBFC13Eu})
            EXPECT_NE(std::find(blocks.begin(), blocks.end(), b), blocks.end()) << std::hex << b;
        expect_every_yield_resumes(lbl::CODE_BFC102, from_switch());
    }
}

TEST_F(HeroSwapTest, GlideSpeeds) {
    const struct {
        const char* name;
        // Positions are given by slot, results by role. The run_ values belong to slot 4, which is
        // passed in X, and the other_ values to slot 2, passed in Y.
        uint16_t x2, x4, y2, y4;
        uint16_t run_x, other_x, run_y, other_y;
        bool decimal;
    } rows[] = {
        {"five pixels apart, running hero on the left", 0x0105, 0x0100, 0x0050, 0x0050, 0x0028, 0xFFD8, 0, 0, false},
        {"same place", 0x0300, 0x0300, 0x0040, 0x0040, 0, 0, 0, 0, false},
        {"differences of $1000 or more keep the low 16 bits", 0x0100, 0x1100, 0x2001, 0x0000, 0x8000, 0x8000, 0x0008,
         0xFFF8, false},
        {"decimal subtraction", 0x0009, 0x0015, 0x0000, 0x0000, 0xFFD0, 0x0030, 0, 0, true},
    };
    // Traced: $0100 - $1100 = $F000, times 8 is $78000, kept as $8000. In decimal mode $15 - $09
    // is 6, so the other hero gets $30 where binary would give $0C * 8 = $60. The running hero
    // gets the binary negative $FFD0, not a second decimal difference.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        place(2, r.x2, r.y2);
        place(4, r.x4, r.y4);
        Entry e;
        e.x = 4; // the hero being run
        e.y = 2;
        // Bit 3 of the processor status is the decimal flag, which changes how the 65816
        // subtracts.
        if (r.decimal) e.flags = 0x08;
        Outcome o = run_differential(lbl::CODE_BFC13F, e);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 4), r.run_x);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 2), r.other_x);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 4), r.run_y);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), r.other_y);
        EXPECT_EQ(word(o, wram::SpriteCountdown + 2), 0x20);
        // The running hero's y speed is the value left in A.
        EXPECT_EQ(o.cpu.a, r.run_y);
        EXPECT_EQ(o.cpu.x, 4);
        EXPECT_EQ(o.cpu.y, 2);
    }
}

TEST_F(HeroSwapTest, SelectorToggle) {
    const struct {
        // Only the exact words 1 and 2 are exchanged. 0 and 3 stay, which rules out a plain
        // exclusive-or with 3, and $0101 shows that the whole word is compared and not just its
        // low byte.
        uint16_t before, after;
    } rows[] = {{1, 2}, {2, 1}, {0, 0}, {3, 3}, {0x0101, 0x0101}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.before);
        wram_word(wram::ActiveHeroSelector, r.before);
        Outcome o = run_differential(lbl::CODE_BFC16E, Entry{});
        EXPECT_EQ(word(o, wram::ActiveHeroSelector), r.after);
        EXPECT_EQ(o.cpu.a, r.after);
        expect_every_yield_resumes(lbl::CODE_BFC16E, Entry{});
    }
}

TEST_F(HeroSwapTest, PositionRecordIgnoresTheHeroBeingRun) {
    // Slot and selector change together while the expected record stays the same: it depends on
    // the fixed slots 2 and 4 and not on the current hero.
    for (uint16_t slot : {2, 4}) {
        SCOPED_TRACE(slot);
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::ActiveHeroSelector, slot / 2);
        wram_word(0x16C1, 0x5A5A); // the word after the position words stays
        Outcome o = run_differential(lbl::CODE_BFC0D0, Entry{});
        EXPECT_EQ(word(o, kHeroTargetX + 0), 0x0105); // the first hero gets slot 4's place
        EXPECT_EQ(word(o, kHeroTargetY + 0), 0x0090);
        EXPECT_EQ(word(o, kHeroTargetX + 2), 0x0100);
        EXPECT_EQ(word(o, kHeroTargetY + 2), 0x0080);
        EXPECT_EQ(word(o, 0x16C1), 0x5A5A);
        // Both slots are loaded by the routine itself, as Entry{} passes none. A keeps slot 4's y
        // position.
        EXPECT_EQ(o.cpu.x, 2);
        EXPECT_EQ(o.cpu.y, 4);
        EXPECT_EQ(o.cpu.a, 0x0090);
    }
    // Runs once, with the setup left by the last pass of the loop: slot 4 and selector 2.
    expect_every_yield_resumes(lbl::CODE_BFC0D0, Entry{});
}

// The request on its own: the same $3E in A for CODE_BFFB2B as the first call of the whole swap.
TEST_F(HeroSwapTest, SoundRequest) {
    Outcome o = run_differential(lbl::CODE_BFC0FB, Entry{});
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BFFB2B"});
    EXPECT_EQ(o.calls[0].a, 0x003E);
    expect_every_yield_resumes(lbl::CODE_BFC0FB, Entry{});
}

} // namespace
