// Sweep rules of bank $BC: sprite support routines. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/map_links.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

namespace routine_sweep {
namespace {

// A entrance number 0-255 (the progress-index lookups).
void support_entrance_in_a(RoutineSweep& t, Entry& e) {
    // The world is set up first so that the register chosen below has the last word.
    support_world(t, e);
    // The progress table has one byte per entrance, so a larger number would index beyond it.
    e.a = static_cast<uint16_t>(t.rng_() % 256);
}

// X and Y entrances 0-255 (the node link).
void support_link_entrances(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    // X and Y are drawn separately, so a seed may link an entrance to itself.
    e.x = static_cast<uint16_t>(t.rng_() % 256);
    e.y = static_cast<uint16_t>(t.rng_() % 256);
}

// A mark number 0-17 (a seeded number runs the rotation loop up to 65,535
// times without a write, past the step cap).
void support_mark(RoutineSweep& t, Entry& e) {
    // Comes before the choice of mark, so that A holds the mark when the routine starts whatever
    // the setup leaves in the registers.
    support_world(t, e);
    // Mark 0 (the level's finish, with its first-finish flag) in one seed of
    // three, else another of 1-17.
    e.a = t.seed_index % 3 == 0 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 17);
}

// The fill's entry as its two entries leave it: A an animation number, Y the
// active hero's slot (2 or 4), X the partner's (Y XOR 6).
void support_fill(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    // The remainder is 0 or 1, so the slot is 2 or 4; slots are even because they serve as offsets
    // into word tables.
    e.y = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    // XOR with 6 swaps the two slots: 2 becomes 4 and 4 becomes 2. The pair is therefore always
    // consistent, which two separate draws would not ensure.
    e.x = static_cast<uint16_t>(e.y ^ 6);
    e.a = static_cast<uint16_t>(t.rng_() % 0x100);
}

// The world map's link lists as the game keeps them (MapLinkTable, $7E:FC00 + 4 x node: the
// node's neighbours in order, zero-padded): the from node's (dp $76) list holds 0-4 neighbours,
// the to node (dp $78) among them in one seed of three; the four new-link pairs (NewMapLinks,
// $7E:FBFC) 0-4 taken. The sweep seeds only the low 8 KiB of WRAM, so without these the lists
// are empty in every seed.
void support_links(RoutineSweep& t, Entry& e) {
    // Takes its slot from sweep_pass_slot, since routines that use this fixer are reached from
    // both sprite passes; the fixers above call support_world without choosing one.
    support_world_at(t, e, sweep_pass_slot(t));
    // The to node is drawn from 1-255 because a zero byte in a link list means an empty place. The
    // from node only selects the list, so 0 is allowed there.
    const uint16_t from = t.rand8(), to = static_cast<uint16_t>(1 + t.rng_() % 255);
    t.fix_wram_word(wram::map_links::FromNode, from);
    t.fix_wram_word(wram::map_links::ToNode, to);
    // The remainder by 5 covers each list length from 0, an empty list, to 4, a full one with no
    // zero behind it.
    const uint32_t filled = t.rng_() % 5;
    // Chooses where the to node goes. The test of filled comes first, so an empty list never
    // reaches the remainder by zero. The value 4 means not placed, since k stops at 3. A random
    // neighbour may still happen to equal the to node.
    const uint32_t at = filled && t.rng_() % 3 == 0 ? t.rng_() % filled : 4;
    // Neighbours come first and zeros after them, without gaps. With filled = 3 and at = 1 the
    // four bytes are a random node, the to node, another random node and 0. The highest from node,
    // 255, puts the last byte at $7E:FFFF, still inside the bank.
    for (uint32_t k = 0; k < 4; ++k)
        t.fix_wram_byte(wram::MapLinkTable + 4u * from + k,
                        k >= filled ? uint8_t{0} : k == at ? static_cast<uint8_t>(to) : static_cast<uint8_t>(1 + t.rng_() % 255));
    // Drawn apart from the list length, so a full link list can meet free new-link places and the
    // other way round.
    const uint32_t taken = t.rng_() % 5;
    // The places fill from the front: with taken = 2 the first two bytes are nonzero and the last
    // two are 0. The four bytes end right below the link table.
    for (uint32_t k = 0; k < 4; ++k)
        t.fix_wram_byte(wram::NewMapLinks + k, k < taken ? static_cast<uint8_t>(1 + t.rng_() % 255) : uint8_t{0});
}

// The level's link rules (MapLinkRuleTable, $BC:BA67, cartridge data): 1-6 records of a level and
// two entrances, the current level (EntranceNumber) among the records' levels in half the seeds,
// ended by a zero byte; the link lists as support_links gives them.
void support_link_rules(RoutineSweep& t, Entry& e) {
    // Must run before the rest: it sets up the sprite's world, and the EntranceNumber written
    // below has to be the one that remains.
    support_links(t, e);
    // At least one record is written, so the table is never empty when the routine reads it.
    const uint32_t n = 1 + t.rng_() % 6;
    // Starts at 1 because a level byte of 0 ends the table; a record for level 0 would cut off
    // those behind it.
    const uint8_t level = static_cast<uint8_t>(1 + t.rng_() % 229);
    // The current level is stored as a word whose high byte is 0, while the records hold it as a
    // single byte.
    t.fix_wram_word(wram::EntranceNumber, level);
    for (uint32_t k = 0; k < n; ++k) {
        // The choice is made anew for each record, so none, one or several of them can carry the
        // current level. With n = 3, for example, records 0 and 2 may match and record 1 hold some
        // other level. This exercises a search that has to go on after its first match.
        t.fix_rom_byte(0xBCBA67u + 3 * k, t.rng_() % 2 ? level : static_cast<uint8_t>(1 + t.rng_() % 229));
        // The two entrances may be 0, unlike the level byte, because only the first byte of a
        // record is used as the end mark.
        t.fix_rom_byte(0xBCBA68u + 3 * k, static_cast<uint8_t>(t.rng_() % 230));
        t.fix_rom_byte(0xBCBA69u + 3 * k, static_cast<uint8_t>(t.rng_() % 230));
    }
    // The end mark takes the place of the next record's level byte. With six records it lies at
    // $BC:BA79, below the progress-index table at $BC:BABA.
    t.fix_rom_byte(0xBCBA67u + 3 * n, 0);
}

// The partner's path restart as the hero states call it: the active hero (ActiveHeroSelector 1
// or 2) in state 41 or 39 (the two with their own fill) or another.
void support_partner(RoutineSweep& t, Entry& e) {
    // Sets up the sprite's world before the hero words are fixed, so that the selector and state
    // below are the values that remain.
    support_world_at(t, e, sweep_pass_slot(t));
    // The selector is 1 or 2 and never 0, since the state's address below is computed from it.
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(wram::ActiveHeroSelector, selector);
    // $29 and $27 are states 41 and 39; the other three stand for all remaining states. Two seeds
    // in five on average therefore take one of the special fills.
    static const uint16_t kStates[] = {0x29, 0x27, 0x00, 0x01, 0x1B};
    // Twice the selector is the hero's slot, so selector 1 writes the state at $102B and selector
    // 2 at $102D. The selector and the state have to agree, or the routine would read the state of
    // a hero that was not prepared.
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + 2 * selector), kStates[t.rng_() % 5]);
}

// Each row ties a routine's label to the fixer that prepares its entry and to the reason the sweep
// prints. Fixers that need a slot passed in are wrapped in a small lambda, while the named ones
// already have the right signature. The jsl flag marks routines entered by a long call, which
// leaves a three-byte return address on the stack; a new row has to match the way its routine
// returns. Designated initialisers must keep the order label, why, jsl, fix.
const RuleFile kRules{
    {.label = "CODE_BCBC63",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBC77",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBA14",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them; the new-link pairs 0-4 taken (support_links)",
     .fix = support_links},
    {.label = "CODE_BCB9E4",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB9ED",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them; the from node's link list 0-4 long, the to node in it or not (support_links)",
     .fix = support_links},
    {.label = "CODE_BCBA3C",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them; the level's link rules of the cartridge's form (support_link_rules)",
     .fix = support_link_rules},
    {.label = "CODE_BCB99D",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBC98",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBCA2",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBCB9",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBCB1",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBCB5",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBC37",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBBBA",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBBCF",
     .why = "the entry its one caller gives (the level start CODE_8083BF, right after the compare that found the two levels equal): D = 0, DB = $80, binary mode, carry and Z set, N clear",
     .jsl = true,
     .fix = [](RoutineSweep&, Entry& e) {
         // Only registers are set in this row; the sprite's world plays no part, so the sweep
         // argument stays unnamed. A zero direct page makes direct page operands address the start
         // of WRAM.
         e.d = 0;
         e.db = 0x80;
         // The mask $88 clears negative and decimal, and $03 sets carry and zero, which is what a
         // compare of equal values leaves. The register-width bits keep what they had: $B8 becomes
         // $33.
         e.flags = static_cast<uint8_t>((e.flags & ~0x88) | 0x03);
     }},
    {.label = "CODE_BCB963",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB999",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB952",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB872",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them; the active hero in state 41, 39 or another (support_partner)",
     .jsl = true,
     .fix = support_partner},
    {.label = "CODE_BCB864",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB82A",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, as the level's entrance and map-node words hold them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBAB1",
     .why = "A an entrance number 0-255, as its callers pass EntranceNumber or a level of the map screen (the progress-index table $BC:BABA has one byte per entrance)",
     .fix = support_entrance_in_a},
    {.label = "CODE_BCBAAD",
     .why = "A an entrance number 0-255, as its callers pass EntranceNumber or a level of the map screen (the progress-index table $BC:BABA has one byte per entrance)",
     .jsl = true,
     .fix = support_entrance_in_a},
    {.label = "CODE_BCB9C6",
     .why = "X and Y entrances 0-255 (support_link_entrances): seeded ones read the progress table on the I/O area",
     .fix = support_link_entrances},
    {.label = "CODE_BCB9C2",
     .why = "X and Y entrances 0-255 (support_link_entrances): seeded ones read the progress table on the I/O area",
     .jsl = true,
     .fix = support_link_entrances},
    {.label = "CODE_BCB912",
     .why = "A a mark 0-17 (0, the finish, in one seed of three): a seeded mark runs the rotation loop up to 65,535 times without a write, past the step cap; the current sprite's world (support_world): a main slot, entrances and nodes 0-255, as the sprite pass and the level's words hold them",
     .jsl = true,
     .fix = support_mark},
    {.label = "CODE_BCB895",
     .why = "A, X and Y as its two entries leave them (support_fill): Y the active hero's slot (2 or 4), X the partner's, A an animation number",
     .jsl = true,
     .fix = support_fill},
};

} // namespace
} // namespace routine_sweep
