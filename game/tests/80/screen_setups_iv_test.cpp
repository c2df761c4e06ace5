// Screen set-ups IV: the full-screen picture, the screen for entrances
// $F4-$F9 and the save-slot menu's set-up, over a fixture cartridge whose
// picture, map and colour sources hold recognisable bytes.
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

constexpr uint16_t kEventFlags = 0x057D;         // bit 8: a message; bit 5: the menu's second form
constexpr uint16_t kSaveSignatureIndex = 0x0567; // byte offset into the message directory
constexpr uint16_t kRouteFlags = 0x0569;         // bit 1 cleared by the menu set-up

// Matches register address and value together, at whatever place in the log the write stands;
// order is not checked, so a test that cares about order compares the log itself.
bool wrote(const Outcome& o, IoWrite w) { return std::find(o.io.begin(), o.io.end(), w) != o.io.end(); }
// Writes of zero to $420C turn the channels off and do not count; one non-zero write during the
// set-up is enough to make this true.
bool hdma_enabled(const Outcome& o) {
    return std::any_of(o.io.begin(), o.io.end(), [](const IoWrite& w) { return w.addr == 0x420C && w.value != 0; });
}

// Every sampled deadline of a long set-up, plus the last one.
std::vector<uint64_t> spread(const std::vector<routine_test::YieldPoint>& all, size_t n) {
    // The list must not be empty, since its last element is read. The step is size / n + 1, so it
    // is at least 1 and gives at most n samples: 95 points with n = 30 step by 4 and give 24
    // samples, then the last point. When the step also lands on the last point, its deadline
    // stands in the list twice.
    std::vector<uint64_t> d;
    for (size_t i = 0; i < all.size(); i += all.size() / n + 1) d.push_back(all[i].deadline);
    d.push_back(all.back().deadline);
    return d;
}

// Base of the three screen fixtures. A derived SetUp calls this one first and then adds its own
// listings, stubs and source marks; tests change the shared entry before a run.
class ScreenSetupIvTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80C955, lbl::CODE_80C1C9, lbl::CODE_80C1E4, lbl::CODE_80A1F4,
                      lbl::DMA_UploadToVRAM_Far, lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261});
        // A stubbed routine still appears in the call log, so a test can tell a set-up that
        // reaches this call from one that does not.
        stub(lbl::CODE_80CC94, StubReturn::kRts);
        // The operand $FD is -3, counted from the next instruction: $C1E4 - 3 = $C1E1, the byte
        // just before this branch.
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        io_init(0x2115, 0x80);
        console_init([](ConsoleState* c) { c->nmi_flag = 0; });
        // Non-zero on entry, so that the zero the tests find afterwards must have been stored by
        // the set-up.
        wram_word(wram::FrameCounter, 0x4321);
        entry.tail_jump = true;
    }
    // A first and a last word of a source block.
    void mark(uint32_t src, uint32_t bytes, uint16_t first, uint16_t last) {
        // Marking both ends catches a wrong start address as well as a wrong length, as long as
        // the test checks the words at both ends of the target. The block must be at least two
        // bytes long.
        rom_word(src, first);
        // The offset is cut to 16 bits, so the last word stays in the source's bank as a DMA
        // source does: $EF:0700 with $7000 bytes ends in the word at $EF:76FE.
        rom_word((src & 0xFF0000) | ((src + bytes - 2) & 0xFFFF), last);
    }
    Entry entry;
};

// ---- Full-screen picture -------------------------------------------------------------

class FullPictureTest : public ScreenSetupIvTest {
protected:
    void SetUp() override {
        ScreenSetupIvTest::SetUp();
        rom_listing(lbl::CODE_80F351);
        stub(lbl::CODE_B99049, StubReturn::kRtl);
        // $7000 bytes of characters, $0700 bytes of map and $0200 bytes of colours. Each end
        // carries its own value, so swapped blocks show up too.
        mark(0xEF0700, 0x7000, 0x1111, 0x1112);
        mark(0xEF0000, 0x0700, 0x2221, 0x2222);
        mark(0xB9B4A3, 0x0200, 0x0333, 0x7334);
        // $7F80 is the first word behind the map upload and $7FFF the last word of VRAM. If the
        // seeds survive, the upload stops in time and this set-up does not clear VRAM.
        for (uint16_t w : {0x7F80, 0x7FFF}) vram_word(w, 0x9999);
        wram_word(0x0523, 0x0007); // the song started last: left alone
    }
};

TEST_F(FullPictureTest, BuildsThePictureWithItsOwnDisplayOffAndKeepsTheDataBank) {
    // Banks $80 and $00 both show the hardware registers and low WRAM at the same offsets, so the
    // routine's absolute stores work from either and it has no need to change the bank.
    for (uint8_t db : {0x80, 0x00}) {
        SCOPED_TRACE(db);
        entry.db = db;
        entry.a = 0xA5A5;
        Outcome o = run_differential(lbl::CODE_80F351, entry);
        EXPECT_TRUE(o.wai_stop) << "the run ends at the screen starter's wait";
        EXPECT_EQ(call_names(o), Names{}) << "no song, no OAM copy";
        // $420C = 0 stops HDMA, $4200 = $01 leaves the NMI off with automatic joypad reading on,
        // and $2100 = $8F forces blanking. The blanking has to come before the uploads, because
        // VRAM does not take writes while the picture is being drawn.
        const std::vector<IoWrite> first = {{0x420C, 0x00}, {0x4200, 0x01}, {0x2100, 0x8F}, {0x2101, 0x00},
                                            {0x2133, 0x00}};
        // Guards the begin() + 5 below: a shorter log ends the test here instead of reading past
        // its end.
        ASSERT_GE(o.io.size(), first.size());
        EXPECT_EQ(std::vector<IoWrite>(o.io.begin(), o.io.begin() + 5), first) << "its own display-off writes";
        // $2107 = $7C puts BG1's map at word $7C00 and $210B = 0 its characters at word 0, which
        // are the places the VRAM checks below look at. $212C = $01 shows BG1 alone.
        for (IoWrite w : {IoWrite{0x2105, 0x01}, {0x2106, 0x00}, {0x212C, 0x01}, {0x212D, 0x00}, {0x210B, 0x00},
                          {0x210C, 0x00}, {0x2107, 0x7C}, {0x2108, 0x78}, {0x2103, 0x80}, {0x420D, 0x01}})
            EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
        EXPECT_FALSE(hdma_enabled(o));
        // This screen must leave colour math ($2130, $2131), BG3's map address ($2109) and the
        // set-up of DMA channels 1 to 3 alone, so even a write of the right value fails here.
        for (uint16_t reg : {0x2130, 0x2131, 0x2109, 0x4310, 0x4320, 0x4330})
            EXPECT_TRUE(std::none_of(o.io.begin(), o.io.end(), [&](const IoWrite& w) { return w.addr == reg; }))
                << std::hex << reg;
        // Lengths in bytes halve to VRAM words: $7000 bytes fill $0000-$37FF, and $0700 bytes fill
        // $380 words from $7C00, up to $7F7F.
        const std::pair<uint16_t, uint16_t> words[] = {{0x0000, 0x1111}, {0x37FF, 0x1112}, {0x7C00, 0x2221},
                                                       {0x7F7F, 0x2222}, {0x7F80, 0x9999}, {0x7FFF, 0x9999}};
        for (auto [at, v] : words) EXPECT_EQ(o.vram[at], v) << std::hex << at;
        // A colour has 15 bits, so bit 15 is masked off before comparing. The $0200 bytes make 256
        // colours, which puts the last word at index 255.
        EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x0333);
        EXPECT_EQ(console->ppu->mem.cgram[255] & 0x7FFF, 0x7334);
        EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
        EXPECT_EQ(word(o, wram::FrameCounter), 0);
        EXPECT_EQ(word(o, 0x1C), 0xF3D6) << "the frame routine that follows the set-up";
        EXPECT_EQ(word(o, 0x0523), 0x0007);
        EXPECT_EQ(o.cpu.db, db) << "the data bank is the caller's";
    }
    // The loop above leaves the data bank at $00, so it is set again. Resuming is checked at no
    // more than 30 sampled points and the last one, not at each point of this long run.
    entry.db = 0x80;
    expect_yields_resume_at(lbl::CODE_80F351, entry, spread(yield_points(lbl::CODE_80F351, entry), 30));
}

// ---- Screen for entrances $F4-$F9 ----------------------------------------------------

class MidEntranceScreenTest : public ScreenSetupIvTest {
protected:
    void SetUp() override {
        ScreenSetupIvTest::SetUp();
        rom_listings({lbl::CODE_80F423, lbl::CODE_80EE3E, lbl::CODE_80EDCD, lbl::CODE_80E935});
        stub(lbl::CODE_B99049, StubReturn::kRtl);
        // Stands in for the random step: it stores the test's byte at DP $38, where the set-up
        // reads the draw. The lambda reads random_byte when called, so a case changes the draw by
        // setting the member, without a new stub.
        stub(lbl::CODE_80C219, StubReturn::kRts, [this](RecompCpu* cpu) { kit_wr8(cpu, 0x000038, random_byte); });
        // The tile upload is $7000 bytes from $F4:A0FE, which runs past the end of the bank. DMA
        // does not carry into the bank byte, so after $F4:FFFE it goes on at $F4:0000 and ends
        // with the word at $F4:10FC.
        rom_word(0xF4A0FE, 0x1111);
        rom_word(0xF4FFFE, 0x1112); // the last word before the source wraps in its bank
        rom_word(0xF40000, 0x1113);
        rom_word(0xF410FC, 0x1114);
        rom(0xF4A0FD, {0xEE}); // the byte between map and tiles is not read
        // The map's $0700 bytes end at $F4:A0FC, one byte short of the $EE above; the tiles begin
        // one byte after it. An upload that is off by one byte would pick that value up.
        mark(0xF499FD, 0x0700, 0x2221, 0x2222);
        // $0100 bytes are 128 colours for entries 0-127. The $A0 bytes below are 80 colours for
        // entries 176-255; they lie directly before this block in the cartridge.
        mark(0xB9B983, 0x0100, 0x0333, 0x0334);
        mark(0xB9B8E3, 0x00A0, 0x0444, 0x0445);
        for (int i = 0; i < 16; ++i) rom(0x81CF8F + i, {static_cast<uint8_t>(0xA0 + i)});
        // The directory, at $FC:0024/28/2C + 2: the list of eight at $FC:2000, the
        // two lists of two at $FC:2100 and $FC:2200. Message m is one character
        // $C0 + m: entries 0-7, 8-9 and 10-11.
        rom_word(0xFC0026, 0x2000);
        rom_word(0xFC002A, 0x2100);
        rom_word(0xFC002E, 0x2200);
        // Message 9, for example, falls in the second list with i = 1: the pointer at $FC:2102 is
        // $3090, and the text there starts with $C9. Each message has its own character, so the
        // tile drawn tells which one was chosen.
        for (uint16_t m = 0; m < 12; ++m) {
            uint16_t list = m < 8 ? 0x2000 : m < 10 ? 0x2100 : 0x2200;
            uint16_t i = m < 8 ? m : m < 10 ? m - 8 : m - 10;
            rom_word(0xFC0000 | (list + 2 * i), static_cast<uint16_t>(0x3000 + 0x10 * m));
            rom(0xFC3000 + 0x10 * m, {static_cast<uint8_t>(0xC0 + m), 0x00, 0xA0});
        }
        // Offset 2 takes the second word of each directory group, hence the entries at $0026,
        // $002A and $002E.
        wram_word(kSaveSignatureIndex, 2);
        // First and last word of the map's target. The seeds must be gone afterwards, unlike the
        // ones of the picture test.
        for (uint16_t w : {0x7C00, 0x7F7F}) vram_word(w, 0x9999);
    }
    uint8_t random_byte = 0;
};

TEST_F(MidEntranceScreenTest, BuildsTheScreenAndChoosesItsMessage) {
    // Inputs of the message choice. Bit 8 of flags decides whether there is a message, bit 0 of
    // game_flags takes the list of eight or a list of two, selector picks between the two short
    // lists, and random gives the entry.
    struct Case {
        uint16_t flags, game_flags, selector;
        uint8_t random;
        int message; // -1: none
    };
    // $F3 is 1111 0011: bits 1-3 are 001, so message 1, and the set bit 0 has no effect. With the
    // short lists $FD has bit 1 clear and gives the first entry, 8 or 10, while $02 gives the
    // second, 9 or 11. $FEFF and $FFFE set all bits but the one tested, so a test of the wrong bit
    // fails.
    const Case cases[] = {
        {0x0000, 0x0001, 0x0001, 0xFF, -1}, {0xFEFF, 0x0001, 0x0001, 0xFF, -1},
        {0x0100, 0x0001, 0x0001, 0xF3, 1},  {0x0100, 0x0001, 0x0000, 0x0E, 7}, // bits 1-3 of the new byte
        {0x0100, 0x0000, 0x0001, 0x02, 9},  {0x0100, 0x0000, 0x0001, 0xFD, 8}, // bit 1 alone
        {0x0100, 0x0000, 0x0000, 0x02, 11}, {0x0100, 0xFFFE, 0x0002, 0xFD, 10}, // selector other than 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags * 0x10000 + c.random);
        random_byte = c.random;
        wram_word(kEventFlags, c.flags);
        wram_word(wram::GameStateFlags, c.game_flags);
        wram_word(wram::ActiveHeroSelector, c.selector);
        Outcome o = run_differential(lbl::CODE_80F423, entry);
        EXPECT_TRUE(o.wai_stop);
        // Without a message the random step must not run at all, since a draw would move the
        // random state on.
        Names calls = c.message < 0 ? Names{"CODE_B99049", "CODE_80CC94"}
                                    : Names{"CODE_B99049", "CODE_80C219", "CODE_80CC94"};
        EXPECT_EQ(call_names(o), calls);
        EXPECT_EQ(o.calls[0].a, 0x0014) << "song $14";
        // In each DMA channel $43x1 is the low byte of the $21xx target and $43x2-$43x4 the table
        // address: channel 1 feeds $2111 from $00:0687, channel 2 $2121 from $00:06A7, channel 3
        // $212C from $00:0757. The channels are set up here but not yet enabled.
        for (IoWrite w : {IoWrite{0x2105, 0x09}, {0x2106, 0x00}, {0x212C, 0x11}, {0x212D, 0x04}, {0x2130, 0x02},
                          {0x2131, 0x31}, {0x210B, 0x01}, {0x210C, 0x06}, {0x4310, 0x03}, {0x4311, 0x11},
                          {0x4312, 0x87}, {0x4313, 0x06}, {0x4314, 0x00}, {0x4317, 0x00}, {0x4320, 0x03},
                          {0x4321, 0x21}, {0x4322, 0xA7}, {0x4323, 0x06}, {0x4324, 0x00}, {0x4327, 0x00},
                          {0x4330, 0x01}, {0x4331, 0x2C}, {0x4332, 0x57}, {0x4333, 0x07}, {0x4334, 0x00},
                          {0x4337, 0x00}, {0x2103, 0x80}, {0x420D, 0x01}})
            EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
        // $2111 and $2112 are BG3's scroll registers, which take their value in two byte writes. A
        // word store reaches both registers once, so two stores are needed to fill them.
        EXPECT_EQ(std::count(o.io.begin(), o.io.end(), IoWrite{0x2111, 0x00}), 2) << "two word stores of zero";
        EXPECT_EQ(std::count(o.io.begin(), o.io.end(), IoWrite{0x2112, 0x00}), 2);
        EXPECT_FALSE(hdma_enabled(o)) << "HDMA stays off";
        // The tile source wraps within bank $F4 at VRAM word $3F81.
        const std::pair<uint16_t, uint16_t> words[] = {{0x1000, 0x1111}, {0x3F80, 0x1112}, {0x3F81, 0x1113},
                                                       {0x47FF, 0x1114}, {0x7C00, 0x2221}, {0x7F7F, 0x2222}};
        for (auto [at, v] : words) EXPECT_EQ(o.vram[at], v) << std::hex << at;
        EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x0333);
        EXPECT_EQ(console->ppu->mem.cgram[127] & 0x7FFF, 0x0334);
        EXPECT_EQ(console->ppu->mem.cgram[176] & 0x7FFF, 0x0444);
        EXPECT_EQ(console->ppu->mem.cgram[255] & 0x7FFF, 0x0445);
        // The 16 bytes land at $0757, the address given to channel 3 as its HDMA table. The word
        // behind them must still be zero.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(o.wram[0x0757 + i], 0xA0 + i);
        EXPECT_EQ(o.wram[0x0767], 0) << "exactly 8 words copied";
        const std::pair<uint16_t, uint16_t> slots[] = {
            {0x0B19, 0x0040}, {0x0BC1, 0x0148}, {0x0B1B, 0x0018}, {0x0BC3, 0x0148}, {0x0E8B, 0x0780},
            {0x0D15, 0x16F0}, {0x0D49, 0x0016}, {0x0B1D, 0x0040}, {0x0BC5, 0x0198}, {0x0B91, 0x0101},
            {0x0C6D, 0x2C60}, {0x110B, 0x0042}, {0x0D4B, 0x0004}, {0x0B1F, 0x0080}, {0x0BC7, 0x0148},
            {0x0B93, 0x0100}, {0x0C6F, 0x66A0}, {0x110D, 0x0044}, {0x0D4D, 0x0004}, {0x0B21, 0x0080},
            {0x0BC9, 0x0148}, {0x0B95, 0x0101}, {0x0C71, 0x6EC0}, {0x1109, 0x0000}};
        for (auto [at, v] : slots) EXPECT_EQ(word(o, at), v) << std::hex << at;
        EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
        EXPECT_EQ(word(o, wram::FrameCounter), 0);
        EXPECT_EQ(word(o, 0x1C), 0xF5E1);
        // A one-character message goes to row $7700, column 15 of BG3's map.
        EXPECT_EQ(o.vram[0x770F], c.message < 0 ? 0 : 0x2040 + c.message);
        if (c.message >= 0) { EXPECT_EQ(word(o, 0x4E), 0x00FC); }
    }
    // The resume check needs a path with a draw and a short list, so the inputs are set anew: byte
    // $02 with selector 1 chooses message 9.
    wram_word(kEventFlags, 0x0100);
    wram_word(wram::GameStateFlags, 0);
    wram_word(wram::ActiveHeroSelector, 1);
    random_byte = 0x02;
    expect_yields_resume_at(lbl::CODE_80F423, entry, spread(yield_points(lbl::CODE_80F423, entry), 40));
}

// ---- Save-slot menu set-up -----------------------------------------------------------

class MenuSetupTest : public ScreenSetupIvTest {
protected:
    void SetUp() override {
        ScreenSetupIvTest::SetUp();
        rom_listing(lbl::CODE_80F70E);
        // The slot's address is taken from DP $6C at the moment of the call, because the set-up
        // has cleared that word again by its end.
        stub(lbl::CODE_80FCBD, StubReturn::kRts,
             [this](RecompCpu* cpu) { slot_addresses.push_back(kit_rd16(cpu, 0x00006C)); });
        // In VRAM words these are $1A00 from $2000, $1300 from $4000 and $380 from $7C00; the last
        // block is 256 colours.
        mark(0xC96A77, 0x3400, 0x1111, 0x1112);
        mark(0xF1C987, 0x2600, 0x2221, 0x2222);
        mark(0xEF7FBE, 0x0700, 0x3331, 0x3332);
        mark(0xB9D563, 0x0200, 0x0444, 0x0445);
        // BG1's map sources: word i of $F1:C2C7 is $8000 + i, of $F1:C887 $4000 + i.
        for (uint16_t i = 0; i < 0x05C0 / 2; ++i) rom_word(0xF1C2C7 + 2 * i, static_cast<uint16_t>(0x8000 + i));
        // This source starts where the first ends, $C2C7 + $05C0 = $C887. The different high digit
        // shows which source a map word came from, and the low digits show its index.
        for (uint16_t i = 0; i < 0x0100 / 2; ++i) rom_word(0xF1C887 + 2 * i, static_cast<uint16_t>(0x4000 + i));
        // Here, unlike in the picture test, the seeds must turn to zero: the menu clears VRAM
        // before it uploads.
        for (uint16_t w : {0x7400, 0x7800, 0x7FFF}) vram_word(w, 0x9999);
        // All bits set, so the expected $FFFD proves that bit 1 is cleared and the other fifteen
        // are kept.
        wram_word(kRouteFlags, 0xFFFF);
        for (uint16_t dp : {0x6C, 0x6E, 0x70, 0x72, 0x74, 0x7A}) wram_word(dp, 0x5A5A);
        wram_word(0x056D, 0x5A5A); // MenuIdleTimer
        wram_word(0x0581, 0x0002); // MenuCursor: kept
        wram_word(0x056B, 0x0004); // ButtonCodeFlags: kept
        wram_word(0x0523, 0x00FF);
    }
    std::vector<uint16_t> slot_addresses;
};

TEST_F(MenuSetupTest, BuildsTheMenuInBothFormsAndClearsItsState) {
    // $FFDF has all bits set except bit 5, so it must build the same first form as $0000.
    for (uint16_t flags : {0x0000, 0x0020, 0xFFDF}) {
        SCOPED_TRACE(flags);
        const bool second_form = (flags & 0x0020) != 0;
        wram_word(kEventFlags, flags);
        // The stub appends on each run, so the list is emptied to keep the count of six per case.
        slot_addresses.clear();
        Outcome o = run_differential(lbl::CODE_80F70E, entry);
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(call_names(o), (Names{"CODE_80FCBD", "CODE_80FCBD", "CODE_80FCBD", "CODE_80CC94"}));
        for (int n = 0; n < 3; ++n) EXPECT_EQ(o.calls[n].a, n) << "slot " << n;
        // The interpreted and the translated run each draw the slots once.
        ASSERT_EQ(slot_addresses.size(), 6u);
        // Indices 3-5 belong to the second of the two runs. $74C1 is row 6, column 1 of the map at
        // $7400, and $A0 is five rows of 32 words, so the slots start at rows 6, 11 and 16.
        for (int n = 0; n < 3; ++n) EXPECT_EQ(slot_addresses[3 + n], 0x74C1 + 0xA0 * n);
        // The addresses agree with the uploads: $210B = $04 puts BG1's characters at $4000, $210C
        // = $02 BG3's at $2000, and $2107 and $2109 their maps at $7400 and $7C00.
        for (IoWrite w : {IoWrite{0x2105, 0x01}, {0x2106, 0x00}, {0x212C, 0x05}, {0x212D, 0x00}, {0x210B, 0x04},
                          {0x210C, 0x02}, {0x2107, 0x74}, {0x2108, 0x78}, {0x2109, 0x7C}, {0x210A, 0x00},
                          {0x2130, 0x02}, {0x2131, 0x25}, {0x2103, 0x80}, {0x420D, 0x01}})
            EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
        EXPECT_FALSE(hdma_enabled(o));
        // BG3's characters: a one-byte upload, then the whole block, as one upload leaves them.
        EXPECT_EQ(o.vram[0x2000], 0x1111);
        EXPECT_EQ(o.vram[0x39FF], 0x1112);
        EXPECT_EQ(o.vram[0x4000], 0x2221);
        EXPECT_EQ(o.vram[0x52FF], 0x2222);
        EXPECT_EQ(o.vram[0x7C00], 0x3331);
        EXPECT_EQ(o.vram[0x7F7F], 0x3332);
        // These words lie outside the uploads: rows 0-2 of BG1's map, the whole map at $7800, and
        // what follows BG3's map.
        for (uint16_t w : {0x7400, 0x745F, 0x7800, 0x7BFF, 0x7F80, 0x7FFF}) EXPECT_EQ(o.vram[w], 0) << std::hex << w;
        // BG1's map from row 3 on.
        int cleared = 0;
        // The range is 23 rows of 32 words, $2E0 in all. In the second form rows 3-6 come from the
        // short source, rows 7-21 from the long one at the same index (word $74E0 is $8080), and
        // rows 22-25 are zero.
        for (uint16_t w = 0x7460; w < 0x7740; ++w) {
            uint16_t i = static_cast<uint16_t>(w - 0x7460);
            uint16_t want;
            if (second_form)
                want = w < 0x74E0 ? 0x4000 + i : w < 0x76C0 ? 0x8000 + i : 0;
            else {
                // The first form blanks columns $13-$1B of rows 23-25, starting at $76F3: nine
                // columns by three rows.
                bool clear = w >= 0x76F3 && (w & 0x1F) >= 0x13 && (w & 0x1F) <= 0x1B;
                want = clear ? 0 : 0x8000 + i;
                cleared += clear;
            }
            if (o.vram[w] != want) {
                ADD_FAILURE() << std::hex << "VRAM " << w << ": " << o.vram[w] << ", want " << want;
                break;
            }
        }
        // Counts what the test's own formula blanks, 3 x 9 = 27, so that a slip in the condition
        // above does not go unnoticed.
        if (!second_form) { EXPECT_EQ(cleared, 27); }
        EXPECT_EQ(o.vram[0x7740], 0) << "row 26 stays as the clear left it";
        EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, 0x0444);
        EXPECT_EQ(console->ppu->mem.cgram[255] & 0x7FFF, 0x0445);
        EXPECT_EQ(word(o, kRouteFlags), 0xFFFD);
        for (uint16_t at : {0x6C, 0x6E, 0x70, 0x72, 0x74, 0x7A, 0x056D}) EXPECT_EQ(word(o, at), 0) << std::hex << at;
        EXPECT_EQ(word(o, 0x0581), 0x0002);
        EXPECT_EQ(word(o, 0x056B), 0x0004);
        EXPECT_EQ(word(o, kEventFlags), flags);
        EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
        EXPECT_EQ(word(o, wram::FrameCounter), 0);
        EXPECT_EQ(word(o, 0x1C), 0xF894) << "the menu's frame routine";
    }
    // The first form is the one with the blanked rectangle, so its clearing loop runs in the
    // resume check.
    wram_word(kEventFlags, 0);
    auto all = yield_points(lbl::CODE_80F70E, entry);
    std::vector<uint64_t> deadlines = spread(all, 40);
    // The even sampling may step over these short blocks, so the first yield point in each is
    // added by hand.
    for (uint32_t block : {0x80F7CDu, 0x80F7D5u, 0x80F7DBu}) { // the clearing loop: its first pass
        auto at = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.block == block; });
        ASSERT_NE(at, all.end()) << std::hex << block;
        deadlines.push_back(at->deadline);
    }
    // The returned stops prove that runs were really interrupted in the three blocks, not merely
    // asked to be.
    auto stops = expect_yields_resume_at(lbl::CODE_80F70E, entry, deadlines);
    for (uint32_t block : {0x80F7CDu, 0x80F7D5u, 0x80F7DBu})
        EXPECT_NE(std::find(stops.begin(), stops.end(), block), stops.end()) << std::hex << block;
}

} // namespace
