// The placement event routines of bank $BD: the fade words $1DF3/$1DF5 and
// the level flags' bit 4, as a command-8 entry's computed JSR calls them
// (DB = $BD, A = 1, X = Y = the entry's address, carry set).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kFadeTarget = wram::FadeState + 2; // $1DF3: the state word the events set
constexpr uint16_t kFadeStep = wram::FadeState + 4;   // $1DF5
constexpr uint16_t kEntryAddr = 0x9A08;               // the command-8 entry in bank $BD
constexpr uint16_t kUntouched = 0xA5A5;

class PlacementEventTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDFD31, lbl::CODE_BDFD38, lbl::CODE_BDFD46, lbl::CODE_BDFD50,
                      lbl::CODE_BDFD63, lbl::CODE_BDFD76, lbl::CODE_BDFD7D, lbl::CODE_BDFD84,
                      lbl::CODE_BDFD8B, lbl::CODE_BDFD92, lbl::CODE_BDFD99, lbl::CODE_BDFDB3});
    }
    static Entry command8_entry() {
        Entry e;
        e.db = 0xBD;
        e.a = 0x0001;
        e.x = kEntryAddr;
        e.y = kEntryAddr;
        e.flags = 1; // carry set
        return e;
    }
};

TEST_F(PlacementEventTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BDFD31", "CODE_BDFD38", "CODE_BDFD46", "CODE_BDFD50", "CODE_BDFD63", "CODE_BDFD76",
         "CODE_BDFD7D", "CODE_BDFD84", "CODE_BDFD8B", "CODE_BDFD92", "CODE_BDFD99", "CODE_BDFDB3"},
        [this](uint32_t a) { return rom_byte(a); });
}

// Every event but the spawn: the words written, A on return, and X, Y, DB
// and the carry as command 8 left them.
TEST_F(PlacementEventTest, WritesItsWords) {
    struct Case {
        const char* name;
        const KitLabel* label;
        uint16_t target_in, step_in, flags_in;
        uint16_t target_out, step_out, flags_out, a_out;
    };
    const Case cases[] = {
        {"step $1F", &lbl::CODE_BDFD31, 0x0003, 0x0000, 0x0000, 0x0003, 0x001F, 0x0000, 0x001F},
        {"step 0 keeps A", &lbl::CODE_BDFD38, 0x0003, 0x0020, 0x0000, 0x0003, 0x0000, 0x0000, 0x0001},
        {"clear bit 0", &lbl::CODE_BDFD46, 0x0007, 0x0011, 0x0000, 0x0006, 0x0011, 0x0000, 0x0006},
        {"clear bit 0 of 0", &lbl::CODE_BDFD46, 0x0000, 0x0011, 0x0000, 0x0000, 0x0011, 0x0000, 0x0000},
        {"set both bits", &lbl::CODE_BDFD50, 0x0005, 0x0000, 0x0000, 0x0007, 0x0000, 0x0010, 0x0010},
        {"set both, already set", &lbl::CODE_BDFD50, 0x0007, 0x0000, 0x0030, 0x0007, 0x0000, 0x0030, 0x0030},
        {"clear both bits", &lbl::CODE_BDFD63, 0x0007, 0x0000, 0x0030, 0x0005, 0x0000, 0x0020, 0x0020},
        {"state 0", &lbl::CODE_BDFD76, 0xFFFF, 0x0011, 0x0004, 0x0000, 0x0011, 0x0004, 0x0000},
        {"state 1", &lbl::CODE_BDFD7D, 0xFFFF, 0x0011, 0x0004, 0x0001, 0x0011, 0x0004, 0x0001},
        {"state 2", &lbl::CODE_BDFD84, 0x00F4, 0x0011, 0x0004, 0x0002, 0x0011, 0x0004, 0x0002},
        {"state 3", &lbl::CODE_BDFD8B, 0x00F4, 0x0011, 0x0004, 0x0003, 0x0011, 0x0004, 0x0003},
        {"state 4", &lbl::CODE_BDFD92, 0x00F4, 0x0011, 0x0004, 0x0004, 0x0011, 0x0004, 0x0004},
        {"clear bit 2", &lbl::CODE_BDFDB3, 0xFFFF, 0x0011, 0x0004, 0xFFFB, 0x0011, 0x0004, 0xFFFB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::FadeState, kUntouched);
        wram_word(kFadeTarget, c.target_in);
        wram_word(kFadeStep, c.step_in);
        wram_word(wram::LevelFlags, c.flags_in);
        Entry e = command8_entry();
        Outcome o = run_differential(*c.label, e);
        EXPECT_EQ(word(o, kFadeTarget), c.target_out);
        EXPECT_EQ(word(o, kFadeStep), c.step_out);
        EXPECT_EQ(word(o, wram::LevelFlags), c.flags_out);
        EXPECT_EQ(word(o, wram::FadeState), kUntouched);
        EXPECT_EQ(o.cpu.a, c.a_out);
        EXPECT_EQ(o.cpu.x, kEntryAddr);
        EXPECT_EQ(o.cpu.y, kEntryAddr);
        EXPECT_EQ(o.cpu.db, 0xBD);
        EXPECT_EQ(o.cpu.flag_c, 1);
        EXPECT_EQ(o.cpu.flag_z, c.a_out == 0 ? 1 : 0) << "the last load or logic operation sets Z";
        EXPECT_TRUE(o.calls.empty());
        expect_every_yield_resumes(*c.label, e);
    }
}

// The spawning event: $1DF3 = 5 whether a slot is free or not, the spawn
// entered with the script address in Y, DB back to $BD after it, the
// spawn's carry and slot word passed on.
TEST_F(PlacementEventTest, SpawnEventRestoresTheDataBank) {
    struct Case {
        const char* name;
        bool slot_free;
    };
    for (const Case c : {Case{"spawned", true}, Case{"no slot", false}}) {
        SCOPED_TRACE(c.name);
        stub(lbl::CODE_B58000, StubReturn::kRtl, [c](RecompCpu* cpu) {
            const uint16_t slot = c.slot_free ? 0x000A : 0x0000;
            cpu->wram[wram::SpawnedSpriteSlot] = static_cast<uint8_t>(slot);
            cpu->wram[wram::SpawnedSpriteSlot + 1] = 0;
            cpu->a = 0;
            cpu->d = 0;
            cpu->flag_c = c.slot_free ? 0 : 1;
            if (c.slot_free) cpu->db = 0xB5; // the init script's end leaves DB = $B5
        });
        wram_word(kFadeTarget, 0x00F2);
        wram_word(wram::SpawnedSpriteSlot, 0x0004); // an earlier command's spawn
        Entry e = command8_entry();
        Outcome o = run_differential(lbl::CODE_BDFD99, e);
        EXPECT_EQ(word(o, kFadeTarget), 0x0005);
        ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_B58000"}));
        EXPECT_EQ(o.calls[0].y, 0x8C1B);
        EXPECT_EQ(o.calls[0].db, 0xBD);
        EXPECT_EQ(o.cpu.db, 0xBD);
        EXPECT_EQ(o.cpu.s, e.s);
        EXPECT_EQ(o.cpu.flag_c, c.slot_free ? 0 : 1);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), c.slot_free ? 0x000A : 0x0000);
        expect_every_yield_resumes(lbl::CODE_BDFD99, e);
    }
}

} // namespace
