// The placement spawn routines of bank $BD: with a VRAM block
// (CODE_BDFA6F), without one (CODE_BDFB26), the second half of commands 14
// and 13 (CODE_BDF915), and the shared exits. The slot services and the
// init script answer as stubs, so each case picks its outcome.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint16_t kEntryAddr = 0x9A08;
constexpr uint16_t kIndex = 5;
constexpr uint16_t kFlag = ss::PlacementFlags + kIndex;
constexpr uint16_t kScript = 0x8C40;

enum class Alloc { kSlot, kNoSlot, kNoBlock };

class PlacementSpawnTest : public routine_test::RoutineTest {
protected:
    static inline Alloc g_alloc = Alloc::kSlot;
    static inline uint16_t g_slot = 0x0008;

    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDFA6F, lbl::CODE_BDFB26, lbl::CODE_BDF915, lbl::CODE_BDFAD7, lbl::CODE_BDFAD9});
        rom_word(0xBD0000u | kEntryAddr, 1);
        rom_word(0xBD0000u | (kEntryAddr + 2), 1111);
        rom_word(0xBD0000u | (kEntryAddr + 4), 222);
        rom_word(0xBD0000u | (kEntryAddr + 6), kScript);
        wram_word(ss::EntryIndex, kIndex);
        wram_byte(kFlag + 1, 0x77); // the next entry's byte
        // The slot's old contents, which the spawns overwrite or keep.
        for (uint16_t field : {0x0DB9, 0x0E21, 0x12A5, 0x1595, 0x11A1, 0x0D11, 0x0AE5, 0x1375})
            wram_word(static_cast<uint16_t>(field + g_slot), 0x5555);
        auto allocate = [](RecompCpu* cpu) {
            auto put = [cpu](uint16_t a, uint16_t v) {
                cpu->wram[a] = static_cast<uint8_t>(v);
                cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
            };
            const bool found = g_alloc != Alloc::kNoSlot;
            put(wram::SpawnedSpriteSlot, found ? g_slot : 0);
            if (found) put(static_cast<uint16_t>(ss::PlacementIndex + g_slot), 0x8000);
            cpu->x = found ? g_slot : 0;
            cpu->flag_c = g_alloc == Alloc::kSlot ? 0 : 1;
        };
        stub(lbl::Sprite_SpawnFromTemplate_A, StubReturn::kRtl, allocate);
        stub(lbl::CODE_BDF3A2, StubReturn::kRts, allocate);
        stub(lbl::CODE_B58052, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t x = static_cast<uint16_t>(cpu->wram[wram::SpawnedSpriteSlot]);
            cpu->wram[ss::Type + x] = 0x21; // the script's type and frame
            cpu->wram[ss::Type + x + 1] = 0;
            cpu->wram[0x0D11 + x] = 0x42;
            cpu->wram[0x0D11 + x + 1] = 0;
            cpu->db = 0xB5;
        });
    }
    static Entry command_entry(bool tail_jump = false) {
        Entry e;
        e.db = 0xBD;
        e.y = kEntryAddr;
        e.tail_jump = tail_jump;
        return e;
    }
    void expect_filled(const Outcome& o, bool seven) {
        const uint16_t x = g_slot;
        EXPECT_EQ(o.wram[kFlag], x);
        EXPECT_EQ(o.wram[kFlag + 1], 0x77);
        EXPECT_EQ(word(o, ss::PlacementIndex + x), kIndex);
        EXPECT_EQ(word(o, ss::PosX + x), 1111);
        EXPECT_EQ(word(o, ss::PosY + x), 222);
        EXPECT_EQ(word(o, 0x0B8D + x), 0x00EC);
        for (uint16_t field : {0x1595, 0x11A1, 0x0AE5}) EXPECT_EQ(word(o, field + x), 0) << field;
        EXPECT_EQ(word(o, 0x0D11 + x), 0x0042); // the script's frame
        for (uint16_t field : {0x0DB9, 0x0E21, 0x12A5}) EXPECT_EQ(word(o, field + x), seven ? 0 : 0x5555) << field;
        EXPECT_EQ(o.cpu.db, 0xBD);
        EXPECT_EQ(o.cpu.flag_c, 1);
    }
};

TEST_F(PlacementSpawnTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BDFA6F", "CODE_BDFB26", "CODE_BDF915", "CODE_BDFAD7", "CODE_BDFAD9"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Marked entry, no slot, a slot without a block, a spawn: carry set on every
// path; only a spawn marks the entry and fills the slot.
TEST_F(PlacementSpawnTest, SpawnsOnceWithTheirOwnAllocation) {
    struct Case {
        const char* name;
        const KitLabel* routine;
        uint8_t flag_in;
        Alloc alloc;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"with a block: marked (1)", &lbl::CODE_BDFA6F, 1, Alloc::kSlot, {}},
        {"with a block: marked (a slot offset)", &lbl::CODE_BDFA6F, 0x0C, Alloc::kSlot, {}},
        {"with a block: no slot", &lbl::CODE_BDFA6F, 0, Alloc::kNoSlot, {"Sprite_SpawnFromTemplate_A"}},
        {"with a block: a slot but no block", &lbl::CODE_BDFA6F, 0, Alloc::kNoBlock, {"Sprite_SpawnFromTemplate_A"}},
        {"with a block: spawned", &lbl::CODE_BDFA6F, 0, Alloc::kSlot, {"Sprite_SpawnFromTemplate_A", "CODE_B58052"}},
        {"slot only: marked", &lbl::CODE_BDFB26, 2, Alloc::kSlot, {}},
        {"slot only: no slot", &lbl::CODE_BDFB26, 0, Alloc::kNoSlot, {"CODE_BDF3A2"}},
        {"slot only: spawned", &lbl::CODE_BDFB26, 0, Alloc::kSlot, {"CODE_BDF3A2", "CODE_B58052"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_alloc = c.alloc;
        wram_byte(kFlag, c.flag_in);
        Entry e = command_entry(true);
        Outcome o = run_differential(*c.routine, e);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.cpu.flag_c, 1);
        EXPECT_EQ(o.cpu.s, e.s);
        if (c.calls.size() == 2) {
            expect_filled(o, c.routine == &lbl::CODE_BDFA6F);
            EXPECT_EQ(o.calls[1].y, kScript);
            EXPECT_EQ(word(o, ss::Type + g_slot), 0x0021);
        } else {
            EXPECT_EQ(o.wram[kFlag], c.flag_in);
            EXPECT_EQ(word(o, 0x0B8D + g_slot), 0);
        }
        if (c.alloc == Alloc::kNoBlock) {
            EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), g_slot);
        }
        expect_every_yield_resumes(*c.routine, e);
    }
}

// While the sprite pass counts down, a sprite with a block (and one from
// commands 14 and 13) becomes type 3 showing its script's frame; a sprite
// without one keeps its type.
TEST_F(PlacementSpawnTest, CountdownTurnsTheSpriteIntoTypeThree) {
    g_alloc = Alloc::kSlot;
    wram_word(ss::SpritePassCountdown, 5);
    for (const KitLabel* l : {&lbl::CODE_BDFA6F, &lbl::CODE_BDF915, &lbl::CODE_BDFB26}) {
        SCOPED_TRACE(l->name);
        wram_word(wram::SpawnedSpriteSlot, g_slot); // the command's search, for CODE_BDF915
        Entry e = command_entry(true);
        Outcome o = run_differential(*l, e);
        expect_filled(o, l != &lbl::CODE_BDFB26);
        if (l == &lbl::CODE_BDFB26) {
            EXPECT_EQ(word(o, ss::Type + g_slot), 0x0021);
            EXPECT_EQ(word(o, 0x1375 + g_slot), 0x5555);
        } else {
            EXPECT_EQ(word(o, ss::Type + g_slot), 0x0003);
            EXPECT_EQ(word(o, 0x1375 + g_slot), 0x0042);
        }
        expect_every_yield_resumes(*l, e);
    }
}

// CODE_BDF915 alone: the slot the command found, the upper range's offset
// stored as its low byte ($1E for offset 30).
TEST_F(PlacementSpawnTest, SecondHalfMarksTheCommandsSlot) {
    g_slot = 30;
    wram_word(wram::SpawnedSpriteSlot, 30);
    for (uint16_t field : {0x0DB9, 0x0E21, 0x12A5, 0x1595, 0x11A1, 0x0D11, 0x0AE5, 0x1375})
        wram_word(static_cast<uint16_t>(field + 30), 0x5555);
    Outcome o = run_differential(lbl::CODE_BDF915, command_entry(true));
    EXPECT_EQ(o.wram[kFlag], 0x1E);
    expect_filled(o, true);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B58052"}));
    g_slot = 0x0008;
}

// The shared exits.
TEST_F(PlacementSpawnTest, ExitsSetAndClearTheCarry) {
    for (int carry : {0, 1}) {
        Entry e = command_entry(true);
        e.flags = static_cast<uint8_t>(carry);
        EXPECT_EQ(run_differential(lbl::CODE_BDFAD7, e).cpu.flag_c, 1);
        EXPECT_EQ(run_differential(lbl::CODE_BDFAD9, e).cpu.flag_c, 0);
    }
}

} // namespace
