// The release of both heroes: the priority mask by scene mode, the mount,
// the hero's drop, the partner's hand-over only from state $32, and an
// unwinding terrain collision. Callees are stand-ins; CODE_BFA02C stores the
// partner's state as the real one does. The 11 unknown bytes of the block at
// $9952 are NOPs in the interpreted runs.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kAttr = 0x0C69, kState = 0x1029, kTerrain = 0x1631, kSpeedY = 0x0EF1;
constexpr uint16_t kPassFlags = 0x1929;
constexpr uint16_t kMountSlot = 0x10;

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }

class HeroReleaseBothTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF98F7);
        // The bytes after the listed ones up to $BF:9965, which no listing holds: no operations.
        rom(0xBF995B, {0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA});
        for (uint16_t slot : {uint16_t{2}, uint16_t{4}, kMountSlot}) {
            wram_word(kAttr + slot, 0x0123 + slot);
            wram_word(kState + slot, 0x0031);
            wram_word(kTerrain + slot, 0x0009);
            wram_word(kSpeedY + slot, 0x0100);
        }
        wram_word(kAttr, 0x5555);
        wram_word(kPassFlags, 0x8001);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        stub(lbl::CODE_BCB872, StubReturn::kRtl);
        stub(lbl::CODE_BFA02C, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->wram[kState + cpu->x] = rd(cpu, 0x32) == 3 ? 0x36 : 0x02;
            cpu->wram[kState + cpu->x + 1] = 0;
        });
    }
    Entry hero(uint16_t slot) {
        wram_word(wram::CurrentSpriteSlot, slot);
        Entry e;
        e.x = slot;
        return e;
    }
};

}

TEST_F(HeroReleaseBothTest, ReleasesBothHeroes) {
    struct Case {
        uint16_t slot, scene, partner_state, mount;
        uint16_t mask;
        Names calls;
    };
    const Case cases[] = {
        {2, 0, 0x0031, 0, 0x3000, {"Sprite_TerrainCollisionB"}},
        {2, 7, 0x0032, 0, 0x2000, {"Sprite_TerrainCollisionB", "CODE_BFA02C", "CODE_BCB872"}},
        {4, 3, 0x0032, kMountSlot, 0x3000, {"Sprite_TerrainCollisionB", "CODE_BFA02C", "CODE_BCB872"}},
        {4, 7, 0x0132, kMountSlot, 0x2000, {"Sprite_TerrainCollisionB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot * 0x100 + c.scene);
        const uint16_t partner = c.slot ^ 6;
        Entry e = hero(c.slot);
        wram_word(0x32, c.scene);
        wram_word(kState + partner, c.partner_state);
        wram_word(0x0512 + c.slot - 2, c.mount);
        wram_word(0x0512 + partner - 2, 0x0020); // the partner's mount is not touched
        Outcome o = run_differential(lbl::CODE_BF98F7, e);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, kAttr), c.mask);
        EXPECT_EQ(word(o, kAttr + c.slot), (0x0123 + c.slot) | c.mask);
        EXPECT_EQ(word(o, kAttr + partner), (0x0123 + partner) | c.mask);
        EXPECT_EQ(word(o, kAttr + kMountSlot), c.mount ? (0x0123 + kMountSlot) | c.mask : 0x0123 + kMountSlot);
        EXPECT_EQ(word(o, kAttr + 0x20), 0);
        EXPECT_EQ(word(o, kPassFlags), 0);
        EXPECT_EQ(word(o, kState + c.slot), 0);
        EXPECT_EQ(word(o, kTerrain + c.slot), 0);
        EXPECT_EQ(word(o, kSpeedY + c.slot), 0xFE0C);
        const bool hand_over = c.partner_state == 0x0032;
        EXPECT_EQ(word(o, kState + partner), hand_over ? (c.scene == 3 ? 0x36 : 0x02) : c.partner_state);
        EXPECT_EQ(word(o, kTerrain + partner), hand_over ? 0 : 9);
        EXPECT_EQ(word(o, kSpeedY + partner), hand_over ? 0xFE0C : 0x0100);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF98F7, e);
    }
}

TEST_F(HeroReleaseBothTest, UnwindingTerrainCollisionSkipsThePartner) {
    // The terrain collision drops its own return and returns to this
    // routine's caller: the partner's priority is not raised, its hand-over
    // does not run.
    stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    Entry e = hero(2);
    wram_word(kState + 4, 0x0032);
    Outcome o = run_differential(lbl::CODE_BF98F7, e);
    EXPECT_EQ(call_names(o), (Names{"Sprite_TerrainCollisionB"}));
    EXPECT_EQ(word(o, kAttr + 4), 0x0127);
    EXPECT_EQ(word(o, kState + 4), 0x0032);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    Outcome direct = run_direct(CODE_BF98F7_M0X0, lbl::CODE_BF98F7, e);
    EXPECT_EQ(call_names(direct), call_names(o));
    EXPECT_EQ(direct.cpu.s, 0x01FF);
}
