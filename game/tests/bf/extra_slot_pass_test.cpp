// The walk over the 32 extra sprite slots (each occupied one runs its type's
// main routine through the type dispatcher, a stub here that logs the slot
// it was given and may move CurrentSpriteSlot), and the long entry that
// frees a main slot when no sprite VRAM block is free (the block count is a
// stub, the eviction runs for real over a synthetic type table, the despawn
// is a stub).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kLog = 0x1F00; // count, then the slots the dispatcher ran

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class ExtraSlotPassTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8159, lbl::CODE_BF8148, lbl::CODE_BF814C, lbl::CODE_BF80F0});
        // The type dispatcher: logs CurrentSpriteSlot; the main routine of
        // type $22 moves CurrentSpriteSlot to $70; A returns the type + $100.
        stub(lbl::CODE_BF8171, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t n = rd(cpu, kLog);
            wr(cpu, static_cast<uint16_t>(kLog + 2 + 2 * n), rd(cpu, 0x82));
            wr(cpu, kLog, static_cast<uint16_t>(n + 1));
            if (cpu->a == 0x22) wr(cpu, 0x82, 0x0070);
            cpu->a = static_cast<uint16_t>(cpu->a + 0x100);
            cpu->x = 0x9999;
        });
        stub(lbl::CODE_BDF36E, StubReturn::kRtl, [](RecompCpu* cpu) {
            int free_blocks = 0;
            for (uint16_t y = 8; y <= 0x1C; y += 2) free_blocks += rd(cpu, static_cast<uint16_t>(0x1A6F + y)) == 0;
            cpu->flag_c = free_blocks == 0;
            cpu->a = cpu->x = static_cast<uint16_t>(free_blocks);
        });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) { wr(cpu, static_cast<uint16_t>(0x0D45 + rd(cpu, 0x82)), 0); });
        wram_word(wram::CurrentSpriteSlot, 0x0012);
    }
    std::vector<uint16_t> ran(const Outcome& o) const {
        std::vector<uint16_t> v;
        for (uint16_t i = 0; i < word(o, kLog); ++i) v.push_back(word(o, static_cast<uint16_t>(kLog + 2 + 2 * i)));
        return v;
    }
    static Entry long_call() {
        Entry e;
        e.jsl = true;
        e.a = 0x4321;
        e.y = 0x0246;
        return e;
    }
};

TEST_F(ExtraSlotPassTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8159", "CODE_BF8148", "CODE_BF814C", "CODE_BF80F0"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(ExtraSlotPassTest, WalkRows) {
    struct Case {
        std::vector<std::pair<uint16_t, uint16_t>> occupied; // slot, type
        std::vector<uint16_t> ran;
        uint16_t a, current;
    };
    const Case cases[] = {
        {{}, {}, 0, 0x0012},
        {{{0x72, 0x05}}, {0x72}, 0x0105, 0x0072},
        {{{0x34, 0x22}, {0x36, 0x05}, {0x50, 0x06}}, {0x34}, 0, 0x0070}, // $34 moves the walk to $72
        {{{0x34, 0x22}, {0x72, 0x07}}, {0x34, 0x72}, 0x0107, 0x0072},
        {{{0x40, 0x0100}, {0x3E, 0x01}}, {0x3E, 0x40}, 0, 0x0040}, // a type word with its high byte only
        {{{0x32, 0x05}, {0x74, 0x05}}, {}, 0, 0x0012},              // main slot $32 and past the end: not walked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.occupied.size() << " occupied, first ran " << (c.ran.empty() ? 0 : c.ran[0]));
        for (const auto& [slot, type] : c.occupied) wram_word(static_cast<uint16_t>(0x0D45 + slot), type);
        Outcome o = run_differential(lbl::CODE_BF8159, long_call());
        EXPECT_EQ(ran(o), c.ran);
        EXPECT_EQ(o.cpu.x, 0x0074);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_TRUE(o.cpu.flag_z);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), c.current);
        if (!c.ran.empty()) expect_every_yield_resumes(lbl::CODE_BF8159, long_call());
        for (const auto& [slot, type] : c.occupied) wram_word(static_cast<uint16_t>(0x0D45 + slot), 0);
    }
}

TEST_F(ExtraSlotPassTest, LongEntryFreesTheSlotOfLowestPriorityOnlyWhenNoBlockIsFree) {
    // Types 1, 2, 3 with despawn priorities 5, 3, 3 in the type table at
    // $BF:8177 (second word of each four-byte entry); slots 6, 8, $0A.
    auto table = [this](uint16_t p1, uint16_t p2, uint16_t p3) {
        rom_word(0xBF8179 + 4 * 1, p1);
        rom_word(0xBF8179 + 4 * 2, p2);
        rom_word(0xBF8179 + 4 * 3, p3);
    };
    wram_word(0x0D45 + 6, 1);
    wram_word(0x0D45 + 8, 2);
    wram_word(0x0D45 + 0x0A, 3);
    wram_word(wram::HeroIndex, 0x0002);
    wram_word(0x86, 0x0044);
    Entry e = long_call();
    e.db = 0x7E;
    struct Case {
        bool one_free;
        uint16_t p1, p2, p3;
        int freed; // slot despawned, 0 for none
    };
    const Case cases[] = {{true, 5, 3, 3, 0}, {false, 5, 3, 3, 8}, {false, 0x30, 0x30, 0x31, 0}, {false, 0x31, 0x33, 0x32, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.one_free << " priorities " << c.p1 << " " << c.p2 << " " << c.p3);
        table(c.p1, c.p2, c.p3);
        for (uint16_t y = 8; y <= 0x1C; y += 2) wram_word(static_cast<uint16_t>(0x1A6F + y), y == 0x10 && c.one_free ? 0 : 0x0006);
        Outcome o = run_differential(lbl::CODE_BF8148, e);
        EXPECT_EQ(call_names(o), c.freed ? (Names{"CODE_BDF36E", "Sprite_Despawn"}) : (Names{"CODE_BDF36E"}));
        if (c.freed) { EXPECT_EQ(word(o, static_cast<uint16_t>(0x0D45 + c.freed)), 0); }
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.db, 0x7E);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 0x0012);
        EXPECT_EQ(word(o, wram::HeroIndex), 0x0002);
        EXPECT_EQ(word(o, 0x86), 0x0044);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF8148, e);
    }
}

} // namespace
