// The frame routines with a sequencer step (camera-y hold, shake reduction,
// the bank-$7F per-line table) and the band scroll update with the lone RTS
// before it.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/level_frame.h"
#include "wram/shared.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// The steps are stubs that record their calls, so the frame routines' own work can be checked:
// step order, pause branch, camera-y hold, shake reduction and table fill. Seeds stay in place
// between runs of one test, while a run's results reach the next run only when a test writes them
// back.
class SequencerFrameTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_8099FF, lbl::CODE_809A02, lbl::CODE_809AA5, lbl::CODE_809AA8, lbl::CODE_809ACC,
                      lbl::CODE_809ACD});
        // The frame routines branch on what this step leaves in A and the flags, so the stub has
        // to compute the pause bit; a bare return would not steer them.
        stub(lbl::CODE_80A257, StubReturn::kRts, [](RecompCpu* cpu) {
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));
            kit_and16(cpu, wram::kGameStatePaused);
        });
        // The stubs must return the way they are called: these by RTS, the next group by RTL. A
        // mismatch would pop the wrong number of bytes and spoil S.
        for (const KitLabel* l : {&lbl::CODE_809BEC, &lbl::OAM_BeginFrameAndDrawHUD, &lbl::CODE_80A203,
                                  &lbl::CODE_80AFBA, &lbl::CODE_809AFF})
            stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_BDF8A2, &lbl::CODE_BF8000, &lbl::CODE_B8B503, &lbl::CODE_81D311,
                                  &lbl::CODE_81D30C, &lbl::CODE_BBA772})
            stub(*l, StubReturn::kRtl);
        wram_word(0x0895, 0x0120);
        wram_word(0x0897, 0x0345);
    }
    // Bank $7F is the second 64 KB of WRAM, so $7F:0201 lies at offset $10201.
    static uint16_t table_word(const Outcome& o, uint32_t a7f) { return word(o, 0x10000 + a7f); }
    Entry entry;
};

TEST_F(SequencerFrameTest, TheStepsInOrder) {
    const Names a02 = {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "OAM_BeginFrameAndDrawHUD",
                       "CODE_81D311", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA"};
    Outcome o = run_differential(lbl::CODE_809A02, entry);
    EXPECT_EQ(call_names(o), a02);
    EXPECT_EQ(o.cpu.s, 0x01FF);

    // A nonzero word at $DD adds one call, placed before CODE_B8B503, and is passed to it in Y.
    wram_word(0xDD, 0x0012);
    o = run_differential(lbl::CODE_809A02, entry);
    Names with_sprite = a02;
    with_sprite.insert(with_sprite.begin() + 6, "CODE_BBA772");
    ASSERT_EQ(call_names(o), with_sprite);
    EXPECT_EQ(o.calls[6].y, 0x0012);
    EXPECT_EQ(o.calls[6].x, 0x10A0);
    EXPECT_EQ(o.calls[6].a, 0x0E10);

    const Names aa8 = {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "OAM_BeginFrameAndDrawHUD",
                       "CODE_81D30C", "CODE_80A203", "CODE_80AFBA"};
    // $DD is still nonzero here, yet this routine makes no CODE_BBA772 call.
    wram_word(wram::EntranceNumber, 0x005D);
    EXPECT_EQ(call_names(run_differential(lbl::CODE_809AA8, entry)), aa8);
    // Entrance $5E: no pad read and no pause check, paused or not.
    wram_word(wram::EntranceNumber, 0x005E);
    for (uint16_t state : {0x0000, 0x0040}) {
        wram_word(wram::GameStateFlags, state);
        EXPECT_EQ(call_names(run_differential(lbl::CODE_809AA8, entry)), Names(aa8.begin() + 1, aa8.end()));
    }
}

// The seeds would show any work done: an unpaused frame would turn the shake into $0002, put $0040
// in $6C and store a nonzero first table word.
TEST_F(SequencerFrameTest, APausedFrameTouchesNothing) {
    wram_word(wram::GameStateFlags, 0x0040);
    wram_word(wram::ShakeOffsetY, 0x0400);
    wram_word(0x088B, 0x0100);
    Outcome o = run_differential(lbl::CODE_809A02, entry);
    EXPECT_EQ(call_names(o), (Names{"CODE_80A257", "CODE_809AFF"}));
    // S is as it was on entry, so the paused branch leaves by a tail jump.
    EXPECT_EQ(o.calls[1].s, 0x01FD);
    EXPECT_EQ(word(o, wram::ShakeOffsetY), 0x0400);
    EXPECT_EQ(word(o, wram::ScratchPointer), 0);
    EXPECT_EQ(word(o, 0x6C), 0);
    EXPECT_EQ(table_word(o, 0x0201), 0);
    wram_word(wram::EntranceNumber, 0x005D);
    EXPECT_EQ(call_names(run_differential(lbl::CODE_809AA8, entry)), (Names{"CODE_80A257", "CODE_809AFF"}));
}

TEST_F(SequencerFrameTest, TheCameraYIsHeldAcrossTheSteps) {
    // This replaces the camera stub of the set-up. It moves the two held words and also $088B,
    // which must keep its new value to show that the hold covers no more than the pair.
    stub(lbl::CODE_809BEC, StubReturn::kRts, [](RecompCpu* cpu) {
        kit_wr16(cpu, 0x000895, 0x0777);
        kit_wr16(cpu, 0x000897, 0x0888);
        kit_wr16(cpu, 0x00088B, 0x0999);
    });
    Outcome o = run_differential(lbl::CODE_809A02, entry);
    EXPECT_EQ(word(o, 0x0895), 0x0120);
    EXPECT_EQ(word(o, 0x0897), 0x0345);
    EXPECT_EQ(word(o, 0x088B), 0x0999);
}

// The shake is shifted right by 9 with its sign kept, which rounds downwards: $01FF gives 0, but
// $FE01 (-511) gives $FFFF. A negative shake therefore settles at -1 and does not reach 0.
TEST_F(SequencerFrameTest, TheShakeReduction) {
    const std::pair<uint16_t, uint16_t> cases[] = {{0x0400, 0x0002}, {0x0200, 0x0001}, {0x01FF, 0x0000},
                                                   {0xFFFF, 0xFFFF}, {0xFC00, 0xFFFE}, {0xFE01, 0xFFFF},
                                                   {0x0000, 0x0000}, {0x7FFF, 0x003F}, {0x8000, 0xFFC0}};
    for (auto [before, after] : cases) {
        SCOPED_TRACE(before);
        wram_word(wram::ShakeOffsetY, before);
        EXPECT_EQ(word(run_differential(lbl::CODE_809A02, entry), wram::ShakeOffsetY), after);
    }
    // Two frames without a new shake: $0400 -> $0002 -> $0000, $FC00 -> $FFFE -> $FFFF.
    for (auto [start, second] : {std::pair<uint16_t, uint16_t>{0x0400, 0x0000}, {0xFC00, 0xFFFF}}) {
        wram_word(wram::ShakeOffsetY, start);
        uint16_t once = word(run_differential(lbl::CODE_809A02, entry), wram::ShakeOffsetY);
        // The first result is seeded again by hand, which makes the next run the following frame.
        wram_word(wram::ShakeOffsetY, once);
        EXPECT_EQ(word(run_differential(lbl::CODE_809A02, entry), wram::ShakeOffsetY), second);
    }
}

// The step is the complement of camera x plus a sixteenth of it: for $0100, $0110 becomes $FEEF.
// The fill adds it to a sum and stores that sum with its bytes swapped: $4000, $3EEF, $3DDE are
// stored as $0040, $EF3E, $DE3D. There are 64 words, three bytes apart from $0201 up to $02BE, and
// the same words run from $03E1 down to $0324.
TEST_F(SequencerFrameTest, TheTableFill) {
    struct FillCase {
        uint16_t camera_x, step;
        std::vector<std::pair<uint16_t, uint16_t>> words; // bank-$7F address, word
    } cases[] = {
        {0x0000, 0xFFFF, {{0x0201, 0x0000}, {0x0204, 0xFFFF}, {0x0207, 0xFEFF}, {0x020A, 0xFDFF}, {0x02BE, 0xC1FF}}},
        {0x0100, 0xFEEF, {{0x0201, 0x0040}, {0x0204, 0xEF3E}, {0x0207, 0xDE3D}, {0x020A, 0xCD3C}, {0x02BE, 0xD1FC}}},
        {0x1000, 0xEEFF, {{0x0201, 0x0400}, {0x0204, 0x03EF}, {0x0207, 0x02DE}}},
    };
    entry.db = 0x7E;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.camera_x);
        wram_word(0x088B, c.camera_x);
        // Guard bytes at the edges: just before the first word, just after the last one at $02BE,
        // and just below the last mirrored one at $0324. An overrun or a 16-bit store one byte off
        // would change them.
        wram_byte(0x7F0200, 0xAA);
        wram_byte(0x7F02C0, 0xBB);
        wram_byte(0x7F0323, 0xCC);
        Outcome o = run_differential(lbl::CODE_809A02, entry);
        // Entered with bank $7E, the routine returns with $80, so its caller cannot count on DB
        // being kept.
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(word(o, 0x6C), c.camera_x >> 2);
        EXPECT_EQ(word(o, wram::ScratchPointer), c.step);
        for (auto [addr, w] : c.words) {
            EXPECT_EQ(table_word(o, addr), w) << std::hex << addr;
            EXPECT_EQ(table_word(o, 0x03E1 - (addr - 0x0201)), w) << "the mirrored word of " << std::hex << addr;
        }
        for (uint32_t k = 0; k < 64; ++k)
            EXPECT_EQ(table_word(o, 0x0201 + 3 * k), table_word(o, 0x03E1 - 3 * k));
        EXPECT_EQ(o.wram[0x10200], 0xAA);
        EXPECT_EQ(o.wram[0x102C0], 0xBB);
        EXPECT_EQ(o.wram[0x10323], 0xCC);
    }
}

TEST_F(SequencerFrameTest, ANonLocalReturnOfAStepEndsTheFrame) {
    // The camera step drops its return address and the frame routine's two
    // pushed words: its RTS returns to the frame routine's caller.
    stub(lbl::CODE_809BEC, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 6); });
    // The camera step starts at S = $01F7, below two return addresses and two pushed words. Adding
    // 6 gives $01FD, and the RTS ends at $01FF with the later steps not run.
    Outcome o = run_direct(CODE_809A02_M0X0, lbl::CODE_809A02, entry);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(call_names(o), (Names{"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC"}));
}

TEST_F(SequencerFrameTest, EveryYieldPointResumesInTheInterpreter) {
    // These seeds take the longer paths: the extra sprite call, a negative shake and a sloping
    // table.
    wram_word(0xDD, 0x0004);
    wram_word(wram::ShakeOffsetY, 0xFC00);
    wram_word(0x088B, 0x0100);
    expect_every_yield_resumes(lbl::CODE_809A02, entry);
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_809A02, entry)) stops.push_back(p.block);
    // The fill loop's block is a possible stop on every pass, once for each of the 64 words, so a
    // stop halfway through the table is covered too.
    EXPECT_EQ(std::count(stops.begin(), stops.end(), 0x809A8Bu), 64);
    for (uint16_t e : {0x005D, 0x005E}) {
        wram_word(wram::EntranceNumber, e);
        expect_every_yield_resumes(lbl::CODE_809AA8, entry);
    }
    wram_word(wram::GameStateFlags, 0x0040);
    expect_every_yield_resumes(lbl::CODE_809A02, entry);
    expect_every_yield_resumes(lbl::CODE_809AA8, entry);
    expect_every_yield_resumes(lbl::CODE_809AA5, entry);
    expect_every_yield_resumes(lbl::CODE_809ACC, entry);
    // This word overlaps the one at $088B: it sets the fraction to $80 and the camera's low byte
    // to $07, which makes camera x $0107.
    wram_word(0x088A, 0x0780);
    expect_every_yield_resumes(lbl::CODE_809ACD, entry);
    wram_word(wram::FadeState, 1);
    expect_every_yield_resumes(lbl::CODE_809ACD, entry);
}

// The sum starts as the word at $088A (fraction and low camera byte) shifted right by 3, and each
// further band adds camera x times 16, cut to 16 bits. A band takes the high byte. For $0107 with
// fraction $FF: $07FF >> 3 = $00FF, then $116F, $21DF, $324F, giving $00, $11, $21, $32. At $1000
// the step overflows to 0 and the bands stay equal.
TEST_F(SequencerFrameTest, TheBandScrollValues) {
    struct BandCase {
        uint16_t fade, camera_x;
        uint8_t fraction;
        uint8_t bands[4];
        uint16_t step;
    } cases[] = {
        {0x0000, 0x00C8, 0x00, {0x19, 0x25, 0x32, 0x3E}, 0x0C80},
        {0x0000, 0x0100, 0x00, {0x00, 0x10, 0x20, 0x30}, 0x1000},
        {0x0000, 0x0300, 0x00, {0x00, 0x30, 0x60, 0x90}, 0x3000},
        {0x0000, 0x0107, 0xFF, {0x00, 0x11, 0x21, 0x32}, 0x1070},
        {0x0000, 0x1000, 0x00, {0x00, 0x00, 0x00, 0x00}, 0x0000},
        {0x0102, 0x0050, 0x00, {0x0A, 0x0F, 0x14, 0x19}, 0x0500},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.camera_x);
        wram_word(wram::FadeState, c.fade);
        wram_word(0x088B, c.camera_x);
        wram_byte(0x088A, c.fraction);
        // A different value in each of the 15 bytes makes a stray write visible.
        for (uint16_t a = wram::BandScrollTable; a < wram::BandScrollTable + 15; ++a)
            wram_byte(a, static_cast<uint8_t>(0xE0 + (a - wram::BandScrollTable)));
        Outcome o = run_differential(lbl::CODE_809ACD, entry);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(o.wram[0x0698 + 3 * k], c.bands[k]) << "band " << k;
        // Band 0 also has the byte after it cleared; the bytes after the other bands keep their
        // fill.
        EXPECT_EQ(o.wram[0x0699], 0x00);
        for (uint16_t a : {0x0697, 0x069A, 0x069C, 0x069D, 0x069F, 0x06A0, 0x06A2, 0x06A3})
            EXPECT_EQ(o.wram[a], 0xE0 + (a - wram::BandScrollTable)) << std::hex << a;
        EXPECT_EQ(word(o, wram::ScratchPointer), c.step);
    }
    // Bit 0 of the fade state: nothing written.
    for (uint16_t fade : {0x0001, 0x0101}) {
        wram_word(wram::FadeState, fade);
        wram_word(wram::ScratchPointer, 0x4444);
        Outcome o = run_differential(lbl::CODE_809ACD, entry);
        for (uint16_t a = wram::BandScrollTable; a < wram::BandScrollTable + 15; ++a)
            EXPECT_EQ(o.wram[a], 0xE0 + (a - wram::BandScrollTable));
        EXPECT_EQ(word(o, wram::ScratchPointer), 0x4444);
        // A holds the fade state shifted right once: bit 0 went into the carry for the test, so
        // $0101 leaves $0080. A nonzero state with bit 0 clear, such as $0102 above, still updates
        // the bands.
        EXPECT_EQ(o.cpu.a, fade >> 1);
    }
}

TEST_F(SequencerFrameTest, TheLoneReturn) {
    entry.a = 0x1234;
    entry.x = 0x5678;
    Outcome o = run_differential(lbl::CODE_809ACC, entry);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.x, 0x5678);
    // An RTS takes 6 cycles, counted here at 6 master clocks each, so 36 in total shows that
    // nothing else ran.
    EXPECT_EQ(run_direct(CODE_809ACC_M0X0, lbl::CODE_809ACC, entry).clocks, 6u * 6u);
}

} // namespace
