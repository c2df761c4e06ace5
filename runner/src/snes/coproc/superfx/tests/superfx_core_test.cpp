// The SuperFX record: register window, bus ownership, run loop and the
// instruction interpreter, on hand-assembled programs.
#include <gtest/gtest.h>

#include <vector>

#include "superfx_test_support.h"

namespace {

TEST_F(GsuTest, RunLoopWorksOffOwedClocksInIdleSteps) {
    gsu_run(g, 11);
    EXPECT_EQ(g->owed, 5); // one idle step of 6
    EXPECT_EQ(g->anchor, 11u);
    gsu_run(g, 11); // an anchor equal to the clock adds nothing
    EXPECT_EQ(g->owed, 5);
    gsu_run(g, 100);
    EXPECT_EQ(g->owed, 4); // 94 owed, 15 idle steps
    gsu_run(g, 50); // time went back
    EXPECT_EQ(g->owed, 0);
    EXPECT_EQ(g->anchor, 50u);
}

TEST_F(GsuTest, RunLoopStopsAtTheStepCapAndKeepsTheRest) {
    GsuAsm a;
    a.branch(0x05, 0).nop(); // loops forever
    load(a);
    start();
    gsu_run(g, 100000000);
    EXPECT_TRUE(running());
    EXPECT_GT(g->owed, 5); // 2,000,000 steps took less than was owed
    const int64_t left = g->owed;
    gsu_run(g, 100000000);
    EXPECT_LT(g->owed, left);
}

TEST_F(GsuTest, StartOnlyThroughTheHighByteOfR15) {
    gsu_write_register(g, 0x301E, 0x00);
    EXPECT_FALSE(running());
    gsu_write_register(g, 0x301F, 0x00); // leaves R15 unchanged
    EXPECT_TRUE(running());
    EXPECT_EQ(g->r[15].value, 0);
    gsu_write_register(g, 0x3001, 0x12);
    gsu_write_register(g, 0x3000, 0x34);
    EXPECT_EQ(gsu_read_register(g, 0x3000), 0x34);
    EXPECT_EQ(gsu_read_register(g, 0x3001), 0x12);
    EXPECT_EQ(gsu_read_register(g, 0x7001), 0x12); // only address & $3FF counts
}

TEST_F(GsuTest, StopAndIrqAcknowledge) {
    struct Case { uint8_t cfgr; bool irq; } cases[] = {{0x00, true}, {0x80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cfgr);
        gsu_reset(g);
        GsuAsm a;
        a.nop().stop().nop();
        load(a);
        gsu_write_register(g, 0x3037, c.cfgr);
        start();
        ASSERT_GE(run_to_stop(), 0);
        EXPECT_EQ(g->pipeline, 0x01);
        EXPECT_EQ(g->irq_request, c.irq ? 1 : 0);
        EXPECT_EQ((g->sfr & kGsuSfrIrq) != 0, c.irq);
        const uint8_t first = gsu_read_register(g, 0x3031);
        EXPECT_EQ((first & 0x80) != 0, c.irq);
        EXPECT_EQ(gsu_read_register(g, 0x3031) & 0x80, 0);
        EXPECT_EQ(g->irq_request, 0);
    }
}

TEST_F(GsuTest, ClearingGoThroughSfrStopsAndDropsTheCache) {
    start();
    g->cbr = 0x8010;
    g->cache_valid[3] = 1;
    gsu_write_register(g, 0x3030, 0x00);
    EXPECT_FALSE(running());
    EXPECT_EQ(g->cbr, 0);
    EXPECT_EQ(g->cache_valid[3], 0);
    // With GO already clear only the low byte changes.
    g->cbr = 0x8010;
    g->cache_valid[3] = 1;
    gsu_write_register(g, 0x3030, 0x04);
    EXPECT_EQ(g->sfr & 0xFF, 0x04);
    EXPECT_EQ(g->cbr, 0x8010);
    EXPECT_EQ(g->cache_valid[3], 1);
    EXPECT_EQ(gsu_read_register(g, 0x303E), 0x10);
    EXPECT_EQ(gsu_read_register(g, 0x303F), 0x80);
}

TEST_F(GsuTest, CacheLineBecomesValidOnItsLastByte) {
    for (int i = 0; i < 15; ++i) gsu_write_register(g, (uint16_t)(0x3100 + i), (uint8_t)i);
    EXPECT_EQ(g->cache_valid[0], 0);
    gsu_write_register(g, 0x310F, 0xAB);
    EXPECT_EQ(g->cache_valid[0], 1);
    EXPECT_EQ(gsu_read_register(g, 0x310F), 0xAB);
    EXPECT_EQ(gsu_read_register(g, 0x3105), 5);
    // PBR writes invalidate every line.
    gsu_write_register(g, 0x3034, 0xFF);
    EXPECT_EQ(gsu_read_register(g, 0x3034), 0x7F);
    EXPECT_EQ(g->cache_valid[0], 0);
}

TEST_F(GsuTest, OtherWindowRegisters) {
    gsu_write_register(g, 0x3037, 0xFF);
    EXPECT_EQ(g->cfgr, 0xA0);
    gsu_write_register(g, 0x3039, 0xFF);
    EXPECT_EQ(g->clsr, 1);
    gsu_write_register(g, 0x303A, 0xFF);
    EXPECT_EQ(g->scmr, 0x3F);
    gsu_write_register(g, 0x3033, 0xFF);
    EXPECT_EQ(g->bramr, 1);
    gsu_write_register(g, 0x3038, 0x12);
    EXPECT_EQ(g->scbr, 0x12);
    EXPECT_EQ(gsu_read_register(g, 0x303B), 4);
    EXPECT_EQ(gsu_read_register(g, 0x3037), 0); // write-only
    EXPECT_EQ(gsu_read_register(g, 0x3040), 0);
    // A console write to R14 starts a ROM buffer load (5 clocks when fast).
    gsu_write_register(g, 0x301C, 0x00);
    EXPECT_NE(g->sfr & kGsuSfrR, 0);
    EXPECT_EQ(g->rom_buffer_countdown, 5u);
}

TEST_F(GsuTest, BusOwnershipWhileRunning) {
    rom[0x7FFA] = 0x99;
    ram[0x1234] = 0x42;
    EXPECT_EQ(gsu_cpu_read_rom(g, 0x7FFA), 0x99);
    gsu_write_register(g, 0x303A, 0x18); // RON and RAN
    EXPECT_EQ(gsu_cpu_read_rom(g, 0x7FFA), 0x99); // GO clear: the CPU owns both
    EXPECT_EQ(gsu_cpu_read_ram(g, 0x1234, 0x77), 0x42);
    start();
    EXPECT_EQ(gsu_cpu_read_rom(g, 0x7FFA), 0x08);
    EXPECT_EQ(gsu_cpu_read_ram(g, 0x1234, 0x77), 0x77);
    gsu_cpu_write_ram(g, 0x1234, 0x55);
    EXPECT_EQ(ram[0x1234], 0x55);
    gsu_write_register(g, 0x303A, 0x00);
    EXPECT_EQ(gsu_cpu_read_rom(g, 0x7FFA), 0x99);
    EXPECT_EQ(gsu_cpu_read_ram(g, 0x11234, 0), 0x55); // offsets wrap through the mask
}

TEST(GsuAbsent, NullRecordAndEmptyMemoriesAreHarmless) {
    GsuState* none = nullptr;
    gsu_reset(none);
    gsu_run(none, 1000);
    EXPECT_EQ(gsu_read_register(none, 0x3030), 0);
    gsu_write_register(none, 0x301F, 0x80);
    EXPECT_EQ(gsu_cpu_read_rom(none, 5), 0);
    EXPECT_EQ(gsu_cpu_read_ram(none, 5, 0x77), 0x77);
    gsu_cpu_write_ram(none, 5, 1);
    gsu_ws_set_mode(none, 1);
    EXPECT_EQ(gsu_ws_mode(none), 0u);
    gsu_ws_configure(none, 10, 0, 0, 0, 2, 100);
    gsu_ws_set_clear_words(none, nullptr, 3);
    EXPECT_FALSE(gsu_ws_front(none, nullptr, nullptr, nullptr, nullptr));
    gsu_ws_publish(none);
    gsu_free(none);

    // No ROM and no RAM: everything reads 0 and a program of zeros stops.
    GsuState* g = gsu_create(nullptr, 0, nullptr, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(gsu_cpu_read_rom(g, 0x8000), 0);
    EXPECT_EQ(gsu_cpu_read_ram(g, 0x10, 0x77), 0);
    gsu_cpu_write_ram(g, 0x10, 1);
    gsu_ws_set_mode(g, 1);
    gsu_ws_configure(g, 40, 0, 0x8000, 0, 2, 192);
    gsu_write_register(g, 0x3002, 0x00); // R1, a RAM address for STW below
    gsu_write_register(g, 0x301E, 0x00);
    gsu_write_register(g, 0x301F, 0x80);
    EXPECT_EQ(g->ws_armed, 0);
    // Execute a store, a load and a plot directly on the empty memories.
    gsu_execute(g, 0x31);
    gsu_execute(g, 0x41);
    g->colr = 1;
    g->por = 1;
    gsu_plot(g, 0, 0);
    gsu_flush_pixel_cache(g, &g->pixel_cache[0]);
    EXPECT_EQ(gsu_rpix(g, 0, 0), 0);
    gsu_run(g, 100000);
    EXPECT_FALSE(g->sfr & kGsuSfrGo);
    gsu_free(g);
}

// Flag expectations: -1 means "don't care".
struct AluCase {
    const char* name;
    std::vector<uint8_t> code; // executed with Sreg = Dreg = R0 unless prefixed
    uint16_t r0, r1;
    bool carry_in;
    uint16_t want_r0;
    int z, cy, s, ov;
    // R4 and R6 before the code, and the register want_r0 is read from.
    uint16_t r4 = 0, r6 = 0;
    int out = 0;
};

TEST_F(GsuTest, ArithmeticAndShiftsSetTheirFlags) {
    const AluCase cases[] = {
        {"SUB R1", {0x61}, 5, 3, false, 2, 0, 1, 0, 0},
        {"SUB #7 under ALT2", {0x3E, 0x67}, 5, 3, false, 0xFFFE, 0, 0, 1, 0},
        {"SBC R1, carry clear", {0x3D, 0x61}, 5, 3, false, 1, 0, 1, 0, 0},
        {"SBC R1, carry set", {0x3D, 0x61}, 5, 3, true, 2, 0, 1, 0, 0},
        {"CMP R1 changes only flags", {0x3F, 0x61}, 3, 3, false, 3, 1, 1, 0, 0},
        {"SUB overflow", {0x61}, 0x8000, 1, false, 0x7FFF, 0, 1, 0, 1},
        {"ADD overflow", {0x51}, 0x7FFF, 1, false, 0x8000, 0, 0, 1, 1},
        {"ADC #2 under ALT3", {0x3F, 0x52}, 0xFFFF, 0, true, 2, 0, 1, 0, 0},
        {"ASR $FFFF", {0x96}, 0xFFFF, 0, false, 0xFFFF, 0, 1, 1, -1},
        {"DIV2 $FFFF", {0x3D, 0x96}, 0xFFFF, 0, false, 0, 1, 1, 0, -1},
        {"DIV2 $FFFE", {0x3D, 0x96}, 0xFFFE, 0, false, 0xFFFF, 0, 0, 1, -1},
        {"LSR", {0x03}, 0x8001, 0, false, 0x4000, 0, 1, 0, -1},
        {"ROL with carry", {0x04}, 0x8000, 0, true, 0x0001, 0, 1, 0, -1},
        {"ROR with carry", {0x97}, 0x0001, 0, true, 0x8000, 0, 1, 1, -1},
        {"BIC R1", {0x3D, 0x71}, 0x00FF, 0x000F, false, 0x00F0, 0, -1, 0, -1},
        {"XOR #3", {0x3F, 0xC3}, 0x0005, 0, false, 0x0006, 0, -1, 0, -1},
        {"MULT signed bytes", {0x81}, 0x00FF, 0x0002, false, 0xFFFE, 0, -1, 1, -1},
        {"UMULT bytes", {0x3D, 0x81}, 0x00FF, 0x0002, false, 0x01FE, 0, -1, 0, -1},
        {"SEX", {0x95}, 0x0080, 0, false, 0xFF80, 0, -1, 1, -1},
        {"LOB sets S from bit 7", {0x9E}, 0x1280, 0, false, 0x0080, 0, -1, 1, -1},
        {"HIB", {0xC0}, 0x8012, 0, false, 0x0080, 0, -1, 1, -1},
        {"SWAP", {0x4D}, 0x1234, 0, false, 0x3412, 0, -1, 0, -1},
        {"MOVES R1 sets OV from bit 7", {0x20, 0xB1}, 0, 0x0080, false, 0x0080, 0, -1, 0, 1},
        // -1 x $0800: the high word $FFFF, not the low word $F800, stays in R4.
        {"LMULT with R4 as destination", {0x24, 0x3D, 0x9F}, 0, 0, false, 0xFFFF, 0, 1, 1, -1, 0xFFFF, 0x0800, 4},
    };
    for (const AluCase& c : cases) {
        SCOPED_TRACE(c.name);
        gsu_reset(g);
        GsuAsm a;
        for (uint8_t byte : c.code) a.b(byte);
        a.stop().nop();
        load(a);
        set_reg(0, c.r0);
        set_reg(1, c.r1);
        set_reg(4, c.r4);
        set_reg(6, c.r6);
        gsu_write_register(g, 0x3030, c.carry_in ? 0x04 : 0x00);
        start();
        ASSERT_GE(run_to_stop(), 0);
        EXPECT_EQ(g->r[c.out].value, c.want_r0);
        auto check = [&](int want, uint16_t bit) {
            if (want >= 0) {
                EXPECT_EQ((g->sfr & bit) != 0, want == 1) << "bit " << bit;
            }
        };
        check(c.z, kGsuSfrZ);
        check(c.cy, kGsuSfrCy);
        check(c.s, kGsuSfrS);
        check(c.ov, kGsuSfrOv);
    }
}

TEST_F(GsuTest, FractionalMultiplyAndItsClocks) {
    GsuAsm a;
    a.b(0x9F).alt1().b(0x9F).stop().nop(); // FMULT, then LMULT
    load_cache(a);
    set_reg(0, 0x4000);
    set_reg(6, 0xC000);
    set_reg(15, 0);
    gsu_write_register(g, 0x301F, 0x00);
    gsu_step(g); // the NOP in the pipeline
    g->owed = 0;
    EXPECT_EQ(step_cost(), 2 + 7 * 2); // cached fetch plus 7 x T_cache
    EXPECT_EQ(g->r[0].value, 0xF000);  // $4000 x -$4000 = -$10000000
    EXPECT_NE(g->sfr & kGsuSfrS, 0);
    gsu_step(g); // ALT1
    g->cfgr = 0x20;
    g->owed = 0;
    EXPECT_EQ(step_cost(), 2 + 3 * 2);
    EXPECT_EQ(g->r[0].value, 0x0400); // -$1000 x -$4000 = $4000000
    EXPECT_EQ(g->r[4].value, 0x0000);
}

TEST_F(GsuTest, BranchDelaySlotRunsAndPrefixesSurvive) {
    GsuAsm a;
    a.branch(0x05, 4); // BRA to offset 4
    a.inc(1);          // 2: the delay slot runs
    a.inc(2);          // 3: skipped
    a.inc(3);          // 4
    a.alt2().to(5);    // prefixes set before a branch
    a.branch(0x05, 10);
    a.add(3);          // 9: delay slot, ADD #3 into R5 under the kept prefix
    a.stop().nop();    // 10
    load(a);
    set_reg(0, 10);
    start();
    ASSERT_GE(run_to_stop(), 0);
    EXPECT_EQ(g->r[1].value, 1);
    EXPECT_EQ(g->r[2].value, 0);
    EXPECT_EQ(g->r[3].value, 1);
    EXPECT_EQ(g->r[5].value, 13);
    EXPECT_EQ(g->r[0].value, 10);
}

TEST_F(GsuTest, Alt2ThenAlt1LeavesBothAndClearsB) {
    GsuAsm a;
    a.with(1).alt2().alt1().stop().nop();
    load(a);
    start();
    gsu_step(g); // NOP
    gsu_step(g); // WITH R1
    EXPECT_NE(g->sfr & kGsuSfrB, 0);
    gsu_step(g); // ALT2
    EXPECT_EQ(g->sfr & kGsuSfrB, 0);
    gsu_step(g); // ALT1
    EXPECT_EQ(g->sfr & (kGsuSfrAlt1 | kGsuSfrAlt2), kGsuSfrAlt1 | kGsuSfrAlt2);
    EXPECT_EQ(g->sreg, 1);
    EXPECT_EQ(g->dreg, 1);
}

TEST_F(GsuTest, LoopMoveAndJumps) {
    GsuAsm a;
    a.ibt(12, 5);          // 0
    a.iwt(13, 0x8005);     // 2
    a.inc(3);              // 5: loop body
    a.loop().nop();        // 6
    a.move(4, 3);          // 8: MOVE R4, R3
    a.iwt(8, 0x8020);      // 10
    a.b(0x98).nop();       // 13: JMP R8 with its delay slot
    load(a);
    GsuAsm far;
    far.b(0x91).stop().nop(); // LINK #1 at $8020
    load(far, 0x20);
    start();
    ASSERT_GE(run_to_stop(), 0);
    EXPECT_EQ(g->r[3].value, 5);
    EXPECT_EQ(g->r[4].value, 5);
    EXPECT_EQ(g->r[12].value, 0);
    EXPECT_EQ(g->r[11].value, 0x8022); // R15 during LINK is $8021
}

TEST_F(GsuTest, RamLoadsAndStores) {
    ram[0x100] = 0xAA;
    ram[0x101] = 0x55;
    ram[0x46] = 0x34;
    ram[0x47] = 0x12;
    GsuAsm a;
    a.ldw(3);                 // LDW (R3), R3 = $0101: high byte from $0100
    a.to(5).alt1().ldw(3);    // LDB (R3) into R5
    a.alt1().b(0xA6).b(0x23); // LMS R6, ($46)
    a.iwt(7, 0xBEEF).sm(7, 0x0300);
    a.iwt(7, 0xCAFE).with(7).b(0x90); // SBK: back to $0300, the last RAM address
    a.iwt(8, 0x0400).from(7).alt1().stw(8); // STB (R8)
    a.stop().nop();
    load(a);
    set_reg(3, 0x0101);
    start();
    ASSERT_GE(run_to_stop(), 0);
    gsu_run(g, 1000); // let the write buffer drain
    EXPECT_EQ(g->r[0].value, 0xAA55);
    EXPECT_EQ(g->r[5].value, 0x0055);
    EXPECT_EQ(g->r[6].value, 0x1234);
    EXPECT_EQ(ram[0x300], 0xFE);
    EXPECT_EQ(ram[0x301], 0xCA);
    EXPECT_EQ(ram[0x400], 0xFE);
    EXPECT_EQ(ram[0x401], 0x00);
}

TEST_F(GsuTest, StwSecondByteWaitsInTheWriteBuffer) {
    GsuAsm a;
    a.stw(1).ldw(1).stop().nop(); // run from the code cache: fetches cost 2
    load_cache(a);
    set_reg(0, 0xBEEF);
    set_reg(1, 0x0200);
    set_reg(15, 0);
    gsu_write_register(g, 0x301F, 0x00);
    gsu_step(g); // NOP
    gsu_step(g); // STW: the low byte is written once the high byte queues
    EXPECT_EQ(ram[0x200], 0xEF);
    EXPECT_EQ(ram[0x201], 0x00);
    EXPECT_EQ(g->ram_buffer_countdown, 6u);
    g->owed = 0;
    set_reg(0, 0); // the load below must bring the word back
    EXPECT_EQ(step_cost(), 2 + 4); // fetch, then the wait for the buffered byte
    EXPECT_EQ(ram[0x201], 0xBE);
    EXPECT_EQ(g->r[0].value, 0xBEEF);
}

TEST_F(GsuTest, R14WritesRestartTheRomBuffer) {
    rom[0x10100] = 0x11; // bank 2 $8100
    rom[0x10101] = 0x22;
    GsuAsm a;
    a.iwt(14, 0x8100).inc(14).getb().stop().nop();
    load_cache(a);
    g->rombr = 2;
    set_reg(15, 0);
    gsu_write_register(g, 0x301F, 0x00);
    gsu_step(g); // NOP
    gsu_step(g); // IWT R14
    EXPECT_NE(g->sfr & kGsuSfrR, 0);
    EXPECT_EQ(g->rom_buffer_countdown, 6u);
    gsu_step(g); // INC R14 before the load finished: it starts again
    EXPECT_EQ(g->rom_buffer_countdown, 6u);
    g->owed = 0;
    EXPECT_EQ(step_cost(), 2 + 4); // GETB waits for the rest
    EXPECT_EQ(g->r[0].value, 0x22);
    EXPECT_EQ(g->sfr & kGsuSfrR, 0);
}

TEST_F(GsuTest, CodeCacheWindowFromCbr8000) {
    GsuAsm a;
    a.cache().iwt(15, 0x81F0).nop();
    load(a);
    GsuAsm tail;
    for (int i = 0; i < 14; ++i) tail.nop();
    tail.inc(14).nop().stop().nop(); // $81FE INC R14, $8200 STOP
    load(tail, 0x1F0);
    start();
    int guard = 0;
    while (g->r[15].value != 0x8200 && guard++ < 100) gsu_step(g);
    ASSERT_EQ(g->r[15].value, 0x8200);
    EXPECT_EQ(g->cbr, 0x8000);
    EXPECT_EQ(g->cache_valid[31], 1);
    EXPECT_EQ(g->cache[0x1FE], 0xDE);
    EXPECT_EQ(g->rom_buffer_countdown, 6u);
    g->owed = 0;
    // $8200 lies outside the cache: wait for the ROM buffer, then T_mem.
    EXPECT_EQ(step_cost(), 6 + 6);
    EXPECT_EQ(g->pipeline, 0x00);
    EXPECT_EQ(g->cache_valid[0], 1);
}

TEST_F(GsuTest, LineFillAndCachedFetchClocks) {
    GsuAsm a;
    a.nop().nop().stop().nop();
    load_cache(a); // valid lines at CBR 0
    set_reg(15, 0);
    gsu_write_register(g, 0x301F, 0x00);
    g->owed = 0;
    EXPECT_EQ(step_cost(), 2);
    gsu_write_register(g, 0x3039, 1); // fast clock
    EXPECT_EQ(step_cost(), 1);
    gsu_invalidate_cache(g);
    EXPECT_EQ(step_cost(), 16 * 5); // the line is filled from memory
}

} // namespace
