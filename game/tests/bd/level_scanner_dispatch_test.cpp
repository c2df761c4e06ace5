// The level object scanner's core and command dispatcher: the two passes of
// a frame, the chain of commands while they return carry set, command 9,
// command numbers beyond the table (the word the console reads is called),
// a chain's bounded depth, and command 8's computed call reaching the
// routines that only placement data names.
#include "listing_check.h"
#include "recomp_stack.h"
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

constexpr uint16_t kEntrance = 3;
constexpr uint16_t kList = 0xA000;


class ScannerDispatchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDFE39, lbl::CODE_BDFE70, lbl::CODE_BDFE68, lbl::CODE_BDFE7F, lbl::CODE_BDFE37,
                      lbl::CODE_BDF8D2, lbl::CODE_BDF8D4, lbl::CODE_BDFD00, lbl::CODE_BDFFDF});
        static const uint16_t kCommands[17] = {0xF8D2, 0xFA61, 0xFB0D, 0xF9E8, 0xFA14, 0xFB76, 0xFA31, 0xF972, 0xFD00,
                                               0xFE37, 0xFCCC, 0xF98D, 0xF8D4, 0xF902, 0xF8D5, 0xF9A2, 0xFADB};
        for (int i = 0; i < 17; ++i) rom_word(0xBDF8B0u + 2u * i, kCommands[i]);
        wram_word(wram::EntranceNumber, kEntrance);
        rom_word(0xBD8000u + 2 * kEntrance, kList);
        wram_word(ss::SectionLimit, 0xFFFF);
    }
    // Entry n of the list: command word, x, y, operand.
    void entry(int n, uint16_t command, uint16_t x = 100, uint16_t y = 0x0100, uint16_t operand = 0x8C00) {
        const uint32_t at = 0xBD0000u | static_cast<uint16_t>(kList + 8 * n);
        rom_word(at, command);
        rom_word(at + 2, x);
        rom_word(at + 4, y);
        rom_word(at + 6, operand);
    }
    static uint16_t addr(int n) { return static_cast<uint16_t>(kList + 8 * n); }
    // The dispatcher entered by JSR from the core, at entry n.
    Entry dispatch_at(int n) {
        wram_word(ss::EntryIndex, static_cast<uint16_t>(n));
        Entry e;
        e.db = 0xBD;
        e.y = addr(n);
        return e;
    }
    static Entry tick_entry() {
        Entry e;
        e.jsl = true;
        e.db = 0xBD;
        return e;
    }
};

TEST_F(ScannerDispatchTest, FixtureHoldsTheListings) {
    entry(0, 9);
    routine_test::expect_rom_holds_listings({"CODE_BDFE39", "CODE_BDFE70", "CODE_BDFE68", "CODE_BDFE7F", "CODE_BDFE37",
                                             "CODE_BDF8D2", "CODE_BDF8D4", "CODE_BDFD00", "CODE_BDFFDF"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Where a pass stops, and what EntryIndex and Y say then.
TEST_F(ScannerDispatchTest, ChainGoesOnWhileCommandsReturnCarrySet) {
    struct Case {
        const char* name;
        std::vector<uint16_t> words; // from entry 5 on
        uint16_t last;               // EntryIndex (and Y's entry) where the pass stopped
    };
    const Case cases[] = {
        {"9, 9, 0: command 9 twice, then the zero word", {9, 9, 0}, 7},
        {"$000C: command 12 keeps the carry clear", {0x000C, 9, 0}, 5},
        {"$800C: command 12 keeps the go-on bit", {0x800C, 9, 0}, 7},
        {"$8000: command 0 clears the carry", {0x8000, 9, 0}, 5},
        {"the zero word at the cursor", {0, 9, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.words.size(); ++i) entry(5 + static_cast<int>(i), c.words[i]);
        Entry e = dispatch_at(5);
        Outcome o = run_differential(lbl::CODE_BDFE70, e);
        EXPECT_EQ(word(o, ss::EntryIndex), c.last);
        EXPECT_EQ(o.cpu.y, addr(c.last));
        EXPECT_EQ(o.cpu.s, e.s);
        expect_every_yield_resumes(lbl::CODE_BDFE70, e);
    }
}

// What a command finds: A = X = twice its number, carry = bit 15, DB = $BD,
// the return address $FE7A on the stack with the entry's address under it;
// a command that changes Y does not move the walk.
TEST_F(ScannerDispatchTest, CommandContract) {
    static std::vector<uint16_t> seen;
    seen.clear();
    stub(lbl::CODE_BDFA61, StubReturn::kRts, [](RecompCpu* cpu) {
        const uint8_t* st = cpu->wram + cpu->s + 1;
        seen.push_back(static_cast<uint16_t>(st[0] | st[1] << 8)); // return address
        seen.push_back(static_cast<uint16_t>(st[2] | st[3] << 8)); // the saved Y
        seen.push_back(static_cast<uint16_t>(cpu->wram[ss::EntryIndex] | cpu->wram[ss::EntryIndex + 1] << 8));
        cpu->y = 0x1234;
        cpu->flag_c = 1;
    });
    entry(5, 0x8001);
    entry(6, 0x0001);
    entry(7, 0);
    Outcome o = run_translated(lbl::CODE_BDFE70, dispatch_at(5));
    ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDFA61", "CODE_BDFA61"}));
    EXPECT_EQ(o.calls[0].a, 0x0002);
    EXPECT_EQ(o.calls[0].x, 0x0002);
    EXPECT_EQ(o.calls[0].p & 0x01, 1); // bit 15 of $8001
    EXPECT_EQ(o.calls[1].p & 0x01, 0);
    EXPECT_EQ(o.calls[0].db, 0xBD);
    EXPECT_EQ(o.calls[0].y, addr(5));
    EXPECT_EQ(o.calls[1].y, addr(6)); // Y restored and stepped, whatever the command left
    EXPECT_EQ(seen, (std::vector<uint16_t>{0xFE7A, addr(5), 5, 0xFE7A, addr(6), 6}));
    EXPECT_EQ(word(o, ss::EntryIndex), 7);
}

// Numbers beyond the table: the dispatcher calls the word at $F8B0 + 2 x
// number, as the console does; number 17 reads the first bytes of command 0,
// $6018, which lies in the battery RAM. A stand-in there shows the call.
TEST_F(ScannerDispatchTest, NumbersBeyondTheTableCallTheWordTheConsoleReads) {
    // INC $1F00; SEC; RTS  and  INC $1F00; CLC; RTS
    for (bool go_on : {true, false}) {
        for (uint16_t command : {0x0011, 0x8011}) {
            SCOPED_TRACE(testing::Message() << "command $" << std::hex << command << (go_on ? ", SEC" : ", CLC"));
            const uint8_t code[] = {0xEE, 0x00, 0x1F, static_cast<uint8_t>(go_on ? 0x38 : 0x18), 0x60};
            for (uint16_t i = 0; i < sizeof code; ++i) sram_byte(0x18 + i, code[i]);
            entry(5, command);
            entry(6, 9);
            entry(7, 0);
            Entry e = dispatch_at(5);
            Outcome o = run_differential(lbl::CODE_BDFE70, e);
            EXPECT_EQ(word(o, 0x1F00), 1);
            EXPECT_EQ(word(o, ss::EntryIndex), go_on ? 7 : 5);
            EXPECT_EQ(o.cpu.s, e.s);
        }
    }
}

// A chain of 200 entries whose commands all go on: one native frame and one
// call-stack level for the whole chain.
TEST_F(ScannerDispatchTest, LongChainKeepsItsDepth) {
    static int depth[2];
    static uintptr_t native[2];
    stub(lbl::CODE_BDFA61, StubReturn::kRts, [](RecompCpu* cpu) {
        const int n = cpu->wram[ss::EntryIndex] == 10 ? 0 : 1;
        volatile int here = 0;
        depth[n] = recomp_stack_true_depth();
        native[n] = reinterpret_cast<uintptr_t>(&here);
        cpu->flag_c = 1;
    });
    for (int i = 0; i < 200; ++i) entry(i, (i == 10 || i == 190) ? 1 : 9);
    entry(200, 0);
    step_cap(1'000'000);
    Outcome o = run_translated(lbl::CODE_BDFE70, dispatch_at(0));
    EXPECT_EQ(o.calls.size(), 2u);
    EXPECT_EQ(word(o, ss::EntryIndex), 200);
    EXPECT_EQ(depth[0], depth[1]);
    EXPECT_EQ(native[0], native[1]);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(recomp_stack_depth(), 0);
}

// Command 8's computed call reaches a routine that no code names: the
// vertical band test of the section stepping, through the dispatch table.
TEST_F(ScannerDispatchTest, CommandEightReachesTheBandTest) {
    entry(5, 8, 1100, 0x0100, 0xFFDF);
    wram_word(ss::CameraX, 1000);
    wram_word(ss::YReference, 0x0200);
    wram_word(0x0892, 0x0040);
    Entry e = dispatch_at(5);
    Outcome o = run_differential(lbl::CODE_BDFE70, e);
    EXPECT_EQ(o.wram[ss::PlacementFlags + 5], 1);
    EXPECT_EQ(word(o, 0x76), 0x0200 - 0x0100); // entered with carry set: v = YReference - y
    EXPECT_EQ(word(o, ss::EntryIndex), 6);     // command 8 returns carry set; entry 6 is the zero word
}

// The two passes of a frame. The section stepping answers as a stub that
// leaves PendingCursor as the case says; command 1 answers as a stub that
// records the entry it ran and leaves SpawnedSpriteSlot as the case says.
TEST_F(ScannerDispatchTest, CoreRunsThePendingPassThenTheCurrentOne) {
    struct Case {
        const char* name;
        uint16_t state, pending;
        uint16_t slot_after_pending; // what the pending pass's command leaves
        std::vector<uint16_t> entries; // EntryIndex of each command run
        uint16_t slot;                 // SpawnedSpriteSlot at the end
    };
    const Case cases[] = {
        {"no sections: no stepping, no pending pass, the slot word kept", 0, 3, 0, {0}, 0x0E},
        {"sections, nothing pending", 0x0201, 0, 0, {0}, 0x0E},
        {"pending pass that spawns: the current pass waits", 0x0201, 3, 0x0004, {3}, 0x0004},
        {"pending pass without a spawn: the current pass follows", 0x0201, 3, 0, {3, 0}, 0},
    };
    static uint16_t g_slot;
    static std::vector<uint16_t> g_ran;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_slot = c.slot_after_pending;
        g_ran.clear();
        stub(lbl::CODE_BDFEE6, StubReturn::kRts);
        stub(lbl::CODE_BDFA61, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t index = static_cast<uint16_t>(cpu->wram[ss::EntryIndex] | cpu->wram[ss::EntryIndex + 1] << 8);
            g_ran.push_back(index);
            if (index == 3) {
                cpu->wram[wram::SpawnedSpriteSlot] = static_cast<uint8_t>(g_slot);
                cpu->wram[wram::SpawnedSpriteSlot + 1] = 0;
            }
            cpu->flag_c = 0;
        });
        for (int i = 0; i < 6; ++i) entry(i, 1, 500);
        wram_word(ss::CameraX, 0); // every entry right of the edge: each cursor goes back to its first index
        wram_word(ss::SectionStateWord, c.state);
        wram_word(ss::CurrentCursor, 2);
        wram_word(ss::SectionCurrent, 0);
        wram_word(ss::SectionLimit, 2);
        wram_word(ss::PendingCursor, c.pending);
        wram_word(ss::SectionPending, 3);
        wram_word(ss::SectionPendingLimit, 5);
        wram_word(wram::SpawnedSpriteSlot, 0x0E);
        Outcome o = run_differential(lbl::CODE_BDFE39, tick_entry());
        EXPECT_EQ(g_ran.size() / 2, c.entries.size()); // both runs of the differential
        g_ran.resize(c.entries.size());
        EXPECT_EQ(g_ran, c.entries);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), c.slot);
        EXPECT_EQ(call_names(o).front(), c.state ? "CODE_BDFEE6" : "CODE_BDFA61");
        EXPECT_EQ(word(o, ss::EntryIndex), c.entries.back());
        EXPECT_EQ(o.cpu.db, 0xBD);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

} // namespace
