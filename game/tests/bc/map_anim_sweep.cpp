// Sweep rules of bank $BC: the map animation-script interpreter, its command
// dispatch and commands, and the path dots. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/map_links.h"


namespace routine_sweep {
namespace {

namespace ma = wram::map_anim;

// An overworld slot offset (0 to $32) in X, D = 0, binary mode and the data
// bank the dispatch gives the commands: the interpreter CODE_BCEF9A runs a
// command for the slot the world-map sprite pass hands it in X.
// The overworld slots as the map screen keeps them: each slot's place on the
// map screen (x 0-255, y 0-223), its type none (a free slot, one in four) or
// seeded, its requested script an even selector of the table's 0-$3E.
uint16_t map_slot(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xBC;
    e.flags &= static_cast<uint8_t>(~0x08);
    for (uint16_t slot = 0; slot < 0x34; slot += 2) {
        t.fix_wram_word(static_cast<uint16_t>(ma::PosX + slot), static_cast<uint16_t>(t.rng_() % 0x100));
        t.fix_wram_word(static_cast<uint16_t>(ma::PosY + slot), static_cast<uint16_t>(t.rng_() % 0xE0));
        if (t.rng_() % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(ma::Type + slot), 0);
        t.fix_wram_word(static_cast<uint16_t>(ma::RequestedScript + slot), static_cast<uint16_t>(2 * (t.rng_() % 32)));
    }
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 26));
    return e.x;
}

// A sound command: the slot above and the sound CPU stand-in (DB $80, whose
// low addresses reach the same WRAM words).
void map_sound_slot(RoutineSweep& t, Entry& e) {
    map_slot(t, e);
    sound_cpu_stand_in(t, e);
}

// Five scripts at $BC:C388 (the table) and $BC:C3A0 on, whose commands make
// no sound and whose $FFFE/$FFFF entries end at an ordinary entry: 0 timed
// (mode 1, mode 2, $FFFE), 2 timed chaining to the pose script 4 (which
// ends in $FFFE, back to its entry 0), 6 timed chaining to 0, and the pose
// script 8 chaining to 0. The slot's state is one the interpreter leaves: a current
// script among them with a position inside it.
void map_scripts(RoutineSweep& t, Entry& e) {
    const uint16_t x = map_slot(t, e);
    e.db = static_cast<uint8_t>(t.rng_() % 2 ? 0x80 : 0x7E);
    struct E { uint16_t cmd, mode, dur, frame; };
    const E s0[] = {{0xC454, 1, 1, 5}, {0xCF61, 2, 0, 6}, {0, 0, 0xFFFE, 0}};
    const E s2[] = {{0xE13E, 2, 2, 7}, {0, 0, 0xFFFF, 4}};
    const E s4[] = {{0xCF61, 2, 0, 8}, {0xC454, 1, 3, 9}, {0, 0, 0xFFFE, 0}};
    const E s6[] = {{0xDA25, 1, 1, 10}, {0, 0, 0xFFFF, 0}};
    const E s8[] = {{0xCF61, 2, 0, 11}, {0, 0, 0xFFFF, 0}};
    uint32_t at = 0xBCC3A0;
    auto put = [&](uint16_t number, const E* es, int n) {
        t.fix_rom_word(0xBCC388 + number, static_cast<uint16_t>(at));
        for (int i = 0; i < n; ++i, at += 8) {
            t.fix_rom_word(at, es[i].cmd);
            t.fix_rom_word(at + 2, es[i].mode);
            t.fix_rom_word(at + 4, es[i].dur);
            t.fix_rom_word(at + 6, es[i].frame);
        }
    };
    put(0, s0, 3);
    put(2, s2, 2);
    put(4, s4, 3);
    put(6, s6, 2);
    put(8, s8, 2);
    // The current script by the seed's index (each met twelve times in the
    // 60 seeds), the request the same in three seeds of four; a pose
    // script's entry by the seed's index too, so that each entry is met.
    const uint16_t current = static_cast<uint16_t>(2 * (t.seed_index % 5));
    t.fix_wram_word(ma::CurrentScript + x, current);
    t.fix_wram_word(ma::RequestedScript + x, t.rng_() % 4 ? current : static_cast<uint16_t>(2 * (t.rng_() % 5)));
    const bool pose = current == 4 || current == 8;
    const uint16_t entries = current == 4 ? 3 : 2;
    t.fix_wram_word(ma::ScriptPosition + x, pose ? static_cast<uint16_t>(t.seed_index / 5 % entries)
                                                 : static_cast<uint16_t>((t.rng_() % 2) * 8));
    t.fix_wram_word(ma::EntryTimer + x, static_cast<uint16_t>(t.rng_() % 4));
}

// Two map screens' path lists (table $BC:F32A, lists at $BC:F340 on) with a
// plain path and the three chains; the nodes' open-path bytes hold the far
// node or not at random. CODE_BCF206 (the dot drawer) answers as a stub.
void map_paths(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t lists[2][4] = {{0x0201, 0xEAEE, 0, 0}, {0x0C16, 0xF4BF, 0x0302, 0}};
    uint32_t at = 0xBCF340;
    for (int s = 0; s < 2; ++s) {
        t.fix_rom_word(0xBCF32A + 2 * s, static_cast<uint16_t>(at));
        for (uint16_t w : lists[s]) {
            t.fix_rom_word(at, w);
            at += 2;
            if (w == 0) break;
            const uint32_t n = w & 0xFF;
            for (uint32_t k = 0; k < 4; ++k)
                t.fix_wram_byte(ma::OpenPathLists - 0x7E0000 + 4 * n + k,
                                t.rng_() % 3 == 0 ? static_cast<uint8_t>(w >> 8) : t.rand8());
        }
    }
    t.fix_wram_word(ma::MapScreenNumber, static_cast<uint16_t>(t.rng_() % 2));
}

// The dispatch: DP $7C one of the 37 commands (the sound CPU stand-in for
// the sound commands).
void map_dispatch(RoutineSweep& t, Entry& e) {
    static const uint16_t kCommands[] = {
        0xC454, 0xC458, 0xC460, 0xC81E, 0xC883, 0xCB11, 0xCE1F, 0xCF61, 0xCF6B, 0xD338, 0xD340, 0xD856, 0xDA25,
        0xDA2C, 0xE0EC, 0xE13E, 0xE145, 0xE6F7, 0xE705, 0xE713, 0xE722, 0xE73B, 0xE757, 0xE771, 0xE78C, 0xE7A4,
        0xE7AC, 0xE8F0, 0xE9AA, 0xE9BE, 0xEC64, 0xECB3, 0xECD2, 0xECF1, 0xED83, 0xEDF1, 0xEE3B};
    map_sound_slot(t, e);
    t.fix_wram_word(ma::CommandAddress, kCommands[t.rng_() % 37]);
}

// One path piece as the path drawer CODE_BCF12C draws it: D = 0, DB = $BC,
// binary mode; X and Y two locations 0-255, whose map-screen bytes ($BC:F44B,
// cartridge data) are alike but for one piece in four (a page apart), whose x
// and y bytes ($BC:F54B, $BC:F64B) are seeded; the pair in DP $5A/$56 recorded
// among the four newly opened paths ($7E:FBFC near, $7E:FC00 far) in half the
// seeds, A its start delay 0-31 and FrameCounter seeded or (half the seeds,
// the reveal under way) up to 19 steps of 8 frames past the delay; OamWritePointer any
// entry of the buffer.
void path_piece(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xBC;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = t.rand8();
    e.y = t.rand8();
    const uint8_t page = t.rand8();
    t.fix_rom_byte(0xBCF44Bu + e.x, page);
    t.fix_rom_byte(0xBCF44Bu + e.y, t.rng_() % 4 ? page : static_cast<uint8_t>(page + (t.rng_() % 2 ? 1 : 0xFF)));
    for (uint16_t loc : {e.x, e.y}) {
        t.fix_rom_byte(0xBCF54Bu + loc, t.rand8());
        t.fix_rom_byte(0xBCF64Bu + loc, t.rand8());
    }
    const uint16_t near = t.rand8(), far = t.rand8();
    t.fix_wram_word(ma::PathNear, near);
    t.fix_wram_word(ma::PathFar, far);
    const uint32_t k = t.rng_() % 4;
    if (t.rng_() % 2) {
        t.fix_wram_byte(ma::NewPathNear + k, static_cast<uint8_t>(near));
        t.fix_wram_byte(ma::NewPathNear + 4 + k, static_cast<uint8_t>(far));
    }
    e.a = static_cast<uint16_t>(t.rng_() % 32);
    // In half the seeds the reveal under way: FrameCounter / 8 from 0 to 19
    // past the start delay (before it, at it, or with some of the dots shown).
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x28, static_cast<uint16_t>(t.rng_() % ((e.a + 20u) * 8)));
    t.fix_wram_word(0x8E, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128)));
}

constexpr const char* kSlotWhy =
    "a command on an overworld slot (X 0-$32, D = 0, DB $BC), as the animation interpreter CODE_BCEF9A's "
    "dispatch CODE_BCF0A9 runs it for the slot the world-map sprite pass gives; the slots on the map screen, "
    "some free, their script selectors even (map_slot)";
constexpr const char* kSoundWhy =
    "a command that requests a sound on an overworld slot: X 0-$32, D = 0, and the sound CPU stand-in "
    "(SoundPortToggle $AA, DB $80, the stand-in echoing)";

Rule slot_rule(const char* label) { return Rule{.label = label, .why = kSlotWhy, .fix = [](RoutineSweep& t, Entry& e) { map_slot(t, e); }}; }
Rule sound_rule(const char* label) { return Rule{.label = label, .why = kSoundWhy, .fix = map_sound_slot}; }

const RuleFile kRules{
    slot_rule("CODE_BCC454"),
    sound_rule("CODE_BCC458"),
    sound_rule("CODE_BCC460"),
    slot_rule("CODE_BCC81E"),
    {.label = "CODE_BCC874",
     .why = "the slot search from an even slot offset below $34 (Y), as CODE_BCC81E calls it: an odd or larger "
            "Y never meets $0034 and walks the whole bank",
     .fix = [](RoutineSweep& t, Entry& e) {
         map_slot(t, e);
         e.y = static_cast<uint16_t>(2 * (t.rng_() % 26));
         e.a = t.rng_() % 2 ? 0 : t.rand16();
     }},
    slot_rule("CODE_BCC883"),
    sound_rule("CODE_BCCB11"),
    slot_rule("CODE_BCCE1F"),
    slot_rule("CODE_BCCF61"),
    slot_rule("CODE_BCCF6B"),
    sound_rule("CODE_BCD338"),
    sound_rule("CODE_BCD340"),
    {.label = "CODE_BCD856",
     .why = "a command on an overworld slot (map_slot), with slot 0's requested script the $32 it replaces in "
            "one seed of three (the selectors are even, 0-$3E)",
     .fix = [](RoutineSweep& t, Entry& e) {
         map_slot(t, e);
         if (t.seed_index % 3 == 0) t.fix_wram_word(ma::RequestedScript, 0x32);
     }},
    slot_rule("CODE_BCDA25"),
    slot_rule("CODE_BCDA2C"),
    sound_rule("CODE_BCE0EC"),
    slot_rule("CODE_BCE13E"),
    sound_rule("CODE_BCE145"),
    sound_rule("CODE_BCE6F7"),
    sound_rule("CODE_BCE705"),
    slot_rule("CODE_BCE713"),
    slot_rule("CODE_BCE722"),
    slot_rule("CODE_BCE73B"),
    slot_rule("CODE_BCE757"),
    slot_rule("CODE_BCE771"),
    slot_rule("CODE_BCE78C"),
    sound_rule("CODE_BCE7A4"),
    sound_rule("CODE_BCE7AC"),
    slot_rule("CODE_BCE8F0"),
    sound_rule("CODE_BCE9AA"),
    sound_rule("CODE_BCE9BE"),
    sound_rule("CODE_BCEC64"),
    sound_rule("CODE_BCECB3"),
    sound_rule("CODE_BCECD2"),
    slot_rule("CODE_BCECF1"),
    sound_rule("CODE_BCED83"),
    slot_rule("CODE_BCEDF1"),
    sound_rule("CODE_BCEE3B"),
    {.label = "CODE_BCEF9A",
     .why = "the interpreter needs scripts that end every call at an ordinary entry (the table at $BC:C388 is "
            "cartridge data: five scripts, timed and pose ones, each form of end among them) and an overworld "
            "slot in X; its commands run for real",
     .fix = map_scripts,
     .edges = {{0xBCF06B, Edge::kFallThrough,
                "the pose form's mode-1 test at $BC:F06B falls through only with the entered flag DP $6C set, and "
                "no state gives that: the loop head clears it on every pass and only the timed form's entry step "
                "sets it, which the pose form never runs before this test"}}},
    {.label = "CODE_BCF0A9",
     .why = "the dispatch jumps through DP $7C: one of the 37 commands there, on an overworld slot, with the "
            "sound CPU stand-in for the sound commands",
     .fix = map_dispatch},
    {.label = "CODE_BCF206",
     .why = "one path piece as the path drawer CODE_BCF12C draws it (path_piece): two locations whose "
            "map-screen, x and y bytes the cartridge gives, the pair recorded as newly opened or not with its "
            "start delay (in half the seeds FrameCounter / 8 from 0 to 19 past it: the reveal under way), "
            "OamWritePointer in the buffer",
     .fix = path_piece},
    {.label = "CODE_BCF12C",
     .why = "the path lists (table $BC:F32A) and the open-path bytes are cartridge data and map state: lists "
            "that end, nodes whose records the test fills",
     .fix = map_paths},
};

} // namespace
} // namespace routine_sweep
