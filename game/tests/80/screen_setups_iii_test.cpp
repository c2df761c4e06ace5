// Screen set-ups III: the heroes' figure slots of the text screens and the
// single-picture screen set-up, over a fixture cartridge whose colour and
// picture sources hold recognisable bytes.
#include "routine_harness.h"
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

constexpr uint16_t kEventFlags = 0x057D;         // bit 9: a random text on the picture screen
constexpr uint16_t kSaveSignatureIndex = 0x0567; // byte offset into the text directory

// Looks for one write with exactly this address and value anywhere in the log, so order and
// repeats are not checked; a test that cares about either has to walk `o.io` itself.
bool wrote(const Outcome& o, IoWrite w) { return std::find(o.io.begin(), o.io.end(), w) != o.io.end(); }

// ---- Hero figure slots ---------------------------------------------------------------

class HeroFigureSlotsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80EDCD, lbl::Palette_DMAUploadFromBankB9});
        rom_word(0xB9BBC3, 0x0123);      // first reloaded colour
        // 62 is 31 colours of two bytes each past the first, so the two marks are the ends of a
        // 32-colour run, which lands in CGRAM $C0-$DF.
        rom_word(0xB9BBC3 + 62, 0x0456); // last one
        // Slot 2 as an earlier screen left it, to see which words are kept.
        wram_word(0x1107, 0x7777);
        // Look, graphics and type words get three different fillers, so a kept word can be told
        // from a written one and from its neighbours.
        wram_word(0x0C6B, 0x6666);
        wram_word(0x0D47, 0x5555);
    }
    Entry entry;
};

// Selector $0001 gives the first slot look $32 with graphics $2800; the other selectors tried give
// it $34 with $2A40. The second slot, when written, takes the opposite pair.
TEST_F(HeroFigureSlotsTest, LooksAndTypesByTheActiveHeroAndTheSecondFigure) {
    struct Case {
        uint16_t selector, flags;
        uint16_t look0, gfx0, type2, look2, gfx2;
    };
    // With selector 1 and bit 0 clear, the second slot keeps all three fillers. With another
    // selector it still gets its look and graphics, and only the type word at $0D47 depends on bit
    // 0.
    const Case cases[] = {
        {0x0001, 0x0001, 0x0032, 0x2800, 0x0004, 0x0034, 0x2A40},
        {0x0001, 0x0000, 0x0032, 0x2800, 0x5555, 0x7777, 0x6666}, // slot 2: only $0B8F written
        {0x0000, 0x0001, 0x0034, 0x2A40, 0x0004, 0x0032, 0x2800},
        {0x0002, 0x0000, 0x0034, 0x2A40, 0x5555, 0x0032, 0x2800}, // look A, type kept
        {0x0101, 0x00FF, 0x0034, 0x2A40, 0x0004, 0x0032, 0x2800}, // the whole word is compared
        {0x0001, 0xFFFE, 0x0032, 0x2800, 0x5555, 0x7777, 0x6666}, // only bit 0 counts
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: selector $0001 with flags
        // $FFFE prints as $1FFFE, in decimal 131070.
        SCOPED_TRACE(c.selector * 0x10000 + c.flags);
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(wram::GameStateFlags, c.flags);
        // The fillers are set once, in SetUp, yet the second case expects them back after the
        // first has overwritten them: the table relies on a run not leaving its writes behind for
        // the next case.
        Outcome o = run_differential(lbl::CODE_80EDCD, entry);
        EXPECT_EQ(word(o, 0x0B8D), 0x0100);
        EXPECT_EQ(word(o, 0x0B8F), 0x0100);
        EXPECT_EQ(word(o, 0x0D45), 0x0004);
        EXPECT_EQ(word(o, 0x1105), c.look0);
        EXPECT_EQ(word(o, 0x0C69), c.gfx0);
        EXPECT_EQ(word(o, 0x0D47), c.type2);
        EXPECT_EQ(word(o, 0x1107), c.look2);
        EXPECT_EQ(word(o, 0x0C6B), c.gfx2);
        EXPECT_TRUE(o.io.empty()) << "one-player game: no colours";
    }
    // Uses the inputs of the last case, selector 1 with bit 0 clear, so it covers the path that
    // leaves the second slot's look alone.
    expect_every_yield_resumes(lbl::CODE_80EDCD, entry);
}

TEST_F(HeroFigureSlotsTest, ColoursReloadedOnlyForTheSecondPlayerOfATwoPlayerGame) {
    struct Case {
        uint16_t mode, player;
        bool reload;
    };
    // Both words are tested whole. Mode $0102 has a low byte of 2 and still does not count as 2,
    // while player $0100 has a low byte of 0 and still counts as non-zero.
    const Case cases[] = {{2, 1, true}, {2, 0, false}, {1, 1, false}, {0x0102, 1, false}, {2, 0x0100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 0x10000 + c.player);
        wram_word(wram::PlayerModeFlag, c.mode);
        wram_word(wram::ActivePlayer, c.player);
        // White in all 256 entries makes a changed colour stand out. It is refilled for each case
        // because the checks below read the live console, where an earlier reload would otherwise
        // still show.
        console_init([](ConsoleState* con) {
            for (int i = 0; i < 256; ++i) con->ppu->mem.cgram[i] = 0x7FFF;
        });
        Outcome o = run_differential(lbl::CODE_80EDCD, entry);
        EXPECT_EQ(wrote(o, {0x420B, 0x01}), c.reload);
        // First and last colour of the run, then the entries on either side: $BF and $E0 must stay
        // white, which bounds the upload to exactly $C0-$DF. The mask drops bit 15, which a 15-bit
        // colour does not use.
        EXPECT_EQ(console->ppu->mem.cgram[0xC0] & 0x7FFF, c.reload ? 0x0123 : 0x7FFF);
        EXPECT_EQ(console->ppu->mem.cgram[0xDF] & 0x7FFF, c.reload ? 0x0456 : 0x7FFF);
        EXPECT_EQ(console->ppu->mem.cgram[0xBF] & 0x7FFF, 0x7FFF);
        EXPECT_EQ(console->ppu->mem.cgram[0xE0] & 0x7FFF, 0x7FFF);
        if (c.reload) {
            EXPECT_TRUE(wrote(o, {0x2121, 0xC0}));
            // Low byte of the DMA length: $40 bytes are the 32 colours from $C0 to $DF.
            EXPECT_TRUE(wrote(o, {0x4305, 0x40}));
            EXPECT_TRUE(wrote(o, {0x4304, 0xB9}));
        }
    }
    // The last case is one that reloads, so the interrupted runs pass through the colour upload
    // too.
    expect_every_yield_resumes(lbl::CODE_80EDCD, entry);
}

// ---- Single-picture screen -----------------------------------------------------------

class SinglePictureTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80F277, lbl::CODE_80C955, lbl::CODE_80C1C9, lbl::CODE_80C1E4, lbl::CODE_80A1F4,
                      lbl::DMA_UploadToVRAM_Far, lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261});
        // The stubs return at once and record the call, so the empty call list expected below
        // proves that none of the three was reached.
        stub(lbl::CODE_B99036, StubReturn::kRtl);
        stub(lbl::CODE_B99049, StubReturn::kRtl);
        stub(lbl::CODE_80CC94, StubReturn::kRts);
        // The branch ends at $C1E4, and $FD is -3, which leads back to $C1E1.
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        // VRAM address steps by one word after the high byte is written, the mode that word-wise
        // uploads need.
        io_init(0x2115, 0x80);
        console_init([](ConsoleState* c) { c->nmi_flag = 0; });
        // Lengths in bytes; VRAM counts words. $2000 bytes fill $0000-$0FFF, $0240 bytes fill
        // $7D00-$7E1F, and $0200 bytes are all 256 colours.
        mark(0xE40690, 0x2000, 0x1111, 0x1112);
        mark(0xE40450, 0x0240, 0x2221, 0x2222);
        mark(0xB9C203, 0x0200, 0x0333, 0x7334);
        // Non-zero words just before and after the range $7D00-$7E1F, and at both ends of the map,
        // so that the zeros expected later can only come from the clearing.
        for (uint16_t w : {0x7C00, 0x7CFF, 0x7E20, 0x7FFF}) vram_word(w, 0x9999);
        wram_word(wram::FrameCounter, 0x4321);
        wram_word(0x0523, 0x0007); // the song started last: left alone
    }
    // Marks the first and last word of a source block, enough to catch a wrong start or length.
    // The last address wraps inside its bank, as a DMA source does. For $E40450 with $0240 bytes
    // it is $E4068E. `bytes` must be at least 2.
    void mark(uint32_t src, uint32_t bytes, uint16_t first, uint16_t last) {
        rom_word(src, first);
        rom_word((src & 0xFF0000) | ((src + bytes - 2) & 0xFFFF), last);
    }
    Entry entry;
};

TEST_F(SinglePictureTest, BuildsThePictureAndInstallsItsFrameRoutine) {
    entry.tail_jump = true;
    entry.jsl = true;
    entry.a = 0xA5A5;
    Outcome o = run_differential(lbl::CODE_80F277, entry);
    EXPECT_TRUE(o.wai_stop) << "the run ends at the screen starter's wait";
    EXPECT_EQ(call_names(o), Names{}) << "no song change, no OAM copy";
    // $2107 = $7C puts the BG1 map at word $7C00. The picture's map data at $7D00 therefore starts
    // $100 words in, at row 8, and its $120 words cover nine rows.
    for (IoWrite w : {IoWrite{0x2105, 0x01}, {0x2106, 0x00}, {0x212C, 0x01}, {0x212D, 0x00}, {0x210B, 0x00},
                      {0x210C, 0x00}, {0x2107, 0x7C}, {0x2108, 0x78}, {0x2103, 0x80}, {0x420D, 0x01}})
        EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
    // Registers this set-up must leave alone. $420C is the exception: writing 0 is accepted, and
    // only a value that would turn an HDMA channel on fails.
    for (uint16_t reg : {0x2130, 0x2131, 0x2132, 0x2109, 0x210D, 0x210E, 0x2123, 0x420C})
        EXPECT_TRUE(std::none_of(o.io.begin(), o.io.end(),
                                 [&](const IoWrite& w) { return w.addr == reg && !(reg == 0x420C && w.value == 0); }))
            << std::hex << reg;
    const std::pair<uint16_t, uint16_t> words[] = {{0x0000, 0x1111}, {0x0FFF, 0x1112}, {0x7D00, 0x2221},
                                                   {0x7E1F, 0x2222}, {0x7C00, 0x0000}, {0x7CFF, 0x0000},
                                                   {0x7E20, 0x0000}, {0x7FFF, 0x0000}};
    for (auto [at, v] : words) EXPECT_EQ(o.vram[at], v) << std::hex << at;
    EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x0333);
    EXPECT_EQ(console->ppu->mem.cgram[255] & 0x7FFF, 0x7334);
    EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
    EXPECT_EQ(word(o, wram::FrameCounter), 0);
    EXPECT_EQ(word(o, 0x1C), 0xF2EB) << "the frame routine that follows the set-up";
    EXPECT_EQ(word(o, 0x0523), 0x0007);
    auto all = yield_points(lbl::CODE_80F277, entry);
    std::vector<uint64_t> deadlines;
    // Takes an even sample, as resuming at each point of a long upload would be slow. The +1 keeps
    // the step above zero and the sample at 30 or fewer: 100 points give step 4 and 25 deadlines.
    for (size_t i = 0; i < all.size(); i += all.size() / 30 + 1) deadlines.push_back(all[i].deadline);
    expect_yields_resume_at(lbl::CODE_80F277, entry, deadlines);
}

// ---- Centred text lines --------------------------------------------------------------

class CentredTextTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_80E935);
        io_init(0x2115, 0x80);
        // A filler in each slot shows which ones a text leaves unwritten.
        for (uint16_t slot : {kSlot0, kSlot1, kSlot2, kSlot3}) wram_word(slot, 0x5A5A);
        // Map address of the row for the first of two or three lines. A single line goes one row
        // lower, $7700, so that it sits in the middle.
        entry.a = 0x76E0;
        entry.x = 0x1000;
    }
    // The slots are 10 bytes apart and lie in the table at $0687, which the screen for high
    // entrances gives to HDMA channel 1 for the BG3 scroll registers from $2111.
    static constexpr uint16_t kSlot0 = 0x068D, kSlot1 = 0x0697, kSlot2 = 0x06A1, kSlot3 = 0x06AB;
    Entry entry;
};

TEST_F(CentredTextTest, CentresEachLineAndMeasuresOneMoreBehindTheText) {
    struct Case {
        const char* name;
        std::vector<uint8_t> text; // the text, its $00 and the bytes behind it
        // Address of a line's first map word, then its words. A word is the character without bit
        // 7, with $20 as high byte: $C3, the last of its line, becomes $2043.
        std::vector<std::pair<uint16_t, std::vector<uint16_t>>> rows;
        uint16_t slot0, slot1, slot2, slot3;
        uint16_t last_vmadd, y, x;
    };
    std::vector<uint8_t> long_line(31, 0x41);
    long_line.push_back(0xC2);
    long_line.insert(long_line.end(), {0x00, 0x20, 0xA0}); // behind: a run of 3
    std::vector<uint16_t> long_row(31, 0x2041);
    long_row.push_back(0x2042);
    // A line of n characters starts at column (32 - n) / 2, rounded down, and an odd n also stores
    // -4 ($FFFC) in its slot. Three characters start at column 14, pixels 112 to 135, centre 124;
    // a scroll of -4 moves them right to centre 128. The extra pass counts the $00 as well: $00
    // $A1 measures as two, hence slot value 0 and column 15.
    const Case cases[] = {
        {"one line of 3", {0x41, 0x42, 0xC3, 0x00, 0xA1},
         {{0x770E, {0x2041, 0x2042, 0x2043}}},
         0x5A5A, 0xFFFC, 0x0000, 0x5A5A, 0x772F, 3, 26},
        {"lines of 2 and 5", {0x41, 0xC2, 0x43, 0x44, 0x45, 0x46, 0xC7, 0x00, 0x80},
         {{0x76EF, {0x2041, 0x2042}}, {0x770D, {0x2043, 0x2044, 0x2045, 0x2046, 0x2047}}},
         0x0000, 0xFFFC, 0x0000, 0x5A5A, 0x772F, 7, 26},
        {"32 characters", long_line, {{0x7700, long_row}}, 0x5A5A, 0x0000, 0xFFFC, 0x5A5A, 0x772E, 32, 26},
        {"one character, then one ending in $80", {0xC1, 0x20, 0x80, 0x00, 0x81},
         {{0x76EF, {0x2041}}, {0x770F, {0x2020, 0x2000}}},
         0xFFFC, 0x0000, 0x0000, 0x5A5A, 0x772F, 3, 26},
        {"three lines: the extra pass writes slot 3", {0xC1, 0xC2, 0xC3, 0x00, 0x22, 0x22, 0xA2},
         {{0x76EF, {0x2041}}, {0x770F, {0x2042}}, {0x772F, {0x2043}}},
         0xFFFC, 0xFFFC, 0xFFFC, 0x0000, 0x774E, 3, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rom(0xFC1000, c.text);
        Outcome o = run_differential(lbl::CODE_80E935, entry);
        for (const auto& [at, words] : c.rows) {
            // The words on both sides of a line must stay zero, so neither padding nor a character
            // too many gets drawn.
            EXPECT_EQ(o.vram[at - 1], 0) << std::hex << at;
            for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(o.vram[at + i], words[i]) << std::hex << at + i;
            EXPECT_EQ(o.vram[at + words.size()], 0) << std::hex << at;
        }
        EXPECT_EQ(word(o, kSlot0), c.slot0);
        EXPECT_EQ(word(o, kSlot1), c.slot1);
        EXPECT_EQ(word(o, kSlot2), c.slot2);
        EXPECT_EQ(word(o, kSlot3), c.slot3);
        ASSERT_GE(o.io.size(), 2u);
        std::vector<IoWrite> vmadd;
        for (const IoWrite& w : o.io)
            if (w.addr == 0x2116 || w.addr == 0x2117) vmadd.push_back(w);
        ASSERT_GE(vmadd.size(), 2u);
        // The address is written low byte first, so the last two writes join into one word. The
        // extra pass sets an address one row below the last line, although its characters are not
        // expected in the map.
        EXPECT_EQ(vmadd[vmadd.size() - 2].value | vmadd.back().value << 8, c.last_vmadd) << "the extra pass";
        EXPECT_EQ(o.cpu.a, 0);
        // Y ends as the offset of the $00 in the text, 7 for lines of 2 and 5. X ends as the
        // distance from $0687 to the slot the extra pass wrote: $1A for $06A1, $24 for $06AB.
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(word(o, 0x4C), 0x1000);
        EXPECT_EQ(word(o, 0x4E), 0x00FC);
        expect_every_yield_resumes(lbl::CODE_80E935, entry);
    }
}

// ---- Shared background set-up --------------------------------------------------------

class SharedBackgroundTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80EE3E, lbl::CODE_80C1E4, lbl::DMA_UploadToVRAM_Far});
        io_init(0x2115, 0x80);
        rom_word(0xE9D6DC, 0x1357);
        // Last word of $0600 bytes, which fill VRAM words $6100-$63FF.
        rom_word(0xE9D6DC + 0x05FE, 0x2468);
        // 207 bytes serve tables of 32 and 176, one fewer than their sum, because the second table
        // starts on the last byte of the first.
        std::vector<uint8_t> tables(0xCF84 - 0xCEB5);
        // A step of 7 does not repeat within 256 bytes, so all 207 values differ and a copy
        // shifted by even one byte fails.
        for (size_t i = 0; i < tables.size(); ++i) tables[i] = static_cast<uint8_t>(i * 7 + 1);
        rom(0x81CEB5, tables);
        // The last two addresses lie outside the cleared ranges and must keep the filler; the
        // others are the ends of the ranges to be cleared.
        for (uint16_t w : {0x6000, 0x60FF, 0x7400, 0x77FF, 0x7800, 0x7BFF, 0x7C00, 0x7FFF, 0x5FFF, 0x7300})
            vram_word(w, 0x9999);
        wram_word(0x4A, 0x1111);
        wram_word(0x0895, 0x2222);
        wram_word(0x0757, 0x3333); // behind the second table
    }
    Entry entry;
};

TEST_F(SharedBackgroundTest, MapsClearedCharactersLoadedTablesCopied) {
    Outcome o = run_differential(lbl::CODE_80EE3E, entry);
    for (uint16_t w : {0x6000, 0x60FF, 0x7400, 0x77FF, 0x7800, 0x7BFF, 0x7C00, 0x7FFF})
        EXPECT_EQ(o.vram[w], 0) << std::hex << w;
    EXPECT_EQ(o.vram[0x5FFF], 0x9999);
    EXPECT_EQ(o.vram[0x7300], 0x9999);
    EXPECT_EQ(o.vram[0x6100], 0x1357);
    EXPECT_EQ(o.vram[0x63FF], 0x2468);
    for (uint16_t i = 0; i < 0x20; ++i) EXPECT_EQ(o.wram[0x0687 + i], static_cast<uint8_t>(i * 7 + 1)) << i;
    // The second copy starts at source offset $1F, and its $B0 bytes end at $0756, right before
    // the sentinel word.
    for (uint16_t i = 0; i < 0xB0; ++i)
        EXPECT_EQ(o.wram[0x06A7 + i], static_cast<uint8_t>((i + 0x1F) * 7 + 1)) << i;
    EXPECT_EQ(o.wram[0x06A6], o.wram[0x06A7]) << "the byte at $81:CED4 in both tables";
    EXPECT_EQ(word(o, 0x0757), 0x3333);
    EXPECT_EQ(word(o, 0x4A), 0);
    EXPECT_EQ(word(o, 0x0895), 0);
    EXPECT_EQ(word(o, 0x0887), 0x0200);
    // Map bases $7C00, $7800 and $7400 for BG1 to BG3, the three blocks of $400 words found
    // cleared above.
    for (IoWrite w : {IoWrite{0x2107, 0x7C}, {0x2108, 0x78}, {0x2109, 0x74}, {0x210A, 0x00}})
        EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
    EXPECT_EQ(o.cpu.x, 0x00B0);
    auto all = yield_points(lbl::CODE_80EE3E, entry);
    std::vector<uint64_t> deadlines;
    for (size_t i = 0; i < all.size(); i += all.size() / 40 + 1) deadlines.push_back(all[i].deadline);
    // The stride can step over the final point, so it is added explicitly; if the stride already
    // hit it, it is in the list twice.
    deadlines.push_back(all.back().deadline);
    expect_yields_resume_at(lbl::CODE_80EE3E, entry, deadlines);
}

// ---- Screen for entrances $FA and above ----------------------------------------------

class HighEntranceScreenTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80EFDC, lbl::CODE_80C955, lbl::CODE_80C1C9, lbl::CODE_80C1E4, lbl::CODE_80A1F4,
                      lbl::CODE_80EE3E, lbl::CODE_80EDCD, lbl::CODE_80E935, lbl::DMA_UploadToVRAM_Far,
                      lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261});
        stub(lbl::CODE_B99049, StubReturn::kRtl);
        stub(lbl::CODE_80CC94, StubReturn::kRts);
        // The lambda reads the member when the stub is called, so each case picks its number by
        // setting `random_byte` before the run.
        stub(lbl::CODE_80C219, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->a = random_byte; });
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        io_init(0x2115, 0x80);
        console_init([](ConsoleState* c) { c->nmi_flag = 0; });
        rom(0xC01A40, {0xEE}); // the byte before the tiles is not read
        rom_word(0xC01A41, 0x1111);
        rom_word(0xC01340, 0x2221);
        // Last word of $0700 bytes, which fill VRAM $7C00-$7F7F. The block ends right before
        // $C01A40, the byte that must be skipped.
        rom_word(0xC01340 + 0x06FE, 0x2222);
        rom_word(0xB9BAC3, 0x0333);
        rom_word(0xB9BC03, 0x0444);
        for (int i = 0; i < 16; ++i) rom(0x81CF8F + i, {static_cast<uint8_t>(0xA0 + i)});
        // The text lists: the directory entry at $FC:001C + 2 names the list at $FC:2000.
        rom_word(0xFC001C, 0x1F00);
        // The entry before this one holds $1F00, so a run that ignored the byte offset 2 would
        // read a different list and miss the expected text.
        rom_word(0xFC001E, 0x2000);
        for (uint16_t i = 0; i < 8; ++i) {
            rom_word(0xFC2000 + 2 * i, static_cast<uint16_t>(0x3000 + 0x10 * i));
            // The $A0 behind the $00 is needed: the drawer measures one more run there and reads
            // on until a byte has bit 7 set.
            rom(0xFC3000 + 0x10 * i, {static_cast<uint8_t>(0xC0 + i), 0x00, 0xA0}); // one character
        }
        wram_word(kSaveSignatureIndex, 2);
        wram_word(wram::FrameCounter, 0x4321);
        entry.tail_jump = true;
    }
    uint16_t random_byte = 0;
    Entry entry;
};

TEST_F(HighEntranceScreenTest, BuildsTheScreenWithOrWithoutItsText) {
    struct Case {
        uint16_t flags, random;
        int text; // the list entry drawn, -1: none
    };
    // $FDFF sets all flags but bit 9 and still draws nothing. Bits 1 to 3 of the random byte form
    // the byte offset into the list: $F3 gives 2, entry 1; $0E gives 14, entry 7; $F1 gives 0.
    const Case cases[] = {{0x0000, 0x00FF, -1}, {0xFDFF, 0x00FF, -1}, {0x0200, 0x00F3, 1}, {0x0200, 0x000E, 7},
                          {0x0200, 0x00F1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags * 0x10000 + c.random);
        random_byte = c.random;
        wram_word(kEventFlags, c.flags);
        Outcome o = run_differential(lbl::CODE_80EFDC, entry);
        EXPECT_TRUE(o.wai_stop);
        // The random number is asked for only when a text will be drawn, so its call is missing
        // from the shorter list.
        Names calls = c.text < 0 ? Names{"CODE_B99049", "CODE_80CC94"}
                                 : Names{"CODE_B99049", "CODE_80C219", "CODE_80CC94"};
        EXPECT_EQ(call_names(o), calls);
        EXPECT_EQ(o.calls[0].a, 0x0016) << "song $16";
        // Channels 1 to 3 read tables at $0687, $06A7 and $0757, the first two copied by the
        // shared background set-up and the third by this screen. They feed the registers from
        // $2111, $2121 and $212C.
        for (IoWrite w : {IoWrite{0x2105, 0x09}, {0x2106, 0x00}, {0x212C, 0x11}, {0x212D, 0x04}, {0x2130, 0x02},
                          {0x2131, 0x31}, {0x210B, 0x01}, {0x210C, 0x06}, {0x4310, 0x03}, {0x4311, 0x11},
                          {0x4312, 0x87}, {0x4313, 0x06}, {0x4314, 0x00}, {0x4317, 0x00}, {0x4320, 0x03},
                          {0x4321, 0x21}, {0x4322, 0xA7}, {0x4323, 0x06}, {0x4330, 0x01}, {0x4331, 0x2C},
                          {0x4332, 0x57}, {0x4333, 0x07}, {0x4337, 0x00}, {0x2103, 0x80}, {0x420D, 0x01}})
            EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
        EXPECT_FALSE(std::any_of(o.io.begin(), o.io.end(),
                                 [](const IoWrite& w) { return w.addr == 0x420C && w.value != 0; }))
            << "HDMA stays off";
        EXPECT_EQ(o.vram[0x1000], 0x1111);
        EXPECT_EQ(o.vram[0x7C00], 0x2221);
        EXPECT_EQ(o.vram[0x7F7F], 0x2222);
        EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x0333);
        EXPECT_EQ(console->ppu->mem.cgram[144] & 0x7FFF, 0x0444);
        // These 16 bytes start right where the shared set-up's second table ends.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(o.wram[0x0757 + i], 0xA0 + i);
        // Each field is an array of words, one per sprite slot at offsets 0, 2, 4 and 6: $0B1D is
        // the x word and $0BC5 the y word of the slot at offset 4. The last two pairs come from
        // the hero figure set-up.
        const std::pair<uint16_t, uint16_t> slots[] = {
            {0x0B19, 0x0050}, {0x0BC1, 0x0150}, {0x0B1B, 0x0020}, {0x0BC3, 0x0150}, {0x0E8B, 0x1500},
            {0x0B1D, 0x00A0}, {0x0BC5, 0x0180}, {0x0B91, 0x0101}, {0x0C6D, 0x2660}, {0x0D49, 0x0018},
            {0x1109, 0x004C}, {0x0B1F, 0x00C0}, {0x0BC7, 0x0140}, {0x0B93, 0x0100}, {0x0C6F, 0x6280},
            {0x0D4B, 0x0004}, {0x110B, 0x0048}, {0x0B8D, 0x0100}, {0x0D45, 0x0004}};
        for (auto [at, v] : slots) EXPECT_EQ(word(o, at), v) << std::hex << at;
        EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
        EXPECT_EQ(word(o, wram::FrameCounter), 0);
        EXPECT_EQ(word(o, 0x1C), 0xF142);
        // A one-character text goes to row $7700, column 15.
        EXPECT_EQ(o.vram[0x770F], c.text < 0 ? 0 : 0x2040 + c.text);
        if (c.text >= 0) {
            EXPECT_EQ(word(o, 0x4C), 0x3000 + 0x10 * c.text) << "the drawer's own copy of the text address";
            EXPECT_EQ(word(o, 0x4E), 0x00FC);
        }
    }
    // Bit 9 set and random byte 4, entry 2, so the sampled resumes run over the longer path with
    // the text drawer.
    wram_word(kEventFlags, 0x0200);
    random_byte = 0x0004;
    auto all = yield_points(lbl::CODE_80EFDC, entry);
    std::vector<uint64_t> deadlines;
    for (size_t i = 0; i < all.size(); i += all.size() / 40 + 1) deadlines.push_back(all[i].deadline);
    deadlines.push_back(all.back().deadline);
    expect_yields_resume_at(lbl::CODE_80EFDC, entry, deadlines);
}

} // namespace
