// The harness's own behaviour that routine tests rely on: the listing image
// in every fixture, continuing a run, entry by a tail jump, the battery RAM,
// the sound-CPU stand-in, the run limits, the stray code and open-bus
// reads that make the sweep skip a seed, and the callees a reference run
// interprets. Where no written routine does what a check needs, small
// hand-assembled pieces run at the address of a label that is not written
// (interpreted runs).
#include "listing_image.h"
#include "routine_harness.h"
#include "sweep.h"
#include "wram/shared.h"

#include "bus.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <gtest/gtest-spi.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using routine_test::ApuRead;
using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

// A label without a variant, where the hand-assembled pieces run.
const KitLabel& kScratch = lbl::CODE_808C6C;

class HarnessTest : public routine_test::RoutineTest {
protected:
    // The messages of the failures the body records (they do not fail this test).
    static std::vector<std::string> failures_of(const std::function<void()>& body) {
        testing::TestPartResultArray results;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            body();
        }
        std::vector<std::string> out;
        for (int i = 0; i < results.size(); ++i) out.push_back(results.GetTestPartResult(i).message());
        return out;
    }
    static bool any_contains(const std::vector<std::string>& messages, const char* text) {
        for (const std::string& m : messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HarnessTest, EveryFixtureHoldsTheListingImage) {
    // Nothing placed by hand: every listed byte is there.
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        const ListingChunk& c = g_listing_chunks[i];
        SCOPED_TRACE(c.label);
        for (uint32_t k = 0; k < c.len; ++k)
            ASSERT_EQ(rom_byte((c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF)), c.bytes[k]) << k;
    }
    // A test's own bytes go over them, and rom_listing puts a label's back.
    rom(0x80C955, {0xEA, 0xEA});
    EXPECT_EQ(rom_byte(0x80C955), 0xEA);
    rom_listing(lbl::CODE_80C955);
    EXPECT_EQ(rom_byte(0x80C955), 0x4B); // PHK
    EXPECT_EQ(rom_byte(0x80C956), 0xAB); // PLB
}

TEST_F(HarnessTest, ContinuingStartsFromThePreviousOutcome) {
    vram_word(5, 0x1234);
    sram_byte(0, 0x11);
    Entry entry;
    entry.db = 0x7E;
    Outcome first = run_differential(lbl::CODE_80C955, entry); // display off: DB $80, INIDISP $8F
    ASSERT_EQ(console->ppu->inidisp, 0x8F);
    // Changes between the runs go into the outcome's memories.
    const uint8_t seed[4] = {0x55, 0xAA, 0x65, 0x37};
    std::copy(seed, seed + 4, first.wram.begin() + wram::RandomByteState);
    first.vram[6] = 0x4321;
    first.sram[1] = 0x22;
    Entry next = routine_test::continuing(first);
    EXPECT_EQ(next.db, 0x80);
    EXPECT_EQ(next.s, 0x01FF);
    next.a = 0xAB00;
    Outcome second = run_differential(lbl::CODE_80C219, next); // one random step
    EXPECT_EQ(word(second, wram::RandomByteState), 0x523C) << "the step ran on the edited seed";
    EXPECT_EQ(second.cpu.db, 0x80) << "registers as the first run left them";
    EXPECT_EQ(second.vram[5], 0x1234);
    EXPECT_EQ(second.vram[6], 0x4321);
    EXPECT_EQ(second.sram[0], 0x11);
    EXPECT_EQ(second.sram[1], 0x22);
    EXPECT_EQ(console->ppu->inidisp, 0x8F) << "the console as the first run left it";
    EXPECT_TRUE(second.io.empty()) << "each run logs its own writes";
    // A run without continuing starts from the fixture again.
    Outcome fresh = run_translated(lbl::CODE_80C219, Entry{});
    EXPECT_EQ(word(fresh, wram::RandomByteState), 0);
    EXPECT_NE(console->ppu->inidisp, 0x8F);
    EXPECT_EQ(fresh.sram[1], 0);
}

TEST_F(HarnessTest, TailJumpEntryHandsTheCallersFrameOver) {
    // The pause stub jumps on to the paused frame, stubbed here.
    stub(lbl::CODE_809AFF, StubReturn::kRts);
    for (bool jsl : {false, true}) {
        SCOPED_TRACE(jsl ? "JSL" : "JSR");
        if (jsl) stub(lbl::CODE_809AFF, StubReturn::kRtl);
        Entry entry;
        entry.tail_jump = true;
        entry.jsl = jsl;
        Outcome o = run_differential(lbl::CODE_809753, entry);
        ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_809AFF"});
        EXPECT_EQ(o.calls[0].s, jsl ? 0x01FC : 0x01FD) << "only the caller's return address on the stack";
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_TRUE(o.wai_stop);
        // The first stop is the dispatcher stand-in's jump.
        auto points = yield_points(lbl::CODE_809753, entry);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points[0].block, 0x80FF10u);
        EXPECT_EQ(points[1].block, 0x809753u);
        expect_every_yield_resumes(lbl::CODE_809753, entry);
        Outcome direct = run_direct(CODE_809753_M0X0, lbl::CODE_809753, entry);
        EXPECT_EQ(direct.result, 0);
        EXPECT_EQ(direct.cpu.s, 0x01FF);
    }
}

// CODE_B69B5C calls the animation tick (Anim_Advance, run for real), which
// ends in a tail jump to the stepper, stubbed here, then calls CODE_BFC703.
// Without stub_jumps_return the jump hands the scheduler run to the
// interpreter, which then runs the rest of CODE_B69B5C; with it the stub
// returns to the translated code. The tracked instructions tell which.
TEST_F(HarnessTest, AStubReachedByAJumpReturnsToTranslatedCodeWhenAsked) {
    for (const KitLabel* l : {&lbl::CODE_BE80F6, &lbl::CODE_BE812E, &lbl::CODE_BFC703}) stub(*l, StubReturn::kRtl);
    track_code({0xB69B5C, 0xB69B60, 0xB69B64});
    const std::map<uint32_t, uint32_t> all{{0xB69B5C, 1}, {0xB69B60, 1}, {0xB69B64, 1}};
    Entry e;
    e.jsl = true;
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "stubs return to translated code" : "a jump hands the run to the interpreter");
        stub_jumps_return(back);
        Outcome i = run_interpreted(lbl::CODE_B69B5C, e);
        Outcome t = run_translated(lbl::CODE_B69B5C, e);
        expect_same_state(i, t, "translated against interpreted");
        ASSERT_EQ(call_names(t).size(), 2u);
        EXPECT_EQ(call_names(t)[1], "CODE_BFC703");
        EXPECT_EQ(i.interpreted_code, all);
        if (back)
            EXPECT_TRUE(t.interpreted_code.empty());
        else
            EXPECT_EQ(t.interpreted_code, (std::map<uint32_t, uint32_t>{{0xB69B60, 1}, {0xB69B64, 1}}));
    }
}

TEST_F(HarnessTest, BatteryRamIsRebuiltForEveryRunAndCompared) {
    rom(kScratch.addr, {0xAF, 0x02, 0x60, 0x30,  // LDA $30:6002
                        0x8F, 0x12, 0x00, 0x7E,  // STA $7E:0012
                        0xAF, 0x00, 0x60, 0x30,  // LDA $30:6000
                        0x8F, 0x10, 0x00, 0x7E,  // STA $7E:0010
                        0xA9, 0x34, 0x12,        // LDA #$1234
                        0x8F, 0x02, 0x60, 0x30,  // STA $30:6002
                        0x60});                  // RTS
    sram_word(0, 0xBEEF);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Outcome o = run_interpreted(kScratch, Entry{});
        EXPECT_EQ(word(o, 0x10), 0xBEEF) << "the builder's word";
        EXPECT_EQ(word(o, 0x12), 0x0000) << "the previous run's write is gone";
        ASSERT_EQ(o.sram.size(), 0x800u);
        EXPECT_EQ(o.sram[2] | o.sram[3] << 8, 0x1234);
    }
    Outcome a = run_interpreted(kScratch, Entry{});
    Outcome b = a;
    b.sram[0x7FF] ^= 1;
    EXPECT_TRUE(any_contains(failures_of([&] { expect_same_state(a, b, "battery RAM"); }),
                             "first battery RAM difference at offset $7ff"));
}

TEST_F(HarnessTest, SoundCpuStandInAnswersByScriptOrFunction) {
    rom(kScratch.addr, {0xE2, 0x20,             // SEP #$20
                        0xAD, 0x40, 0x21,       // LDA $2140
                        0x85, 0x10,             // STA $10
                        0xAD, 0x40, 0x21, 0x85, 0x11,
                        0xAD, 0x40, 0x21, 0x85, 0x12,
                        0xAD, 0x41, 0x21, 0x85, 0x13, // LDA $2141; STA $13
                        0xC2, 0x20,             // REP #$20
                        0xAD, 0x42, 0x21,       // LDA $2142 (ports 2 and 3)
                        0x85, 0x14,             // STA $14
                        0x60});
    apu_script({{0, 0xAA}, {0, 0xBB}, {1, 0xCC}, {2, 0x11}, {3, 0x22}});
    Outcome first = run_interpreted(kScratch, Entry{});
    const std::vector<uint8_t> read(first.wram.begin() + 0x10, first.wram.begin() + 0x16);
    EXPECT_EQ(read, (std::vector<uint8_t>{0xAA, 0xBB, 0xBB, 0xCC, 0x11, 0x22})) << "a port repeats its last value";
    expect_same_state(first, run_interpreted(kScratch, Entry{}), "the script starts again in every run");

    // A function: an echo of what the CPU wrote, plus the read's index.
    rom(kScratch.addr, {0xE2, 0x20, 0xA9, 0x5A, 0x8D, 0x41, 0x21, // SEP #$20; LDA #$5A; STA $2141
                        0xAD, 0x41, 0x21, 0x85, 0x10,             // LDA $2141; STA $10
                        0xAD, 0x41, 0x21, 0x85, 0x11,             // LDA $2141; STA $11
                        0xAD, 0x40, 0x21, 0x85, 0x12,             // LDA $2140; STA $12
                        0xC2, 0x20, 0x60});
    apu_answer([](int port, const uint8_t written[4], int index) {
        return static_cast<uint8_t>(written[port] + index);
    });
    Outcome echo = run_interpreted(kScratch, Entry{});
    EXPECT_EQ(echo.wram[0x10], 0x5A);
    EXPECT_EQ(echo.wram[0x11], 0x5B);
    EXPECT_EQ(echo.wram[0x12], 0x00);
    EXPECT_EQ(echo.io, (std::vector<IoWrite>{{0x2141, 0x5A}}));
}

TEST_F(HarnessTest, StepCapBoundsInterpretedRuns) {
    // A loop that writes nothing: the cap counts the steps since the last
    // write (the caller's call).
    rom(kScratch.addr, {0xE8,         // INX
                        0x80, 0xFD}); // BRA to the INX
    for (int64_t cap : {2000, 20000}) {
        SCOPED_TRACE(cap);
        step_cap(cap);
        Outcome o = run_interpreted(kScratch, Entry{});
        EXPECT_FALSE(o.wai_stop) << "the run did not reach the caller's wait";
        EXPECT_NEAR(o.cpu.x, cap / 2, 2) << "two steps a pass";
    }
}

TEST_F(HarnessTest, ClockCapFailsATranslatedRunThatDoesNotEnd) {
    // The map writer with a picture of size 0: 256 rows of 65,536 bytes.
    clock_cap(200000);
    std::vector<std::string> failures = failures_of([&] { run_translated(lbl::CODE_80C0B4, Entry{}); });
    EXPECT_TRUE(any_contains(failures, "did not end within 200000 master clocks"));
    // The interpreted run just stops there.
    Outcome i = run_interpreted(lbl::CODE_80C0B4, Entry{});
    EXPECT_FALSE(i.wai_stop);
    EXPECT_GE(i.cpu.master_clock, 200000u);
}

// The sweep skips a seed whose reference run tells nothing, with the reason
// (unheld code, the cap); a reference that reads an address nothing answers
// or has a DMA copy a register that follows the clock is compared, and the
// run names what it read: the stand-in's bytes, run interpreted from the
// harness's caller (JSR), do one thing each.
TEST_F(HarnessTest, ASeedIsSkippedForUnheldCodeOrTheCapAndTheRunNamesWhatNothingAnswers) {
    using routine_sweep::Skip;
    const uint16_t next = static_cast<uint16_t>(kScratch.addr + 4); // the RTS after the stand-in's JML
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;       // at the stand-in
        uint32_t placed_at = 0;           // and these bytes there (0: none)
        std::vector<uint8_t> placed;
        Skip skip;
        const char* says;                 // the stray's description ("": none)
    } cases[] = {
        {"a jump into bytes nothing holds", {0x5C, 0x00, 0x80, 0xB0}, 0, {}, Skip::kUnheldCode,
         "ran $B0:8000, a byte no listing, gap or interpret line holds, interpreted after $80:8C6C"},
        {"bytes the test placed, run at an address that shows them", {0x5C, 0x00, 0x90, 0xF0, 0x60}, 0xB09000,
         {0x5C, static_cast<uint8_t>(next), static_cast<uint8_t>(next >> 8), 0x80}, Skip::kNone, ""},
        {"a read of an address no register answers", {0xAD, 0x00, 0x22, 0x60}, 0, {}, Skip::kNone,
         "read $80:2200, which nothing answers (open bus), interpreted at $80:8C6C"},
        {"a read of a write-only register", {0xAD, 0x00, 0x42, 0x60}, 0, {}, Skip::kNone,
         "read $80:4200, which nothing answers (open bus), interpreted at $80:8C6C"},
        // $4300 holds $43, the operand's high byte, which open bus would give.
        {"a register that holds the open-bus byte", {0xAD, 0x00, 0x43, 0x60}, 0, {}, Skip::kNone, ""},
        {"a loop the step cap ends", {0x80, 0xFE}, 0, {}, Skip::kCap, ""},
        // Channel 0, mode 0 to $2118, from $80:420F for 3 bytes: the NMI flag
        // ($4210) is the first clock-following byte, copied by the $420B write.
        {"a DMA that copies the blank and interrupt flags",
         {0xA9, 0x00, 0x8D, 0x00, 0x43, 0xA9, 0x18, 0x8D, 0x01, 0x43, 0xA9, 0x0F, 0x8D, 0x02, 0x43, 0xA9, 0x42,
          0x8D, 0x03, 0x43, 0xA9, 0x80, 0x8D, 0x04, 0x43, 0xA9, 0x03, 0x8D, 0x05, 0x43, 0xA9, 0x00, 0x8D, 0x06,
          0x43, 0xA9, 0x01, 0x8D, 0x0B, 0x42, 0x60},
         0, {}, Skip::kNone,
         "copied $80:4210 by DMA, a register whose value follows the clock, interpreted at $80:8C91"},
        // The same DMA from WRAM copies nothing that follows the clock.
        {"a DMA from WRAM",
         {0xA9, 0x00, 0x8D, 0x00, 0x43, 0xA9, 0x18, 0x8D, 0x01, 0x43, 0xA9, 0x0F, 0x8D, 0x02, 0x43, 0xA9, 0x42,
          0x8D, 0x03, 0x43, 0xA9, 0x7E, 0x8D, 0x04, 0x43, 0xA9, 0x03, 0x8D, 0x05, 0x43, 0xA9, 0x00, 0x8D, 0x06,
          0x43, 0xA9, 0x01, 0x8D, 0x0B, 0x42, 0x60},
         0, {}, Skip::kNone, ""},
    };
    io_init(0x4300, 0x43);
    step_cap(2000);
    Entry entry;
    entry.m8 = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rom(kScratch.addr, c.bytes);
        if (c.placed_at) rom(c.placed_at, c.placed);
        const Outcome o = run_interpreted(kScratch, entry);
        EXPECT_EQ(routine_sweep::skip_reason(o), c.skip) << routine_sweep::skip_name(routine_sweep::skip_reason(o))
                                                         << ": " << routine_test::describe(o.stray);
        if (*c.says) {
            EXPECT_EQ(routine_test::describe(o.stray), c.says);
            EXPECT_EQ(routine_test::describe(routine_test::first_stray(o, o.stray.kind)), c.says);
        } else {
            EXPECT_EQ(o.stray.kind, routine_test::StrayKind::kNone) << routine_test::describe(o.stray);
        }
    }
    // The bytes a gap line names ($80:876C) and those an interpret line's
    // flow enters ($BF:9567 up to the file's next listed byte at $BF:956D)
    // are held, though no listing gives them: the zero bytes the image has
    // there run without a stray step among them (where the run goes on from
    // there is another matter).
    struct Named {
        uint32_t first, last;
    } named[] = {{0x80876C, 0x80876C}, {0xBF9567, 0xBF956C}};
    for (const Named& n : named) {
        SCOPED_TRACE(testing::Message() << std::hex << "$" << n.first);
        for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
            const ListingChunk& c = g_listing_chunks[i];
            ASSERT_FALSE(c.addr24 <= n.last && c.addr24 + c.len > n.first) << c.label << " lists these bytes";
        }
        rom(kScratch.addr, {0x5C, static_cast<uint8_t>(n.first), static_cast<uint8_t>(n.first >> 8),
                            static_cast<uint8_t>(n.first >> 16)});
        const Outcome o = run_interpreted(kScratch, entry);
        EXPECT_FALSE(o.stray.kind == routine_test::StrayKind::kUnheldCode && o.stray.addr >= n.first &&
                     o.stray.addr <= n.last)
            << routine_test::describe(o.stray);
    }
}

// A translated run that reads open bus where its interpreted run does not
// fails the sweep's test; against a reference that read open bus first at
// the same address it is compared as any run, at another address it fails. The stand-in's interpreted bytes return at once;
// the translated sprite routine reads $0EF1,X with X far past the slot
// table: $80:22F1, an address no register answers.
TEST_F(HarnessTest, ATranslatedRunThatReadsOpenBusWhereTheInterpretedDoesNotFails) {
    const KitLabel& routine = lbl::QVR1_OWSpr06_BoomBox_Main;
    stub(lbl::CODE_BCEF9A, StubReturn::kRtl);
    stub(lbl::CODE_80D0ED, StubReturn::kRts);
    Entry entry;
    entry.x = 0x1400;
    const Outcome translated = run_translated(routine, entry);
    EXPECT_EQ(translated.stray.kind, routine_test::StrayKind::kOpenBus);
    rom(routine.addr, {0x60}); // RTS
    const Outcome interpreted = run_interpreted(routine, entry);
    EXPECT_EQ(interpreted.stray.kind, routine_test::StrayKind::kNone) << routine_test::describe(interpreted.stray);
    EXPECT_NONFATAL_FAILURE(routine_sweep::expect_no_stray(translated, interpreted, "the translated run"),
                            "the translated run read $80:22F1, which nothing answers (open bus), in translated code "
                            "of QVR1_OWSpr06_BoomBox_Main_M0X0, where the interpreted run did not");
    routine_sweep::expect_no_stray(interpreted, interpreted, "the interpreted run");
    routine_sweep::expect_no_stray(translated, translated, "a run whose reference read open bus too");
    // A reference whose first unanswered read was elsewhere (the same read
    // carried into the next bank): the address tells the two apart, though
    // both read the same open-bus byte.
    Outcome elsewhere = translated;
    elsewhere.strays[static_cast<int>(routine_test::StrayKind::kOpenBus) - 1].addr = 0x8122F1;
    EXPECT_NONFATAL_FAILURE(routine_sweep::expect_no_stray(translated, elsewhere, "the translated run"),
                            "where the interpreted run first read $81:22F1, which nothing answers (open bus)");
    EXPECT_NONFATAL_FAILURE(routine_sweep::expect_no_stray(interpreted, elsewhere, "the translated run"),
                            "the translated run did not do what the interpreted run did: it read $81:22F1");
}

// A DMA of a register that follows the clock parts two runs for no fault:
// the same DMA (channel 0, 32 bytes from the fixed address $80:4212,
// HVBJOY, to VRAM) started by interpreted bytes and by native code as a
// translated routine starts it. The console moves the beam on at every
// HVBJOY read of translated code (its polling loops would otherwise never
// see it move), so the native DMA's later bytes carry the H-blank bit,
// where the interpreted one's do not. Given the interpreted run's bytes
// (replay_clock_reads, as the sweep gives every run of a seed its
// reference's), the native DMA copies the same.
int hvbjoy_dma_natively(RecompCpu* cpu) {
    const uint8_t writes[][2] = {{0x00, 0x08}, {0x01, 0x18}, {0x02, 0x12}, {0x03, 0x42},
                                 {0x04, 0x80}, {0x05, 0x20}, {0x06, 0x00}};
    for (const auto& w : writes) bus_write8(cpu, 0x80, static_cast<uint16_t>(0x4300 | w[0]), w[1]);
    bus_write8(cpu, 0x80, 0x420B, 0x01);
    cpu->s = static_cast<uint16_t>(cpu->s + 2); // the caller's return address, as RTS takes it
    return 0;
}

TEST_F(HarnessTest, ADmaOfHvbjoyFromTranslatedCodeCopiesOtherBytesThanFromTheInterpreter) {
    rom(kScratch.addr, {0xA9, 0x08, 0x8D, 0x00, 0x43, 0xA9, 0x18, 0x8D, 0x01, 0x43, 0xA9, 0x12, 0x8D, 0x02, 0x43,
                        0xA9, 0x42, 0x8D, 0x03, 0x43, 0xA9, 0x80, 0x8D, 0x04, 0x43, 0xA9, 0x20, 0x8D, 0x05, 0x43,
                        0xA9, 0x00, 0x8D, 0x06, 0x43, 0xA9, 0x01, 0x8D, 0x0B, 0x42, 0x60});
    io_init(0x2115, 0x00); // VRAM address + 1 after each low byte
    Entry entry;
    entry.m8 = true;
    const Outcome interpreted = run_interpreted(kScratch, entry);
    EXPECT_EQ(interpreted.stray.kind, routine_test::StrayKind::kClockRead) << routine_test::describe(interpreted.stray);
    const Outcome native = run_direct(hvbjoy_dma_natively, kScratch, entry);
    EXPECT_EQ(native.stray.kind, routine_test::StrayKind::kClockRead) << routine_test::describe(native.stray);
    int h_blank_interpreted = 0, h_blank_native = 0;
    for (int w = 0; w < 32; ++w) {
        h_blank_interpreted += (interpreted.vram[w] & 0x40) != 0;
        h_blank_native += (native.vram[w] & 0x40) != 0;
    }
    EXPECT_EQ(h_blank_interpreted, 0);
    EXPECT_GT(h_blank_native, 0) << "the native DMA's HVBJOY bytes carry the H-blank bit";
    EXPECT_NE(interpreted.vram, native.vram);
    ASSERT_EQ(interpreted.clock_reads.size(), 32u);
    EXPECT_EQ(interpreted.clock_reads[0], (routine_test::ClockRead{0x804212, true, interpreted.clock_reads[0].value}));
    replay_clock_reads(&interpreted);
    const Outcome replayed = run_direct(hvbjoy_dma_natively, kScratch, entry);
    expect_same_clock_reads(interpreted, replayed, "the native run");
    EXPECT_EQ(interpreted.vram, replayed.vram);
}

// A CPU's reads of registers that follow the clock part two runs for no
// fault, and agree when the second run is given the first one's bytes:
// sixteen reads of HVBJOY (the console moves the beam on at every read of
// translated code, the interpreter by its own clock), and the H counter
// latched through $2137 at the run's clock, read through $213C twice (low
// byte, then the high bit; native code here charges no cycles, so it
// latches another position). Interpreted bytes and native code that does
// what a translated routine would: each stores the bytes it read at $0000
// on. With the reference's bytes, a store to the wrong place still fails,
// and so does a run whose reads are not the reference's.
constexpr uint8_t kHvbjoyLoop[] = {0xA2, 0x00, 0xAD, 0x12, 0x42, 0x95, 0x00, 0xE8,
                                   0xE0, 0x10, 0xD0, 0xF6, 0x60}; // LDX #0; LDA $4212; STA $00,X; INX; CPX #16; BNE; RTS
constexpr uint8_t kCounterLatch[] = {0xAD, 0x37, 0x21, 0xAD, 0x3C, 0x21, 0x85, 0x00,
                                     0xAD, 0x3C, 0x21, 0x85, 0x01, 0x60}; // LDA $2137; LDA $213C; STA $00; LDA $213C; STA $01; RTS

// The natives' choices: the register read, how many reads, and where the
// first byte goes.
struct NativeReads {
    uint16_t reg = 0x4212;
    int count = 16;
    uint16_t first = 0x0000;
    bool latch = false;
};
NativeReads g_native;

int clock_reads_natively(RecompCpu* cpu) {
    if (g_native.latch) bus_read8(cpu, 0x80, 0x2137);
    for (int k = 0; k < g_native.count; ++k)
        bus_write8(cpu, 0x00, static_cast<uint16_t>(g_native.first + k), bus_read8(cpu, 0x80, g_native.reg));
    cpu->s = static_cast<uint16_t>(cpu->s + 2); // the caller's return address, as RTS takes it
    return 0;
}

TEST_F(HarnessTest, ACpuReadOfAClockFollowingRegisterPartsRunsWithoutReplayAndAgreesWithIt) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        NativeReads native;
        size_t reads; // the clock-following reads of the interpreted run
    } cases[] = {
        {"LDA $4212, sixteen times", {std::begin(kHvbjoyLoop), std::end(kHvbjoyLoop)}, {0x4212, 16, 0, false}, 16},
        {"LDA $2137, then LDA $213C twice", {std::begin(kCounterLatch), std::end(kCounterLatch)},
         {0x213C, 2, 0, true}, 3},
    };
    Entry entry;
    entry.m8 = true;
    entry.x8 = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rom(kScratch.addr, c.bytes);
        g_native = c.native;
        replay_clock_reads(nullptr);
        const Outcome interpreted = run_interpreted(kScratch, entry);
        ASSERT_EQ(interpreted.clock_reads.size(), c.reads);
        EXPECT_EQ(interpreted.clock_reads.back().addr, 0x800000u | c.native.reg);
        EXPECT_FALSE(interpreted.clock_reads[0].dma);
        const Outcome apart = run_direct(clock_reads_natively, kScratch, entry);
        expect_same_clock_reads(interpreted, apart, "the native run");
        EXPECT_NE(std::vector<uint8_t>(interpreted.wram.begin(), interpreted.wram.begin() + 16),
                  std::vector<uint8_t>(apart.wram.begin(), apart.wram.begin() + 16))
            << "without replay the runs read other bytes";
        // The memories, I/O writes and calls compared; the registers are
        // the interpreted run's (the native code does not keep them).
        auto natively = [&]() {
            Outcome o = run_direct(clock_reads_natively, kScratch, entry);
            o.cpu = interpreted.cpu;
            return o;
        };
        replay_clock_reads(&interpreted);
        const Outcome replayed = natively();
        expect_same_clock_reads(interpreted, replayed, "the native run");
        expect_same_state(interpreted, replayed, "the native run, given the interpreted run's bytes", false);
        EXPECT_EQ(replayed.clock_reads, interpreted.clock_reads);

        // Given the same bytes, a wrong store fails, and so do other reads.
        g_native.first = 1;
        const Outcome wrong_store = natively();
        EXPECT_NONFATAL_FAILURE(expect_same_state(interpreted, wrong_store, "a wrong store", false),
                                "first WRAM difference at $");
        g_native = c.native;
        g_native.reg = 0x4211;
        const Outcome other = run_direct(clock_reads_natively, kScratch, entry);
        EXPECT_NONFATAL_FAILURE(expect_same_clock_reads(interpreted, other, "the native run"),
                                std::string(c.native.latch ? "the native run: its clock-following read 1 is of "
                                                             "$80:4211, where the reference's read 1 is of $80:213C"
                                                           : "the native run: its clock-following read 0 is of "
                                                             "$80:4211, where the reference's read 0 is of $80:4212"));
        g_native = c.native;
        g_native.count = c.native.count - 1;
        const Outcome fewer = run_direct(clock_reads_natively, kScratch, entry);
        EXPECT_NONFATAL_FAILURE(expect_same_clock_reads(interpreted, fewer, "the native run"),
                                "the native run made " + std::to_string(c.reads - 1) +
                                    " clock-following reads, where the reference made " + std::to_string(c.reads));
    }
}

// Every seed of a sweep test starts from the test's own fixture: what a
// rule's fix set for one seed (a stub, ROM bytes, WRAM words) and the
// dispatcher stand-in of a tail-jump seed are gone in the next seed, so a
// seed makes the runs it makes alone. The rule here stubs the display-off
// routine in the even seeds only, places a ROM byte and fixes a WRAM word in
// seed 0 only; the routine (at a label without a variant) calls the
// display-off routine and returns.
class SweepSeedTest : public routine_sweep::RoutineSweep {};

TEST_F(SweepSeedTest, ARuleThatStubsACalleeInEvenSeedsOnlyRunsItForRealInTheOddSeeds) {
    const uint32_t placed = 0xB09000, fixed = 0x3000;
    const routine_sweep::Rule rule{
        .label = kScratch.name,
        .why = "stubs the display-off routine in the even seeds",
        .fix = [=](routine_sweep::RoutineSweep& t, Entry&) {
            if (t.seed_index % 2 == 0) t.fix_stub(lbl::CODE_80C955, StubReturn::kRts);
            if (t.seed_index == 0) {
                t.fix_rom_byte(placed, 0xEA);
                t.fix_wram_word(fixed, 0xBEEF);
            }
        }};
    rom(kScratch.addr, {0x20, 0x55, 0xC9, 0x60}); // JSR $C955; RTS
    const routine_sweep::SweepCase c{kScratch.name, kScratch.addr, 0, std::string(kScratch.name) + "_M0X0"};
    const uint32_t stand_in = routine_test::caller_address(kScratch.addr) + 0x10;
    const uint8_t listed = rom_byte(lbl::CODE_80C955.addr), under_stand_in = rom_byte(stand_in);
    ASSERT_NE(under_stand_in, 0x4C);
    keep_fixture();
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "seed " << s);
        const Entry e = begin_seed(c, &rule, routine_sweep::How::kCall, false, s);
        EXPECT_EQ(e.tail_jump, s == 2);
        const Outcome o = run_interpreted(kScratch, e);
        ASSERT_TRUE(o.wai_stop);
        if (s % 2 == 0) {
            EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_80C955"});
        } else {
            EXPECT_TRUE(o.calls.empty()) << "the even seed's stub answered";
            EXPECT_EQ(rom_byte(lbl::CODE_80C955.addr), listed);
            EXPECT_EQ(o.io.size(), 5u) << "the display-off routine ran for real";
        }
        EXPECT_EQ(rom_byte(placed), s == 0 ? 0xEA : 0x00);
        EXPECT_EQ(word(o, fixed), s == 0 ? 0xBEEF : 0x0000);
        EXPECT_EQ(rom_byte(stand_in), s == 2 ? 0x4C : under_stand_in) << "the dispatcher stand-in's JMP";
    }
}

TEST_F(HarnessTest, TheReferenceInterpretsTheCalleesItIsGivenAndAStubStaysAStub) {
    // Bytes of the test's own in the callee's bank: JSR to a written routine
    // (CODE_BFE8F1 returns at once for a barrel neither travelling nor
    // turning: $145D,Y = 0 with Y = dp $82 = 0), then RTS.
    const KitLabel piece{0xBFFFA0, "piece", nullptr, nullptr, nullptr, nullptr};
    rom(piece.addr, {0x20, 0xF1, 0xE8, 0x60});
    wram_word(0x82, 0);
    wram_word(0x145D, 0);
    const uint32_t second = 0xBFE8F3; // the callee's second instruction
    track_code({lbl::CODE_BFE8F1.addr, second});
    const Outcome handed = run_interpreted(piece, Entry{});
    EXPECT_TRUE(handed.interpreted_code.empty()) << "without interpret_callees the call runs the callee's variant";
    interpret_callees({lbl::CODE_BFE8F1});
    const Outcome own = run_interpreted(piece, Entry{});
    EXPECT_EQ(own.interpreted_code.count(second), 1u) << "the reference runs the callee's bytes";
    expect_same_state(handed, own, "the callee's variant against its bytes");
    stub(lbl::CODE_BFE8F1, StubReturn::kRts);
    const Outcome stubbed = run_interpreted(piece, Entry{});
    EXPECT_EQ(stubbed.interpreted_code.count(second), 0u) << "a stubbed callee stays a stub";
    EXPECT_EQ(call_names(stubbed), (std::vector<std::string>{"CODE_BFE8F1"}));
}

TEST_F(HarnessTest, DeadStackIsTheStackPageBelowS) {
    Outcome o;
    o.wram.assign(0x20000, 0xEE);
    o.cpu.s = 0x01F0;
    clear_dead_stack(o);
    EXPECT_EQ(o.wram[0x00F0], 0xEE);
    EXPECT_EQ(o.wram[0x00F1], 0x00);
    EXPECT_EQ(o.wram[0x01F0], 0x00);
    EXPECT_EQ(o.wram[0x01F1], 0xEE) << "the live stack above S stays";
}

// What a run recorded is read by index in the tests; an index past what the
// run recorded (a case that expected a call the run did not make) fails with
// a message instead of reading past the end, and the test binary goes on.
TEST_F(HarnessTest, ReadingPastWhatARunRecordedFailsTheTest) {
    rom(kScratch.addr, {0x60}); // RTS: no call, no write
    const Outcome o = run_interpreted(kScratch, Entry{});
    ASSERT_TRUE(o.calls.empty());
    struct Case {
        const char* what;
        std::function<void()> read;
        const char* message;
    };
    const Case cases[] = {
        {"a stub call", [&] { EXPECT_EQ(o.calls[0].a, 0x0040); }, "index 0 read of the 0 stub calls the run recorded"},
        {"the last I/O write", [&] { (void)o.io.back(); }, "index 0 read of the 0 I/O writes the run recorded"},
        {"a callee's name", [&] { EXPECT_EQ(call_names(o).front(), "CODE_B6A868"); },
         "index 0 read of the 0 names of stub calls the run recorded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(any_contains(failures_of(c.read), c.message));
    }
}

} // namespace
