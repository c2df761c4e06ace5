// The level load chain's second entry: its calls in order with the return
// addresses they push, the palette id it passes, the tail jump into the end
// of the level start, an unwinding first step and the block cycle counts.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Each stub records the return address its call pushed (24 bits for a JSL).
struct PushedReturn {
    std::string name;
    uint32_t address;
};

class LevelLoadSecondEntryTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_808341);
        for (const KitLabel* l : {&lbl::CODE_808364, &lbl::CODE_80892F, &lbl::CODE_8084BC, &lbl::CODE_8083BF})
            stub(*l, StubReturn::kRts, recorder(l->name, false));
        for (const KitLabel* l : {&lbl::CODE_B98017, &lbl::CODE_B98000, &lbl::CODE_B98010, &lbl::CODE_BDF1F0,
                                  &lbl::CODE_B8B580})
            stub(*l, StubReturn::kRtl, recorder(l->name, true));
    }
    routine_test::StubBehaviour recorder(const char* name, bool jsl) {
        return [this, name, jsl](RecompCpu* cpu) {
            auto at = [cpu](int k) { return cpu->wram[static_cast<uint16_t>(cpu->s + k)]; };
            uint32_t a = at(1) | at(2) << 8;
            if (jsl) a |= static_cast<uint32_t>(at(3)) << 16;
            pushed.push_back({name, a});
        };
    }
    std::vector<PushedReturn> pushed;
};

TEST_F(LevelLoadSecondEntryTest, RunsItsCallsInOrderAndEndsInTheLevelStart) {
    // Entrance $68 (the first entry would ask for three more palettes) and
    // entrance 71 with bit 0 of $05EB set (the first entry would make it 76).
    for (uint16_t entrance : {0x0068, 0x0047}) {
        SCOPED_TRACE(entrance);
        wram_word(wram::EntranceNumber, entrance);
        wram_byte(0x05EB, 0x01);
        pushed.clear();
        Entry entry;
        entry.a = entrance;
        Outcome o = run_differential(lbl::CODE_808341, entry);
        EXPECT_EQ(call_names(o), (Names{"CODE_808364", "CODE_80892F", "CODE_B98017", "CODE_B98000", "CODE_B98010",
                                        "CODE_BDF1F0", "CODE_8084BC", "CODE_B8B580", "CODE_8083BF"}));
        ASSERT_EQ(o.calls.size(), 9u);
        EXPECT_EQ(o.calls[5].a, 0x86F2) << "the palette id";
        EXPECT_EQ(o.calls[5].pb, 0xBD);
        EXPECT_EQ(o.calls[8].s, 0x01FD) << "the jump pushes nothing";
        EXPECT_EQ(o.cpu.s, 0x01FF) << "the chain's return comes back to the caller";
        EXPECT_EQ(o.cpu.pb, 0x80);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(o.wram[wram::EntranceNumber], entrance & 0xFF);
    }
    // The return addresses pushed (the last byte of each call), recorded by
    // the translated run (the second of the differential pair).
    const std::vector<std::pair<std::string, uint32_t>> want = {
        {"CODE_808364", 0x8343},   {"CODE_80892F", 0x8346},   {"CODE_B98017", 0x80834A},
        {"CODE_B98000", 0x80834E}, {"CODE_B98010", 0x808352}, {"CODE_BDF1F0", 0x808359},
        {"CODE_8084BC", 0x835C},   {"CODE_B8B580", 0x808360}};
    ASSERT_EQ(pushed.size(), 18u);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(pushed[9 + i].name, want[i].first);
        EXPECT_EQ(pushed[9 + i].address, want[i].second) << want[i].first;
    }
}

TEST_F(LevelLoadSecondEntryTest, AnUnwindingFirstStepSkipsTheRest) {
    // CODE_808364 drops its return address: its RTS returns to this
    // routine's caller (a result of 1), so CODE_808341 returns 0 at once.
    stub(lbl::CODE_808364, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    Entry entry;
    Outcome o = run_direct(CODE_808341_M0X0, lbl::CODE_808341, entry);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(call_names(o), (Names{"CODE_808364"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    o = run_differential(lbl::CODE_808341, entry);
    EXPECT_EQ(call_names(o), (Names{"CODE_808364"}));
}

TEST_F(LevelLoadSecondEntryTest, YieldsAtEveryBlockAndCountsItsCycles) {
    expect_every_yield_resumes(lbl::CODE_808341, Entry{});
    // The stubs run in the interpreter: the cost of a stub's RTS and of its
    // RTL is taken from two runs that unwind at the first JSR (block 6) and
    // at the first JSL (blocks 6 + 6 + 8, two RTS stubs before it). Then the
    // whole chain is 6 + 6 + 8 + 8 + 8 + 11 + 6 + 8 + 3 = 64 cycles of its
    // own, four RTS stubs and five RTL stubs.
    for (bool fast : {true, false}) {
        SCOPED_TRACE(fast);
        const uint64_t rate = fast ? 6 : 8;
        Entry entry;
        entry.fastrom = fast;
        const uint64_t whole = run_direct(CODE_808341_M0X0, lbl::CODE_808341, entry).clocks;
        stub(lbl::CODE_808364, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
        const uint64_t rts = run_direct(CODE_808341_M0X0, lbl::CODE_808341, entry).clocks - 6 * rate;
        stub(lbl::CODE_808364, StubReturn::kRts);
        stub(lbl::CODE_B98017, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 3); });
        const uint64_t rtl = run_direct(CODE_808341_M0X0, lbl::CODE_808341, entry).clocks - 20 * rate - 2 * rts;
        stub(lbl::CODE_B98017, StubReturn::kRtl);
        EXPECT_EQ(whole, 64 * rate + 4 * rts + 5 * rtl);
    }
}

} // namespace
