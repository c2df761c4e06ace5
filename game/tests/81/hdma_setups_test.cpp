// The HDMA set-ups of the BG2 band scroll (CODE_81CBE1) and of the water-line
// entrances (CODE_819AF2 with its table choice CODE_819B78): channel
// registers, the fixed bytes of their tables, the bytes left alone and the
// copied gradient blocks.
#include "hdma_effects_support.h"
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// The page term makes neighbouring pages differ: $0100 further on, a * 7 keeps its low byte and
// the result grows by 3. The factor 7 is odd, so the 256 bytes of one page are all distinct. A
// shifted or wrongly paged copy therefore shows. For $7F0020 the result is $E0 + 0 + 1 = $E1.
uint8_t pattern(uint32_t a) { return static_cast<uint8_t>(a * 7 + (a >> 8) * 3 + 1); }
// Takes a long address in $7E-$7F; the WRAM image starts at $7E0000, so $7F0200 is index $10200.
uint8_t at(const Outcome& o, uint32_t long_addr) { return o.wram[long_addr - 0x7E0000]; }

class HdmaSetupsTest : public hdma_effects::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The gradient tests need CODE_81CBE1's listing too: the last word read from block
        // $81:C3DD is that routine's first two bytes.
        rom_listings({lbl::CODE_81CBE1, lbl::CODE_819AF2, lbl::CODE_819B78});
        // Both buffer areas start out patterned, so a byte a set-up leaves alone can be told from
        // one it clears. The fade words start non-zero for the same reason.
        for (uint32_t a = 0x7F0000; a < 0x7F0800; ++a) wram_byte(a, pattern(a));
        for (uint32_t a = 0x7E2000; a < 0x7E3010; ++a) wram_byte(a, pattern(a));
        wram_word(wram::FadeState, 0x1111);
        wram_word(wram::FadeRequestedPosition, 0x2222);
        wram_word(wram::FadeCurrentPosition, 0x3333);
        // The gradient blocks and what lies between them ($81:9BC9-$81:CBE0).
        std::vector<uint8_t> blocks;
        // The fill stops at $81:CBE0, so that it does not overwrite the code placed above.
        for (uint32_t a = 0x819BC9; a < 0x81CBE1; ++a) blocks.push_back(pattern(a));
        rom(0x819BC9, blocks);
    }
    static Entry far_call() {
        Entry e;
        e.jsl = true;
        return e;
    }
    void scene(uint16_t mode, uint16_t entrance) {
        wram_word(wram::SceneMode, mode);
        wram_word(wram::EntranceNumber, entrance);
    }
};

TEST_F(HdmaSetupsTest, BandScrollSetUp) {
    Outcome o = run_differential(lbl::CODE_81CBE1, far_call());
    expect_every_yield_resumes(lbl::CODE_81CBE1, far_call());
    // Channel 1 in transfer mode 3 writes $210F twice, then $2110 twice, from a table at $7F:0200.
    // The comparison is exact and holds no $420C write, so the set-up itself does not enable the
    // channel.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4310, 0x03}, {0x4311, 0x0F}, {0x4312, 0x00}, {0x4313, 0x02},
                                          {0x4314, 0x7F}, {0x4317, 0x00}}));
    // An entry is a line count and four data bytes: 56 entries of 4 lines cover 224 lines in 280
    // ($118) bytes. Only the count and the first data byte are set; the other three must keep the
    // pattern.
    for (uint32_t buffer : {0x7F0200u, 0x7F0320u})
        for (uint32_t k = 0; k < 56; ++k) {
            const uint32_t e = buffer + 5 * k;
            EXPECT_EQ(at(o, e), 0x04) << std::hex << e;
            EXPECT_EQ(at(o, e + 1), 0x00) << std::hex << e;
            for (uint32_t b = 2; b < 5; ++b) EXPECT_EQ(at(o, e + b), pattern(e + b)) << std::hex << e + b;
        }
    // $7F0200 + $118 is the end word of the first buffer; the six bytes from there to the second
    // buffer at $7F0320 stay as they were.
    EXPECT_EQ(word(o, 0x7F0318), 0x0000);
    for (uint32_t a = 0x7F031A; a < 0x7F0320; ++a) EXPECT_EQ(at(o, a), pattern(a)) << std::hex << a;
    EXPECT_EQ(at(o, 0x7F0438), pattern(0x7F0438)); // buffer B has no end byte
    for (uint32_t a = 0x7F0000; a < 0x7F0020; ++a) EXPECT_EQ(at(o, a), 0) << std::hex << a;
    EXPECT_EQ(at(o, 0x7F0020), pattern(0x7F0020));
    EXPECT_EQ(word(o, wram::FadeState), 0x0038);
    EXPECT_EQ(word(o, wram::FadeRequestedPosition), 0x0000);
    EXPECT_EQ(word(o, wram::FadeCurrentPosition), 0x0000);
    EXPECT_EQ(o.cpu.a, 0x0038);
    // $FFFE is what a word index leaves when it steps down by 2 from $1E past 0, after clearing
    // the 16 words at $7F0000.
    EXPECT_EQ(o.cpu.x, 0xFFFE);
    // 29 cycles for each of the 56 entries and 12 for each of the 16 cleared words, plus the
    // straight code: 1960 cycles, or 11760 master clocks in FastROM and 15680 in SlowROM.
    const uint64_t cycles = 35 + 29 * 56 + 55 + 15 + 12 * 16 + 15 + 24;
    EXPECT_EQ(run_direct(CODE_81CBE1_M0X0, lbl::CODE_81CBE1, far_call()).clocks, cycles * 6);
    Entry slow = far_call();
    slow.fastrom = false; // 8 master clocks a cycle
    EXPECT_EQ(run_direct(CODE_81CBE1_M0X0, lbl::CODE_81CBE1, slow).clocks, cycles * 8);
}

// SceneMode, EntranceNumber and the block they choose, with the cycles of the choice.
struct Choice {
    uint16_t mode, entrance;
    // Address of the block's first byte, to which the routine adds X.
    uint32_t source;
    uint64_t cycles; // CODE_819B78 with its taken branches
};
// The sums give the order of the tests: 9 for a load with its first compare, 5 for each further
// compare, 1 for a taken branch, 12 for the final read. Scene 2 with entrance $36 takes 9 + 5 + 1
// + 9 + 5 + 1 + 12 = 42. Scene 7 ignores the entrance, and $34 counts in scene 2 but not in scene
// 5.
const Choice kChoices[] = {
    {0x0007, 0x0034, 0x81C3DD, 9 + 1 + 12},
    {0x0007, 0x0000, 0x81C3DD, 9 + 1 + 12},
    {0x0002, 0x0034, 0x81C3DD, 9 + 5 + 1 + 9 + 1 + 12},
    {0x0002, 0x0036, 0x81C3DD, 9 + 5 + 1 + 9 + 5 + 1 + 12},
    {0x0002, 0x003D, 0x81C3DD, 9 + 5 + 1 + 9 + 5 + 5 + 1 + 12},
    {0x0002, 0x0037, 0x81C3DD, 9 + 5 + 1 + 9 + 5 + 5 + 5 + 1 + 12},
    {0x0002, 0x0084, 0x81C3DD, 9 + 5 + 1 + 9 + 5 * 4 + 1 + 12},
    {0x0002, 0x0085, 0x81C3DD, 9 + 5 + 1 + 9 + 5 * 5 + 1 + 12},
    {0x0002, 0x002C, 0x81BBD9, 9 + 5 + 1 + 9 + 5 * 5 + 12},
    {0x0005, 0x002B, 0x819BC9, 9 + 5 + 9 + 5 + 1 + 12},
    {0x0006, 0x002C, 0x819BC9, 9 + 5 + 9 + 1 + 12},
    {0x0005, 0x0034, 0x81B3D5, 9 + 5 + 9 + 5 + 12},
    {0x0006, 0x0000, 0x81B3D5, 9 + 5 + 9 + 5 + 12},
};

TEST_F(HdmaSetupsTest, TheGradientBlockChoice) {
    for (const Choice& c : kChoices) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.mode << " entrance " << c.entrance);
        scene(c.mode, c.entrance);
        Entry e;
        // $0804 is the last offset the water-line set-up asks for (word 1026 of 0-1026), just past
        // the $0804 bytes between one block and the next. Y holds a marker that must survive the
        // call.
        e.x = 0x0804;
        e.y = 0x5A5A;
        Outcome o = run_differential(lbl::CODE_819B78, e);
        // The word after a block is the next one's first word; after $81:C3DD the code at $81:CBE1.
        const uint16_t want = static_cast<uint16_t>(rom_byte(c.source + 0x0804) | rom_byte(c.source + 0x0805) << 8);
        EXPECT_EQ(o.cpu.a, want);
        EXPECT_EQ(o.cpu.flag_n != 0, (want & 0x8000) != 0);
        EXPECT_EQ(o.cpu.flag_z != 0, want == 0);
        EXPECT_EQ(o.cpu.x, 0x0804);
        EXPECT_EQ(o.cpu.y, 0x5A5A);
        EXPECT_EQ(run_direct(CODE_819B78_M0X0, lbl::CODE_819B78, e).clocks, c.cycles * 6);
        expect_every_yield_resumes(lbl::CODE_819B78, e);
    }
}

TEST_F(HdmaSetupsTest, WaterLineSetUp) {
    // One choice for each of the four source blocks; the other rows differ only in the path to the
    // same blocks.
    for (const Choice& c : {kChoices[1], kChoices[8], kChoices[9], kChoices[12]}) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.mode << " entrance " << c.entrance);
        scene(c.mode, c.entrance);
        Outcome o = run_differential(lbl::CODE_819AF2, far_call());
        // Channel 1 writes $2111 twice per entry from $7F:0200. Channels 2 and 3 write $2121
        // twice, then $2122 twice, from the two tables of the first pair, at $7E:2000 and
        // $7E:2402.
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4310, 0x02}, {0x4311, 0x11}, {0x4312, 0x00}, {0x4313, 0x02},
                                              {0x4314, 0x7F}, {0x4317, 0x00}, {0x4320, 0x03}, {0x4321, 0x21},
                                              {0x4322, 0x00}, {0x4323, 0x20}, {0x4324, 0x7E}, {0x4327, 0x00},
                                              {0x4330, 0x03}, {0x4331, 0x21}, {0x4332, 0x02}, {0x4333, 0x24},
                                              {0x4334, 0x7E}, {0x4337, 0x00}}));
        // Each pair is 1027 words. Only the first depends on scene and entrance; the second comes
        // from $81:ABD1 in every case.
        for (uint32_t i = 0; i < 0x0806; ++i) {
            ASSERT_EQ(at(o, 0x7E2000 + i), rom_byte(c.source + i)) << "first pair, byte " << i;
            ASSERT_EQ(at(o, 0x7E2808 + i), rom_byte(0x81ABD1 + i)) << "second pair, byte " << i;
        }
        // The two bytes after each pair, which a copy one word too long would overwrite.
        for (uint32_t a : {0x7E2806u, 0x7E2807u, 0x7E300Eu, 0x7E300Fu})
            EXPECT_EQ(at(o, a), pattern(a)) << std::hex << a;
        // 224 entries of one line each, three bytes apiece, fill $02A0 bytes; the end word
        // follows, and the byte after it must be untouched.
        for (uint32_t buffer : {0x7F0200u, 0x7F0500u}) {
            for (uint32_t k = 0; k < 224; ++k) {
                const uint32_t e = buffer + 3 * k;
                ASSERT_EQ(at(o, e), 0x01) << std::hex << e;
                ASSERT_EQ(at(o, e + 1), 0x01) << std::hex << e;
                ASSERT_EQ(at(o, e + 2), 0x10) << std::hex << e;
            }
            EXPECT_EQ(word(o, buffer + 0x02A0), 0x0000);
            EXPECT_EQ(at(o, buffer + 0x02A2), pattern(buffer + 0x02A2));
        }
        EXPECT_EQ(o.cpu.a, 0x0000);
        EXPECT_EQ(o.cpu.x, 0x02A0);
        // Each copy pass costs 6 for the call, 27 for the copy and the choice's own cycles. The
        // 1026 and 223 are the taken loop branches, one fewer than the passes. For scene 7 (22
        // cycles) the total is 67029 cycles.
        EXPECT_EQ(run_direct(CODE_819AF2_M0X0, lbl::CODE_819AF2, far_call()).clocks,
                  (87 + 1027 * (6 + 27 + c.cycles) + 1026 + 3 + 41 * 224 + 223 + 21) * 6);
        // Stops in the first blocks, in the last copy passes into the line loop, and at the end.
        const auto points = windows(lbl::CODE_819AF2, far_call(), 12, {(3 + 41 * 224 + 223 + 21 + 40) * 6, 60 * 6});
        expect_yields_resume_at(lbl::CODE_819AF2, far_call(), deadlines(points));
        // Guards the choice of windows: if a changed cycle count moved them off one of these
        // blocks, its resume would go untested without notice. The last head is the called
        // CODE_819B78.
        for (uint32_t b : {0x819AF2u, 0x819B35u, 0x819B38u, 0x819B4Bu, 0x819B4Eu, 0x819B6Cu, 0x819B78u})
            EXPECT_EQ(hdma_effects::heads(points).count(b), 1u) << std::hex << b;
    }
}

} // namespace
