// Sweep rules of bank $81: the credits objects' script stepper, its start
// and tick entries and its commands. A script lies in the cartridge, so the
// sweep's image has none: the fixers put one at $81:FA00 (the command under
// test first, then frame entries of duration 1: 128 of them take any timer
// to zero or above, so that a frame shows within them), keep the slot a
// main slot without a per-frame routine and fill the command table
// ($81:D9E6, cartridge data) with the nine handlers.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr uint32_t kScript = 0x81FA00;
constexpr uint16_t kFrames = 0xFA10; // frame entries from here on: 3 bytes each, 130 of them
constexpr uint32_t kRoutine = 0x81FBA0; // an RTL, for the jump-to-routine command

// The slot and its script words; returns the slot.
uint16_t script_slot(RoutineSweep& t, Entry& e) {
    const uint16_t slot = static_cast<uint16_t>(2 * (1 + t.rng_() % 25));
    t.fix_wram_word(0x82, slot);
    t.fix_wram_word(0x86, slot);
    t.fix_wram_word(0x7F36C5, slot);             // the caption object's slot (CODE_81ED81)
    t.fix_wram_word(0x130D + slot, 0);           // no per-frame routine
    t.fix_wram_word(0x10D1 + slot, kFrames);     // the script's start (restart command)
    t.fix_wram_word(0x116D + slot, kFrames);     // the script pointer (tick)
    t.fix_wram_word(0x1139 + slot, static_cast<uint16_t>(t.rng_() % 0x200)); // rate
    t.fix_wram_word(0x14F9 + slot, static_cast<uint16_t>(t.rng_() % 4));     // loop counter
    e.x = slot;
    e.d = 0; // the objects' code runs with D = 0
    e.db = 0x81;
    for (uint32_t a = kScript; a < kRoutine; ++a) t.fix_rom_byte(a, 0x01);
    t.fix_rom_byte(kRoutine, 0x6B);
    return slot;
}

// A command c with its operand at the script's start; Y = its address.
void command(RoutineSweep& t, Entry& e, uint8_t c) {
    script_slot(t, e);
    const bool word_operand = c == 0x82 || c == 0x83 || c == 0x88;
    t.fix_rom_byte(kScript, c);
    if (word_operand) {
        const uint16_t to = c == 0x83 ? static_cast<uint16_t>(kRoutine) : kFrames;
        t.fix_rom_byte(kScript + 1, static_cast<uint8_t>(to));
        t.fix_rom_byte(kScript + 2, static_cast<uint8_t>(to >> 8));
    }
    e.y = static_cast<uint16_t>(kScript);
    t.fix_stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
}

// The dispatcher: A's high byte a command whose bytes the script holds, Y
// the byte before it, the command table filled.
void dispatcher(RoutineSweep& t, Entry& e) {
    const uint8_t commands[] = {0x82, 0x84, 0x85, 0x86, 0x87, 0x88};
    const uint8_t c = commands[t.rng_() % 6];
    command(t, e, c);
    const KitLabel* handlers[] = {&lbl::CODE_81D94F, &lbl::CODE_81D95A, &lbl::CODE_81D977,
                                  &lbl::CODE_81D981, &lbl::CODE_81D992, &lbl::CODE_81D9A3,
                                  &lbl::CODE_81D9B4, &lbl::CODE_81D9C5, &lbl::CODE_81D9D5};
    for (int k = 0; k < 9; ++k) t.fix_rom_word(0x81D9E6 + 2 * k, static_cast<uint16_t>(handlers[k]->addr));
    e.a = static_cast<uint16_t>(c << 8 | t.rand8());
    e.y = static_cast<uint16_t>(kScript - 1);
}

// A script start: A the script's address.
void start(RoutineSweep& t, Entry& e) {
    script_slot(t, e);
    e.a = kFrames;
}

// The stepper: Y the next entry.
void stepper(RoutineSweep& t, Entry& e) {
    script_slot(t, e);
    e.y = kFrames;
}

// A state routine that ticks its script: the script world above, the sprite
// state dispatcher (its table comes with the cartridge) stubbed.
void state_with_script(RoutineSweep& t, Entry& e) {
    script_slot(t, e);
    e.db = 0x80;
    t.fix_stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
}

// The per-frame call: the script world above; half the slots get a
// per-frame routine in bank $81, an RTL in free ROM or one of the script
// switches that slots run this way.
void per_frame(RoutineSweep& t, Entry& e) {
    const uint16_t slot = script_slot(t, e);
    if (t.rng_() % 2) return;
    const uint16_t routines[] = {static_cast<uint16_t>(kRoutine), static_cast<uint16_t>(lbl::CODE_81E889.addr),
                                 static_cast<uint16_t>(lbl::CODE_81EAAF.addr)};
    t.fix_wram_word(0x130D + slot, 0x0081);
    t.fix_wram_word(0x1341 + slot, routines[t.rng_() % 3]);
}

const char kStateWhy[] =
    "ticks the slot's script: frame entries at $81:FA00 (the script is cartridge data), the slot a main slot "
    "without a per-frame routine; the sprite state dispatcher, whose table comes with the cartridge, stubbed";

Rule command_rule(const char* label, uint8_t c) {
    return Rule{.label = label,
                .why = "a script command: its bytes at $81:FA00 and frame entries after them (the script is "
                       "cartridge data), the slot a main slot without a per-frame routine, the sounds stubbed; "
                       "the step's frame returns by RTL",
                .jsl = true,
                .fix = [c](RoutineSweep& t, Entry& e) { command(t, e, c); }};
}

const char kScriptWhy[] =
    "a script of frame entries at $81:FA00 (the script is cartridge data), the slot a main slot without a "
    "per-frame routine; the step returns by RTL";

const char kSwitchWhy[] =
    "a script switch, run by a script's long call or as a slot's per-frame routine: D = 0, X and DP $82 the "
    "current main slot (a seeded one stores the script words over the I/O area), without a per-frame routine; "
    "the switch starts a script of the cartridge, which the image leaves zero (one frame entry); ends by RTL";

const RuleFile kRules{
    {.label = "CODE_81E889", .why = kSwitchWhy, .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { script_slot(t, e); }},
    {.label = "CODE_81EAAF", .why = kSwitchWhy, .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { script_slot(t, e); }},
    {.label = "CODE_81D931",
     .why = "X and DP $82 the current main slot (D = 0), whose per-frame routine, when it has one, is code of "
            "bank $81: an RTL in free ROM or a script switch (a seeded long pointer jumps into any bank); the "
            "script world of the others (frame entries at $81:FA00)",
     .jsl = true, .fix = per_frame},
    {.label = "CODE_81D8BA", .why = kScriptWhy, .jsl = true, .fix = start},
    {.label = "CODE_81D8CB", .why = kScriptWhy, .jsl = true, .fix = start},
    {.label = "CODE_81D8E4", .why = kScriptWhy, .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { script_slot(t, e); }},
    {.label = "CODE_81D8F9", .why = kScriptWhy, .jsl = true, .fix = stepper},
    {.label = "CODE_81D941",
     .why = "the command table (cartridge data) filled with the nine handlers, A a command whose bytes the "
            "script at $81:FA00 holds; the step returns by RTL",
     .jsl = true, .fix = dispatcher},
    command_rule("CODE_81D94F", 0x80),
    command_rule("CODE_81D977", 0x82),
    command_rule("CODE_81D981", 0x83),
    command_rule("CODE_81D992", 0x84),
    command_rule("CODE_81D9A3", 0x85),
    command_rule("CODE_81D9B4", 0x86),
    command_rule("CODE_81D9C5", 0x87),
    command_rule("CODE_81D9D5", 0x88),
    {.label = "CODE_81D63C", .why = kStateWhy, .jsl = true, .fix = state_with_script},
    {.label = "CODE_81D665", .why = kStateWhy, .jsl = true, .fix = state_with_script},
    {.label = "CODE_81D680", .why = kStateWhy, .fix = state_with_script},
    {.label = "CODE_81D719", .why = kStateWhy, .jsl = true, .fix = state_with_script},
    {.label = "CODE_81EBA5", .why = kScriptWhy, .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { script_slot(t, e); }},
    {.label = "CODE_81ED81", .why = kScriptWhy, .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { script_slot(t, e); }},
};

} // namespace
} // namespace routine_sweep
