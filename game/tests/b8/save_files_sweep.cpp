// Sweep rules of bank $B8: save files, the decompressor, the world map,
// readouts, the save signature and the carrier lookup. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"
#include "wram/effects_records.h"
#include "wram/save_files.h"

namespace routine_sweep {
namespace {

// A small compressed block at $C1:1000 (seeded dictionary and commands,
// output below 200 bytes), its bank in A and its address in Y.
void b8_compressed_block(RoutineSweep& t, Entry& e) {
    const uint32_t at = 0xC11000;
    for (uint32_t i = 0; i < 64; ++i) t.fix_rom_word(at + 2 * i, t.rand16());
    uint32_t p = at + 0x80;
    int out = 0;
    for (int k = 0; k < 8; ++k) {
        int n = 1 + static_cast<int>(t.rng_() % 8);
        switch (t.rng_() % 4) {
        case 0: // literal
            t.fix_rom_byte(p++, static_cast<uint8_t>(n));
            for (int i = 0; i < n; ++i) t.fix_rom_byte(p++, t.rand8());
            break;
        case 1: // run
            t.fix_rom_byte(p++, static_cast<uint8_t>(0x40 | n));
            t.fix_rom_byte(p++, t.rand8());
            break;
        case 2: // copy from an index already written or just beyond
            t.fix_rom_byte(p++, static_cast<uint8_t>(0x80 | n));
            t.fix_rom_word(p, static_cast<uint16_t>(t.rng_() % (out + 4)));
            p += 2;
            break;
        default: // dictionary word
            t.fix_rom_byte(p++, static_cast<uint8_t>(0xC0 | (t.rng_() % 64)));
            n = 2;
            break;
        }
        out += n;
    }
    t.fix_rom_byte(p, 0x00);
    e.a = static_cast<uint16_t>((e.a & 0xFF00) | 0xC1);
    e.y = 0x1000;
}

// The battery RAM every run starts with. The sweep's fixture has no wrapper
// for the harness's battery-RAM builder, so this reaches it through a member
// pointer that a derived class may name.
struct BatteryRam : RoutineSweep {
    static void byte(RoutineSweep& t, uint16_t offset, uint8_t v) { (t.*(&BatteryRam::sram_byte))(offset, v); }
    static void word(RoutineSweep& t, uint16_t offset, uint16_t v) { (t.*(&BatteryRam::sram_word))(offset, v); }
};

// The six save records in battery RAM ($116 bytes each from offset 0) as the
// game leaves them: a record never written (all zero), a valid one (both
// signature words non-zero, the mode byte 0-2, the entrance 0-229, seeded
// fields and the two check values of the words at offsets 4-$115 in offsets 0
// and 2) or a damaged one (a check value off by one, as the erase leaves it).
void save_ram(RoutineSweep& t) {
    for (uint16_t n = 0; n < 6; ++n) {
        const uint16_t base = static_cast<uint16_t>(0x116 * n);
        const uint32_t kind = t.rng_() % 4; // 0 never written, 1-2 valid, 3 damaged
        if (kind == 0) continue;
        uint8_t r[0x116];
        for (uint8_t& b : r) b = t.rand8();
        r[4] = 0x4F; r[5] = 0x4D; r[6] = 0x53; r[7] = 0x53;
        r[8] = static_cast<uint8_t>(t.rng_() % 3);
        r[0x0D] = static_cast<uint8_t>(t.rng_() % 230);
        uint16_t x = 0, sum = 0;
        for (int i = 4; i < 0x116; i += 2) {
            const uint16_t w = static_cast<uint16_t>(r[i] | r[i + 1] << 8);
            x = static_cast<uint16_t>(x ^ w);
            sum = static_cast<uint16_t>(sum + w);
        }
        if (kind == 3) x = static_cast<uint16_t>(x + 1);
        r[0] = static_cast<uint8_t>(x); r[1] = static_cast<uint8_t>(x >> 8);
        r[2] = static_cast<uint8_t>(sum); r[3] = static_cast<uint8_t>(sum >> 8);
        for (uint16_t i = 0; i < 0x116; ++i) BatteryRam::byte(t, static_cast<uint16_t>(base + i), r[i]);
    }
}

// Save records: the six entries of the record table at $B8:944B point at
// $30:6000 + $116 n (battery RAM), the records there as the game leaves them
// (save_ram), and A is a record number 0-5.
void b8_save_record(RoutineSweep& t, Entry& e) {
    for (uint32_t n = 0; n < 6; ++n) {
        uint16_t a = static_cast<uint16_t>(0x6000 + 0x116 * n);
        t.fix_rom_word(0xB8944B + 3 * n, a);
        t.fix_rom_byte(0xB8944D + 3 * n, 0x30);
    }
    save_ram(t);
    e.a = static_cast<uint16_t>(t.rng_() % 6);
}

// A string of 0-8 characters in low WRAM at $1F00 (bank $B8 reaches it), a
// tile for some characters, OamWritePointer with room, a y of high byte 0.
void b8_sprite_text(RoutineSweep& t, Entry& e) {
    int n = static_cast<int>(t.rng_() % 9);
    for (int i = 0; i < n; ++i) {
        uint8_t code = static_cast<uint8_t>(t.rng_() % 0x7E);
        t.fix_wram_byte(0x1F00 + i, code);
        t.fix_rom_byte(0xB89CC3 + code, static_cast<uint8_t>(t.rng_() % 2 ? t.rand8() : 0));
    }
    t.fix_wram_byte(0x1F00 + n, static_cast<uint8_t>(0x80 | t.rand8()));
    e.x = 0x1F00;
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x8E), static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 96)));
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x4E), t.rand8());
}

// The save-RAM signature check as power-on runs it: SramSignatureTable ($B8:91DA, three entries of
// eight bytes, cartridge data) of seeded entries, and the battery RAM's first eight bytes one of
// them (by the seed's index: entry 0, 1 or 2), an entry whose first word matches but a later one
// does not (a damaged signature), or bytes no entry starts with (never written or written by
// something else).
void signature_check(RoutineSweep& t, Entry&) {
    uint8_t table[24];
    for (uint8_t& b : table) b = t.rand8();
    for (uint32_t i = 0; i < 24; ++i) t.fix_rom_byte(0xB891DAu + i, table[i]);
    const uint32_t kind = static_cast<uint32_t>(t.seed_index) % 5;
    uint8_t sig[8];
    for (uint32_t i = 0; i < 8; ++i) sig[i] = kind < 3 ? table[8 * kind + i] : t.rand8();
    if (kind == 3) {
        const uint32_t k = t.rng_() % 3;
        for (uint32_t i = 0; i < 8; ++i) sig[i] = table[8 * k + i];
        sig[2 + 2 * (t.rng_() % 3)] ^= static_cast<uint8_t>(1 + t.rng_() % 255);
    }
    for (uint16_t i = 0; i < 8; ++i) BatteryRam::byte(t, i, sig[i]);
}

const RuleFile kRules{
    {.label = "CODE_B89333",
     .why = "as the save-file copies (CODE_B892BA, CODE_B892FE) call it: D = 0, the current player (DP $44) 0 or 1 "
            "by the seed's index; a seeded word is not 0 but for one seed in 65,536",
     .fix = [](RoutineSweep& t, Entry& e) {
         e.d = 0;
         t.fix_wram_word(0x44, static_cast<uint16_t>(t.seed_index % 2));
     }},
    {.label = "CODE_B891FA",
     .why = "power-on's signature check over the cartridge's signature table (seeded entries) and the battery "
            "RAM's first eight bytes: one of the entries, a damaged one or none (signature_check)",
     .jsl = true,
     .fix = signature_check},
    {.label = "CODE_B891AF",
     .why = "the writer reads the table at $B8:91DA + 4 x SramSignatureIndex: the index 0, 2 or 4 as the "
            "signature check CODE_B891FA sets it, or 1, which the menu screen CODE_80F894 stores",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) {
         static const uint16_t kIndex[] = {0, 1, 2, 4};
         t.fix_wram_word(wram::SramSignatureIndex, kIndex[t.rng_() % 4]);
     }},
    {.label = "CODE_B88128",
     .why = "the carrier lookup reads HeroInputWords at X - 2: X a hero slot offset, 2 or 4, as its only caller "
            "CODE_B880D2 passes it; the hero's mount word ($0512, $0514) none or the main slot it rides",
     .fix = [](RoutineSweep& t, Entry& e) {
         e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
         t.fix_wram_word(static_cast<uint16_t>(0x0512 + e.x - 2),
                         t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(6 + 2 * (t.rng_() % 23)));
     }},
    {.label = "GFX_DecompressToWRAM",
     .why = "A and Y point at a small seeded compressed block at $C1:1000, as the upload lists "
            "(GFX_ProcessUploadList, CODE_B98CEF) name packed blocks in ROM: a seeded source is no block and "
            "runs on without an end byte",
     .jsl = true,
     .fix = b8_compressed_block},
    {.label = "CODE_B89700",
     .why = "A and Y point at a small seeded compressed block at $C1:1000, as GFX_DecompressToWRAM's callers "
            "name packed blocks in ROM: a seeded source is no block and runs on without an end byte",
     .fix = b8_compressed_block,
     .edges = {{0xB89726, Edge::kFallThrough,
                "the command's bits 7-6 reach the CMP #$40 only when they are neither 0, $80 nor $C0, so they "
                "are $40 there and the BEQ is always taken: no block gives another value"}}},
    {.label = "CODE_B8946F",
     .why = "runs on into the record loader's long entry, which returns by RTL: entered by JSL",
     .jsl = true},
    {.label = "CODE_B899DA",
     .why = "runs on into the world-map table defaults, which return by RTL: entered by JSL",
     .jsl = true},
    {.label = "CODE_B89618",
     .why = "jumps (JML) to the power-on start, which runs on into the power-on sequence and never returns: "
            "the start is a stub that returns by RTL, and the routine is entered by JSL",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_808047, StubReturn::kRtl); }},
    {.label = "CODE_B89D41",
     .why = "A is a level number 0-255 (a byte), as the map screen's path drawer CODE_B89F08 passes the "
            "levels it draws; the level's progress index ($BC:BABA), its target count ($BC:C288, 0-7) and its "
            "progress byte as the cartridge and play give them, the count met in half the seeds",
     .fix = [](RoutineSweep& t, Entry& e) {
         e.a = t.rand8();
         const uint8_t index = t.rand8();
         t.fix_rom_byte(0xBCBABAu + e.a, index);
         const uint32_t target = t.rng_() % 8;
         t.fix_rom_byte(0xBCC288u + index, static_cast<uint8_t>(target));
         uint8_t bits = static_cast<uint8_t>(t.rand8() & 0x80);
         const uint32_t set = t.rng_() % 2 ? target : t.rng_() % 8;
         for (uint32_t b = 0, n = 0; b < 7 && n < set; ++b)
             if (t.rng_() % 2 || 7 - b <= set - n) { bits = static_cast<uint8_t>(bits | (1u << b)); ++n; }
         t.fix_wram_byte(static_cast<uint16_t>(0x0583 + index), bits);
     }},
    {.label = "CODE_B89C63",
     .why = "X points at a string of 0-8 characters ended by a byte with bit 7 set, OamWritePointer has room, "
            "the y word's high byte is 0: a seeded X reads unmapped addresses and a seeded pointer writes "
            "into I/O registers",
     .fix = b8_sprite_text},
    {.label = "CODE_B896AC",
     .why = "A:Y is a record as its callers give it: the copy in StagingBuffer (bank $7E, the record "
            "builders) or a record of battery RAM at $30:6000-$67FF (CODE_B89435); any place in those two "
            "runs the same loop",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             bool staging = t.rng_() % 2;
             e.a = staging ? 0x007E : 0x0030;
             e.y = staging ? static_cast<uint16_t>(t.rng_() % 0xFE00)
                           : static_cast<uint16_t>(0x6000 + t.rng_() % 0x6EA);
         }},
    {.label = "CODE_B89435",
     .why = "A is a record number 0-5 and the record table points into battery RAM: a seeded number reads "
            "the table's neighbours as record places, unmapped addresses among them",
     .fix = b8_save_record},
    {.label = "CODE_B89633",
     .why = "SaveFileNumber is a file 0-2, as the save menu (CODE_80F894) and the record install (CODE_B894EC, "
            "record / 2) leave it, and the record table points into battery RAM: a seeded number reads past the "
            "table, and a record place there of $00:0000 (the direct page) has the copy overwrite its own "
            "pointer $7A-$7C; PlayerModeFlag 0-2 (mode 2 saves both players) and CurrentPlayer 0 or 1, D = 0",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             b8_save_record(t, e);
             e.d = 0;
             t.fix_wram_word(wram::SaveFileNumber, static_cast<uint16_t>(t.rng_() % 3));
             t.fix_wram_word(0x42, static_cast<uint16_t>(t.rng_() % 3)); // PlayerModeFlag 0-2
             t.fix_wram_word(0x44, static_cast<uint16_t>(t.rng_() % 2)); // CurrentPlayer
         }},
    {.label = "CODE_B89478",
     .why = "the record loader takes a record 0-5 (its callers' 2 x file number + player); the record table and "
            "the records in battery RAM as the game leaves them, never written, valid or damaged (b8_save_record)",
     .fix = b8_save_record,
     .edges = {{0xB894B1, Edge::kFallThrough,
                "the BCS after the record's second selection (CODE_B89435) falls through only on carry clear, "
                "and that selection always returns with carry set: no record gives it"}}},
    {.label = "CODE_B893F4",
     .why = "the pair loader takes a pair's first record (2 x a file 0-2); the record table and the records in "
            "battery RAM as the game leaves them (b8_save_record); CurrentPlayer 0 or 1",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             b8_save_record(t, e);
             e.d = 0;
             e.a = static_cast<uint16_t>(2 * (t.rng_() % 3));
             t.fix_wram_word(0x44, static_cast<uint16_t>(t.rng_() % 2));
         },
     .edges = {{0xB89431, Edge::kFallThrough,
                "the BCS after the player's record's selection (CODE_B89435) falls through only on carry "
                "clear, and that selection always returns with carry set: no record gives it"}}},
    {.label = "CODE_B894B5",
     .why = "the save file loader takes a file 0-2; the record table and the records in battery RAM as the game "
            "leaves them (b8_save_record); D = 0",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             b8_save_record(t, e);
             e.d = 0;
             e.a = static_cast<uint16_t>(t.rng_() % 3);
         }},
    {.label = "CODE_B894EC",
     .why = "the record install takes a record 0-5; the record table and the records in battery RAM as the game "
            "leaves them (b8_save_record); D = 0",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             b8_save_record(t, e);
             e.d = 0;
         }},
    {.label = "CODE_B89542",
     .why = "the save writer's long entry CODE_B8953C passes a save file 0-2 in A; the record table points into "
            "battery RAM; PlayerModeFlag 0-2 (mode 2 saves the current player's record and checks its "
            "partner's) and CurrentPlayer 0 or 1, D = 0, as the game keeps them",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             b8_save_record(t, e);
             e.d = 0;
             e.a = static_cast<uint16_t>(t.rng_() % 3);
             t.fix_wram_word(0x42, static_cast<uint16_t>(t.rng_() % 3)); // PlayerModeFlag
             t.fix_wram_word(0x44, static_cast<uint16_t>(t.rng_() % 2)); // CurrentPlayer
         }},
    {.label = "CODE_B896D6",
     .why = "A is a record number 0-5 and the record table points into battery RAM: a seeded number reads "
            "the table's neighbours as record places, unmapped addresses among them",
     .fix = b8_save_record},
    {.label = "CODE_B89CAD",
     .why = "X points at a string of 0-8 characters in low WRAM ended by a byte with bit 7 set: a seeded X "
            "reads unmapped addresses",
     .fix = b8_sprite_text},
    {.label = "CODE_B89D6F",
     .why = "EntranceNumber 0-255 (the index lookup is a stub that returns it) and OamWritePointer in the "
            "sprite table: a seeded entrance reaches unmapped addresses with the indexed reads, a seeded "
            "pointer writes into I/O registers",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             t.fix_wram_word(static_cast<uint16_t>(e.d + 0x3E), t.rand8());
             t.fix_wram_word(static_cast<uint16_t>(e.d + 0x8E), static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128)));
         }},
};

} // namespace
} // namespace routine_sweep
