// The giant banana: dispatch, its first frame, the wait for the hero's
// animation $63 with the progress record and the placement beside the
// hero, gravity with its clamp, the landing check with bounces and screen
// shakes, and the resting state; differential runs on the listed bytes and
// forced yields at every block.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

constexpr uint16_t kBanana = 0x30;
constexpr uint16_t kState = 0x1029, kIndex = 0x1375, kX = 0x0B19, kYSpeed = 0x0EF1, kFlags = 0x12A5;

inline uint16_t rd(RecompCpu* cpu, uint32_t addr) { return kit_rd16(cpu, 0x7E0000 + addr); }
inline void wr(RecompCpu* cpu, uint32_t addr, uint16_t v) { kit_wr16(cpu, 0x7E0000 + addr, v); }

class GiantBananaTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6FBA6, lbl::CODE_B6FBB8, lbl::CODE_B6FBC7, lbl::CODE_B6FBE7, lbl::CODE_B6FBF2,
                      lbl::CODE_B6FBF3, lbl::CODE_B6FC0A, lbl::CODE_B6FC37, lbl::Player_GetIndexOffset_Far,
                      lbl::Player_GetIndexOffset});
        const uint16_t table[] = {0xFBB8, 0xFBC7, 0xFBE7, 0xFBF2};
        for (int i = 0; i < 4; ++i) rom_word(0xB6FBB0 + 2 * i, table[i]);
        const uint16_t speeds[] = {0x0400, 0x0200, 0x0000};
        const uint16_t shakes[] = {0xFFF0, 0x0008, 0x0000};
        for (int i = 0; i < 3; ++i) {
            rom_word(0xB6FC62 + 2 * i, speeds[i]);
            rom_word(0xB6FC6C + 2 * i, shakes[i]);
        }
        wram_word(wram::CurrentSpriteSlot, kBanana);
        wram_word(wram::SpriteType + kBanana, 0x0074);
        wram_word(wram::ActiveHeroSelector, 1);
        stub(lbl::CODE_BCB912, StubReturn::kRtl);
        stub(lbl::CODE_BE96FA, StubReturn::kRtl);
        // The terrain step: ages the flags and stands the banana on the
        // ground while dp $90 says so.
        stub(lbl::CODE_BFFB78, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t f = rd(cpu, kFlags + kBanana);
            wr(cpu, kFlags + kBanana, static_cast<uint16_t>((f << 8) | (rd(cpu, 0x90) ? 1 : 0)));
            cpu->x = kBanana;
        });
    }
    void slot(uint16_t w, uint16_t v) { wram_word(static_cast<uint16_t>(w + kBanana), v); }
    static uint16_t b(const Outcome& o, uint16_t w) { return word(o, static_cast<uint16_t>(w + kBanana)); }
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x80;
        return e;
    }
};

TEST_F(GiantBananaTest, FirstFrameAndTheWaitForTheHero) {
    slot(kIndex, 6);
    Outcome o = run_differential(lbl::CODE_B6FBA6, from_sprite_pass());
    EXPECT_EQ(b(o, kState), 1);
    EXPECT_EQ(b(o, kIndex), 0);
    EXPECT_EQ(word(o, 0x1E2B), 1);
    expect_every_yield_resumes(lbl::CODE_B6FBA6, from_sprite_pass());
    // State 1: nothing until the hero's animation is $63.
    slot(kState, 1);
    slot(kX, 0x0777);
    wram_word(wram::SpritePassFlags, 0x0011);
    wram_word(0x16AD, 0x0062);
    o = run_differential(lbl::CODE_B6FBA6, from_sprite_pass());
    EXPECT_EQ(b(o, kState), 1);
    EXPECT_EQ(b(o, kX), 0x0777);
    EXPECT_TRUE(o.calls.empty());
    struct Case {
        uint16_t selector, hero_x, camera_x, x;
    };
    const Case cases[] = {
        {1, 0x0480, 0x0400, 0x0460}, // screen x $80: 32 to the left
        {1, 0x047F, 0x0400, 0x04B7}, // one less: 56 to the right
        {1, 0x03F0, 0x0400, 0x0428}, // left of the camera
        {1, 0x8480, 0x0400, 0x84B8}, // difference $8080
        {2, 0x0500, 0x0400, 0x04E0}, // the second hero, slot 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero_x);
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(static_cast<uint16_t>(0x16AD + 2 * (c.selector - 1)), 0x0063);
        wram_word(static_cast<uint16_t>(wram::SpriteXPos + 2 * c.selector), c.hero_x);
        wram_word(wram::sprite_slots::CameraX, c.camera_x);
        o = run_differential(lbl::CODE_B6FBA6, from_sprite_pass());
        EXPECT_EQ(b(o, kState), 2);
        EXPECT_EQ(b(o, kX), c.x);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BCB912"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0);
        EXPECT_EQ(o.calls[0].x, kBanana);
        expect_every_yield_resumes(lbl::CODE_B6FBA6, from_sprite_pass());
    }
}

TEST_F(GiantBananaTest, GravityClamp) {
    struct Case {
        uint16_t v, after;
    };
    for (const Case& c : {Case{0xF8A0, 0xF800}, Case{0xF89F, 0xF800}, Case{0xF000, 0xF800}, Case{0x00A0, 0x0000},
                          Case{0x009F, 0xFFFF}, Case{0x0400, 0x0360}}) {
        SCOPED_TRACE(c.v);
        slot(kYSpeed, c.v);
        Entry e;
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_B6FBF3, e);
        EXPECT_EQ(b(o, kYSpeed), c.after);
        expect_every_yield_resumes(lbl::CODE_B6FBF3, e);
    }
}

TEST_F(GiantBananaTest, BouncesWithShakesUntilTheSpeedTableEnds) {
    slot(kState, 2);
    slot(kYSpeed, 0x0000);
    wram_word(0x90, 1);
    Entry e = from_sprite_pass();
    // First landing: speed $0400, shake $FFF0, index 2, DB $B6.
    Outcome o = run_differential(lbl::CODE_B6FBA6, e);
    EXPECT_EQ(b(o, kYSpeed), 0x0400);
    EXPECT_EQ(b(o, kIndex), 2);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFFB78", "CODE_BE96FA"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].a, 0xFFF0);
    EXPECT_NE(o.calls[1].p & 0x80, 0); // N from the load
    EXPECT_EQ(o.cpu.db, 0xB6);
    expect_every_yield_resumes(lbl::CODE_B6FBA6, e);
    // Still on the ground in the next frame: no bounce, DB as it was.
    slot(kFlags, 0x0001);
    o = run_differential(lbl::CODE_B6FBA6, e);
    EXPECT_EQ(b(o, kYSpeed), 0xFF60);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFFB78"}));
    // The landing that reads the table's 0: state 3, no shake.
    slot(kFlags, 0x0000);
    slot(kIndex, 4);
    o = run_differential(lbl::CODE_B6FBA6, e);
    EXPECT_EQ(b(o, kState), 3);
    EXPECT_EQ(b(o, kYSpeed), 0xFF60);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFFB78"}));
    expect_every_yield_resumes(lbl::CODE_B6FBA6, e);
    // Resting: nothing moves.
    slot(kState, 3);
    o = run_differential(lbl::CODE_B6FBA6, e);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(b(o, kYSpeed), 0x0000);
}

} // namespace
