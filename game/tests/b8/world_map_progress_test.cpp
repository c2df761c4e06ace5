// World-map and progress helpers of bank $B8: table defaults and link
// rebuild, progress count and completeness, banana counter digits, the
// spawned-sprite set-up by game-state bit 9, the item-cache prize
// substitution and the overlap centre of two hitboxes.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/level_frame.h"
#include "wram/save_files.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Offsets into the outcome's 128 KiB of WRAM.
constexpr uint32_t kEntranceFlags = wram::EntranceFlags;
// The map table constants are 24-bit addresses, so the bank is subtracted to index Outcome::wram.
// EntranceFlags already lacks the bank and is used as it stands. The tests pass both forms to
// wram_byte.
constexpr uint32_t kMapProgress = wram::MapProgressTable - 0x7E0000;
constexpr uint32_t kMarks = wram::MapPointMarkTable - 0x7E0000;
constexpr uint32_t kLinks = wram::MapLinkTable - 0x7E0000;

// Supplies the entry registers and adds no state of its own. ROM and WRAM set through the
// inherited helpers stay in force for later runs in the same test, while what a run writes stays
// in its Outcome. Cases therefore either reseed what they check or rely on earlier seeding.
class WorldMapProgressTest : public routine_test::RoutineTest {
protected:
    // Entry for a routine reached by a near call. X and Y get arbitrary marker values so that a
    // test can tell whether the routine kept them, and data bank $80 gives the later db checks a
    // known value.
    static Entry near_entry(uint16_t a = 0) {
        Entry e;
        e.a = a;
        e.x = 0x1357;
        e.y = 0x2468;
        e.db = 0x80;
        return e;
    }
    // The same registers for a routine reached by a long call. The jsl flag has to agree with how
    // the routine returns, because RTL pulls a bank byte that RTS does not.
    static Entry long_entry(uint16_t a = 0) {
        Entry e = near_entry(a);
        e.jsl = true;
        return e;
    }
};

// Ties the ROM image to the listings of the routines under test, so that a later failure is not
// just the result of different code bytes.
TEST_F(WorldMapProgressTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B899DA", "CODE_B899E4", "CODE_B897DE", "CODE_B89905",
                                             "CODE_B8994E", "CODE_B89D41", "CODE_B8999B", "CODE_B88166",
                                             "CODE_B89797", "CODE_B8979B", "CODE_B897BA", "CODE_B897DA"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// ---- Table defaults and link rebuild -----------------------------------------

TEST_F(WorldMapProgressTest, ProgressClearAndTableDefaults) {
    // The fill is one byte wider than the cleared range on each side: $0582 and $0683 must still
    // hold $77 afterwards, while the 256 bytes between them become 0.
    for (uint32_t a = 0x0582; a <= 0x0683; ++a) wram_byte(a, 0x77);
    // A non-zero fill up to the end of the bank shows that the zeros expected below were really
    // written, not left over from the start.
    for (uint32_t a = wram::MapProgressTable; a <= 0x7EFFFF; ++a) wram_byte(a, 0x99);
    Entry e = long_entry();
    // Differs from the helper's $80, so the db check at the end shows that the caller's bank comes
    // back, not a fixed one.
    e.db = 0x81;
    Outcome o = run_differential(lbl::CODE_B899DA, e);
    EXPECT_EQ(o.wram[0x0582], 0x77);
    EXPECT_EQ(o.wram[0x0683], 0x77);
    for (uint32_t a = 0x0583; a <= 0x0682; ++a) ASSERT_EQ(o.wram[a], 0) << std::hex << a;
    for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(o.wram[kMapProgress + i], i) << i;
    // Marks that the defaults leave at 0 include $EC and $ED, which lie between the single 1 at
    // $EB and the first run of presets at $EE.
    std::vector<uint8_t> marks(256, 0);
    marks[0xEB] = 1;
    for (int p = 0xEE; p <= 0xF3; ++p) marks[p] = 3;
    for (int p = 0xF4; p <= 0xF9; ++p) marks[p] = 5;
    for (int p = 0xFA; p <= 0xFF; ++p) marks[p] = 4;
    for (uint32_t p = 0; p < 256; ++p) ASSERT_EQ(o.wram[kMarks + p], marks[p]) << p;
    for (uint32_t a = 0xFBFC; a <= 0xFBFF; ++a) EXPECT_EQ(o.wram[a], 0);
    // Five link bytes are non-zero. Counting four bytes per index from $FC00, $FFC0 is index $F0
    // holding $14 and $FC50 is index $14 holding $F0; $F5 and $42 point at each other in the same
    // way. $FFAC is index $EB holding $EC, with no link back.
    for (uint32_t a = kLinks; a <= 0xFFFF; ++a) {
        uint8_t want = a == 0xFFAC ? 0xEC : a == 0xFFC0 ? 0x14 : a == 0xFC50 ? 0xF0 : a == 0xFFD4 ? 0x42
                                                                                 : a == 0xFD08 ? 0xF5 : 0;
        ASSERT_EQ(o.wram[a], want) << std::hex << a;
    }
    EXPECT_EQ(o.cpu.a, 0x04F5);
    EXPECT_EQ(o.cpu.x, 0xFFFF);
    EXPECT_EQ(o.cpu.y, e.y);
    EXPECT_EQ(o.cpu.db, 0x81);
    expect_every_yield_resumes(lbl::CODE_B899DA, e);

    // The defaults alone leave the progress bytes.
    Outcome d = run_direct(CODE_B899E4_M0X0, lbl::CODE_B899E4, e);
    // This entry point lies past the progress clear, so a byte inside the cleared range keeps its
    // $77 fill.
    EXPECT_EQ(d.wram[0x0600], 0x77);
    // 16, 642 x 12 (641 taken), 6, 256 x 11 (255 taken), 132.
    EXPECT_EQ(d.clocks, (16 + 642 * 12 + 641 + 6 + 256 * 11 + 255 + 132) * 6ull);
}

TEST_F(WorldMapProgressTest, LinkRebuild) {
    // The stub does nothing but return; the test reads the registers recorded at each call to see
    // which links were requested.
    stub(lbl::CODE_BCB9C2, StubReturn::kRtl);
    // Rules: point, entrance Y, entrance X; a zero point ends the table.
    rom(0xB89853, {0x05, 0x0A, 0x0B, 0x06, 0x0C, 0x0D, 0x07, 0x0E, 0x0F, 0x00});
    wram_byte(kEntranceFlags + 0x00, 0x01); // point 0 never marked
    wram_byte(kEntranceFlags + 0x05, 0x01); // rule applies, mark | 1
    wram_byte(kEntranceFlags + 0x06, 0x80); // bit 7 alone: nothing
    // With bit 0 set, bit 7 selects the mark bit: $01 gives 1 and $81 gives 2, not 3. Bit 7
    // without bit 0, as in the line above, gives no mark and no call.
    wram_byte(kEntranceFlags + 0x07, 0x81); // rule applies, mark | 2
    // No rule names $FA, yet its mark changes, so marking does not depend on the rule table. The
    // value is OR-ed into the default: 4 | 1 = 5.
    wram_byte(kEntranceFlags + 0xFA, 0x03); // preset 4 becomes 5
    Entry e = long_entry();
    Outcome o = run_differential(lbl::CODE_B897DE, e);
    ASSERT_EQ(o.calls.size(), 3u);
    EXPECT_EQ(o.calls[0].y, 0x0A);
    EXPECT_EQ(o.calls[0].x, 0x0B);
    EXPECT_EQ(o.calls[1].y, 0x0E);
    EXPECT_EQ(o.calls[1].x, 0x0F);
    // This call comes from no rule: it is still made when the rule table is empty, as the end of
    // the test shows.
    EXPECT_EQ(o.calls[2].y, 0xEC);
    EXPECT_EQ(o.calls[2].x, 0x01);
    EXPECT_EQ(o.wram[kMarks + 0x00], 0);
    EXPECT_EQ(o.wram[kMarks + 0x05], 1);
    EXPECT_EQ(o.wram[kMarks + 0x06], 0);
    EXPECT_EQ(o.wram[kMarks + 0x07], 2);
    EXPECT_EQ(o.wram[kMarks + 0xFA], 5);
    // $FB has no entrance flag set, so it shows the plain default 4 that the rebuild puts in place
    // before marking.
    EXPECT_EQ(o.wram[kMarks + 0xFB], 4);
    EXPECT_EQ(o.cpu.db, 0x80);
    expect_every_yield_resumes(lbl::CODE_B897DE, e);

    // An empty rule table applies no rule.
    rom(0xB89853, {0x00});
    Outcome none = run_differential(lbl::CODE_B897DE, e);
    ASSERT_EQ(none.calls.size(), 1u);
    EXPECT_EQ(none.calls[0].x, 0x01);
}

// ---- Progress count and completeness ----------------------------------------

TEST_F(WorldMapProgressTest, ProgressCount) {
    // A marker in the per-entrance count word: with no non-zero target that word is not written,
    // so the marker survives.
    wram_word(0x50, 0x1234);
    {
        SCOPED_TRACE("every target 0");
        // Seven marks against target 0 add nothing here. The byte stays set for the next block,
        // where index 4 gets target 3 and its seven marks count.
        wram_byte(kEntranceFlags + 4, 0x7F);
        Outcome o = run_differential(lbl::CODE_B89905, long_entry());
        EXPECT_EQ(word(o, 0x4C), 0);
        EXPECT_EQ(word(o, 0x4E), 0);
        EXPECT_EQ(word(o, 0x50), 0x1234);
        EXPECT_EQ(o.cpu.x, 0x0100);
        EXPECT_EQ(o.cpu.a, 0);
    }
    {
        SCOPED_TRACE("mixed targets");
        // One target byte per entrance, indexed like the flags. Index $80 is given $FF so that the
        // target sum, 1 + 3 + 255 + 2 = 261, no longer fits in a byte.
        rom(0xBCC288, {1, 0, 0, 0, 3});
        rom(0xBCC288 + 0x80, {0xFF});
        rom(0xBCC288 + 0xFF, {2});
        wram_byte(kEntranceFlags + 0, 0xFF);    // 7 (bit 7 not counted)
        wram_byte(kEntranceFlags + 1, 0x7F);    // target 0: nothing
        wram_byte(kEntranceFlags + 0x80, 0x00); // 0 marks
        wram_byte(kEntranceFlags + 0xFF, 0x05); // 2; the byte after ($0683) not counted
        wram_byte(0x0683, 0xFF);
        Entry e = long_entry();
        Outcome o = run_differential(lbl::CODE_B89905, e);
        EXPECT_EQ(word(o, 0x4C), 1 + 3 + 0xFF + 2);
        EXPECT_EQ(word(o, 0x4E), 7 + 7 + 2); // index 4 has 7 marks (target 3: no cap)
        // The word holds the count of the last entrance with a non-zero target, here the two marks
        // at index $FF, and not a running total.
        EXPECT_EQ(word(o, 0x50), 2);
        EXPECT_EQ(o.cpu.a, 7 + 7 + 2);
        EXPECT_EQ(o.cpu.y, e.y);
        expect_every_yield_resumes(lbl::CODE_B89905, e);
    }
}

TEST_F(WorldMapProgressTest, CompletenessTest) {
    // The stub returns entrance index $42 in A, which the routine then uses for both the flag byte
    // and the target byte.
    stub(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x0042; });
    struct Case {
        uint8_t progress, target;
        bool complete;
        uint16_t count;
    };
    // Completeness needs an exact match of the count of bits 0-6 with a non-zero target: seven
    // marks against target 6 fail, and so does 0 against 0. Bit 7 is left out, so $80 counts as 0.
    const Case cases[] = {{0xFF, 7, true, 7}, {0x80, 1, false, 0}, {0x7F, 6, false, 7},
                          {0x05, 2, true, 2}, {0x00, 0, false, 0}, {0x03, 0, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        wram_byte(kEntranceFlags + 0x42, c.progress);
        wram_byte(kEntranceFlags + 0x43, 0xFF); // the byte after has no effect
        rom(0xBCC288 + 0x42, {c.target});
        // A 16-bit read at index $42 also picks up this neighbour. The expected A equals the
        // target byte alone, so the high half must be dropped.
        rom(0xBCC288 + 0x43, {0x77});
        Entry e = near_entry(0x0135);
        Outcome o = run_differential(lbl::CODE_B89D41, e);
        // The answer is returned in the carry. A, X and the words at $76 and $78 carry the target,
        // index and count as by-products.
        EXPECT_EQ(o.cpu.flag_c, c.complete ? 1 : 0);
        EXPECT_EQ(o.cpu.a, c.target);
        EXPECT_EQ(o.cpu.x, 0x42);
        EXPECT_EQ(o.cpu.y, e.y);
        EXPECT_EQ(word(o, 0x76), 0x42);
        EXPECT_EQ(word(o, 0x78), c.count);
        ASSERT_EQ(o.calls.size(), 1u);
        // The caller's A must reach the called routine unchanged, since it is that routine's
        // input.
        EXPECT_EQ(o.calls[0].a, 0x0135);
    }
    expect_every_yield_resumes(lbl::CODE_B89D41, near_entry(0x0135));
}

// ---- Banana counter digits -----------------------------------------------------

TEST_F(WorldMapProgressTest, BananaCounterDigits) {
    struct Case {
        uint16_t count;
        uint8_t hundreds, tens, ones;
    };
    // The hundreds are not reduced to one digit: 1000 gives 10. They are kept as a byte, so 25600
    // / 100 = 256 is stored as 0.
    const Case cases[] = {{0, 0, 0, 0}, {7, 0, 0, 7}, {100, 1, 0, 0}, {999, 9, 9, 9}, {1000, 10, 0, 0},
                          {25600, 0, 0, 0}};
    // This word and the byte at $052E are guards: the three digits go to $052B-$052D, ones first,
    // and nothing around them may change.
    wram_word(wram::HudCounterDigits, 0xABCD);
    wram_byte(0x052E, 0x5E);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        wram_word(wram::BananaCount, c.count);
        for (uint32_t a : {0x052Bu, 0x052Cu, 0x052Du}) wram_byte(a, 0xEE);
        Entry e = long_entry();
        Outcome o = run_differential(lbl::CODE_B8994E, e);
        EXPECT_EQ(o.wram[0x052D], c.hundreds);
        EXPECT_EQ(o.wram[0x052C], c.tens);
        EXPECT_EQ(o.wram[0x052B], c.ones);
        EXPECT_EQ(word(o, wram::HudCounterDigits), 0xABCD);
        EXPECT_EQ(o.wram[0x052E], 0x5E);
        EXPECT_EQ(o.cpu.x, 0);
        EXPECT_EQ(o.cpu.a, c.ones);
        EXPECT_EQ(o.cpu.y, e.y);
    }
    // WRAM still holds the last case's count, 25600, so this cycle figure is measured with that
    // value.
    Outcome d = run_direct(CODE_B8994E_M0X0, lbl::CODE_B8994E, long_entry());
    EXPECT_EQ(d.clocks, 124 * 6ull);
    expect_every_yield_resumes(lbl::CODE_B8994E, long_entry());
}

// ---- Spawned sprite set-up -------------------------------------------------------

TEST_F(WorldMapProgressTest, SpawnedSpriteSetUpByGameStateBit9) {
    // The stub leaves data bank $BE behind, so the later check for $80 fails unless the routine
    // restores the bank itself.
    stub(lbl::CODE_BE802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xBE; });
    struct Case {
        uint16_t flags, cls;
        uint16_t state, cls_after, anim;
    };
    // The first row sets every flag except bit 9 and the second sets bit 9 alone, so no other bit
    // can decide the result. The class word is AND-ed with $0040: $FFFF becomes $0040 and $FFBF
    // becomes 0.
    const Case cases[] = {{0xFDFF, 0xFFFF, 0, 0x0040, 0x0185}, {0x0200, 0xFFBF, 1, 0x0000, 0x0188},
                          {0xFFFF, 0x0040, 1, 0x0040, 0x0188}};
    const uint16_t slot = 0x0014;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        wram_word(wram::SpawnedSpriteSlot, slot);
        // A slot different from the spawned one shows that the writes go to the spawned sprite and
        // that the current slot is unchanged on return.
        wram_word(wram::CurrentSpriteSlot, 0x0022);
        wram_word(wram::GameStateFlags, c.flags);
        wram_word(wram::SpriteState + slot, 0x5555);
        wram_word(wram::SpriteFlagWord + slot, 0x6666);
        wram_word(wram::hitbox::CollisionClass + slot, c.cls);
        Entry e = long_entry();
        Outcome o = run_differential(lbl::CODE_B8999B, e);
        EXPECT_EQ(word(o, wram::SpriteState + slot), c.state);
        EXPECT_EQ(word(o, wram::SpriteFlagWord + slot), 0);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + slot), c.cls_after);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, c.anim);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), slot);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 0x0022);
        expect_every_yield_resumes(lbl::CODE_B8999B, e);
    }
}

// ---- Item-cache prize substitution -------------------------------------------------

TEST_F(WorldMapProgressTest, ItemCachePrizeSubstitution) {
    // Masks of the letter items 1-4.
    rom(0xB88197, {0x01, 0x00, 0x02, 0x00, 0x04, 0x00, 0x08, 0x00});
    struct Case {
        const char* what;
        uint16_t item, letters, count;
        uint16_t x, item_after, count_after;
    };
    // X returns twice the final item. Item 0 adds one to the count; on reaching 8 the count
    // restarts at 0 and item $15 is given, so X is $2A. A letter already collected is treated as
    // item 0, so item 2 with count 2 ends as item 0 with count 3. Other items pass through and
    // leave the count alone.
    const Case cases[] = {
        {"item 0, eighth release", 0, 0, 7, 0x2A, 0x15, 0},
        {"item 0, counted", 0, 0, 3, 0, 0, 4},
        {"letter collected", 2, 0x0002, 2, 0, 0, 3},
        {"letter collected on the eighth release", 3, 0x0004, 7, 0x2A, 0x15, 0},
        {"letter not collected", 2, 0x0001, 2, 4, 2, 2},
        {"item 5", 5, 0xFFFF, 7, 10, 5, 7},
        {"item 21", 0x15, 0xFFFF, 7, 0x2A, 0x15, 7},
    };
    const uint16_t slot = 0x0008;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(0x1375 + slot, c.item);
        wram_word(wram::CollectedLetterFlags, c.letters);
        wram_word(wram::ItemCacheSpawnCount, c.count);
        Entry e = long_entry(static_cast<uint16_t>(2 * c.item));
        e.x = e.a;
        // The routine takes the zero flag as an input, so it has to agree with X. Bit 1 of the
        // status register is Z.
        e.flags = c.item == 0 ? 0x02 : 0x00; // Z from the caller's TAX
        Outcome o = run_differential(lbl::CODE_B88166, e);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(word(o, 0x1375 + slot), c.item_after);
        EXPECT_EQ(word(o, wram::ItemCacheSpawnCount), c.count_after);
    }
    Entry e = long_entry(0);
    e.flags = 0x02;
    wram_word(wram::ItemCacheSpawnCount, 7);
    expect_every_yield_resumes(lbl::CODE_B88166, e);
}

// ---- Overlap centre of two hitboxes --------------------------------------------------

TEST_F(WorldMapProgressTest, OverlapCentres) {
    struct Box {
        uint16_t left, bottom, right, top;
    };
    // Besides the two centres, each case gives the larger top edge, which the routine leaves in
    // the word at $76.
    struct Case {
        const char* what;
        Box a, b;
        uint16_t cx, cy, inner_top;
    };
    // Each centre is the inner low edge plus half the signed distance to the inner high edge. For
    // x 10-30 with 20-50 that is 20 + (30 - 20) / 2 = 25. Without an overlap the distance is
    // negative and halving rounds down: 10 + (7 - 10) / 2 = 10 - 2 = 8.
    const Case cases[] = {
        {"x 10-30 with 20-50", {10, 40, 30, 0}, {20, 40, 50, 0}, 25, 20, 0},
        {"odd width rounds down", {10, 13, 13, 10}, {0, 20, 20, 0}, 11, 11, 10},
        {"no overlap: 10 with 7", {10, 8, 20, 10}, {0, 7, 7, 0}, 8, 8, 10},
        {"bit 15 of the difference chooses", {0x7000, 0x9000, 0xF100, 0}, {0xF000, 0x9000, 0xF200, 0x9000}, 0xF080,
         0xC800, 0}, // height $9000 halved as a signed number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matches memory: left, bottom, right, top of the first box, then the same for
        // the second, as eight consecutive words.
        const uint16_t words[8] = {c.a.left, c.a.bottom, c.a.right, c.a.top, c.b.left, c.b.bottom, c.b.right, c.b.top};
        for (int i = 0; i < 8; ++i) wram_word(wram::hitbox::LowX + 2 * i, words[i]);
        wram_word(wram::OverlapCentreX, 0xAAAA);
        wram_word(wram::OverlapCentreY, 0xBBBB);
        Entry e = long_entry();
        Outcome o = run_differential(lbl::CODE_B89797, e);
        EXPECT_EQ(word(o, wram::OverlapCentreX), c.cx);
        EXPECT_EQ(word(o, wram::OverlapCentreY), c.cy);
        EXPECT_EQ(o.cpu.a, c.cy);
        EXPECT_EQ(word(o, 0x76), c.inner_top);
        EXPECT_EQ(o.cpu.x, e.x);
        EXPECT_EQ(o.cpu.y, e.y);
        // The vertical-only entry starts from the seeded WRAM again, not from the result of the
        // run above, so an untouched X centre still reads $AAAA.
        Outcome y_only = run_differential(lbl::CODE_B897DA, e);
        EXPECT_EQ(word(y_only, wram::OverlapCentreX), 0xAAAA);
        EXPECT_EQ(word(y_only, wram::OverlapCentreY), c.cy);
    }
    expect_every_yield_resumes(lbl::CODE_B89797, long_entry());
    expect_every_yield_resumes(lbl::CODE_B897DA, long_entry());
}

// Block cycle counts, 6 clocks per cycle in bank $B8 with FastROM.
TEST_F(WorldMapProgressTest, ClocksFollowTheBlockCycles) {
    {
        SCOPED_TRACE("overlap centres of x 10-30 with 20-50");
        const uint16_t words[8] = {10, 40, 30, 0, 20, 40, 50, 0};
        for (int i = 0; i < 8; ++i) wram_word(wram::hitbox::LowX + 2 * i, words[i]);
        Outcome o = run_direct(CODE_B89797_M0X0, lbl::CODE_B89797, long_entry());
        // $9797; x: $979B, $97A1, $97A3 + taken BMI, $97AD; y: $97BA + taken
        // BPL, $97C2, $97CA, $97CC; $979A.
        EXPECT_EQ(o.clocks, (6 + 10 + 4 + 14 + 1 + 22 + 10 + 1 + 14 + 4 + 28 + 6) * 6ull);
    }
    {
        SCOPED_TRACE("progress count with every target 0");
        // This test writes no targets, so both loops take the zero-target branch on all 256
        // passes. The total is 10258 cycles.
        Outcome o = run_direct(CODE_B89905_M0X0, lbl::CODE_B89905, long_entry());
        // $9905; 256 x ($990A + taken BEQ, $9918), 255 taken BNE; $991E;
        // 256 x ($9923 + taken BEQ, $9947), 255 taken BNE; $994D.
        EXPECT_EQ(o.clocks, (7 + 256 * (11 + 1 + 7) + 255 + 7 + 256 * (11 + 1 + 7) + 255 + 6) * 6ull);
    }
}

// Routines with a stubbed call: the interpreted stub costs the same in both
// runs, so the difference of two paths is the difference of their blocks.
TEST_F(WorldMapProgressTest, ClocksAroundStubbedCalls) {
    {
        SCOPED_TRACE("completeness test: complete against target 0");
        stub(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x0042; });
        wram_byte(kEntranceFlags + 0x42, 0x05);
        rom(0xBCC288 + 0x42, {2});
        Outcome complete = run_direct(CODE_B89D41_M0X0, lbl::CODE_B89D41, near_entry(0x0135));
        // $9D41, $9D45, 7 x $9D50 (5 taken BCC), 2 x $9D53, 7 x $9D55 (6
        // taken BNE), $9D58, $9D63 + taken BEQ, $9D69.
        const uint64_t complete_cycles = 8 + 18 + 7 * 4 + 5 + 2 * 7 + 7 * 4 + 6 + 15 + 6 + 1 + 8;
        wram_byte(kEntranceFlags + 0x42, 0x00);
        rom(0xBCC288 + 0x42, {0});
        Outcome none = run_direct(CODE_B89D41_M0X0, lbl::CODE_B89D41, near_entry(0x0135));
        // $9D41, $9D45, 7 x $9D50 (7 taken BCC), 7 x $9D55 (6 taken BNE),
        // $9D58 + taken BEQ, $9D67.
        const uint64_t none_cycles = 8 + 18 + 7 * 4 + 7 + 7 * 4 + 6 + 15 + 1 + 8;
        // 137 - 119 = 18 cycles, or 108 clocks. The cost of the stubbed call is in both runs and
        // cancels out.
        EXPECT_EQ(complete.clocks - none.clocks, (complete_cycles - none_cycles) * 6);
    }
    {
        SCOPED_TRACE("spawned sprite set-up: bit 9 set against clear");
        stub(lbl::CODE_BE802F, StubReturn::kRtl);
        wram_word(wram::SpawnedSpriteSlot, 0x0014);
        wram_word(wram::GameStateFlags, 0x0000);
        Outcome clear = run_direct(CODE_B8999B_M0X0, lbl::CODE_B8999B, long_entry());
        wram_word(wram::GameStateFlags, 0x0200);
        Outcome set = run_direct(CODE_B8999B_M0X0, lbl::CODE_B8999B, long_entry());
        // $999B, $99A5, $99BC against $999B + taken BNE, $99BE, $99D8.
        EXPECT_EQ(set.clocks - clear.clocks, ((14 + 1 + 43 + 10) - (14 + 40 + 10)) * 6ull);
    }
}

} // namespace
