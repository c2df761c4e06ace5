// The shared screen initialiser CODE_80C9B4 over a fixture cartridge whose
// picture sources hold recognisable words. The three stretches of the
// routine whose bytes are not known get bytes of the test's own in the
// fixture (screen_initialiser_gaps.h), so that the interpreter runs the
// described steps there.
#include "routine_harness.h"
#include "screen_initialiser_gaps.h"
#include "wram/shared.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Looks for the write anywhere in the run, so neither its position nor repeats matter.
bool wrote(const Outcome& o, IoWrite w) { return std::find(o.io.begin(), o.io.end(), w) != o.io.end(); }

using screen_initialiser_gaps::Column;
using screen_initialiser_gaps::kSlots;

class ScreenInitialiserTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The upload, palette and screen-start routines run for real, because the test checks what
        // they leave in VRAM, CGRAM and WRAM; of the callees only CODE_80CC94 is replaced.
        rom_listings({lbl::CODE_80C9B4, lbl::CODE_80C955, lbl::CODE_80C1C9, lbl::CODE_80C1E4, lbl::CODE_80A1F4,
                      lbl::DMA_UploadToVRAM_Far, lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261});
        stub(lbl::CODE_80CC94, StubReturn::kRts);
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        // The stretches whose bytes are not known.
        for (const auto& [at, bytes] : screen_initialiser_gaps::chunks()) rom(at, bytes);
        // VMAIN $80 moves the VRAM address on by one word after each high-byte write, which the
        // consecutive word addresses expected below rely on.
        io_init(0x2115, 0x80);
        console_init([](ConsoleState* c) { c->nmi_flag = 0; });
        // Marks at the ends of the picture sources.
        rom_word(0xE7095E, 0x1111);
        // The first and last word of a source pin down both start and length: $3FFE bytes on is
        // word $1FFF, so an upload to $1000 must end at $2FFF.
        rom_word(0xE7095E + 0x3FFE, 0x1112);
        rom_word(0xF0A88E, 0x2221);
        // DMA does not carry into the bank byte. From $A88E to $FFFE is $2BB8 words, so this mark
        // lands on $3000 + $2BB8 = $5BB8 and the word from $F0:0000 on $5BB9.
        rom_word(0xF0FFFE, 0x2222); // the last word before the source wraps inside bank $F0
        rom_word(0xF00000, 0x2223);
        rom_word(0xF0288C, 0x2224);
        rom_word(0xEEFC5D, 0x3331);
        rom_word(0xEEFC5D + 0x023E, 0x3332);
        rom_word(0xE7069E, 0x4441);
        rom_word(0xE7069E + 0x033E, 0x4442); // lands on $7BFF, the word before the overlap
        rom_word(0xE7069E + 0x0340, 0x4443); // lands on $7C00, rewritten by the BG1 tilemap
        rom_word(0xF0A18E, 0x5551);
        rom_word(0xF0A18E + 0x06FE, 0x5552);
        rom_word(0xB9B5A3, 0x0111);
        // $0140 bytes are 160 colours, entries 0 to 159; the second source's $C0 bytes fill the
        // remaining 96, from entry 160 to 255.
        rom_word(0xB9B5A3 + 0x013E, 0x0112);
        rom_word(0xB9B723, 0x0221);
        rom_word(0xB9B723 + 0x00BE, 0x0222);
        // These are the first and last words of the three stretches between the uploads. Filling
        // them beforehand makes the zeros expected later proof of a clear, not of memory that was
        // empty anyway.
        for (uint16_t w : {0x7800, 0x783F, 0x7960, 0x7A5F, 0x7F80, 0x7FFF}) vram_word(w, 0x9999);
        wram_word(0x0700, 0xBEEF); // inside the RAM clear
        entry.tail_jump = true;
    }
    Entry entry;
};

TEST_F(ScreenInitialiserTest, BuildsTheScreenAndStartsIt) {
    Outcome o = run_differential(lbl::CODE_80C9B4, entry);
    EXPECT_TRUE(o.wai_stop) << "the run ends at the screen starter's wait";
    EXPECT_EQ(call_names(o), Names{"CODE_80CC94"});
    // Some values tie in with the VRAM layout below: $210B = $13 puts the BG1 tiles at $3000 and
    // the BG2 tiles at $1000, while $2107 and $2108 put the tilemaps at $7C00 and $7800.
    for (IoWrite w : {IoWrite{0x2105, 0x01}, {0x2106, 0x00}, {0x212C, 0x13}, {0x212D, 0x02}, {0x210B, 0x13},
                      {0x210C, 0x00}, {0x2107, 0x7C}, {0x2108, 0x78}, {0x2130, 0x02}, {0x2131, 0x21},
                      {0x2116, 0x00}, {0x2117, 0x10}, {0x4330, 0x00}, {0x4331, 0x2D}, {0x4332, 0xB1},
                      {0x4333, 0xCC}, {0x4334, 0x00}, {0x4337, 0x00}, {0x4320, 0x02}, {0x4321, 0x0F},
                      {0x4322, 0x87}, {0x4323, 0x06}, {0x4324, 0x00}, {0x4327, 0x00}, {0x2103, 0x80},
                      {0x420D, 0x01}})
        EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
    // Bits 2 and 3 of HDMAEN stand for channels 2 and 3, the ones whose registers are loaded
    // above.
    EXPECT_FALSE(wrote(o, {0x420C, 0x0C})) << "HDMA stays off";
    // $7C00 also checks the upload order: the source placed at $7A60 runs one word or more into
    // it, and $5551 survives there only if the BG1 tilemap is uploaded afterwards.
    const std::pair<uint16_t, uint16_t> words[] = {
        {0x1000, 0x1111}, {0x2FFF, 0x1112}, {0x3000, 0x2221}, {0x5BB8, 0x2222}, {0x5BB9, 0x2223},
        {0x6FFF, 0x2224}, {0x7840, 0x3331}, {0x795F, 0x3332}, {0x7A60, 0x4441}, {0x7BFF, 0x4442},
        {0x7C00, 0x5551}, {0x7F7F, 0x5552}, {0x7800, 0x0000}, {0x783F, 0x0000}, {0x7960, 0x0000},
        {0x7A5F, 0x0000}, {0x7F80, 0x0000}, {0x7FFF, 0x0000}};
    for (auto [at, v] : words) EXPECT_EQ(o.vram[at], v) << std::hex << at;
    // A CGRAM colour has 15 bits, so bit 15 is left out of the comparison.
    EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x0111);
    EXPECT_EQ(console->ppu->mem.cgram[159] & 0x7FFF, 0x0112);
    EXPECT_EQ(console->ppu->mem.cgram[160] & 0x7FFF, 0x0221);
    EXPECT_EQ(console->ppu->mem.cgram[255] & 0x7FFF, 0x0222);
    for (int slot = 0; slot < 9; ++slot)
        for (const Column& c : kSlots) {
            const uint16_t at = static_cast<uint16_t>(c.base + 2 * slot);
            // Slots marked -1 get no store and must read 0 from the RAM clear; $0E89, for example,
            // stays 0 while $0E8B holds $0E00.
            EXPECT_EQ(word(o, at), c.word[slot] < 0 ? 0 : c.word[slot]) << std::hex << at;
        }
    // The table stores at $0687 overlap, so the words read here are not always the words stored:
    // $0689 is 0 from the store at $0688 and $068A is 1, which reads as $0100.
    const std::pair<uint16_t, uint16_t> wram_words[] = {
        {0x0044, 0x0000}, {0x0895, 0x000F}, {0x0887, 0x0100}, {0x088B, 0x5C00}, {0x051A, 0x0300},
        {0x1DFD, 0x0001}, {0x0A7B, 0x7FFF}, {0x057D, 0x0000}, {wram::FrameCounter, 0x0000},
        {0x001C, 0xCCB6}, {0x0700, 0x0000}, {0x0687, 0x0050}, {0x0689, 0x0100}, {0x068B, 0x0000},
        {0x068D, 0x0000}};
    for (auto [at, v] : wram_words) EXPECT_EQ(word(o, at), v) << std::hex << at;
    EXPECT_EQ(o.wram[0x051C], 0x00) << "only $051A and $051B are stored";
}

TEST_F(ScreenInitialiserTest, SameScreenWhateverTheStateBefore) {
    Outcome a = run_translated(lbl::CODE_80C9B4, entry);
    wram_word(0x0044, 0x0102);
    // The routine increments this word, so it matches the first run only if the RAM clear comes
    // before the increment; otherwise it would end at 8.
    wram_word(0x1DFD, 0x0007);
    wram_word(0x0527, 0x00FF);
    wram_word(wram::FrameCounter, 0x4321);
    Entry other = entry;
    other.x = 0x1234;
    other.y = 0x5678;
    Outcome b = run_translated(lbl::CODE_80C9B4, other);
    EXPECT_EQ(a.vram, b.vram);
    EXPECT_EQ(a.io, b.io);
    // The comparison starts at $0687, so the seeded words $0044 and $0527 count only through their
    // effect on VRAM, the register writes and the memory above.
    for (uint32_t at = 0x0687; at < 0x2000; ++at) EXPECT_EQ(a.wram[at], b.wram[at]) << std::hex << at;
}

TEST_F(ScreenInitialiserTest, YieldsResume) {
    // Every block of the routine's own and a sample of its callees' blocks.
    auto all = yield_points(lbl::CODE_80C9B4, entry);
    std::vector<uint64_t> deadlines;
    // The upper bound is the start of the stubbed CODE_80CC94. A block at $80:F000 is in the right
    // bank but beyond that bound, so it falls under the sampling of indices divisible by 40.
    for (size_t i = 0; i < all.size(); ++i)
        if ((all[i].block >> 16) == 0x80 && (all[i].block & 0xFFFF) >= 0xC9B4 && (all[i].block & 0xFFFF) < 0xCC94)
            deadlines.push_back(all[i].deadline);
        else if (i % 40 == 0)
            deadlines.push_back(all[i].deadline);
    auto stops = expect_yields_resume_at(lbl::CODE_80C9B4, entry, deadlines);
    // Naming the blocks keeps the test from passing when the filter above picked too few
    // deadlines.
    for (uint32_t block : {0x80C9B4u, 0x80C9BAu, 0x80C9C0u, 0x80C9C3u, 0x80C9F4u, 0x80CA07u, 0x80CA0Du, 0x80CA13u,
                           0x80CA26u, 0x80CA4Bu, 0x80CA5Eu, 0x80CA7Du, 0x80CA8Au, 0x80CC89u})
        EXPECT_NE(std::find(stops.begin(), stops.end(), block), stops.end()) << std::hex << block;
}

} // namespace
