// The far ground step of the bank-$B6 sprites and the approach entry with a
// byte-swapped target: the ground step's order and its landing carry over
// two frames of contact and without contact, the target handed to the
// approach with the bytes exchanged, and the forced yields. The collision
// ageing runs for real; the gravity, the terrain step, the landing test
// and the approach are stubs (the landing test answers as the routine does:
// carry set for ground contact now and none in the previous frame).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSlot = 0x000E;

class GroundStepApproachEntryTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFD8CD, lbl::CODE_BFE7CE, lbl::Sprite_CycleCollisionFlags});
        stub(lbl::CODE_BFB12B, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts, [this](RecompCpu* cpu) {
            uint32_t flags = 0x7E0000u + wram::SpriteCollisionFlags + kSlot;
            if (ground_) kit_wr16(cpu, flags, static_cast<uint16_t>(kit_rd16(cpu, flags) | 1));
        });
        stub(lbl::CODE_BFD357, StubReturn::kRts, [](RecompCpu* cpu) {
            uint16_t slot = static_cast<uint16_t>(kit_rd16(cpu, 0x7E0000u + wram::CurrentSpriteSlot));
            cpu->x = slot;
            cpu->flag_c = (kit_rd16(cpu, 0x7E0000u + wram::SpriteCollisionFlags + slot) & 0x0101) == 0x0001;
        });
        stub(lbl::CODE_BFE7DB, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, kSlot);
    }
    static Entry far() {
        Entry e;
        e.jsl = true;
        return e;
    }
    bool ground_ = false;
};

TEST_F(GroundStepApproachEntryTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BFD8CD", "CODE_BFE7CE"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(GroundStepApproachEntryTest, GroundStepReportsOnlyTheFirstFrameOfContact) {
    Outcome air = run_differential(lbl::CODE_BFD8CD, far());
    EXPECT_EQ(call_names(air), (std::vector<std::string>{"CODE_BFB12B", "Sprite_TerrainCollisionB", "CODE_BFD357"}));
    EXPECT_FALSE(air.cpu.flag_c);
    EXPECT_EQ(air.cpu.x, kSlot);
    EXPECT_EQ(air.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFD8CD, far());

    ground_ = true;
    Outcome first = run_differential(lbl::CODE_BFD8CD, far());
    EXPECT_TRUE(first.cpu.flag_c);
    Entry next = routine_test::continuing(first);
    next.jsl = true;
    Outcome second = run_differential(lbl::CODE_BFD8CD, next);
    EXPECT_EQ(word(second, wram::SpriteCollisionFlags + kSlot), 0x0101);
    EXPECT_FALSE(second.cpu.flag_c);
}

TEST_F(GroundStepApproachEntryTest, ApproachEntryTakesTheLowByteAsTheTargetsHighByte) {
    wram_word(0x14C5 + kSlot, 0x1234);
    Outcome o = run_differential(lbl::CODE_BFE7CE, Entry{});
    ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BFE7DB"});
    EXPECT_EQ(o.calls[0].a, 0x3412); // the approach uses the high byte: target $3400
    EXPECT_EQ(o.calls[0].y, kSlot);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFE7CE, Entry{});
}

} // namespace
