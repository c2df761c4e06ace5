// The save system of bank $B8: check values and validity, record selection,
// the record builder, the save file writer, the record and file loaders, the
// two-player state exchange, saving both players and erasing a file.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/level_frame.h"
#include "wram/level_setup.h"
#include "wram/save_files.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

#include "snes/system/console.h"

#include <array>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// A record has a 4-byte head with the two check values, then 137 words of data up to offset $115.
// Six records follow each other without a gap, so the byte at offset $116 of one is the first byte
// of the next.
constexpr int kRecordSize = 0x116;           // 278 bytes
// Offsets into the outcome's 128 KiB of WRAM.
constexpr uint32_t kStaging = wram::DecompressBuffer - 0x7E0000;
// Flat index into the outcome's WRAM, where bank $7F starts at 0x10000: the buffer at $7F:2089
// becomes 0x12089. Seeding through wram_byte takes the full address instead, so the two forms must
// not be mixed.
constexpr uint32_t kLoadBuffer = wram::SaveLoadBuffer - 0x7E0000;
constexpr uint32_t kBlock0 = wram::PlayerStateRecords - 0x7E0000;
// One player block is $224 = 548 bytes: 12 of the direct page, 280 of game state and 256 of map
// progress. The second player's block starts right behind the first.
constexpr uint32_t kBlock1 = kBlock0 + 0x224;
// Needs no subtraction, because the flags lie in low WRAM: the same number works as an address for
// wram_byte and as an index into the outcome's WRAM.
constexpr uint32_t kEntranceFlags = wram::EntranceFlags;
constexpr uint32_t kMapProgress = wram::MapProgressTable - 0x7E0000;
constexpr uint16_t kSaveRecordBase = 0x14F9; // twice the save file number while a save routine runs

using Record = std::array<uint8_t, kRecordSize>;

// Check values over the words at offsets 4 to $114.
std::pair<uint16_t, uint16_t> check_values(const Record& r) {
    // Computed here independently of the routine under test. For a record that holds only the
    // words $554E and $4C4C the XOR is $1902 and the sum $A19A, the pair the erase test expects.
    uint16_t x = 0, s = 0;
    for (int o = 4; o < kRecordSize; o += 2) {
        uint16_t w = static_cast<uint16_t>(r[o] | r[o + 1] << 8);
        x ^= w;
        // The sum wraps at 16 bits as the 65816's accumulator does: $FFFF + 2 gives 1. A wider sum
        // would not fit the two bytes at offset 2.
        s = static_cast<uint16_t>(s + w);
    }
    return {x, s};
}

// Must run after the last change to offsets 4 and up, or the record becomes invalid. It writes
// only offsets 0-3, which the values don't cover, so sealing twice gives the same bytes.
void seal(Record& r) {
    auto [x, s] = check_values(r);
    r[0] = static_cast<uint8_t>(x);
    r[1] = static_cast<uint8_t>(x >> 8);
    r[2] = static_cast<uint8_t>(s);
    r[3] = static_cast<uint8_t>(s >> 8);
}

// A valid record of a game: mode, entrance, flags pattern.
Record game_record(uint8_t mode, uint8_t entrance, uint8_t seed) {
    // Zero filling matters: offset 15 and offsets 272-276 are not set below and stay 0, as the
    // builder also leaves them.
    Record r{};
    r[4] = 0x4F, r[5] = 0x4D, r[6] = 0x53, r[7] = 0x53;
    r[8] = mode;
    r[9] = static_cast<uint8_t>(0x10 + seed), r[10] = 0x01;  // word $46
    r[11] = static_cast<uint8_t>(0x20 + seed), r[12] = 0x02; // word $48
    r[13] = entrance;
    r[14] = 3;
    // The mask keeps bits 0, 1 and 7, so both mark bits and the top bit vary from byte to byte.
    // With seed 5, index 2 gives 14 + 5 = $13, masked to 3. The last index, 255, lands at offset
    // 271.
    for (int i = 0; i < 256; ++i) r[16 + i] = static_cast<uint8_t>((i * 7 + seed) & 0x83);
    r[277] = static_cast<uint8_t>(0x40 | seed);
    seal(r);
    return r;
}

uint16_t word_of(const Record& r, int o) { return static_cast<uint16_t>(r[o] | r[o + 1] << 8); }

// Shared ground of the save tests. Records go into battery RAM with put_record and a running game
// into WRAM with live_game; after a run, record_of and buffer_of cut the 278 bytes back out of the
// outcome for comparison. The new_game function stands in for the reset routine where a loader
// calls it.
class SaveFilesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The record places: record n at $30:6000 + $116 n, battery RAM
        // offset $116 n.
        for (int n = 0; n < 6; ++n) {
            uint16_t a = static_cast<uint16_t>(0x6000 + kRecordSize * n);
            // A table entry is three bytes: address low, address high, bank. Record 5 lies at
            // $6000 + $56E, so its entry at $B8:945A holds 6E 65 30.
            rom(0xB8944B + 3 * n, {static_cast<uint8_t>(a), static_cast<uint8_t>(a >> 8), 0x30});
        }
    }
    // Stores the bytes as they are and does not seal them, so a test can place a damaged record on
    // purpose.
    void put_record(int n, const Record& r) {
        for (int i = 0; i < kRecordSize; ++i) sram_byte(static_cast<uint16_t>(kRecordSize * n + i), r[i]);
    }
    static Record record_of(const Outcome& o, int n) {
        Record r{};
        for (int i = 0; i < kRecordSize; ++i) r[i] = o.sram[kRecordSize * n + i];
        return r;
    }
    // The base is a flat WRAM index such as kStaging or kLoadBuffer, not a full $7E/$7F address.
    static Record buffer_of(const Outcome& o, uint32_t base) {
        Record r{};
        for (int i = 0; i < kRecordSize; ++i) r[i] = o.wram[base + i];
        return r;
    }
    static Entry near_entry(uint16_t a) {
        Entry e;
        e.a = a;
        // X and Y get recognisable values so that a test can tell a register the routine kept from
        // one it changed. The data bank $80 differs from the code's own $B8, which shows whether a
        // routine restores its caller's bank.
        e.x = 0x1111;
        e.y = 0x2222;
        e.db = 0x80;
        return e;
    }
    static Entry long_entry(uint16_t a) {
        Entry e = near_entry(a);
        // For routines that return by RTL, which pulls a three-byte return address. Entering one
        // with near_entry, or an RTS routine with this, would unbalance the stack.
        e.jsl = true;
        return e;
    }
    // The state of a live game: mode, player, file, entrance, flags pattern.
    void live_game(uint16_t mode, uint16_t player, uint16_t file, uint8_t entrance, uint8_t seed) {
        wram_word(wram::EntranceNumber, entrance);
        wram_word(wram::ReturnEntranceNumber, entrance);
        wram_word(wram::PlayerModeFlag, mode);
        wram_word(wram::ActivePlayer, player);
        wram_word(0x46, static_cast<uint16_t>(0x0100 + seed));
        wram_word(0x48, static_cast<uint16_t>(0x0200 + seed));
        // The high byte $40 is not part of a record, which keeps only the low byte of this word.
        // It does show up in the byte behind the staging buffer, where the builder's word store
        // spills it.
        wram_word(wram::GameStateFlags, static_cast<uint16_t>(0x4000 | seed));
        wram_word(wram::SaveFileNumber, file);
        // The factor 5 and the mask $81 differ from the pattern in game_record, so flags taken
        // from the live game can be told from those of a prepared record.
        for (int i = 0; i < 256; ++i) wram_byte(kEntranceFlags + i, static_cast<uint8_t>((i * 5 + seed) & 0x81));
    }
    // The new-game reset as a stub: the values it leaves.
    static void new_game(RecompCpu* cpu) {
        uint8_t* w = cpu->wram;
        auto put = [w](uint32_t a, uint16_t v) {
            w[a] = static_cast<uint8_t>(v);
            w[a + 1] = static_cast<uint8_t>(v >> 8);
        };
        // The flags are cleared, so any flag found set after a load must have been installed from
        // the record after this reset ran.
        for (uint32_t a = kEntranceFlags; a < kEntranceFlags + 256; ++a) w[a] = 0;
        for (uint32_t a : {0x0512u, 0x0514u, 0x0516u, 0x0518u, 0x057Bu, 0x0529u, 0x052Bu, 0x052Du, 0x0571u, 0x46u,
                           0x48u, 0x0579u, 0x0683u})
            put(a, 0);
        put(0x056F, 1);
        // Not held in a record: the mode 0 scenario seeds $0575 with $33 and expects this 5 after
        // the load, which proves that the reset ran.
        put(0x0575, 5);
        put(0x0577, 5);
        // The two entrance words get different values, neither of them used by a test record. A
        // loader that forgot to install one of them would leave 235 or 236 behind and fail.
        put(0x3E, 235);
        put(0x40, 236);
    }
};

// Guards the other tests: they are worth something only if the ROM bytes the fixture runs are
// those of the listings.
TEST_F(SaveFilesTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_B892A3", "CODE_B892BA", "CODE_B892E9", "CODE_B892FE", "CODE_B89333", "CODE_B89359", "CODE_B893F4", "CODE_B89435",
         "CODE_B8945D", "CODE_B8946F", "CODE_B89470", "CODE_B89478", "CODE_B894B5", "CODE_B894E6", "CODE_B894EC",
         "CODE_B8953C", "CODE_B89542", "CODE_B895FC", "CODE_B89606", "CODE_B89633", "CODE_B89651", "CODE_B89658", "CODE_B8969C",
         "CODE_B896AC", "CODE_B896D6", "CODE_B88166"},
        [this](uint32_t a) { return rom_byte(a); });
}

// ---- Check values, validity and selection -------------------------------------

TEST_F(SaveFilesTest, CheckValuesOfARecordInTheStagingBuffer) {
    Record r = game_record(0, 0x21, 5);
    // Arbitrary bytes at offsets 0-3 would change both results if the routine started its loop too
    // early.
    r[0] = 0xDE, r[1] = 0xAD, r[2] = 0xBE, r[3] = 0xEF; // offsets 0-3 are not covered
    for (int i = 0; i < kRecordSize; ++i) wram_byte(wram::DecompressBuffer + i, r[i]);
    Entry e = near_entry(0x007E);
    // A:Y is a long pointer with the bank in A and the address in Y, here $7E:79FC, the staging
    // buffer. The routine keeps it at $7A-$7C.
    e.y = 0x79FC;
    Outcome o = run_differential(lbl::CODE_B896AC, e);
    auto [x, s] = check_values(r);
    EXPECT_EQ(word(o, 0x76), x);
    EXPECT_EQ(word(o, 0x78), s);
    EXPECT_EQ(o.cpu.a, s);
    // Y ends as the offset just past the record. Carry and zero are both set, as a compare of Y
    // with $0116 leaves them on equality, so carry on return says nothing about validity.
    EXPECT_EQ(o.cpu.y, 0x0116);
    EXPECT_EQ(o.cpu.x, e.x);
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_TRUE(o.cpu.flag_z);
    EXPECT_EQ(word(o, 0x7A), 0x79FC);
    EXPECT_EQ(word(o, 0x7C), 0x007E);
    expect_every_yield_resumes(lbl::CODE_B896AC, e);
}

TEST_F(SaveFilesTest, ValidityTest) {
    struct Case {
        const char* what;
        int n;
        std::function<void(Record&)> make;
        bool valid;
    };
    // The check values alone can't refuse a record never written: XOR and sum over zero words are
    // 0 and match the zeros stored at offsets 0-3. The test for non-zero signature words turns it
    // away.
    const Case cases[] = {
        {"all zero (never written)", 0, [](Record& r) { r.fill(0); }, false},
        {"a sealed game record", 1, [](Record&) {}, true},
        {"any two non-zero signature words", 2,
         [](Record& r) {
             // These are the bytes the erase writes as signature. Sealed, they make a valid
             // record, so an erased record is refused for its check values and not for its
             // signature.
             r[4] = 0x4E, r[5] = 0x55, r[6] = 0x4C, r[7] = 0x4C;
             seal(r);
         },
         true},
        {"one body word changed", 3, [](Record& r) { r[200] ^= 0x01; }, false},
        {"stored XOR value changed", 4, [](Record& r) { r[0] ^= 0x01; }, false},
        {"stored sum changed", 5, [](Record& r) { r[3] ^= 0x80; }, false},
        {"second signature zero", 0,
         [](Record& r) {
             // Sealed again after the change, so both check values match and the zero signature
             // word is the one thing left to refuse the record.
             r[6] = r[7] = 0;
             seal(r);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a sound record, so a refusal comes from the single change made by
        // the case. Record 0 serves two cases and is overwritten in between.
        Record r = game_record(0, 0x30, 9);
        c.make(r);
        put_record(c.n, r);
        Outcome o = run_differential(lbl::CODE_B896D6, near_entry(static_cast<uint16_t>(c.n)));
        EXPECT_EQ(o.cpu.flag_c, c.valid ? 1 : 0);
        // X is left at the table offset, three bytes per entry. The selection leaves it the same
        // way for the loaders' use of the same table.
        EXPECT_EQ(o.cpu.x, 3 * c.n);
        EXPECT_EQ(word(o, 0x4C), c.n);
        EXPECT_EQ(word(o, 0x7A), 0x6000 + kRecordSize * c.n);
        EXPECT_EQ(word(o, 0x7C), 0x0030);
        EXPECT_EQ(record_of(o, c.n), r); // nothing written
    }
    put_record(1, game_record(2, 0x30, 1));
    expect_every_yield_resumes(lbl::CODE_B896D6, near_entry(1));
}

// The two ends of the table. Entry 5's bank byte at $B8:945C is followed directly by the code of
// CODE_B8945D, so a word read of the bank picks up a byte of code that has to be masked off.
TEST_F(SaveFilesTest, SelectionOfRecordsZeroAndFive) {
    for (int n : {0, 5}) {
        SCOPED_TRACE(n);
        put_record(n, game_record(0, 0x40, static_cast<uint8_t>(n)));
        Outcome o = run_differential(lbl::CODE_B89435, near_entry(static_cast<uint16_t>(n)));
        EXPECT_EQ(word(o, 0x4C), n);
        EXPECT_EQ(word(o, 0x7A), 0x6000 + kRecordSize * n);
        EXPECT_EQ(word(o, 0x7C), 0x0030); // entry 5: the byte behind the table is masked off
        EXPECT_EQ(o.cpu.x, 3 * n);
        EXPECT_TRUE(o.cpu.flag_c);
        auto [x, s] = check_values(game_record(0, 0x40, static_cast<uint8_t>(n)));
        EXPECT_EQ(word(o, 0x76), x);
        EXPECT_EQ(word(o, 0x78), s);
    }
}

// ---- The record builder and the writer ----------------------------------------

TEST_F(SaveFilesTest, BuilderMasksHighBytesAndSealsTheRecord) {
    // Two bytes more than a record are filled with $FF, so every byte the builder must clear
    // itself, such as offsets 272-276, shows up if it is missed.
    for (int i = 0; i < 0x118; ++i) wram_byte(wram::DecompressBuffer + i, 0xFF); // the decompressor's leftovers
    // The mode word $0102 has a high byte on purpose: the record holds the mode as one byte, so
    // offset 8 must come out as $02.
    live_game(0x0102, 0, 0, 0x34, 3);
    wram_word(0x3E, 0x7734);   // high byte not saved
    wram_word(wram::GameStateFlags, 0x8001); // only the low byte is part of the record
    // An index takes part in the count when its target is not 0. The target does not cap the
    // marks: index 0 has target 1 and adds 2, index 2 has target 2 and adds 7, which gives the 9
    // at offset 14.
    rom(0xBCC288, {1, 0, 2});  // targets: index 0 and 2 count
    wram_byte(kEntranceFlags + 0, 0x83); // 2 marks (bit 7 not counted)
    wram_byte(kEntranceFlags + 2, 0x7F); // 7 marks
    Entry e = near_entry(0);
    e.db = 0xB8;
    Outcome o = run_differential(lbl::CODE_B89359, e);
    Record r = buffer_of(o, kStaging);
    EXPECT_EQ(word_of(r, 4), 0x4D4F);
    EXPECT_EQ(word_of(r, 6), 0x5353);
    EXPECT_EQ(r[8], 0x02);
    EXPECT_EQ(word_of(r, 9), 0x0103);
    EXPECT_EQ(word_of(r, 11), 0x0203);
    EXPECT_EQ(r[13], 0x34);
    EXPECT_EQ(r[14], 9);
    EXPECT_EQ(r[15], 0);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(r[16 + i], i == 0 ? 0x83 : i == 2 ? 0x7F : (i * 5 + 3) & 0x81) << i;
    for (int o2 = 272; o2 <= 276; ++o2) EXPECT_EQ(r[o2], 0) << o2;
    EXPECT_EQ(r[277], 0x01);
    // The last field at offset 277 takes the low byte of GameStateFlags ($8001) and the high byte
    // $80 falls one past the record. Check values and copies must stop at $116 bytes to leave it
    // out.
    EXPECT_EQ(o.wram[kStaging + kRecordSize], 0x80); // $7E:7B12, outside the record
    auto [x, s] = check_values(r);
    EXPECT_EQ(word_of(r, 0), x);
    EXPECT_EQ(word_of(r, 2), s);
    EXPECT_EQ(word(o, 0x7A), 0x79FC);
    EXPECT_EQ(word(o, 0x7C), 0x007E);
    EXPECT_EQ(word(o, 0x4E), 9);
    // The same state gives the same record.
    Outcome again = run_translated(lbl::CODE_B89359, e);
    // Nothing left over from an earlier use of the buffer may reach the record, or two saves of
    // one state would differ.
    EXPECT_EQ(buffer_of(again, kStaging), r);
    expect_every_yield_resumes(lbl::CODE_B89359, e);
}

// The record store copies the staging buffer into a record (the builder
// stubbed: the buffer holds a prepared record).
TEST_F(SaveFilesTest, RecordStoreCopiesTheStagingBuffer) {
    // With the builder stubbed, the bytes found in battery RAM can come from nowhere but the copy,
    // and the expected record is known exactly.
    stub(lbl::CODE_B89359, StubReturn::kRts);
    Record r = game_record(0, 0x55, 4);
    for (int i = 0; i < kRecordSize; ++i) wram_byte(wram::DecompressBuffer + i, r[i]);
    // A marker right behind the staging buffer. A copy one byte too long would carry it into the
    // first byte of record 4, which is checked to be still 0.
    wram_byte(wram::DecompressBuffer + kRecordSize, 0xAB);
    Entry e = near_entry(3);
    Outcome o = run_differential(lbl::CODE_B895FC, e);
    EXPECT_EQ(record_of(o, 3), r);
    EXPECT_EQ(o.sram[kRecordSize * 4], 0x00); // the byte after the record is not copied
    // This near routine leaves the data bank at $B8; restoring the caller's bank is the work of
    // the long entry CODE_B8953C, as the writer test checks. The accumulator must also be back to
    // 16 bits.
    EXPECT_EQ(o.cpu.db, 0xB8);
    EXPECT_FALSE(o.cpu.flag_m);
    expect_every_yield_resumes(lbl::CODE_B895FC, e);
}

// The writer takes a file number and picks the record itself: 2 x file, plus the player in mode 2.
// There it also looks at the partner's record and replaces it with a blank one if it is invalid; a
// valid partner stays as it is.
TEST_F(SaveFilesTest, WriterCases) {
    struct Case {
        const char* what;
        uint16_t mode, player, file;
        bool partner_valid;
        int live_record, blank_record; // -1: none
    };
    const Case cases[] = {
        {"mode 0, file 1", 0, 0, 1, false, 2, -1},
        {"mode 2, player 0, file 0, partner valid", 2, 0, 0, true, 0, -1},
        {"mode 2, player 1, file 2, partner invalid", 2, 1, 2, false, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record old = game_record(1, 0x60, 7);
        for (int n = 0; n < 6; ++n) put_record(n, old);
        // The partner is the other record of the pair: file 2 with player 1 writes record 5, so
        // its partner is 4.
        int partner = 2 * c.file + (c.player ^ 1);
        if (c.mode == 2 && !c.partner_valid) {
            Record broken = old;
            // One flipped bit in the stored XOR makes the partner invalid while its contents still
            // look like a game. The writer must go by the validity test and not by an empty
            // record.
            broken[0] ^= 1;
            put_record(partner, broken);
        }
        live_game(c.mode, c.player, c.file, 0x3A, 2);
        Entry e = long_entry(c.file);
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_B8953C, e);
        EXPECT_EQ(o.cpu.db, 0x80);
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(n);
            Record got = record_of(o, n);
            if (n == c.live_record) {
                EXPECT_EQ(got[8], c.mode);
                EXPECT_EQ(got[13], 0x3A);
                EXPECT_EQ(check_values(got).first, word_of(got, 0));
            } else if (n == c.blank_record) {
                Record blank{};
                // The blank partner is a valid mode 2 record with entrance $16 and no flags. It
                // has to be valid, because the loaders refuse a mode 2 file when either of its
                // records is not.
                blank[4] = 0x4F, blank[5] = 0x4D, blank[6] = 0x53, blank[7] = 0x53, blank[8] = 2, blank[13] = 0x16;
                seal(blank);
                EXPECT_EQ(got, blank);
                // The live game leaves $40 in this byte. A 0 here shows that the blank record was
                // built in the same staging buffer after the live one had been stored.
                EXPECT_EQ(o.wram[kStaging + kRecordSize], 0x00);
            } else if (!(c.mode == 2 && !c.partner_valid && n == partner)) {
                EXPECT_EQ(got, old);
            }
        }
        if (c.mode == 2 && c.partner_valid) { // the staging buffer still holds the live record
            EXPECT_EQ(buffer_of(o, kStaging), record_of(o, c.live_record));
        }
        expect_every_yield_resumes(lbl::CODE_B8953C, e);
    }
}

// ---- Loaders ----------------------------------------------------------------------

TEST_F(SaveFilesTest, RecordLoaderCases) {
    // Each row gives the routine, its argument and the few records that exist. The load buffer
    // must then hold record "copied" in full or, on a refusal, still hold its marker bytes.
    struct Case {
        const char* what;
        const KitLabel* label;
        bool jsl;
        uint16_t a, player;
        std::vector<std::pair<int, Record>> records; // others stay zero (invalid)
        bool loaded;
        int copied;
    };
    Record m0 = game_record(0, 0x11, 1);
    Record m2a = game_record(2, 0x12, 2);
    Record m2b = game_record(2, 0x13, 3);
    Record m2hi = game_record(2, 0x14, 4);
    // Byte 9 is the low byte of the word for $46. If the loader compared the mode as a word it
    // would see $FF02, miss mode 2 and accept record 0 without looking at record 1, which is zero
    // in that case.
    m2hi[9] = 0xFF; // byte 9 is not part of the mode
    seal(m2hi);
    Record broken = m2b;
    // Changed after sealing, so signature and mode still look right and just the check values give
    // it away.
    broken[100] ^= 4;
    const Case cases[] = {
        {"mode 0 loads without its partner", &lbl::CODE_B89470, true, 2, 0, {{2, m0}}, true, 2},
        {"mode 2 needs its partner", &lbl::CODE_B89470, true, 2, 0, {{2, m2a}, {3, broken}}, false, -1},
        {"mode 2 with its partner", &lbl::CODE_B89470, true, 3, 0, {{2, m2a}, {3, m2b}}, true, 3},
        {"only byte 8 is the mode", &lbl::CODE_B89470, true, 0, 0, {{0, m2hi}}, false, -1},
        {"invalid record", &lbl::CODE_B89478, false, 1, 0, {{0, m0}}, false, -1},
        {"by file number: file 2 is record 4", &lbl::CODE_B8946F, true, 2, 0, {{4, m0}}, true, 4},
        {"record 5 checks record 4", &lbl::CODE_B89470, true, 5, 0, {{4, m2a}, {5, m2b}}, true, 5},
        {"pair, odd player", &lbl::CODE_B893F4, false, 2, 1, {{2, m2a}, {3, m2b}}, true, 3},
        {"pair, player $0102 counts as even", &lbl::CODE_B893F4, false, 2, 0x0102, {{2, m2a}, {3, m2b}}, true, 2},
        {"pair in mode 0 copies the first record", &lbl::CODE_B893F4, false, 4, 1, {{4, m0}}, true, 4},
        {"pair in mode 2 needs its second record", &lbl::CODE_B893F4, false, 2, 1, {{2, m2a}, {3, broken}}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, so a partner not named in the row is really invalid.
        for (int n = 0; n < 6; ++n) put_record(n, Record{});
        for (const auto& [n, r] : c.records) put_record(n, r);
        // One marker byte more than the record size, to catch a copy that runs past the end of the
        // buffer.
        for (int i = 0; i < kRecordSize + 1; ++i) wram_byte(wram::SaveLoadBuffer + i, 0xCC);
        wram_word(wram::ActivePlayer, c.player);
        Entry e = c.jsl ? long_entry(c.a) : near_entry(c.a);
        Outcome o = run_differential(*c.label, e);
        EXPECT_EQ(o.cpu.flag_c, c.loaded ? 1 : 0);
        Record buf = buffer_of(o, kLoadBuffer);
        if (c.loaded) {
            EXPECT_EQ(buf, record_of(o, c.copied));
            EXPECT_EQ(o.cpu.x, 0);
            EXPECT_EQ(o.cpu.y, 0xFFFF);
        } else {
            // Validity, the partner's included, must be settled before the first byte is copied. A
            // refused load may not leave half a record in the buffer.
            Record cc;
            cc.fill(0xCC);
            EXPECT_EQ(buf, cc);
        }
        EXPECT_EQ(o.wram[kLoadBuffer + kRecordSize], 0xCC); // $7F:219F is never written
        EXPECT_EQ(o.cpu.db, 0x80);
    }
    put_record(2, m2a);
    put_record(3, m2b);
    // File 1 becomes record 2, in mode 2 with a valid partner. This entry takes the long way:
    // doubling the number, both validity tests and the full copy.
    expect_every_yield_resumes(lbl::CODE_B8946F, long_entry(1));
}

TEST_F(SaveFilesTest, FileLoaderInstallsARecord) {
    // The reset runs inside the loader, after the record has been accepted and before its fields
    // are installed. In the other order it would wipe the loaded values.
    stub(lbl::CODE_B88288, StubReturn::kRtl, new_game);
    stub(lbl::CODE_B897DE, StubReturn::kRtl);
    stub(lbl::CODE_B89283, StubReturn::kRtl);
    Record r = game_record(1, 0x2D, 6);
    // Different bytes in the two words show up a swap: offsets 9-10 give $1234 and offsets 11-12
    // give $5678.
    r[9] = 0x34, r[10] = 0x12, r[11] = 0x78, r[12] = 0x56, r[14] = 0x99;
    seal(r);
    put_record(5, r);
    // GameStateFlags is loaded as a word from offset 277, so its high byte comes from the byte
    // behind the load buffer. That is why $C300 is expected above the record's own byte.
    wram_byte(wram::SaveLoadBuffer + kRecordSize, 0xC3); // $7F:219F
    // The reset stub clears $0571 but not $057D or $057F, so those two come out as 0 only if the
    // loader clears them itself.
    for (uint32_t a : {0x057Du, 0x057Fu, 0x0571u}) wram_word(a, 0xAAAA);
    wram_word(wram::SaveFileNumber, 0x0007);
    Entry e = long_entry(5);
    Outcome o = run_differential(lbl::CODE_B894E6, e);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B88288"}));
    // The file number is the record number halved, 5 / 2 = 2, and replaces the seeded 7.
    EXPECT_EQ(word(o, wram::SaveFileNumber), 2);
    EXPECT_EQ(word(o, wram::PlayerModeFlag), 1);
    EXPECT_EQ(word(o, 0x46), 0x1234);
    EXPECT_EQ(word(o, 0x48), 0x5678);
    EXPECT_EQ(word(o, wram::EntranceNumber), 0x2D);
    EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0x2D);
    EXPECT_EQ(word(o, wram::GameStateFlags), 0xC300 | r[277]);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(o.wram[kEntranceFlags + i], r[16 + i]) << i;
    for (uint32_t a : {0x057Du, 0x057Fu, 0x0571u}) EXPECT_EQ(word(o, a), 0) << std::hex << a;
    EXPECT_EQ(word(o, wram::ActiveHeroSelector), 1); // a new-game value the record does not hold
    EXPECT_EQ(o.cpu.db, 0x80);
    expect_every_yield_resumes(lbl::CODE_B894E6, e);

    // A refused record changes nothing.
    put_record(5, Record{});
    // This run starts from the fixture's memory again and not from the outcome above:
    // SaveFileNumber is back at the seeded 7, and a refused load must leave it there without
    // calling the reset.
    Outcome refused = run_differential(lbl::CODE_B894E6, e);
    EXPECT_FALSE(refused.cpu.flag_c);
    EXPECT_TRUE(call_names(refused).empty());
    EXPECT_EQ(word(refused, wram::SaveFileNumber), 7);
}

TEST_F(SaveFilesTest, FileLoaderByMode) {
    stub(lbl::CODE_B88288, StubReturn::kRtl, new_game);
    stub(lbl::CODE_B897DE, StubReturn::kRtl);
    stub(lbl::CODE_B89283, StubReturn::kRtl);
    {
        SCOPED_TRACE("mode 0: record 2f only");
        put_record(2, game_record(0, 0x21, 1));
        // A valid second record with another entrance: were it loaded by mistake in mode 0, the
        // entrance would be $22 and not $21.
        put_record(3, game_record(0, 0x22, 2));
        Outcome o = run_differential(lbl::CODE_B894B5, long_entry(1));
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B88288", "CODE_B897DE"}));
        EXPECT_EQ(word(o, wram::EntranceNumber), 0x21);
        EXPECT_EQ(word(o, kSaveRecordBase), 2);
    }
    {
        SCOPED_TRACE("mode 2: both records, the first player's block saved");
        put_record(2, game_record(2, 0x31, 3));
        put_record(3, game_record(2, 0x32, 4));
        wram_word(wram::ActivePlayer, 0);
        Entry e = long_entry(1);
        Outcome o = run_differential(lbl::CODE_B894B5, e);
        // In mode 2 the reset runs once for each record. The first game has to be moved into its
        // player block before the second reset, since both are installed in the same live state.
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B88288", "CODE_B88288",
                                                                          "CODE_B897DE", "CODE_B89283"}));
        EXPECT_EQ(o.wram[kBlock0], 0x31);          // record 2's entrance in player 0's block
        EXPECT_EQ(word(o, wram::EntranceNumber), 0x32);            // record 3's game live before the switch
        EXPECT_EQ(word(o, wram::ActivePlayer), 1);               // entry player XOR 1 for the switch
        // Stops spread over the run (the full walk makes thousands).
        std::vector<uint64_t> deadlines;
        // Spaces 24 stops evenly at 1/25 to 24/25 of the run's clock count, which leaves out its
        // very start and end.
        for (uint64_t k = 1; k <= 24; ++k) deadlines.push_back(o.cpu.master_clock * k / 25);
        auto stops = expect_yields_resume_at(lbl::CODE_B894B5, e, deadlines);
        EXPECT_EQ(stops.size(), deadlines.size());
    }
}

TEST_F(SaveFilesTest, LoadForTheCurrentPlayer) {
    stub(lbl::CODE_B894E6, StubReturn::kRtl);
    struct Case {
        uint16_t file, player, record;
    };
    // The record is 2 x file plus bit 0 of the player word: with $0203 and file 1 the result is 3,
    // and with $0100 the high byte is ignored and file 0 gives record 0. The mode is 0 throughout,
    // so the player counts here even outside mode 2.
    for (const Case& c : {Case{2, 0, 4}, Case{2, 1, 5}, Case{1, 0x0203, 3}, Case{0, 0x0100, 0}}) {
        SCOPED_TRACE(c.player);
        wram_word(wram::ActivePlayer, c.player);
        wram_word(wram::PlayerModeFlag, 0);
        Outcome o = run_differential(lbl::CODE_B8945D, long_entry(c.file));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, c.record);
        EXPECT_EQ(word(o, kSaveRecordBase), 2 * c.file);
    }
}

// ---- Two-player state exchange -----------------------------------------------------

TEST_F(SaveFilesTest, BlockSelection) {
    // Here the whole word counts: $0100 selects the second block, whereas the loaders look at bit
    // 0 and would take it as the first player. The two rules agree as long as the word is 0 or 1.
    for (uint16_t player : {0x0000, 0x0001, 0x0100, 0xFFFF}) {
        SCOPED_TRACE(player);
        wram_word(wram::ActivePlayer, player);
        Outcome o = run_differential(lbl::CODE_B89333, near_entry(0));
        EXPECT_EQ(console->wram_port_address, player ? 0x12555u : 0x12331u);
        EXPECT_EQ(o.cpu.a, 0x007F);
    }
}

TEST_F(SaveFilesTest, SaveAndRestoreOfAPlayerStateBlock) {
    stub(lbl::CODE_B8994E, StubReturn::kRtl);
    for (uint32_t a = 0x3E; a <= 0x49; ++a) wram_byte(a, static_cast<uint8_t>(a * 3));
    // Must follow the fill of $3E-$49, because the player word at $44 lies inside that range and
    // would otherwise hold the pattern.
    wram_word(wram::ActivePlayer, 1);
    for (uint32_t a = 0x056F; a <= 0x0686; ++a) wram_byte(a, static_cast<uint8_t>(a * 7));
    for (uint32_t i = 0; i < 256; ++i) wram_byte(wram::MapProgressTable + i, static_cast<uint8_t>(~i));
    Outcome saved = run_differential(lbl::CODE_B892FE, near_entry(0));
    // These three loops spell out the block's layout: offsets 0-11 are $3E-$49, 12-291 are
    // $056F-$0686 and 292-547 are the map progress. The restore reads it in the same order through
    // the WRAM port.
    for (uint32_t i = 0; i < 12; ++i) ASSERT_EQ(saved.wram[kBlock1 + i], saved.wram[0x3E + i]) << i;
    for (uint32_t i = 0; i < 280; ++i) ASSERT_EQ(saved.wram[kBlock1 + 12 + i], saved.wram[0x056F + i]) << i;
    for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(saved.wram[kBlock1 + 292 + i], static_cast<uint8_t>(~i)) << i;
    // The port moves on by one with each byte, so after 548 bytes it stands at $12555 + $224 =
    // $12779. A skipped or doubled byte would show here.
    EXPECT_EQ(console->wram_port_address, 0x12779u);
    EXPECT_EQ(saved.cpu.x, 0x0100);
    expect_every_yield_resumes(lbl::CODE_B892FE, near_entry(0));

    // Restore into a changed live state: the block comes back, $0529 from
    // the restored banana count.
    Outcome changed = saved;
    for (uint32_t a = 0x3E; a <= 0x49; ++a) changed.wram[a] = 0;
    // The player word has to survive the clearing, as the restore uses it to choose the block.
    // With 0 it would read the first player's.
    changed.wram[0x44] = 1;
    for (uint32_t a = 0x056F; a <= 0x0686; ++a) changed.wram[a] = 0;
    for (uint32_t i = 0; i < 256; ++i) changed.wram[kMapProgress + i] = 0;
    Entry e = routine_test::continuing(changed);
    e.a = 0;
    Outcome first = run_translated(lbl::CODE_B892BA, e);
    // The first half stops after 292 bytes, with the port at the start of the map progress. The
    // second half sets no address of its own, so whatever runs between them must leave the port
    // alone.
    EXPECT_EQ(console->wram_port_address, 0x12555u + 292);
    Entry e2 = routine_test::continuing(first);
    Outcome restored = run_translated(lbl::CODE_B892E9, e2);
    for (uint32_t a = 0x3E; a <= 0x49; ++a) EXPECT_EQ(restored.wram[a], saved.wram[a]) << std::hex << a;
    for (uint32_t a = 0x056F; a <= 0x0686; ++a) ASSERT_EQ(restored.wram[a], saved.wram[a]) << std::hex << a;
    for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(restored.wram[kMapProgress + i], static_cast<uint8_t>(~i)) << i;
    EXPECT_EQ(word(restored, wram::HudCounterDigits), word(saved, wram::BananaCount));
    EXPECT_EQ(call_names(first), (std::vector<std::string>{"CODE_B8994E"}));
    EXPECT_EQ(restored.cpu.x, 0x0100);

    // Both halves of the restore against the interpreter, and their stops
    // (each continues from where the port stands).
    Entry e3 = routine_test::continuing(changed);
    e3.a = 0;
    run_differential(lbl::CODE_B892BA, e3);
    expect_every_yield_resumes(lbl::CODE_B892BA, e3);
    run_differential(lbl::CODE_B892E9, e2);
    expect_every_yield_resumes(lbl::CODE_B892E9, e2);
}

TEST_F(SaveFilesTest, ClosingStepOfTheExchange) {
    stub(lbl::CODE_BCB9C2, StubReturn::kRtl);
    // Index 1 gets a value and index 234 a 0, so finding $5B at 234 afterwards proves the copy.
    // The Y passed to the call is $EC = 236, which is not the index copied to.
    wram_byte(wram::MapPointMarkTable + 1, 0x5B);
    wram_byte(wram::MapPointMarkTable + 234, 0x00);
    Outcome o = run_differential(lbl::CODE_B892A3, near_entry(0));
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].x, 1);
    EXPECT_EQ(o.calls[0].y, 0xEC);
    EXPECT_EQ(o.wram[wram::MapPointMarkTable - 0x7E0000 + 234], 0x5B);
    expect_every_yield_resumes(lbl::CODE_B892A3, near_entry(0));
}

// ---- Saving both players, erasing -------------------------------------------------

TEST_F(SaveFilesTest, LevelExitSave) {
    stub(lbl::CODE_B8953C, StubReturn::kRtl);
    stub(lbl::CODE_B89283, StubReturn::kRtl);
    wram_word(wram::SaveFileNumber, 2);
    for (uint16_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        wram_word(wram::PlayerModeFlag, mode);
        Outcome o = run_differential(lbl::CODE_B89633, long_entry(0));
        std::vector<std::string> want{"CODE_B8953C"};
        // Save, switch, save, switch: each player is saved while live, and the second switch
        // brings back the one who was playing. With one switch fewer the game would go on with the
        // wrong player.
        if (mode == 2) want = {"CODE_B8953C", "CODE_B89283", "CODE_B8953C", "CODE_B89283"};
        EXPECT_EQ(call_names(o), want);
        EXPECT_EQ(o.calls[0].a, 2);
    }
    // The mode is still 2 from the loop's last pass, so this walk covers the longest path.
    expect_every_yield_resumes(lbl::CODE_B89633, long_entry(0));
}

TEST_F(SaveFilesTest, EraseBreaksBothRecords) {
    Record zero{};
    Record game = game_record(2, 0x44, 8);
    // An empty record is erased along with a used one: the erase must not depend on what a record
    // held. Record 4, the first of the next file, is there to show that it stays untouched.
    put_record(2, zero);
    put_record(3, game);
    put_record(4, game);
    Entry e = long_entry(1);
    e.db = 0x81;
    Outcome o = run_differential(lbl::CODE_B89651, e);
    EXPECT_EQ(o.cpu.db, 0x81);
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        Record before = n == 2 ? zero : game;
        Record r = record_of(o, n);
        // The stored XOR goes up by one and the stored sum stays, while the body is rewritten. For
        // the empty record that leaves 1 and 0 against computed values of $1902 and $A19A, so the
        // validity test refuses it.
        EXPECT_EQ(word_of(r, 0), static_cast<uint16_t>(word_of(before, 0) + 1));
        EXPECT_EQ(word_of(r, 2), word_of(before, 2));
        EXPECT_EQ(word_of(r, 4), 0x554E);
        EXPECT_EQ(word_of(r, 6), 0x4C4C);
        for (int i = 8; i < kRecordSize; ++i) ASSERT_EQ(r[i], 0) << i;
        EXPECT_EQ(check_values(r), (std::pair<uint16_t, uint16_t>{0x1902, 0xA19A}));
    }
    EXPECT_EQ(record_of(o, 4), game);
    EXPECT_EQ(word(o, kSaveRecordBase), 2);
    expect_every_yield_resumes(lbl::CODE_B89651, e);
    Outcome inner = run_differential(lbl::CODE_B89658, near_entry(2));
    // The inner near routine leaves the data bank at $B8, while the long entry above gave back the
    // caller's $81.
    EXPECT_EQ(inner.cpu.db, 0xB8);
}

// ---- Scenarios over several runs --------------------------------------------------

// The two-player switch (CODE_B89283) from its listing: save the player,
// switch, restore the other, rebuild the map, restore its map progress, the
// closing step.
class SaveScenarioTest : public SaveFilesTest {
protected:
    void SetUp() override {
        SaveFilesTest::SetUp();
        // Puts the real code of the switch in place, where the other tests use a stub. Both
        // players' states then really move between live WRAM and their blocks, and only the outer
        // calls remain stubbed.
        rom_listing(lbl::CODE_B89283);
        stub(lbl::CODE_B88288, StubReturn::kRtl, new_game);
        stub(lbl::CODE_BCB9C2, StubReturn::kRtl);
    }
};

TEST_F(SaveScenarioTest, SaveThenFindThenLoadInModeZero) {
    live_game(0, 0, 1, 0x4B, 5);
    wram_word(0x0575, 0x0033); // a word the record does not hold
    Entry e = long_entry(0);
    e.dead_stack = true;
    Outcome saved = run_translated(lbl::CODE_B89633, e);
    Record r = record_of(saved, 2);
    EXPECT_EQ(r[13], 0x4B);

    // From here each run goes on from the memory of the one before, battery RAM included, so the
    // load reads what the save wrote and not a record prepared by the test.
    Entry find = routine_test::continuing(saved);
    find.jsl = true;
    find.a = 1;
    Outcome found = run_translated(lbl::CODE_B8946F, find);
    EXPECT_TRUE(found.cpu.flag_c);

    Outcome changed = found; // the game goes on, then the file is loaded
    // One byte is enough, since the high byte of the word is already 0 for entrance $4B.
    changed.wram[wram::EntranceNumber] = 0x01;
    changed.wram[wram::PlayerModeFlag] = 0x01;
    for (int i = 0; i < 256; ++i) changed.wram[kEntranceFlags + i] = 0;
    changed.wram[wram::GameStateFlags] = 0;
    Entry load = routine_test::continuing(changed);
    load.jsl = true;
    load.a = 1;
    Outcome loaded = run_translated(lbl::CODE_B894B5, load);
    EXPECT_EQ(word(loaded, wram::EntranceNumber), 0x4B);
    EXPECT_EQ(word(loaded, wram::ReturnEntranceNumber), 0x4B);
    EXPECT_EQ(word(loaded, wram::PlayerModeFlag), 0);
    // Compares the low byte alone: the high byte is not in the record and comes from behind the
    // load buffer.
    EXPECT_EQ(loaded.wram[wram::GameStateFlags], 0x05);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(loaded.wram[kEntranceFlags + i], saved.wram[kEntranceFlags + i]) << i;
    EXPECT_EQ(word(loaded, 0x0575), 5); // the new-game value
    EXPECT_EQ(word(loaded, wram::SaveFileNumber), 1);
}

TEST_F(SaveScenarioTest, BothPlayersSavedAndLoadedInModeTwo) {
    live_game(2, 0, 1, 0x51, 1);
    // Player 1's block: its direct page part and state, entrance $52.
    for (uint32_t i = 0; i < 12; ++i) wram_byte(0x7F0000 + 0x2555 + i, 0);
    wram_byte(0x7F2555 + 0, 0x52); // $3E
    wram_byte(0x7F2555 + 2, 0x52); // $40
    wram_byte(0x7F2555 + 4, 0x02); // $42
    wram_byte(0x7F2555 + 6, 0x01); // $44
    // The state part starts at block offset 12 with $056F, so $0581 lies at offset 30. The switch
    // brings this word in with the rest of the state, and the second save takes its file number
    // from it: 2 x 1 + 1 gives record 3.
    wram_byte(0x7F2555 + 12 + (0x0581 - 0x056F), 0x01); // SaveFileNumber 1
    for (uint32_t i = 0; i < 256; ++i)
        wram_byte(0x7F2555 + 12 + (0x0583 - 0x056F) + i, static_cast<uint8_t>(i & 0x01));
    Entry e = long_entry(0);
    e.dead_stack = true;
    Outcome saved = run_translated(lbl::CODE_B89633, e);
    Record r2 = record_of(saved, 2), r3 = record_of(saved, 3);
    EXPECT_EQ(r2[13], 0x51);
    EXPECT_EQ(r3[13], 0x52);
    EXPECT_EQ(r3[16 + 7], 0x01);
    EXPECT_EQ(word(saved, wram::ActivePlayer), 0);
    EXPECT_EQ(word(saved, wram::EntranceNumber), 0x51); // player 0 live again

    Outcome changed = saved;
    // Empties both blocks, so the entrances and flags found in them after the load must have come
    // from battery RAM.
    for (uint32_t i = 0; i < 0x224 * 2; ++i) changed.wram[kBlock0 + i] = 0;
    Entry load = routine_test::continuing(changed);
    load.jsl = true;
    load.a = 1;
    Outcome loaded = run_translated(lbl::CODE_B894B5, load);
    // The loader ends with a switch, so the game goes on with the player who was current on entry,
    // here player 0 with the entrance of record 2.
    EXPECT_EQ(word(loaded, wram::ActivePlayer), 0);
    EXPECT_EQ(word(loaded, wram::EntranceNumber), 0x51);
    EXPECT_EQ(loaded.wram[kBlock0], 0x51); // player 0's block: record 2's game
    EXPECT_EQ(loaded.wram[kBlock1], 0x52); // player 1's block: record 3's game
    EXPECT_EQ(loaded.wram[kBlock1 + 12 + (0x0583 - 0x056F) + 7], 0x01);

    // Erasing the file makes both records invalid.
    Entry erase = routine_test::continuing(loaded);
    erase.jsl = true;
    erase.a = 1;
    Outcome erased = run_translated(lbl::CODE_B89651, erase);
    for (int n : {2, 3}) {
        Entry test = routine_test::continuing(erased);
        // The validity test returns by RTS, unlike the long routines run before it, so it has to
        // be entered as a near call.
        test.jsl = false;
        test.a = static_cast<uint16_t>(n);
        Outcome t = run_translated(lbl::CODE_B896D6, test);
        EXPECT_FALSE(t.cpu.flag_c) << n;
    }
}

} // namespace
