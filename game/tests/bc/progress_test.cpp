// Level progress of bank $BC: the progress-index lookup, the progress marks,
// the resume entrance, and the level-exit step with its completing hero and
// world-map links, over a synthetic ProgressIndexTable and
// MapLinkRuleTable.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/level_frame.h"
#include "wram/map_links.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Checks what leaving a level records. Entrance numbers are first turned into progress indexes,
// and these serve as node numbers that select the entry in the flag, resume, completing-hero and
// map-link tables. The single routines are tested on their own rows, while LevelExitScenario runs
// the whole exit twice and shows that a repeat adds nothing.
constexpr uint32_t kProgressIndexTable = 0xBCBABA;
constexpr uint32_t kMapLinkRuleTable = 0xBCBA67;

class ProgressTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Entrance e has progress index e unless set below.
        for (uint32_t e = 0; e < 256; ++e) rom(kProgressIndexTable + e, {static_cast<uint8_t>(e)});
        // These entries must be set after the identity fill. Entrances $20 and $21 share node 5,
        // so two different entrances can form a link from a node to itself. Entrances 97 and 64
        // get the separate indexes 60 and 61, which lets ProgressMarks tell whose byte was used.
        index_of(0x20, 5);
        index_of(0x21, 5);
        index_of(0x30, 9);
        index_of(0x50, 11);
        index_of(0x51, 12);
        index_of(0x42, 13);
        index_of(97, 60);
        index_of(64, 61);
        // A word read for entrance 255 would give $C3FF, and the lookup test expects 255, so the
        // high byte has to be dropped.
        rom(kProgressIndexTable + 256, {0xC3}); // the byte after the table (entrance 255's high byte)
        rules({});
        wram_word(wram::ActiveHeroSelector, 1);
    }
    void index_of(uint8_t entrance, uint8_t index) { rom(kProgressIndexTable + entrance, {index}); }
    // MapLinkRuleTable records (level, from entrance, to entrance), then 0.
    void rules(const std::vector<std::vector<uint8_t>>& records) {
        // Records are packed three bytes apart from the start of the table, so each call replaces
        // the rules set before.
        uint32_t at = kMapLinkRuleTable;
        for (const auto& r : records) {
            rom(at, {r[0], r[1], r[2]});
            at += 3;
        }
        // A level byte of 0 ends the list, so no record can be given for level 0. With no records
        // the 0 lands on the first byte and the table is empty, as SetUp leaves it.
        rom(at, {0x00});
    }
    // The carry matters to CODE_BCB912, where it is rotated into the mark bits.
    static Entry long_entry(bool carry = false) {
        Entry e;
        e.jsl = true;
        e.flags = carry ? 1 : 0;
        return e;
    }
    // Each node has four link bytes, so node 5 starts at offset 20. A 0 is a free place. The mask
    // drops the bank, as o.wram is indexed from its own start.
    static std::vector<uint8_t> links(const Outcome& o, uint8_t node) {
        const uint32_t at = (wram::MapLinkTable & 0xFFFF) + 4u * node;
        return {o.wram[at], o.wram[at + 1], o.wram[at + 2], o.wram[at + 3]};
    }
    // The eight bytes are four from nodes followed by four to nodes, so pair k is made of bytes k
    // and k + 4.
    static std::vector<uint8_t> pairs(const Outcome& o) {
        const uint32_t at = wram::NewMapLinks & 0xFFFF;
        return std::vector<uint8_t>(o.wram.begin() + at, o.wram.begin() + at + 8);
    }
};

TEST_F(ProgressTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BCBAB1", "CODE_BCBAAD", "CODE_BCB912", "CODE_BCB952", "CODE_BCB963", "CODE_BCB999", "CODE_BCB99D",
         "CODE_BCB9C2", "CODE_BCB9C6", "CODE_BCB9E4", "CODE_BCB9ED", "CODE_BCBA14", "CODE_BCBA3C"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(ProgressTest, ProgressIndexLookup) {
    Entry e;
    e.a = 255;
    Outcome o = run_differential(lbl::CODE_BCBAB1, e);
    EXPECT_EQ(o.cpu.a, 255);
    EXPECT_EQ(o.cpu.x, 255);
    e.a = 0x20;
    o = run_differential(lbl::CODE_BCBAB1, e);
    EXPECT_EQ(o.cpu.a, 5);
    EXPECT_FALSE(o.cpu.flag_n);
    e.a = 0;
    EXPECT_TRUE(run_differential(lbl::CODE_BCBAB1, e).cpu.flag_z);
    EXPECT_EQ(run_direct(CODE_BCBAB1_M0X0, lbl::CODE_BCBAB1, e).clocks, 17u * 6u);
    Entry far = long_entry();
    // CODE_BCBAAD is the long-call entry to the same lookup.
    far.a = 0x42;
    EXPECT_EQ(run_differential(lbl::CODE_BCBAAD, far).cpu.a, 13);
}

TEST_F(ProgressTest, ProgressMarks) {
    struct Case {
        const char* what;
        uint16_t entrance, mark, selector;
        bool carry;
        uint8_t before, before_next, after, after_next;
        bool event;
    };
    // Mark m sets bit m of the word at the index, by rotating a 1 through the carry. Mark 8
    // therefore reaches the next byte ($40 becomes $41), mark 16 leaves the 1 in the carry and
    // sets nothing, and mark 17 brings it back to bit 0. With the carry set on entry a second bit
    // follows behind: mark 3 gives $0C instead of $08. Finishing with the second hero also sets
    // bit 7, and only a first finish raises the event bit $10.
    const Case cases[] = {
        {"first finish", 0x20, 0, 1, false, 0x00, 0x00, 0x01, 0x00, true},
        {"finished again", 0x20, 0, 1, false, 0x01, 0x00, 0x01, 0x00, false},
        {"second hero", 0x20, 0, 2, false, 0x00, 0x00, 0x81, 0x00, true},
        {"first hero after the second", 0x20, 0, 1, false, 0x81, 0x00, 0x81, 0x00, false},
        {"mark 3", 0x20, 3, 1, false, 0x00, 0x00, 0x08, 0x00, false},
        {"mark 3, carry set", 0x20, 3, 1, true, 0x00, 0x00, 0x0C, 0x00, false},
        {"mark 8", 0x20, 8, 1, false, 0x00, 0x40, 0x00, 0x41, false},
        {"mark 16", 0x20, 16, 1, false, 0x00, 0x00, 0x00, 0x00, false},
        {"mark 17", 0x20, 17, 1, false, 0x00, 0x00, 0x01, 0x00, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_byte(wram::EntranceFlags + 5, c.before);
        wram_byte(wram::EntranceFlags + 6, c.before_next);
        // A bit that is already set, to show that the event is added to the word and does not
        // replace it.
        wram_word(wram::ProgressEventWord, 0x0100);
        Entry e = long_entry(c.carry);
        e.a = c.mark;
        Outcome o = run_differential(lbl::CODE_BCB912, e);
        EXPECT_EQ(o.wram[wram::EntranceFlags + 5], c.after);
        EXPECT_EQ(o.wram[wram::EntranceFlags + 6], c.after_next);
        EXPECT_EQ(word(o, wram::ProgressEventWord), c.event ? 0x0110 : 0x0100);
        EXPECT_FALSE(o.cpu.flag_c); // entrance below 97
        EXPECT_EQ(o.cpu.x, 5);
    }
    // Entrance 97: the first-finish test reads its own index's byte (60),
    // the bits go into the byte of entrance 64's index (61).
    wram_word(wram::EntranceNumber, 97);
    wram_word(wram::ActiveHeroSelector, 1);
    wram_byte(wram::EntranceFlags + 60, 0x01);
    wram_byte(wram::EntranceFlags + 61, 0x00);
    wram_word(wram::ProgressEventWord, 0);
    Entry e = long_entry();
    e.a = 0;
    Outcome o = run_differential(lbl::CODE_BCB912, e);
    EXPECT_EQ(o.wram[wram::EntranceFlags + 61], 0x01);
    EXPECT_EQ(o.wram[wram::EntranceFlags + 60], 0x01);
    EXPECT_EQ(word(o, wram::ProgressEventWord), 0); // its own byte was finished already
    EXPECT_TRUE(o.cpu.flag_c);
    expect_every_yield_resumes(lbl::CODE_BCB912, e);
    // Mark 5 has to be resumed in the middle of its rotations, which mark 0 does not need.
    e.a = 5;
    expect_every_yield_resumes(lbl::CODE_BCB912, e);
}

TEST_F(ProgressTest, ResumeEntrance) {
    wram_word(wram::EntranceNumber, 0x20);
    wram_word(wram::ResumeValue, 0x1234);
    // A 16-bit store of $1234 at entry 5 would put $12 here, so this neighbour proves that only
    // the low byte is written.
    wram_byte(wram::ResumeEntranceTable + 6, 0x99);
    Outcome o = run_differential(lbl::CODE_BCB952, long_entry());
    EXPECT_EQ(o.wram[(wram::ResumeEntranceTable & 0xFFFF) + 5], 0x34);
    EXPECT_EQ(o.wram[(wram::ResumeEntranceTable & 0xFFFF) + 6], 0x99);
    EXPECT_EQ(o.cpu.a, 0x1234);
    // The byte store needs an 8-bit accumulator, and the caller must get the 16-bit one back.
    EXPECT_FALSE(o.cpu.flag_m);
    // $B952 (10), $BAB1 (17), $B957 (23), as the blocks count them.
    EXPECT_EQ(run_direct(CODE_BCB952_M0X0, lbl::CODE_BCB952, long_entry()).clocks, (10u + 17 + 23) * 6u);
    expect_every_yield_resumes(lbl::CODE_BCB952, long_entry());
}

TEST_F(ProgressTest, LevelExitScenario) {
    // Leaving entrance $20 (node 5) with the second hero, having come from
    // entrance $30 (node 9); two rule records of level 5 and one of level 7.
    rules({{5, 0x50, 0x51}, {7, 0x50, 0x30}, {5, 0x42, 0x21}});
    wram_word(wram::EntranceNumber, 0x20);
    wram_word(wram::ReturnEntranceNumber, 0x30);
    wram_word(wram::ActiveHeroSelector, 2);
    wram_byte(wram::ResumeEntranceTable + 5, 0x77); // a checkpoint's entrance
    // The neighbouring entry must survive the store for node 5.
    wram_byte(wram::CompletingHeroTable + 6, 0xAB);
    // Leftover pairs from an earlier exit, which must be gone before the new ones are entered.
    wram_word(wram::NewMapLinks, 0x0303);
    Outcome o = run_differential(lbl::CODE_BCB963, long_entry());
    // The entrance number itself is replaced by its progress index.
    EXPECT_EQ(word(o, wram::EntranceNumber), 5);
    EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0x30);
    EXPECT_EQ(o.wram[(wram::ResumeEntranceTable & 0xFFFF) + 5], 5);
    EXPECT_EQ(o.wram[(wram::CompletingHeroTable & 0xFFFF) + 5], 2);
    EXPECT_EQ(o.wram[(wram::CompletingHeroTable & 0xFFFF) + 6], 0xAB);
    // The way in from node 9 is linked first, then the matching rules in table order: $50 to $51
    // joins nodes 11 and 12, and $42 to $21 joins 13 and 5. The level 7 record is skipped. Each
    // link is entered at both of its nodes.
    EXPECT_EQ(links(o, 5), (std::vector<uint8_t>{9, 13, 0, 0}));
    EXPECT_EQ(links(o, 9), (std::vector<uint8_t>{5, 0, 0, 0}));
    EXPECT_EQ(links(o, 11), (std::vector<uint8_t>{12, 0, 0, 0}));
    EXPECT_EQ(links(o, 12), (std::vector<uint8_t>{11, 0, 0, 0}));
    EXPECT_EQ(links(o, 13), (std::vector<uint8_t>{5, 0, 0, 0}));
    // Reads as the pairs (5, 9), (11, 12) and (13, 5).
    EXPECT_EQ(pairs(o), (std::vector<uint8_t>{5, 11, 13, 0, 9, 12, 5, 0}));
    EXPECT_EQ(o.cpu.a, 0);

    // The first hero leaves the same level again: the recorded hero stays,
    // no link is new, NewMapLinks stays empty.
    o.wram[wram::EntranceNumber] = 0x20;
    // Changed in the first outcome's memory, from which the second run continues. The low byte is
    // enough because the high bytes are already 0.
    o.wram[wram::ActiveHeroSelector] = 1;
    Entry again = routine_test::continuing(o);
    again.jsl = true;
    Outcome second = run_differential(lbl::CODE_BCB963, again);
    EXPECT_EQ(second.wram[(wram::CompletingHeroTable & 0xFFFF) + 5], 2);
    EXPECT_EQ(links(second, 5), (std::vector<uint8_t>{9, 13, 0, 0}));
    // The first exit left three pairs here, so all zeros means that the second one cleared them.
    EXPECT_EQ(pairs(second), (std::vector<uint8_t>(8, 0)));
    expect_every_yield_resumes(lbl::CODE_BCB963, again);
}

TEST_F(ProgressTest, LinkRows) {
    // The from node is 5 and the to node 9, except in the self link. A full from list stops
    // everything, including the reverse link and the pair. A full to list loses only the reverse
    // link, and the pair is still entered in the first free place: (5, 9) comes after (1, 2). A
    // full pair list leaves both node lists to be updated. A link that is already listed produces
    // no pair.
    struct Case {
        const char* what;
        uint8_t from_entrance, to_entrance;
        std::vector<uint8_t> from_before, to_before, pairs_before;
        std::vector<uint8_t> from_after, to_after, pairs_after;
    };
    // Nodes: entrance $20 -> 5, $21 -> 5, $30 -> 9, 0 -> 0.
    const Case cases[] = {
        {"new link", 0x20, 0x30, {0, 0, 0, 0}, {0, 0, 0, 0}, std::vector<uint8_t>(8, 0),
         {9, 0, 0, 0}, {5, 0, 0, 0}, {5, 0, 0, 0, 9, 0, 0, 0}},
        {"self link", 0x20, 0x21, {0, 0, 0, 0}, {0, 0, 0, 0}, std::vector<uint8_t>(8, 0),
         {5, 0, 0, 0}, {5, 0, 0, 0}, {5, 0, 0, 0, 5, 0, 0, 0}},
        {"listed already", 0x20, 0x30, {9, 0, 0, 0}, {5, 0, 0, 0}, std::vector<uint8_t>(8, 0),
         {9, 0, 0, 0}, {5, 0, 0, 0}, std::vector<uint8_t>(8, 0)},
        {"full from node", 0x20, 0x30, {1, 2, 3, 4}, {0, 0, 0, 0}, std::vector<uint8_t>(8, 0),
         {1, 2, 3, 4}, {0, 0, 0, 0}, std::vector<uint8_t>(8, 0)},
        {"full to node", 0x20, 0x30, {0, 0, 0, 0}, {1, 2, 3, 4}, {1, 0, 0, 0, 2, 0, 0, 0},
         {9, 0, 0, 0}, {1, 2, 3, 4}, {1, 5, 0, 0, 2, 9, 0, 0}},
        {"pairs full", 0x20, 0x30, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3, 4, 6, 7, 8, 10},
         {9, 0, 0, 0}, {5, 0, 0, 0}, {1, 2, 3, 4, 6, 7, 8, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 4; ++k) {
            // Both lists and all the pairs are written again for each row, because these fixture
            // bytes stay in place between rows.
            wram_byte(wram::MapLinkTable + 4 * 5 + k, c.from_before[k]);
            wram_byte(wram::MapLinkTable + 4 * 9 + k, c.to_before[k]);
        }
        for (int k = 0; k < 8; ++k) wram_byte(wram::NewMapLinks + k, c.pairs_before[k]);
        Entry e = long_entry();
        // The inputs are entrances, Y for the from side and X for the to side. The routine looks
        // up their nodes itself.
        e.y = c.from_entrance;
        e.x = c.to_entrance;
        Outcome o = run_differential(lbl::CODE_BCB9C2, e);
        EXPECT_EQ(links(o, 5), c.from_after);
        // In the self link the to node is 5 as well, which the line above has checked.
        if (c.to_entrance == 0x30) {
            EXPECT_EQ(links(o, 9), c.to_after);
        }
        EXPECT_EQ(pairs(o), c.pairs_after);
        // FromNode ends as the node of the from entrance on every row, whether or not the reverse
        // link was added.
        EXPECT_EQ(word(o, wram::map_links::FromNode), 5);
        expect_every_yield_resumes(lbl::CODE_BCB9C2, e);
    }
    // A link to node 0 while node 5 has a free slot: 5's list keeps its
    // values, node 0's entry (the to half of NewMapLinks) gets 5, and the
    // pair (5, 5) lands in the first place.
    for (int k = 0; k < 8; ++k) wram_byte(wram::NewMapLinks + k, 0);
    for (int k = 0; k < 4; ++k) wram_byte(wram::MapLinkTable + 4 * 5 + k, 0);
    Entry e = long_entry();
    e.y = 0x20;
    e.x = 0;
    Outcome o = run_differential(lbl::CODE_BCB9C2, e);
    // Because 0 also marks a free place, node 0 entered here leaves the list looking empty.
    EXPECT_EQ(links(o, 5), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(pairs(o), (std::vector<uint8_t>{5, 0, 0, 0, 5, 0, 0, 0}));
}

TEST_F(ProgressTest, CompletingHeroAndClocks) {
    wram_word(wram::EntranceNumber, 0x20);
    wram_word(wram::ActiveHeroSelector, 2);
    wram_byte(wram::CompletingHeroTable + 5, 1);
    Outcome o = run_differential(lbl::CODE_BCB999, long_entry());
    EXPECT_EQ(o.wram[(wram::CompletingHeroTable & 0xFFFF) + 5], 1); // recorded already
    EXPECT_EQ(o.cpu.y, 4);
    EXPECT_EQ(o.cpu.x, 5);
    // The exchange: $B9E4 (22, four direct-page operands).
    wram_word(wram::map_links::FromNode, 3);
    wram_word(wram::map_links::ToNode, 8);
    o = run_differential(lbl::CODE_BCB9E4, Entry{});
    EXPECT_EQ(word(o, wram::map_links::FromNode), 8);
    EXPECT_EQ(word(o, wram::map_links::ToNode), 3);
    EXPECT_EQ(run_direct(CODE_BCB9E4_M0X0, lbl::CODE_BCB9E4, Entry{}).clocks, 22u * 6u);
    Entry d;
    // A direct page register whose low byte is not 0 costs one more cycle for each direct-page
    // operand: 22 + 4 = 26.
    d.d = 1;
    EXPECT_EQ(run_direct(CODE_BCB9E4_M0X0, lbl::CODE_BCB9E4, d).clocks, 26u * 6u);
    // Adding to an empty list: $B9ED (13), $B9F5 (11, taken), $BA08 (24).
    EXPECT_EQ(run_direct(CODE_BCB9ED_M0X0, lbl::CODE_BCB9ED, Entry{}).clocks, (13u + 11 + 1 + 24) * 6u);
    // An empty rule table: $BA3C (6), $BA5D (11), $BA66 (6).
    EXPECT_EQ(run_direct(CODE_BCBA3C_M0X0, lbl::CODE_BCBA3C, Entry{}).clocks, (6u + 11 + 6) * 6u);
}

} // namespace
