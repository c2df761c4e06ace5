// Sweep rules of bank $B5: sprite spawn entries and init scripts. Each row says
// why its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// Init scripts of the sweep are written into free ROM of bank $B5.
constexpr uint32_t kSweepScripts = 0xB5E000;    // a script (and what follows a command)
constexpr uint32_t kSweepSubScripts = 0xB5E800; // the sub-script of the sub-script command
constexpr uint32_t kSweepB5Routine = 0xB5F000;  // the routine of the call command

// The slot arrays a set-field word names (bases in low WRAM, main or extra
// slot offsets added): a seeded script writes only slot words.
constexpr uint16_t kSlotArrays[] = {0x0AE5, 0x0B19, 0x0B8D, 0x0BC1, 0x0C69, 0x0D11, 0x0D45,
                                    0x109D, 0x1139, 0x11A1, 0x11D5, 0x123D, 0x14F9, 0x1595};

// InitScriptCommandTable ($B5:8080), seeded per run: each opcode $80-$97
// names one of the two closing commands ($B5:80B6, $B5:80CF) or one of the
// commands without operands that set attribute bits and go on with the next
// word; at least one opcode closes. The opcodes of each kind are kept for
// the scripts of the same run.
std::vector<uint16_t> g_closing_opcodes, g_stepping_opcodes;
void closing_command_table(RoutineSweep& t) {
    static const uint16_t kClosing[] = {0x80B6, 0x80CF};
    static const uint16_t kStepping[] = {0x80E5, 0x80F7, 0x8121, 0x8152, 0x8164, 0x8179, 0x818E};
    g_closing_opcodes.clear();
    g_stepping_opcodes.clear();
    const uint16_t close = static_cast<uint16_t>(t.rng_() % 24);
    for (uint16_t n = 0; n < 24; ++n) {
        const bool closing = n == close || t.rng_() % 3 == 0;
        const uint16_t target =
            closing ? kClosing[t.rng_() % std::size(kClosing)] : kStepping[t.rng_() % std::size(kStepping)];
        t.fix_rom_word(0xB58080 + 2u * n, target);
        (closing ? g_closing_opcodes : g_stepping_opcodes).push_back(static_cast<uint16_t>(0x80 + n));
    }
}

// A small valid init script at `at`: the words of `head`, then 0-3 set-field
// words on slot arrays with seeded values or stepping commands, then a
// closing command word (seeded low bytes). The table of the run is set.
void small_script(RoutineSweep& t, uint32_t at, std::vector<uint16_t> words) {
    const int commands = static_cast<int>(t.rng_() % 4);
    for (int i = 0; i < commands; ++i) {
        if (t.rng_() % 2 && !g_stepping_opcodes.empty()) {
            words.push_back(static_cast<uint16_t>(g_stepping_opcodes[t.rng_() % g_stepping_opcodes.size()] << 8 |
                                                  t.rand8()));
        } else {
            words.push_back(kSlotArrays[t.rng_() % std::size(kSlotArrays)]);
            words.push_back(t.rand16());
        }
    }
    words.push_back(static_cast<uint16_t>(g_closing_opcodes[t.rng_() % g_closing_opcodes.size()] << 8 | t.rand8()));
    for (size_t i = 0; i < words.size(); ++i) t.fix_rom_word(at + 2 * static_cast<uint32_t>(i), words[i]);
}

// A script address of the sweep's script area (seeded, word-aligned).
uint32_t sweep_script_at(RoutineSweep& t) { return kSweepScripts + 2 * static_cast<uint32_t>(t.rng_() % 0x100); }

// The interpreter's entry state: the closing-command table, a main or extra
// slot in X and SpawnedSpriteSlot, Y at a small script that begins with
// `head`, DB = $B5 unless `keep_db`.
void script_run(RoutineSweep& t, Entry& e, std::vector<uint16_t> head, int y_back = 0, bool keep_db = false) {
    closing_command_table(t);
    const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 57)); // $02-$72
    t.fix_wram_word(wram::SpawnedSpriteSlot, slot);
    const uint32_t at = sweep_script_at(t);
    small_script(t, at, std::move(head));
    e.x = slot;
    e.y = static_cast<uint16_t>(at - y_back);
    if (!keep_db) e.db = 0xB5;
}

// A spawn entry's state: D = 0, Y at a small script; in half the seeds one
// slot's type word is 0 so that an allocator can find it; the slot named by
// SpawnedSpriteSlot is a main slot (the entry that takes its caller's slot).
void spawn_entry(RoutineSweep& t, Entry& e) {
    closing_command_table(t);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 2 + 2 * (t.rng_() % 57)), 0);
    t.fix_wram_word(wram::SpawnedSpriteSlot, sweep_main_slot(t));
    const uint32_t at = sweep_script_at(t);
    small_script(t, at, {});
    e.y = static_cast<uint16_t>(at);
    e.d = 0;
}

// The sprite VRAM blocks' words ($1A6F + 8 to + $1C, 0 = free) as the
// spawns and removals leave them: in three seeds of four a run of one to
// four free blocks somewhere among them, the others in use (a slot offset);
// else all in use. A seeded word is 0 but for one block in 65,536.
void vram_blocks(RoutineSweep& t) {
    const bool room = t.seed_index % 4 != 0;
    const uint32_t first = 4 + static_cast<uint32_t>(t.rng_() % 11), run = 1 + static_cast<uint32_t>(t.rng_() % 4);
    for (uint32_t b = 4; b <= 14; ++b) {
        const bool free = room && b >= first && b < first + run;
        t.fix_wram_word(static_cast<uint16_t>(0x1A6F + 2 * b), free ? uint16_t{0} : sweep_main_slot(t));
    }
}

// A spawn entry that allocates a slot and VRAM blocks (spawn_entry): the
// slots its allocator scans ($02-$1C, or $1E-$32 for the upper range) with a
// free one (type word 0) in three seeds of four, and the VRAM blocks of
// vram_blocks.
void allocating_spawn(RoutineSweep& t, Entry& e, bool upper) {
    spawn_entry(t, e);
    if (t.seed_index % 4 != 1)
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + (upper ? 0x1E : 0x02) + 2 * (t.rng_() % (upper ? 11 : 14))), 0);
    vram_blocks(t);
}


// A command handler as the loop head enters it: Y at its command word
// (seeded opcode), followed by `operands` and a small script; A = X = the
// opcode's table offset, carry clear, DB = $B5; SpawnedSpriteSlot a slot of
// either pass (the scripts run for the new sprite of every spawn entry,
// CODE_B58037's extra slots $34-$72 among them) and CurrentSpriteSlot (the
// spawner) a slot of either pass (sprite code of both type dispatches
// spawns).
void handler_entry(RoutineSweep& t, Entry& e, std::vector<uint16_t> operands) {
    closing_command_table(t);
    t.fix_wram_word(wram::SpawnedSpriteSlot, sweep_pass_slot(t));
    t.fix_wram_word(wram::CurrentSpriteSlot, sweep_pass_slot(t));
    const uint16_t op = static_cast<uint16_t>(t.rng_() % 24);
    std::vector<uint16_t> head = {static_cast<uint16_t>(0x8000 | op << 8 | t.rand8())};
    head.insert(head.end(), operands.begin(), operands.end());
    const uint32_t at = sweep_script_at(t);
    small_script(t, at, std::move(head));
    e.y = static_cast<uint16_t>(at);
    e.a = e.x = static_cast<uint16_t>(2 * op);
    e.flags &= static_cast<uint8_t>(~0x01);
    e.db = 0xB5;
}

// A handler with `n` seeded operand words.
std::function<void(RoutineSweep&, Entry&)> seeded_operands(int n) {
    return [n](RoutineSweep& t, Entry& e) {
        std::vector<uint16_t> ops;
        for (int i = 0; i < n; ++i) ops.push_back(t.rand16());
        handler_entry(t, e, ops);
    };
}

// AnimScriptTable ($BE:8572) words of animation `n` and of the second
// hero's `n` + $68 lead to one frame entry (seeded duration 1-$7F and frame)
// at $BE:F000. `n` is drawn below $5A (its low digit below 10).
uint16_t small_animation_number(RoutineSweep& t) {
    return static_cast<uint16_t>((t.rng_() % 6) << 4 | t.rng_() % 10);
}
void one_frame_animation(RoutineSweep& t, uint16_t n) {
    const uint16_t frame = t.rand16();
    const uint8_t entry[] = {static_cast<uint8_t>(1 + t.rng_() % 0x7F), static_cast<uint8_t>(frame),
                             static_cast<uint8_t>(frame >> 8)};
    for (uint32_t i = 0; i < sizeof entry; ++i) t.fix_rom_byte(0xBEF000 + i, entry[i]);
    t.fix_rom_word(0xBE8572 + 2u * n, 0xF000);
    t.fix_rom_word(0xBE8572 + 2u * (n + 0x68u), 0xF000);
}

const RuleFile kRules{
    {.label = "CODE_B58000",
     .why = "spawn entry, called by JSL (the script's closing command or the failure exit returns by RTL): "
            "D = 0, Y at a small seeded init script (set-field words and commands without operands, then a "
            "closing command; the command table seeded among those handlers), one slot type word 0 in half "
            "the seeds",
     .jsl = true,
     .fix = spawn_entry},
    {.label = "CODE_B58019",
     .why = "the spawn entries' failure jump, reached from an entry called by JSL: the failure exit returns "
            "by RTL",
     .jsl = true},
    {.label = "CODE_B5801C",
     .why = "spawn entry, called by JSL: D = 0, Y at a small seeded init script, one slot type word 0 in "
            "half the seeds",
     .jsl = true,
     .fix = spawn_entry},
    {.label = "CODE_B5802F",
     .why = "spawn entry, called by JSL: D = 0, Y at a small seeded init script, one slot type word 0 in "
            "half the seeds; a free slot among $1E-$32 (the allocator's range) and a run of free sprite VRAM "
            "blocks in three seeds of four",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { allocating_spawn(t, e, true); }},
    {.label = "CODE_B58037",
     .why = "spawn entry, called by JSL (its end is an RTL of the failure exit or of the closing command; "
            "entered by JSR the RTL pulls a seeded bank): D = 0, Y at a small seeded init script",
     .jsl = true,
     .fix = spawn_entry},
    {.label = "CODE_B58041",
     .why = "spawn entry, called by JSL: D = 0, Y at a small seeded init script, one slot type word 0 in "
            "half the seeds; a free slot among $02-$1C (the allocator's range) and a run of free sprite VRAM "
            "blocks in three seeds of four",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { allocating_spawn(t, e, false); }},
    {.label = "CODE_B5804C",
     .why = "spawn entry, called by JSL: D = 0, Y at a small seeded init script, one slot type word 0 in "
            "half the seeds",
     .jsl = true,
     .fix = spawn_entry},
    {.label = "CODE_B58052",
     .why = "spawn entry for the caller's slot, called by JSL: D = 0, SpawnedSpriteSlot a main slot, Y at a "
            "small seeded init script",
     .jsl = true,
     .fix = spawn_entry},
    {.label = "CODE_B58060",
     .why = "script start, jumped to by a spawn entry called by JSL: D = 0, X a slot, Y at a small seeded "
            "init script (set-field words on slot arrays and commands without operands, then a closing "
            "command; the command table seeded among those handlers), DB seeded",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             script_run(t, e, {}, 0, true);
             e.d = 0;
         }},
    {.label = "CODE_B58064",
     .why = "set-field form, reached from the loop head of a script run called by JSL: A = the set-field "
            "word at Y, a slot in X, the rest a small seeded script, DB = $B5",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t w = kSlotArrays[t.rng_() % std::size(kSlotArrays)];
             script_run(t, e, {w, t.rand16()});
             e.a = w;
         }},
    {.label = "CODE_B5806A",
     .why = "Y += 4 and the loop head of a script run called by JSL: Y four bytes before a small seeded "
            "script, a slot in X, DB = $B5",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { script_run(t, e, {}, 4); }},
    {.label = "CODE_B5806E",
     .why = "loop head of a script run called by JSL: Y at a small seeded script, a slot in X, DB = $B5 (a "
            "seeded table or script jumps anywhere, also back into the loop head through the interpreter)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { script_run(t, e, {}); }},
    {.label = "CODE_B5806C",
     .why = "Y += 2 and the loop head of a script run called by JSL: Y two bytes before a small seeded "
            "script, a slot in X, DB = $B5",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { script_run(t, e, {}, 2); }},
    {.label = "CODE_B580BC",
     .why = "animation command in a script run called by JSL: Y at its command word and an animation "
            "number below $60 whose AnimScriptTable word leads to one frame entry, a small seeded script "
            "after them, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t n = small_animation_number(t);
             one_frame_animation(t, n);
             handler_entry(t, e, {n});
         }},
    {.label = "CODE_B58121",
     .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
            "script after it, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B580CF",
     .why = "closing command (a branch to $B5:80B6): its RTL ends the script run, called by JSL; entered "
            "by JSR the RTL pulls a seeded bank",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B580D1",
     .why = "sub-script command of a script run called by JSL: its operand points at a second small "
            "seeded script, then the outer script goes on; slots in range, DB = $B5",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint32_t sub = kSweepSubScripts + 2 * static_cast<uint32_t>(t.rng_() % 0x100);
             handler_entry(t, e, {static_cast<uint16_t>(sub)});
             small_script(t, sub, {});
         }},
    {.label = "CODE_B580E5",
     .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
            "script after it, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B580F7",
     .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
            "script after it, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B5810C",
     .why = "init-script command in a script run called by JSL: Y at its command word and a seeded word, a "
            "small seeded script after them, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(1)},
    {.label = "CODE_B58136",
     .why = "palette command in a script run called by JSL: Y at its command word and a seeded palette id, "
            "a small seeded script after them, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(1)},
    {.label = "CODE_B58152",
     .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
            "script after it, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B58164",
     .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
            "script after it, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B58179",
     .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
            "script after it, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B5818E",
     .why = "init-script command in a script run called by JSL: Y at its command word, a small seeded "
            "script after it, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B581A3",
     .why = "hero animation command in a script run called by JSL: Y at its command word and an animation "
            "number below $60 whose AnimScriptTable words (first and second hero) lead to one frame entry "
            "of seeded duration and frame (a seeded number reads a script from anywhere in bank $BE), a "
            "small seeded script after them, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t n = small_animation_number(t);
             one_frame_animation(t, n);
             handler_entry(t, e, {n});
         }},
    {.label = "CODE_B581CB",
     .why = "init-script command in a script run called by JSL: Y at its command word and a seeded word, a "
            "small seeded script after them, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(1)},
    {.label = "CODE_B581E3",
     .why = "init-script command in a script run called by JSL: Y at its command word and a seeded word, a "
            "small seeded script after them, SpawnedSpriteSlot a slot of either pass, DB = $B5; SceneMode 7 or "
            "12 (the modes whose priority it clears) in one seed of three, else seeded",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         seeded_operands(1)(t, e);
         if (t.seed_index % 3 == 0) t.fix_wram_word(wram::SceneMode, t.rng_() % 2 ? 7 : 12);
     }},
    {.label = "CODE_B5821E",
     .why = "offset command in a script run called by JSL: Y at its command word and two seeded offsets, a "
            "small seeded script after them, the new sprite and the spawner in slots of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(2)},
    {.label = "CODE_B58283",
     .why = "field-by-facing command in a script run called by JSL: Y at its command word, a slot array "
            "base (the field it writes; a seeded base writes anywhere in bank $00, the stack included) and "
            "a seeded value, a small seeded script after them, slots of either pass, DB = $B5",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             handler_entry(t, e, {kSlotArrays[t.rng_() % std::size(kSlotArrays)], t.rand16()});
         }},
    {.label = "CODE_B582A5",
     .why = "palette command in a script run called by JSL: Y at its command word and a seeded word, a "
            "small seeded script after them, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(1)},
    {.label = "CODE_B582BF",
     .why = "screen offset command in a script run called by JSL: Y at its command word and two seeded "
            "offsets, a small seeded script after them, the new sprite and the spawner in slots of either pass, "
            "DB = $B5; the spawner's flips by the seed (none, vertical, horizontal), as spawning sprites face "
            "either way",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             seeded_operands(2)(t, e);
             // The spawner (CurrentSpriteSlot, dp $82) again, with its attribute word's flip bits
             // (15 vertical, 14 horizontal) chosen by the seed, so both offsets meet both signs.
             const uint16_t spawner = sweep_pass_slot(t);
             t.fix_wram_word(wram::CurrentSpriteSlot, spawner);
             const uint16_t flips = t.seed_index % 3 == 1 ? 0x8000 : t.seed_index % 3 == 2 ? 0x4000 : 0x0000;
             t.fix_wram_word(static_cast<uint16_t>(0x0C69 + spawner), static_cast<uint16_t>((t.rand16() & 0x3FFF) | flips));
         }},
    {.label = "CODE_B5831C",
     .why = "contact-point command in a script run called by JSL: Y at its command word, a small seeded "
            "script after it, SpawnedSpriteSlot a slot of either pass, DB = $B5",
     .jsl = true,
     .fix = seeded_operands(0)},
    {.label = "CODE_B5833B",
     .why = "graphics command in a script run called by JSL: Y at its command word, a type (present in a "
            "main slot in half the seeds) and two seeded words, a small seeded script after them; the "
            "upload queue offset $170D is 0 or 8 (it indexes the queue's words); a run of free sprite VRAM "
            "blocks in three seeds of four; no sprite of the type and the queue empty in two seeds of four, one "
            "of them without a free block, so that the allocator answers both ways",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t type = static_cast<uint16_t>(1 + t.rng_() % 0x78);
             // Two seeds of four reach the allocator (no sprite of the type, the queue empty): one
             // without a free block (vram_blocks), one with a run of them.
             const bool to_allocator = t.seed_index % 4 < 2;
             if (t.rng_() % 2 && !to_allocator) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + sweep_main_slot(t)), type);
             t.fix_wram_word(0x170D, t.rng_() % 2 == 0 && !to_allocator ? uint16_t{8} : uint16_t{0});
             vram_blocks(t);
             handler_entry(t, e, {type, t.rand16(), t.rand16()});
         }},
    {.label = "CODE_B583C7",
     .why = "call command in a script run called by JSL: its operand names a small routine of bank $B5 "
            "(LDA #seeded; STA $1F00; RTS), a small seeded script after it, SpawnedSpriteSlot a main "
            "slot, DB = $B5",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t v = t.rand16();
             const uint8_t routine[] = {0xA9, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                        0x8D, 0x00, 0x1F, 0x60};
             for (uint32_t i = 0; i < sizeof routine; ++i) t.fix_rom_byte(kSweepB5Routine + i, routine[i]);
             handler_entry(t, e, {static_cast<uint16_t>(kSweepB5Routine)});
         }},
    {.label = "CODE_B583D8",
     .why = "animation command in a script run called by JSL: Y at its command word and a seeded word, a "
            "small seeded script after them, SpawnedSpriteSlot a slot of either pass, DB = $B5; the AnimScriptTable "
            "word of the animation it starts ($13F) leads to one frame entry",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             one_frame_animation(t, 0x13F);
             handler_entry(t, e, {t.rand16()});
         }},
};

} // namespace
} // namespace routine_sweep
