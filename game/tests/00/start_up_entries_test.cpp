// The interrupt and reset entries and the bank-$00 start-up subroutines.
#include "routine_harness.h"

#include "snes/system/io_routing.h"
#include "snes/system/console.h"
#include "interp/scheduler.h"
#include "snes/ppu/ppu.h"

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs the bank-$00 interrupt, reset and start-up entries as translated routines and checks them
// against the interpreter running the listed bytes, or against fixed registers, clocks and
// register writes. The fixture lays down those listings, two fill bytes and a wait opcode for
// interrupt returns. Where an entry leaves for another routine, a stub stands there and records
// the state at that boundary. Values captured by a stub are overwritten by the next run, so a test
// reads them before it starts another.
class StartUpEntryTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::I_NMI, lbl::I_IRQ, lbl::Reset_Entry, lbl::bank_00_A8AD, lbl::bank_00_A8B4,
                      lbl::bank_00_A912});
        // The two fill bytes differ and neither is zero, so a fill that took the wrong byte, or
        // did not run, shows in the memory checks.
        rom(0x80A911, {0x3C}); // the WRAM fill byte
        rom(0x80A8B2, {0x5A}); // the VRAM fill byte
        rom(0x00FF10, {0xCB}); // where the interrupt frames return: a wait
    }
    // A native interrupt frame below S: P, then the return address $00:FF10.
    void interrupt_frame(uint16_t s, uint8_t p) {
        // S names the next free byte, so the first pull reads S + 1. With S = $01F0, P lies at
        // $01F1, the address at $01F2 and $01F3, low byte first, and the bank at $01F4.
        wram_byte(s + 1u, p);
        wram_byte(s + 2u, 0x10);
        wram_byte(s + 3u, 0xFF);
        wram_byte(s + 4u, 0x00);
    }
};

TEST_F(StartUpEntryTest, IrqPullsTheFourByteFrameInEitherMode) {
    // The order is that of the index used below, M worth 2 and X worth 1; a reordered list would
    // run a variant of the wrong widths.
    const RecompVariant variants[] = {I_IRQ_M0X0, I_IRQ_M0X1, I_IRQ_M1X0, I_IRQ_M1X1};
    struct Case {
        bool emulation;
        bool m8, x8;
        uint8_t pulled;
    };
    // The pulled widths differ from the entry's in most native cases, so P must really come from
    // the frame. The last case pulls $C3 in emulation mode and expects $F3.
    const Case cases[] = {
        {false, false, false, 0x30}, {false, true, false, 0xCF}, {false, false, true, 0x30},
        {false, true, true, 0x00},   {true, true, true, 0x30},   {true, true, true, 0xC3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "E " << c.emulation << " M " << c.m8 << " X " << c.x8 << " P $" << std::hex
                                        << int(c.pulled));
        Entry entry;
        entry.emulation = c.emulation;
        // The 65816 holds M and X at 1 in emulation mode, so an emulation entry must use the M1X1
        // variant, index 3.
        entry.m8 = c.m8 || c.emulation;
        entry.x8 = c.x8 || c.emulation;
        entry.s = 0x01F0;
        entry.interrupt = true;
        interrupt_frame(0x01F0, c.pulled);
        Outcome d = run_direct(variants[(entry.m8 ? 2 : 0) | (entry.x8 ? 1 : 0)], lbl::I_IRQ, entry);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.cpu.s, 0x01F4) << "S moves by four";
        // In emulation mode M and X stay set whatever the pulled byte holds.
        EXPECT_EQ(d.cpu.p, c.emulation ? (c.pulled | 0x30) : c.pulled);
        EXPECT_EQ(d.clocks, 9u * 8u);
        // The interpreter's RTI of the same bytes leaves the same state.
        Outcome i = run_interpreted_at(lbl::I_IRQ, entry);
        // The wait at $00:FF10 is one byte long, so stopping at $FF11 shows that the return
        // address came from the frame.
        EXPECT_EQ(i.stop_pc, 0x00FF11u);
        expect_same_state(i, d, "I_IRQ", false);
    }
}

TEST_F(StartUpEntryTest, NmiContinuesInTheBodyOfTheSameWidths) {
    // The NMI body has no translated variant yet: under the scheduler the
    // jump yields to it, so the scheduler interprets it from $80:A96C with
    // the state the interpreter reaches there from the vector's JML.
    stub(lbl::bank_80_A96C, StubReturn::kRti);
    const RecompVariant variants[] = {I_NMI_M0X0, I_NMI_M0X1, I_NMI_M1X0, I_NMI_M1X1};
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        Entry entry;
        entry.m8 = w & 2;
        entry.x8 = w & 1;
        entry.a = 0x1234;
        // An 8-bit index register has no high byte, so X and Y stay below $100 and one set of
        // values fits all four widths.
        entry.x = 0x0056;
        entry.y = 0x0078;
        entry.s = 0x01F0;
        entry.db = 0x00;
        entry.interrupt = true;
        entry.scheduler = true;
        // Shifted by four, the bits of w land on M ($20) and X ($10) of P: w = 2 gives $20, 8-bit
        // A with 16-bit index registers.
        interrupt_frame(0x01F0, static_cast<uint8_t>(w << 4));
        Outcome d = run_direct(variants[w], lbl::I_NMI, entry);
        EXPECT_EQ(d.result, kRecompYield);
        EXPECT_EQ(g_sched.yield_pc, 0x80A96Cu);
        EXPECT_EQ(d.cpu.pb, 0x80);
        // A JML long takes 4 cycles, here at 8 master clocks each.
        EXPECT_EQ(d.clocks, 4u * 8u);
        Outcome i = run_interpreted_at(lbl::I_NMI, entry);
        ASSERT_EQ(call_names(i), std::vector<std::string>{"bank_80_A96C"});
        const routine_test::StubCall& at_body = i.calls[0];
        // The direct run has stopped before the body, so its registers are put in the form of a
        // stub record, in the record's field order, and must equal what the interpreter brought to
        // the same address.
        EXPECT_EQ(routine_test::StubCall({0x80A96C, d.cpu.a, d.cpu.x, d.cpu.y, d.cpu.s, d.cpu.db, d.cpu.p, d.cpu.pb}), at_body);
        EXPECT_EQ(i.cpu.s, 0x01F4);
    }
}

TEST_F(StartUpEntryTest, ResetEntryReachesTheStartRoutineInNativeMode) {
    // The start routine (no variant here) returns through the word at $0200,
    // set to come back to the caller's wait.
    uint64_t start_clock = 0;
    uint16_t start_s = 0;
    stub(lbl::CODE_80A8D8, StubReturn::kRts, [&](RecompCpu* cpu) {
        start_clock = cpu->master_clock;
        start_s = cpu->s;
    });
    // With S at $01FF an RTS pulls its word from $0200 and $0201 and goes on one past it, so $FF02
    // leads to $FF03.
    wram_word(0x0200, 0xFF02);
    struct Case {
        bool emulation, fastrom;
        uint8_t carry_after;
        uint64_t clocks;
    };
    // Both counts stand for 47 cycles: 376 at 8 clocks each and 282 at 6 with FastROM already on.
    for (const Case& c : {Case{false, false, 0, 376}, Case{false, true, 0, 282}, Case{true, false, 1, 376}}) {
        SCOPED_TRACE(testing::Message() << "E " << c.emulation << " FastROM " << c.fastrom);
        Entry entry;
        entry.emulation = c.emulation;
        entry.fastrom = c.fastrom;
        // DB and D start non-zero so that the zeros expected later must be the routine's own work,
        // while X and Y have to pass through unchanged.
        entry.db = 0x7E;
        entry.d = 0x1234;
        entry.x = 0x5678;
        entry.y = 0x9ABC;
        entry.s = 0x01F0;
        Outcome d = run_direct(Reset_Entry_M0X0, lbl::Reset_Entry, entry);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(start_clock, c.clocks);
        EXPECT_EQ(start_s, 0x01FF);
        ASSERT_EQ(d.calls.size(), 1u);
        EXPECT_EQ(d.calls[0].a, 0x01FF);
        EXPECT_EQ(d.calls[0].x, 0x5678);
        EXPECT_EQ(d.calls[0].y, 0x9ABC);
        EXPECT_EQ(d.calls[0].db, 0x00);
        // The mask $3D keeps C, I, D, X and M and ignores N, V and Z. From emulation mode the
        // result is $05.
        EXPECT_EQ(d.calls[0].p & 0x3D, 0x04 | c.carry_after) << "M X D clear, I set, C = the old E";
        EXPECT_EQ(d.cpu.flag_e, 0);
        EXPECT_EQ(d.cpu.d, 0x0000);
        // The order of the writes is checked too: FastROM goes on first, then $4200 gets automatic
        // joypad reading with bit 7, the NMI enable, still clear.
        EXPECT_EQ(d.io, (std::vector<IoWrite>{{0x420D, 0x01}, {0x4200, 0x01}}));
        EXPECT_EQ(g_io.fastrom, 1);
    }
    Entry entry;
    entry.fastrom = false;
    run_differential(lbl::Reset_Entry, entry);
}

TEST_F(StartUpEntryTest, StartUpSubroutinesFromBankZero) {
    // With $80 in $2115 the VRAM address steps by one word after each write of the high byte.
    io_init(0x2115, 0x80);
    struct Case {
        const KitLabel* label;
        RecompVariant variant;
        uint64_t clocks;
    };
    for (const Case& c : {Case{&lbl::bank_00_A8B4, bank_00_A8B4_M0X0, 440}, Case{&lbl::bank_00_A912, bank_00_A912_M0X0, 520}}) {
        SCOPED_TRACE(c.label->name);
        Entry entry;
        entry.db = 0x00;
        Outcome o = run_differential(*c.label, entry);
        if (c.label == &lbl::bank_00_A8B4) {
            // The loop covers all 64 KB of VRAM as words, and the assertion ends the test at the
            // first mismatch instead of reporting thousands.
            for (uint32_t w = 0; w < 0x8000; ++w) ASSERT_EQ(o.vram[w], 0x5A5A) << std::hex << w;
        } else {
            // Offsets from $10000 in WRAM are bank $7F.
            for (uint32_t a = 0x10000; a < 0x20000; ++a) ASSERT_EQ(o.wram[a], 0x3C) << std::hex << a;
            EXPECT_EQ(o.wram[0x0000], 0x00) << "bank $7E untouched";
        }
        // FastROM speeds up only banks $80 and above, so both settings must cost the same: 440
        // clocks are 55 cycles and 520 are 65.
        for (bool fastrom : {false, true}) {
            entry.fastrom = fastrom;
            EXPECT_EQ(run_direct(c.variant, *c.label, entry).clocks, c.clocks) << "bank $00: 8 per cycle";
        }
    }
}

TEST_F(StartUpEntryTest, RegisterResetStubCallsTheFarResetAndPassesAnUnwindOn) {
    uint64_t at_call = 0;
    stub(lbl::CODE_B8819F, StubReturn::kRtl, [&](RecompCpu* cpu) { at_call = cpu->master_clock; });
    Entry entry;
    Outcome o = run_differential(lbl::bank_00_A8AD, entry);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_B8819F"});
    // The JSL pushes three bytes, taking S from $01FD to $01FA.
    EXPECT_EQ(o.calls[0].s, 0x01FA);
    EXPECT_EQ(o.wram[0x01FD], 0x00) << "return bank $00";
    // A JSL pushes the address of its own last byte: $A8AD + 3 = $A8B0.
    EXPECT_EQ(o.wram[0x01FB] | o.wram[0x01FC] << 8, 0xA8B0);
    Outcome d = run_direct(bank_00_A8AD_M0X0, lbl::bank_00_A8AD, entry);
    // The direct run was the last to set this, 8 cycles of the JSL at 8 clocks.
    EXPECT_EQ(at_call, 64u);
    EXPECT_EQ(d.cpu.pb, 0x00);
    expect_every_yield_resumes(lbl::bank_00_A8AD, entry);

    // A far reset that unwinds one frame past its caller: the RTS block does
    // not run, and the result is 0.
    stub(lbl::CODE_B8819F, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 3); });
    d = run_direct(bank_00_A8AD_M0X0, lbl::bank_00_A8AD, entry);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.cpu.pb, 0x00);
    // The stub's added 3 drops the JSL's frame, $01FA to $01FD, and its RTS then pulls the stub's
    // own caller's two bytes, ending at $01FF.
    EXPECT_EQ(d.cpu.s, 0x01FF);
}

} // namespace
