// The beaver enemy's hit test (called by JSR from its active state) and its
// defeated state (entered by its dispatcher's tail jump on the sprite pass's
// JSL frame). The animation calls, the type sound, the shared state routine
// and the window test are stubs.
#include "routine_harness.h"
#include "listing_check.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x0016;
constexpr uint16_t kDisplay = 0x0B8D;

class BeaverTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6875F, lbl::CODE_B6876F});
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x5555; });
        stub(lbl::CODE_BFFA85, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = 0x4444; });
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x7777; });
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x6666; });
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SpriteType + kSlot, 0x004D);
        wram_word(wram::SpriteState + kSlot, 0);
        wram_word(wram::hitbox::CollisionClass + kSlot, 0x0021);
        wram_word(wram::SpriteYSpeed + kSlot, 0xFE80);
        wram_word(wram::SpriteXSpeed + kSlot, 0x0100);
        wram_word(kDisplay + kSlot, 0x00C0);
    }
    static Entry hit_test_entry() {
        Entry e; // JSR from the active state, as at $B6:8751
        e.db = 0x7E;
        e.x = 0x1234;
        return e;
    }
};

TEST_F(BeaverTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"CODE_B6875F", "CODE_B6876F"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Any non-zero hit word defeats the beaver; 0 changes nothing.
TEST_F(BeaverTest, HitTestDefeatsOnAnyNonZeroHitWord) {
    for (const uint16_t hit : {0x0000, 0x0001, 0x0020, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(testing::Message() << "hit word " << hit);
        wram_word(wram::SpriteEvent + kSlot, hit);
        const Entry e = hit_test_entry();
        Outcome o = run_differential(lbl::CODE_B6876F, e);
        const bool hitp = hit != 0;
        EXPECT_EQ(o.cpu.flag_c, hitp ? 1 : 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, wram::SpriteEvent + kSlot), 0);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), hitp ? 1 : 0);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kSlot), hitp ? 0 : 0x0021);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), hitp ? 0x0600 : 0xFE80);
        EXPECT_EQ(word(o, kDisplay + kSlot), hitp ? 0x00F4 : 0x00C0);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0100);
        if (hitp) {
            EXPECT_EQ(call_names(o), (Names{"Anim_Start", "CODE_BFFA85"}));
            ASSERT_EQ(o.calls.size(), 2u);
            EXPECT_EQ(o.calls[0].a, 0x015C);
            EXPECT_EQ(o.calls[0].s, 0x01FA); // JSLs on the caller's JSR; the last pushed $B6:879C
            EXPECT_EQ(o.calls[1].s, 0x01FA);
            EXPECT_EQ(word(o, 0x01FB), 0x879C);
            EXPECT_EQ(o.wram[0x01FD], 0xB6);
        } else {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(o.cpu.x, kSlot);
        }
        expect_every_yield_resumes(lbl::CODE_B6876F, e);
    }
}

// The defeated state: routine $64, the animation tick and the window test,
// whatever the hit word; it returns to the pass by RTL.
TEST_F(BeaverTest, DefeatedStateRunsItsThreeCalls) {
    wram_word(wram::SpriteState + kSlot, 1);
    wram_word(wram::SpriteEvent + kSlot, 0x0020); // a further hit is not read
    Entry e;
    e.jsl = true;
    e.tail_jump = true;
    e.db = 0x7E;
    Outcome o = run_differential(lbl::CODE_B6875F, e);
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_EQ(o.calls.size(), 3u);
    EXPECT_EQ(o.calls[0].a, 0x0064);
    for (const auto& c : o.calls) {
        EXPECT_EQ(c.s, 0x01F9); // each a JSL on the pass's JSL frame
    }
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 1);
    EXPECT_EQ(word(o, wram::SpriteEvent + kSlot), 0x0020);
    expect_every_yield_resumes(lbl::CODE_B6875F, e);
}

} // namespace
