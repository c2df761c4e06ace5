// The message screen set-up CODE_80EAA6 over a fixture cartridge: its common
// set-up, the word list chosen by the players and the save record (bit 10
// of EventFlags), the word list drawn at random from the message tables, and
// the hand-over to the frame routine at $80:EEA3.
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

constexpr uint16_t kEventFlags = 0x057D;
constexpr uint16_t kMenuCursor = 0x0581;
constexpr uint16_t kSaveSignatureIndex = 0x0567;
// The stubs own this word and the next, not the routine. They sit in emulated WRAM, so the stubs
// carry their state there and not in C++ variables.
constexpr uint32_t kOtherPlayerWord = 0x7E2000; // where the exchange stub keeps the other player's $05EB
constexpr uint32_t kRandomCalls = 0x7E2002;    // how many random bytes the stub has given
constexpr uint32_t kRecordWord = 0x7F2097;    // $7F:2097, a word of SaveRecordCopy
constexpr uint16_t kList = 0x1B41;

// True if the write occurs anywhere in the run; order and repetition do not count.
bool wrote(const Outcome& o, IoWrite w) { return std::find(o.io.begin(), o.io.end(), w) != o.io.end(); }

// Reads n words without stopping at the 0 that ends the list, so callers pass a length that takes
// in the 0 and check the end too.
std::vector<uint16_t> list(const Outcome& o, int n) {
    std::vector<uint16_t> l;
    for (int i = 0; i < n; ++i) l.push_back(word(o, kList + 2 * i));
    return l;
}

// Holds the cartridge both tests share: recognisable words stand at the source addresses, so an
// expected value tells which source reached its place. EventFlags bit 10 parts the tests: set
// gives the saved-game list, clear the random one.
class MessageScreenTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80EAA6, lbl::CODE_80C955, lbl::CODE_80C1C9, lbl::CODE_80C1E4, lbl::CODE_80A1F4,
                      lbl::CODE_80EE3E, lbl::CODE_80EDCD, lbl::DMA_UploadToVRAM_Far,
                      lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261});
        stub(lbl::CODE_B99049, StubReturn::kRtl);
        stub(lbl::CODE_80CC94, StubReturn::kRts);
        stub(lbl::CODE_B89470, StubReturn::kRtl, [](RecompCpu* cpu) { kit_clc(cpu); }); // the carry is not tested
        // A swap is its own inverse: the routine's second call must put $05EB back, which the
        // saved-game test checks against c.mine.
        stub(lbl::CODE_B89283, StubReturn::kRtl, [](RecompCpu* cpu) { // the players' words exchanged
            const uint16_t mine = kit_rd16(cpu, 0x05EB), other = kit_rd16(cpu, kOtherPlayerWord);
            kit_wr16(cpu, 0x05EB, other);
            kit_wr16(cpu, kOtherPlayerWord, mine);
        });
        // Gives the draws in order and replaces only the low byte of A; the high byte stays as the
        // routine left it. at() throws on a sixth draw, as the vector holds five. The lambda reads
        // the member through this, so a test may set random after SetUp.
        stub(lbl::CODE_BFFA29, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t n = kit_rd16(cpu, kRandomCalls);
            kit_wr16(cpu, kRandomCalls, static_cast<uint16_t>(n + 1));
            cpu->a = static_cast<uint16_t>((cpu->a & 0xFF00) | random.at(n));
        });
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        io_init(0x2115, 0x80);
        // CODE_80C1C9 waits for RDNMI to read clear; with the flag down from the start that wait
        // ends without another frame.
        console_init([](ConsoleState* c) { c->nmi_flag = 0; });
        rom_word(0xE7095E, 0x1111);
        rom_word(0xF29DD2, 0x2221);
        rom_word(0xEEFC5D, 0x3331);
        rom_word(0xF29712, 0x4441);
        rom_word(0xB9BCA3, 0x0123);
        rom_word(0xB9BDA3, 0x0456);
        rom_word(0xB9BDE3, 0x0789); // colour $E0
        for (int i = 0; i < 16; ++i) rom(0x81CF7F + i, {static_cast<uint8_t>(0xB0 + i)});
        // The words of the saved-game list: $FC:03A8 + 2i holds $A000 + i.
        for (uint16_t i = 0; i < 16; ++i) rom_word(0xFC03A8 + 2 * i, static_cast<uint16_t>(0xA000 + i));
        // The directory at $FC:0000 + 2 and its tables: entry o of table t is t << 12 | o.
        const std::pair<uint16_t, uint16_t> dir[] = {{0x0002, 0x1000}, {0x0006, 0x1100}, {0x000A, 0x1200},
                                                     {0x000E, 0x1300}, {0x0012, 0x1400}, {0x0016, 0x1500}};
        for (auto [at, table] : dir) {
            rom_word(0xFC0000 + at, table);
            // Ids follow the table's page: $1000 gives $Bxxx, $1400 gives $Fxxx, and $1500 gives
            // $10 << 12, which the cast cuts to 0. Offsets must pass $48, because a run that
            // starts at the largest drawn offset, $3E, takes six words.
            for (uint16_t o = 0; o < 0x50; o += 2)
                rom_word(0xFC0000 + table + o, static_cast<uint16_t>(((table >> 8) - 0x10 + 0xB) << 12 | o));
        }
        wram_word(kSaveSignatureIndex, 2);
        // Nonzero, so that the 0 expected after the run shows the routine cleared it.
        wram_word(wram::FrameCounter, 0x4321);
        entry.tail_jump = true;
    }
    std::vector<uint8_t> random = {0, 0, 0, 0, 0};
    Entry entry;
};

TEST_F(MessageScreenTest, BuildsTheScreenAndTheSavedGameList) {
    struct Case {
        const char* name;
        uint16_t mode, player, cursor, mine, other, record;
        uint16_t index;
        std::vector<uint16_t> words;
    };
    // The index is twice the cursor, plus the active player only in mode 2: cursor 2 with player 1
    // gives 4 in mode 0 but 5 in mode 2. The record word picks the last pair by an unsigned bound:
    // $0064 still gives $A008 and $A009, while $0065, $8000 and $FFFF give $A00A and $A00B. In
    // mode 2 the other player's word chooses the opening words and the active player their
    // version; with one player that word has no effect, as the first case shows with other = 1.
    const Case cases[] = {
        {"one player", 0, 1, 2, 0, 1, 0x0064, 4, {0xA000, 0xA001, 0xA002, 0xA008, 0xA009, 0}},
        {"one player, record $0065", 1, 0, 0, 0, 0, 0x0065, 0, {0xA000, 0xA001, 0xA002, 0xA00A, 0xA00B, 0}},
        {"two players, other's bit set, player 1", 2, 1, 1, 0, 1, 0x8000, 3,
         {0xA00E, 0xA00F, 0xA002, 0xA00A, 0xA00B, 0}},
        {"two players, other's bit set, player 0", 2, 0, 1, 0, 1, 0xFFFF, 2,
         {0xA00C, 0xA00D, 0xA002, 0xA00A, 0xA00B, 0}},
        {"two players, only my bit set", 2, 0, 0, 1, 0, 0x0000, 0,
         {0xA003, 0xA004, 0xA005, 0xA002, 0xA008, 0xA009, 0}},
        {"two players, bit clear, player 1", 2, 1, 2, 0, 0, 0x0064, 5,
         {0xA007, 0xA004, 0xA006, 0xA002, 0xA008, 0xA009, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kEventFlags, 0x0400);
        wram_word(wram::PlayerModeFlag, c.mode);
        wram_word(wram::ActivePlayer, c.player);
        wram_word(kMenuCursor, c.cursor);
        wram_word(0x05EB, c.mine);
        wram_word(kOtherPlayerWord, c.other);
        wram_word(kRecordWord, c.record);
        Outcome o = run_differential(lbl::CODE_80EAA6, entry);
        EXPECT_TRUE(o.wai_stop);
        Names calls = c.mode == 2 ? Names{"CODE_B99049", "CODE_B89470", "CODE_B89283", "CODE_B89283", "CODE_80CC94"}
                                  : Names{"CODE_B99049", "CODE_B89470", "CODE_80CC94"};
        EXPECT_EQ(call_names(o), calls);
        EXPECT_EQ(o.calls[0].a, 0x0017) << "song $17";
        EXPECT_EQ(o.calls[1].a, c.index) << "the record index";
        EXPECT_EQ(list(o, static_cast<int>(c.words.size())), c.words);
        EXPECT_EQ(word(o, 0x05EB), c.mine) << "the exchange undone";
        EXPECT_EQ(word(o, kEventFlags), 0x0400);
        // The common set-up and tail.
        for (IoWrite w : {IoWrite{0x212C, 0x13}, {0x212D, 0x04}, {0x210B, 0x13}, {0x210C, 0x06}, {0x2105, 0x09},
                          {0x2130, 0x02}, {0x2131, 0x33}, {0x4310, 0x03}, {0x4311, 0x11}, {0x4312, 0x87},
                          {0x4320, 0x03}, {0x4321, 0x21}, {0x4322, 0xA7}, {0x4330, 0x01}, {0x4331, 0x2C},
                          {0x4332, 0x57}, {0x4333, 0x07}, {0x4337, 0x00}, {0x2103, 0x80}, {0x420D, 0x01}})
            EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
        // $420C enables HDMA. Channels 1 to 3 are programmed above, but the set-up must not switch
        // a channel on.
        EXPECT_FALSE(std::any_of(o.io.begin(), o.io.end(),
                                 [](const IoWrite& w) { return w.addr == 0x420C && w.value != 0; }));
        // $2112 is a write-twice scroll register, so a scroll of 0 takes two equal writes, which
        // wrote() could not tell from one.
        EXPECT_EQ(std::count(o.io.begin(), o.io.end(), IoWrite{0x2112, 0x00}), 2);
        // This and the next address fit the $210B value $13: each nibble counts steps of $1000
        // words, so BG1 takes its tiles from $3000 and BG2 from $1000.
        EXPECT_EQ(o.vram[0x1000], 0x1111);
        EXPECT_EQ(o.vram[0x3000], 0x2221);
        EXPECT_EQ(o.vram[0x7800], 0x3331);
        EXPECT_EQ(o.vram[0x7C20], 0x4441);
        EXPECT_EQ(console->ppu->mem.cgram[0x00] & 0x7FFF, 0x0123);
        if (c.mode != 2 || c.player == 0) { // else the second player's colours replace $C0-$DF
            EXPECT_EQ(console->ppu->mem.cgram[0xC0] & 0x7FFF, 0x0456);
        }
        EXPECT_EQ(console->ppu->mem.cgram[0xE0] & 0x7FFF, 0x0789);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(o.wram[0x0757 + i], 0xB0 + i);
        const std::pair<uint16_t, uint16_t> slots[] = {{0x0B19, 0x0054}, {0x0BC1, 0x0150}, {0x0B1B, 0x0020},
                                                       {0x0BC3, 0x0150}, {0x1109, 0x002A}, {0x0D49, 0x0004},
                                                       {0x0B1D, 0x0088}, {0x0BC5, 0x0150}, {0x0B91, 0x0101},
                                                       {0x0C6D, 0x6C60}};
        for (auto [at, v] : slots) EXPECT_EQ(word(o, at), v) << std::hex << at;
        EXPECT_EQ(word(o, wram::InidispShadow), 0x0200);
        EXPECT_EQ(word(o, wram::FrameCounter), 0);
        EXPECT_EQ(word(o, 0x1C), 0xEEA3);
    }
    wram_word(kEventFlags, 0x0400);
    wram_word(wram::PlayerModeFlag, 2);
    auto all = yield_points(lbl::CODE_80EAA6, entry);
    std::vector<uint64_t> deadlines;
    // The step keeps the sample at 40 deadlines at most: 100 points give a step of 3 and 34
    // deadlines.
    for (size_t i = 0; i < all.size(); i += all.size() / 40 + 1) deadlines.push_back(all[i].deadline);
    // Sampling may step over a short block, so the yield points of these two blocks are added in
    // full; the last expectation needs a stop at $80:EB86.
    for (const auto& p : all)
        if (p.block == 0x80EB86 || p.block == 0x80EBCF) deadlines.push_back(p.deadline);
    deadlines.push_back(all.back().deadline);
    auto stops = expect_yields_resume_at(lbl::CODE_80EAA6, entry, deadlines);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x80EB86u), stops.end()) << "a pass of the copy loop";
}

TEST_F(MessageScreenTest, DrawsTheRandomList) {
    // Table ids in the words: B $B, run $C, group $D, fourth $E, fifth $F, A $10 (wrapped to 0).
    struct Case {
        const char* name;
        uint16_t flags;
        std::vector<uint8_t> random;
        std::vector<uint16_t> words;
        uint16_t flags_after;
    };
    // A drawn byte keeps only the bits of an even offset: those of $1E for table A, $0E for the
    // group, $3E for the other tables. So $13 gives $12, $4B gives $0A and $80 gives 0. The second
    // draw yields six words in a row and the others one each, hence ten words from five bytes.
    // With $FBFF the first word comes from table B and EventFlags end at 0; with $0000 and $0002
    // it comes from A and they stay.
    const Case cases[] = {
        {"all $FF, table A", 0x0000, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         {0x001E, 0xC03E, 0xC040, 0xC042, 0xC044, 0xC046, 0xC048, 0xD00E, 0xE03E, 0xF03E, 0}, 0x0000},
        {"all $FF, table B clears EventFlags", 0xFBFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         {0xB03E, 0xC03E, 0xC040, 0xC042, 0xC044, 0xC046, 0xC048, 0xD00E, 0xE03E, 0xF03E, 0}, 0x0000},
        {"mixed bytes", 0x0002, {0x13, 0x4B, 0x07, 0x21, 0x80},
         {0x0012, 0xC00A, 0xC00C, 0xC00E, 0xC010, 0xC012, 0xC014, 0xD006, 0xE020, 0xF000, 0}, 0x0002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        random = c.random;
        wram_word(kEventFlags, c.flags);
        Outcome o = run_differential(lbl::CODE_80EAA6, entry);
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(call_names(o), (Names{"CODE_B99049", "CODE_BFFA29", "CODE_BFFA29", "CODE_BFFA29", "CODE_BFFA29",
                                        "CODE_BFFA29", "CODE_80CC94"}));
        EXPECT_EQ(list(o, 11), c.words);
        EXPECT_EQ(word(o, kEventFlags), c.flags_after);
        EXPECT_EQ(word(o, 0x1DF9), 0x000E);
        EXPECT_EQ(word(o, 0x02), 0x0001);
        EXPECT_EQ(word(o, 0x50), 0x0000);
        // A 24-bit pointer, with its bank $FC in $4E; the last draw leaves it on its own table.
        EXPECT_EQ(word(o, 0x4C), 0x1400) << "pointing at the fifth table";
        EXPECT_EQ(word(o, 0x4E), 0x00FC);
        EXPECT_EQ(word(o, 0x1C), 0xEEA3);
    }
    random = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    wram_word(kEventFlags, 0x0001);
    auto all = yield_points(lbl::CODE_80EAA6, entry);
    std::vector<uint64_t> deadlines;
    // Not sampled, unlike the saved-game walk: the yield points from $80:EC7D up to but not
    // including $80:ED7B are all tried, so resuming with the list half built is covered.
    for (const auto& p : all)
        if (p.block >= 0x80EC7D && p.block < 0x80ED7B) deadlines.push_back(p.deadline);
    auto stops = expect_yields_resume_at(lbl::CODE_80EAA6, entry, deadlines);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x80ECD8u), stops.end()) << "a pass of the random-word loop";
}

} // namespace
