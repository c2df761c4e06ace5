// The collision-flag aging (Sprite_CycleCollisionFlags): one frame's turn
// of a slot's word, its registers and cycles, and the masks the rest of the
// game tests on the word over consecutive frames.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kSlot = 0x0010;
constexpr uint16_t kFlags = wram::SpriteCollisionFlags + kSlot;

void set_word(Outcome& o, uint16_t a, uint16_t v) {
    o.wram[a] = static_cast<uint8_t>(v);
    o.wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class CollisionFlagsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::Sprite_CycleCollisionFlags);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        entry.x = 0x0F0F; // not used: the slot comes from CurrentSpriteSlot
        entry.y = 0x0E0E;
    }
    Entry entry;
};

TEST_F(CollisionFlagsTest, TurnsTheWordOverAndLeavesTheDocumentedRegisters) {
    struct Case {
        uint16_t old_word, new_word;
    };
    const Case cases[] = {
        {0x0000, 0x0000}, {0x0001, 0x0100}, {0x0010, 0x1001}, {0x0020, 0x2002},
        {0x0011, 0x1101}, {0x00F0, 0xF00F}, {0xABCD, 0xCD0C}, {0xFFFF, 0xFF0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "old word " << c.old_word);
        wram_word(kFlags, c.old_word);
        Outcome o = run_differential(lbl::Sprite_CycleCollisionFlags, entry);
        EXPECT_EQ(word(o, kFlags), c.new_word);
        EXPECT_EQ(o.cpu.a, c.new_word);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, c.old_word);
        EXPECT_EQ(word(o, wram::ScratchPosition), (c.old_word & 0xFF) << 8);
        EXPECT_EQ(o.cpu.flag_c, (c.old_word >> 3) & 1);
        EXPECT_EQ(o.cpu.flag_z, c.new_word == 0);
        EXPECT_EQ(o.cpu.flag_n, c.new_word >> 15);
    }
    expect_every_yield_resumes(lbl::Sprite_CycleCollisionFlags, entry);
}

TEST_F(CollisionFlagsTest, OneBlockOf50CyclesPlusTheIndexAndDirectPageExtras) {
    // Slot $10: $12A5 + $10 crosses no page. $A5 and up crosses one.
    EXPECT_EQ(run_direct(Sprite_CycleCollisionFlags_M0X0, lbl::Sprite_CycleCollisionFlags, entry).clocks, 50u * 6);
    wram_word(wram::CurrentSpriteSlot, 0x005B);
    EXPECT_EQ(run_direct(Sprite_CycleCollisionFlags_M0X0, lbl::Sprite_CycleCollisionFlags, entry).clocks, 51u * 6);
    entry.d = 0x0001; // three direct-page accesses, the slot now read from $83
    wram_word(wram::CurrentSpriteSlot + 1, 0x005B);
    EXPECT_EQ(run_direct(Sprite_CycleCollisionFlags_M0X0, lbl::Sprite_CycleCollisionFlags, entry).clocks, 54u * 6);
    entry.d = 0;
    entry.fastrom = false;
    EXPECT_EQ(run_direct(Sprite_CycleCollisionFlags_M0X0, lbl::Sprite_CycleCollisionFlags, entry).clocks, 51u * 8);
}

// Frame after frame: the aging, then a stand-in for that frame's terrain
// collision (bit 0 when the sprite is on terrain) and for a solid sprite
// under it (bit 4); the masks other code tests then read as documented.
TEST_F(CollisionFlagsTest, FramesShowLandingStandingLeavingAndSpriteTops) {
    struct Frame {
        bool terrain, sprite_top;
        uint16_t mask, value; // the test that must hold after the frame's contacts
        const char* meaning;
    };
    const Frame frames[] = {
        {false, false, 0x0101, 0x0000, "in the air"},
        {true, false, 0x0101, 0x0001, "landed"},
        {true, false, 0x0101, 0x0101, "on the ground this frame and the last"},
        {true, false, 0x1111, 0x0101, "on terrain ground this frame and the last"},
        {false, false, 0x0101, 0x0100, "left the ground"},
        {false, true, 0x0101, 0x0000, "a sprite top reported, not yet in effect"},
        {false, true, 0x1001, 0x1001, "on a sprite top: ground, but not terrain ground"},
        {false, false, 0x1010, 0x1000, "sprite top last frame only"},
        {true, false, 0x1011, 0x0001, "back on terrain ground"},
    };
    wram_word(kFlags, 0x0000);
    Outcome o = run_differential(lbl::Sprite_CycleCollisionFlags, entry);
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.meaning);
        Outcome next = run_translated(lbl::Sprite_CycleCollisionFlags, routine_test::continuing(o));
        uint16_t w = word(next, kFlags);
        if (f.terrain) w |= 0x0001;
        if (f.sprite_top) w |= 0x0010;
        set_word(next, kFlags, w);
        EXPECT_EQ(w & f.mask, f.value) << "word " << w;
        o = std::move(next);
    }
}

} // namespace
