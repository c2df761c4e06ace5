// DMA upload helpers, graphics upload lists, the shared graphics sets and the
// two set-up routines that chain them (bank $B9).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/level_frame.h"
#include "wram/level_setup.h"
#include "wram/shared.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

// Keeps the order and repeats of the I/O writes but drops their values, for checks on the sequence
// of registers.
std::vector<uint16_t> io_addresses(const Outcome& o) {
    std::vector<uint16_t> v;
    for (const IoWrite& w : o.io) v.push_back(w.addr);
    return v;
}

class DmaHelpersTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // $80 in $2115 steps the VRAM address by one word after the high byte reaches $2119. The
        // DMA sends its bytes in pairs to $2118 and $2119, so another setting would misplace the
        // words.
        io_init(0x2115, 0x80);
    }
    void vmadd(uint16_t a) {
        io_init(0x2116, static_cast<uint8_t>(a));
        io_init(0x2117, static_cast<uint8_t>(a >> 8));
    }
};

TEST_F(DmaHelpersTest, UploadsABlockFromTheBankInXsLowByte) {
    // X = $017E: bank $7E, X returns as $007E; Y = $1234 returns as $0034.
    vmadd(0x1000);
    wram_word(0x3000, 0xBEEF);
    wram_word(0x3002, 0x1234);
    Entry e;
    e.jsl = true;
    e.a = 0x3000;
    e.x = 0x017E;
    e.y = 0x1234;
    Outcome o = run_differential(lbl::DMA_UploadToVRAM_Far, e);
    EXPECT_EQ(o.vram[0x1000], 0xBEEF);
    EXPECT_EQ(o.vram[0x1001], 0x1234);
    // No write to $2116 or $2117 appears: the VRAM address is the caller's job. Y = $1234 splits
    // into $34 for $4305 and $12 for $4306, and $420B comes last because it starts the transfer
    // with whatever is set up by then.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4302, 0x00}, {0x4303, 0x30}, {0x4305, 0x34}, {0x4306, 0x12},
                                          {0x4300, 0x01}, {0x4301, 0x18}, {0x4304, 0x7E}, {0x420B, 0x01}}));
    EXPECT_EQ(o.cpu.a, 0x1801);
    // Narrowing the index registers to 8 bits clears their high bytes on the 65816, so a caller
    // can't count on X or Y surviving whole.
    EXPECT_EQ(o.cpu.x, 0x007E);
    EXPECT_EQ(o.cpu.y, 0x0034);
    EXPECT_FALSE(o.cpu.flag_n);
    EXPECT_FALSE(o.cpu.flag_z);
    expect_every_yield_resumes(lbl::DMA_UploadToVRAM_Far, e);
}

TEST_F(DmaHelpersTest, ACountOfZeroMoves65536Bytes) {
    vmadd(0x0000);
    wram_word(0x7F0000, 0x1111);
    // The DMA counter treats 0 as 65536. $7FFFFE is byte offset $FFFE, which lands in VRAM word
    // $7FFF, so this marker arrives only if the whole bank is moved.
    wram_word(0x7FFFFE, 0x2222);
    Entry e;
    e.jsl = true;
    e.x = 0x007F;
    Outcome o = run_differential(lbl::DMA_UploadToVRAM_Far, e);
    EXPECT_EQ(o.vram[0x0000], 0x1111);
    EXPECT_EQ(o.vram[0x7FFF], 0x2222);
}

TEST_F(DmaHelpersTest, TwoUploadsWithoutAnAddressWriteFollowEachOther) {
    vmadd(0x2000);
    wram_word(0x0800, 0xAAAA);
    wram_word(0x0802, 0xBBBB);
    Entry e;
    e.jsl = true;
    e.a = 0x0800;
    e.x = 0x007E;
    e.y = 2;
    Outcome first = run_translated(lbl::DMA_UploadToVRAM_Far, e);
    // The machine state carries over, so the VRAM address has moved from $2000 to $2001 after the
    // first two bytes. X isn't set again: the first call leaves it at $007E, which still names the
    // bank.
    Entry next = routine_test::continuing(first);
    next.jsl = true;
    next.a = 0x0802;
    next.y = 2;
    Outcome second = run_translated(lbl::DMA_UploadToVRAM_Far, next);
    EXPECT_EQ(second.vram[0x2000], 0xAAAA);
    EXPECT_EQ(second.vram[0x2001], 0xBBBB);
}

TEST_F(DmaHelpersTest, ClearsAThousandWordsFromA) {
    for (uint16_t a : {0x6BFF, 0x6C00, 0x6E00, 0x6FFF, 0x7000}) vram_word(a, 0x5555);
    Entry e;
    e.a = 0x6C00;
    e.x = 0x1234;
    e.y = 0x5678;
    Outcome o = run_differential(lbl::CODE_B999CA, e);
    EXPECT_EQ(o.vram[0x6BFF], 0x5555);
    EXPECT_TRUE(std::all_of(o.vram.begin() + 0x6C00, o.vram.begin() + 0x7000, [](uint16_t w) { return w == 0; }));
    EXPECT_EQ(o.vram[0x7000], 0x5555);
    EXPECT_EQ(io_addresses(o), (std::vector<uint16_t>{0x2116, 0x2117, 0x4302, 0x4303, 0x4308, 0x4309, 0x4305,
                                                       0x4306, 0x4300, 0x4301, 0x4304, 0x420B}));
    // Entry 10 in the register order above is $4304, the source bank; a new write before it would
    // shift this index.
    EXPECT_EQ(o.io[10].value, 0x39);
    EXPECT_EQ(o.cpu.a, 0x1801);
    EXPECT_EQ(o.cpu.x, 0x1234);
    EXPECT_EQ(o.cpu.y, 0x5678);
    expect_every_yield_resumes(lbl::CODE_B999CA, e);
}

TEST_F(DmaHelpersTest, PaletteCounts) {
    struct Case {
        uint16_t x, y;
        uint8_t count_lo, count_hi, first;
        bool carry;
    };
    // 20 groups: 160 bytes; 64: all 256 colours; $2000: a count of 0 and C set.
    const Case cases[] = {{20, 0, 0xA0, 0x00, 0x00, false}, {64, 0x0180, 0x00, 0x02, 0x80, false},
                          {0x2000, 0, 0x00, 0x00, 0x00, true}};
    std::vector<uint8_t> colours;
    for (int i = 0; i < 512; ++i) colours.push_back(static_cast<uint8_t>(i * 7 + 1));
    rom(0xB9C000, colours);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Entry e;
        e.jsl = true;
        e.a = 0xC000;
        e.x = c.x;
        e.y = c.y;
        Outcome o = run_differential(lbl::Palette_DMAUploadFromBankB9, e);
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4302, 0x00}, {0x4303, 0xC0}, {0x4305, c.count_lo},
                                              {0x4306, c.count_hi}, {0x4300, 0x00}, {0x4301, 0x22},
                                              {0x4304, 0xB9}, {0x2121, c.first}, {0x420B, 0x01}}));
        // The low byte matches the $01 last written to $420B, not the $00 sent to $4300; the high
        // byte is still the $22 for $4301.
        EXPECT_EQ(o.cpu.a, 0x2201);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.flag_c, c.carry);
        // 160 bytes fill 80 colours, so entry 79 is the last one written and entry 80 must still
        // be 0. Colours have 15 bits, hence the mask on both sides. The PPU is read here, before
        // the next case runs.
        if (c.x == 20) {
            EXPECT_EQ(console->ppu->mem.cgram[0] & 0x7FFF, (colours[0] | colours[1] << 8) & 0x7FFF);
            EXPECT_EQ(console->ppu->mem.cgram[79] & 0x7FFF, (colours[158] | colours[159] << 8) & 0x7FFF);
            EXPECT_EQ(console->ppu->mem.cgram[80], 0);
        }
    }
}

TEST_F(DmaHelpersTest, TheFixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"DMA_UploadToVRAM_Far", "DMA_UploadToVRAM", "CODE_B999CA",
                                            "Palette_DMAUploadFromBankB9", "GFX_ProcessUploadList", "CODE_B9906B",
                                            "CODE_B99076", "CODE_B99083", "CODE_B99089", "CODE_B9908F",
                                            "CODE_B9909E", "CODE_B99986", "ADDR_B9AC8E"},
                                           [this](uint32_t a) { return rom_byte(a); });
}

// Upload lists at $B9:A994: the offset of list n in word n, 7-byte entries.
class UploadListTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        io_init(0x2115, 0x80);
        // The decompressor writes 8 words of Y's low byte (the packed block's
        // address) repeated, more than any entry sends.
        stub(lbl::GFX_DecompressToWRAM, StubReturn::kRtl, [](RecompCpu* cpu) {
            // Byte i is Y + i, so Y = $0010 gives $10 $11 $12 $13, seen in VRAM as the words $1110
            // and $1312. The pattern tells which packed block was sent.
            for (int i = 0; i < 16; ++i) cpu->wram[0x79FC + i] = static_cast<uint8_t>(cpu->y + i);
        });
        std::vector<uint8_t> src;
        for (int i = 0; i < 16; ++i) src.push_back(static_cast<uint8_t>(0xA0 + i));
        rom(0xC12340, src);
    }
    // Offsets count from $B9A994 itself: list 1 with offset $50 starts at $B9A9E4. Lists must not
    // run into each other: list 2 has its ending zero at $6E and list 3, written later, starts at
    // $70, so a third entry in list 2 would be overwritten.
    void list(int n, uint16_t offset, const std::vector<std::vector<uint8_t>>& entries) {
        rom_word(0xB9A994 + 2u * n, offset);
        uint32_t at = 0xB9A994u + offset;
        for (const auto& e : entries) {
            rom(at, e);
            at += static_cast<uint32_t>(e.size());
        }
    }
};

TEST_F(UploadListTest, SendsEveryEntryInOrder) {
    // An entry is a source bank, source address, VRAM address and byte count, with words low byte
    // first: here bank $C1, address $2340, VRAM $1000, count 4.
    const std::vector<uint8_t> plain = {0xC1, 0x40, 0x23, 0x00, 0x10, 0x04, 0x00}; // 4 bytes to $1000
    // The VRAM word is $A000: bit 15 marks a packed block and is removed to give $2000.
    const std::vector<uint8_t> packed1 = {0xC2, 0x10, 0x00, 0x00, 0xA0, 0x04, 0x00}; // to $2000, 4 bytes
    const std::vector<uint8_t> packed2 = {0xC2, 0x50, 0x00, 0x00, 0xB0, 0x02, 0x00}; // to $3000, 2 bytes
    // A zero where a bank is expected ends the list, so the $FF bytes after it must not be taken
    // as an entry.
    list(0, 0x40, {{0x00, 0xFF, 0xFF}});
    list(1, 0x50, {plain, {0x00}});
    list(2, 0x60, {packed1, packed2, {0x00, 0x12, 0x34, 0x56}});
    list(3, 0x70, {packed1, plain, {0x00}});
    list(4, 0x80, {{0xC1, 0x40, 0x23, 0x00, 0x40, 0x00, 0x00}, {0x00}}); // count 0: 65536 bytes

    struct Case {
        const char* what;
        uint16_t list;
        std::vector<std::pair<uint16_t, uint16_t>> vram;
        size_t calls;
    };
    const Case cases[] = {
        {"empty", 0, {}, 0},
        {"one plain entry", 1, {{0x1000, 0xA1A0}, {0x1001, 0xA3A2}, {0x1002, 0}}, 0},
        {"two packed entries", 2, {{0x2000, 0x1110}, {0x2001, 0x1312}, {0x2002, 0}, {0x3000, 0x5150}, {0x3001, 0}}, 2},
        {"packed then plain", 3, {{0x2000, 0x1110}, {0x1000, 0xA1A0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entry e;
        e.a = c.list;
        e.db = 0x7E;
        Outcome o = run_differential(lbl::GFX_ProcessUploadList, e);
        for (auto [addr, value] : c.vram) EXPECT_EQ(o.vram[addr], value) << std::hex << addr;
        EXPECT_EQ(o.calls.size(), c.calls);
        EXPECT_EQ(o.cpu.db, 0xB9);
        EXPECT_EQ(o.cpu.a & 0xFF, 0);
        if (c.list == 0) {
            EXPECT_TRUE(o.io.empty());
            EXPECT_EQ(o.cpu.y, 0);
        }
        if (c.list == 1) {
            EXPECT_EQ(io_addresses(o), (std::vector<uint16_t>{0x4304, 0x4302, 0x4303, 0x2116, 0x2117, 0x4305,
                                                               0x4306, 0x4301, 0x4300, 0x420B}));
            // List 1 starts at offset $50 and its one entry is 7 bytes long, so X ends at $57, on
            // the ending zero; Y still holds the count.
            EXPECT_EQ(o.cpu.x, 0x57);
            EXPECT_EQ(o.cpu.y, 4);
        }
        if (c.list == 2) {
            EXPECT_EQ(o.calls[0].a, 0x00C2);
            EXPECT_EQ(o.calls[0].y, 0x0010);
            EXPECT_EQ(o.calls[1].y, 0x0050);
            // VRAM address written without bit 15; the buffer source.
            EXPECT_EQ(io_addresses(o)[0], 0x2116);
            EXPECT_EQ(o.io[1].value, 0x20);
            EXPECT_EQ(o.io[2], (IoWrite{0x4304, 0x7E}));
        }
    }
    Entry e;
    e.a = 2;
    expect_every_yield_resumes(lbl::GFX_ProcessUploadList, e);
    auto points = yield_points(lbl::GFX_ProcessUploadList, e);
    // List 2 has two entries and an ending zero, which accounts for three stops at this block.
    EXPECT_GE(std::count_if(points.begin(), points.end(),
                            [](const routine_test::YieldPoint& p) { return p.block == 0xB9A92C; }),
              3)
        << "a stop between entries";

    e.a = 4;
    // Count 0 sends 32768 words from $4000. They wrap round VRAM once and end at $3FFF, so the
    // first word isn't overwritten. Entries 5 and 6 of the register order checked for list 1 are
    // the count bytes.
    Outcome whole = run_differential(lbl::GFX_ProcessUploadList, e);
    EXPECT_EQ(whole.vram[0x4000], 0xA1A0);
    EXPECT_EQ(whole.io[5], (IoWrite{0x4305, 0x00}));
    EXPECT_EQ(whole.io[6], (IoWrite{0x4306, 0x00}));
}

// The shared sets: GFX_ProcessUploadList stands in as a stub that records the
// list number.
class SharedSetsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::GFX_ProcessUploadList, StubReturn::kRts);
        // The second and third words are equal, so a search for $0041 shows which of them wins.
        rom_word(0xB990C6, 0x0040);
        rom_word(0xB990C8, 0x0041);
        rom_word(0xB990CA, 0x0041);
    }
    static std::vector<uint16_t> lists(const Outcome& o) {
        std::vector<uint16_t> v;
        for (const auto& c : o.calls) v.push_back(c.a);
        return v;
    }
};

TEST_F(SharedSetsTest, ChoosesTheFirstListAndSendsTheFixedOnes) {
    struct Case {
        const char* what;
        uint16_t flags, entrance, sequence;
        std::vector<uint16_t> lists;
    };
    // With bit 10 of the flags clear the first list is 21. With it set, a match on word 0, 1 or 2
    // gives 22, 23 or 24, and no match gives 25. List 6 is sent only when the sequence is $81E9.
    // $0141 shares its low byte with $0041, so the whole word must be compared.
    const Case cases[] = {
        {"bit 10 clear", 0xFBFF, 0x0040, 0x81E9, {21, 4, 6, 20}},
        {"first word", 0x0400, 0x0040, 0x81E9, {22, 4, 6, 20}},
        {"the earlier of two equal words", 0x0400, 0x0041, 0x0000, {23, 4, 20}},
        {"no word matches", 0x0400, 0x0141, 0x81E8, {25, 4, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::LevelFlags, c.flags);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::SequenceStepTable, c.sequence);
        Outcome o = run_differential(lbl::CODE_B9906B, Entry{});
        EXPECT_EQ(lists(o), c.lists);
        expect_every_yield_resumes(lbl::CODE_B9906B, Entry{});
    }
    // The third word needs a value of its own before list 24 can be reached. The sequence is still
    // $81E8 from the last case, so list 6 stays out.
    rom_word(0xB990CA, 0x0042);
    wram_word(wram::LevelFlags, 0x0400);
    wram_word(wram::EntranceNumber, 0x0042);
    EXPECT_EQ(lists(run_differential(lbl::CODE_B9906B, Entry{})), (std::vector<uint16_t>{24, 4, 20}));
}

TEST_F(SharedSetsTest, AnUnwindingUploadEndsTheChain) {
    // The first upload drops its own return address and the set-up's, so it
    // returns to the set-up's caller: none of the later lists is sent.
    stub(lbl::GFX_ProcessUploadList, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s += 2; });
    wram_word(wram::LevelFlags, 0);
    Outcome o = run_differential(lbl::CODE_B9906B, Entry{});
    EXPECT_EQ(lists(o), (std::vector<uint16_t>{21}));
}

TEST_F(SharedSetsTest, ListSixOnlyForTheSequence) {
    wram_word(wram::SequenceStepTable, 0x1234);
    Entry e;
    e.x = 0x1111;
    e.y = 0x2222;
    Outcome o = run_differential(lbl::CODE_B9908F, e);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.x, 0x1111);
    EXPECT_EQ(o.cpu.y, 0x2222);
    for (const KitLabel* l : {&lbl::CODE_B99083, &lbl::CODE_B99089}) {
        Outcome f = run_differential(*l, Entry{});
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].a, l == &lbl::CODE_B99083 ? 20 : 4);
    }
}

// The two set-up routines reached only through the dispatch table.
class ScreenSetUpTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        io_init(0x2115, 0x80);
        // Preset lists 0 and 2: BG mode; the upload list 0 is empty.
        rom_word(0xB9A50E, 0x0010);
        rom_word(0xB9A512, 0x0018);
        // Offset $0010 from $B9A50E leads here. The entry names register $2105, low byte first,
        // then its value, and a zero word ends the list.
        rom(0xB9A51E, {0x05, 0x21, 0x01, 0x00, 0x00});
        rom(0xB9A526, {0x05, 0x21, 0x07, 0x00, 0x00});
        rom_word(0xB9A994, 0x0010);
        rom(0xB9A9A4, {0x00});
        stub(lbl::Level_SetTilemapPointers, StubReturn::kRtl);
    }
};

TEST_F(ScreenSetUpTest, TheFixedScreen) {
    for (uint16_t a = 0x6C00; a < 0x7000; a += 0x100) vram_word(a, 0x7777);
    wram_word(wram::DmaEnableShadow, 0xFFFF);
    Entry e;
    e.jsl = true;
    Outcome o = run_differential(lbl::ADDR_B9AC8E, e);
    // The scroll registers take two writes each, low byte then high byte, so each zero offset
    // appears twice.
    EXPECT_EQ(std::vector<IoWrite>(o.io.begin(), o.io.begin() + 4),
              (std::vector<IoWrite>{{0x210D, 0}, {0x210D, 0}, {0x210E, 0}, {0x210E, 0}}));
    EXPECT_EQ(o.vram[0x6C00], 0);
    EXPECT_EQ(o.vram[0x6F00], 0);
    EXPECT_NE(std::find(o.io.begin(), o.io.end(), IoWrite{0x2105, 0x01}), o.io.end()) << "preset list 0";
    // The DMA and HDMA enables must be the last registers written, both with 0.
    EXPECT_EQ(std::vector<IoWrite>(o.io.end() - 2, o.io.end()),
              (std::vector<IoWrite>{{0x420B, 0}, {0x420C, 0}}));
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0);
    EXPECT_EQ(o.cpu.db, 0xB9);
    EXPECT_EQ(o.cpu.a, 0x2201);
    EXPECT_EQ(o.cpu.x, 0x0014);
    EXPECT_EQ(o.cpu.y, 0);
    expect_every_yield_resumes(lbl::ADDR_B9AC8E, e);
}

TEST_F(ScreenSetUpTest, LayoutOneThenPresetListTwo) {
    Outcome o = run_differential(lbl::CODE_B99986, Entry{});
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 1);
    // The tilemap routine is a stub, so the single write left is BG mode $07 from preset list 2,
    // found through the word at $B9A50E + 4.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2105, 0x07}}));
    EXPECT_EQ(o.wram[wram::RegisterPresetNumber], 2);
    EXPECT_EQ(o.cpu.db, 0xB9);
    expect_every_yield_resumes(lbl::CODE_B99986, Entry{});

}

} // namespace
