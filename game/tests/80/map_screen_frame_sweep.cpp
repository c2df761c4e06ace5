// Sweep rules of bank $80: the map screen's frame routine.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The timer values the frame tells apart, one below them (the frame counts
// the timer before it tests it): its wrap, the skip window 60-157 and its
// ends, the scripted press at $00C0, the two time-outs.
constexpr uint16_t kMapTimers[] = {0xFFFF, 0x003A, 0x003B, 0x0060, 0x009C, 0x009D, 0x00BE,
                                   0x00BF, 0x00BF, 0x00C0, 0x014F, 0x017F, 0x017F};

// The entrances the dark screen's exit tells apart (DP $3E): the six led on
// to CODE_80E1F8, 234, 238-243, 244-249, 250 and above, and the others.
constexpr uint16_t kMapEntrances[] = {0xEC, 0xED, 0xE8, 0xE7, 0xE6, 0xE9, 0xEA, 0xEE,
                                      0xF3, 0xF4, 0xF9, 0xFA, 0xFF, 0x00};

// The map screen's state as its set-up (CODE_80E225) and its own frames leave
// it, in one of 24 cases (below): D = 0, DB = $80 as the NMI enters it, binary mode; ScreenFlags with the
// start request (bit 7) one seed in four and bits 4 and 6 either way; the
// timer at one of the values the frame tells apart or any other; the
// entrance one of those the exit tells apart or another of 1-229, and
// ReturnEntranceNumber one of 0-229; the direction tables' bytes for the
// entrance (cartridge data the image leaves zero) seeded entrances, one of
// them ReturnEntranceNumber one seed in two; both heroes standing (their
// speed words $0E89, $0E8B, $0EF1, $0EF3 zero) one seed in two; the
// brightness word full ($000F), dark (0) or fading; the pad words as the
// joypad read leaves them (a stub here: it waits for the console's automatic
// read, and its own sweep covers it).
void map_frame_state(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    // The case by the seed's index, one in 24 each: the dark screen's exit
    // (no start request, both heroes standing) for each entrance the exit
    // tells apart (0-13), or with input locked (14); the scripted press (the
    // timer at $00C0 after its count) with each of the four tables or none
    // naming ReturnEntranceNumber (15-19); the fade-out's start at full
    // brightness with both heroes standing, by the time-out (input locked)
    // with bit 4 set ($0150, 20; past it every other time) or clear ($0180,
    // 23) or by a confirm button
    // (21); the start request (22).
    const int kind = t.seed_index % 24;
    const bool exit = kind <= 14;
    const bool press = kind >= 15 && kind <= 19;
    uint16_t flags = t.rand16();
    flags = static_cast<uint16_t>(kind == 22 ? (flags | 0x0080) : (flags & ~0x0080));
    if (exit || kind == 21) flags = static_cast<uint16_t>(kind == 14 ? (flags | 0x0040) : (flags & ~0x0040));
    if (kind == 20 || kind == 23) flags = static_cast<uint16_t>(flags | 0x0040);
    if (kind == 20) flags = static_cast<uint16_t>(flags | 0x0010);
    if (kind == 23) flags = static_cast<uint16_t>(flags & ~0x0010);
    t.fix_wram_word(0x057D, flags);
    const size_t timers = sizeof kMapTimers / sizeof kMapTimers[0];
    const size_t pick = t.rng_() % (timers + 3);
    uint16_t timer = pick < timers ? kMapTimers[pick] : t.rand16();
    if (press) timer = 0x00BF;
    if (kind == 20) timer = (t.seed_index / 24) % 2 ? static_cast<uint16_t>(0x0150 + t.rng_() % 0x0100) : 0x014F;
    if (kind == 23) timer = 0x017F;
    if (kind == 21) timer = static_cast<uint16_t>(0x00C0 + t.rng_() % 0x0F00);
    t.fix_wram_word(0x28, timer);
    const size_t entrances = sizeof kMapEntrances / sizeof kMapEntrances[0];
    const uint16_t entrance = kind < static_cast<int>(entrances) ? kMapEntrances[kind]
                              : (t.rng_() & 1)                  ? kMapEntrances[t.rng_() % entrances]
                                                                : static_cast<uint16_t>(1 + t.rng_() % 229);
    t.fix_wram_word(0x3E, entrance);
    const uint16_t back = static_cast<uint16_t>(t.rng_() % 230);
    t.fix_wram_word(0x40, back);
    const uint32_t match = press ? static_cast<uint32_t>(kind - 15) : static_cast<uint32_t>(t.rng_() % 8); // 4 and up: none
    for (uint32_t k = 0; k < 4; ++k) {
        uint8_t other = static_cast<uint8_t>(t.rng_() % 230);
        if (other == back) other = static_cast<uint8_t>(back + 1);
        t.fix_rom_byte(0xBCF74B + 0x100 * k + (entrance & 0xFF), k == match ? static_cast<uint8_t>(back) : other);
    }
    if (exit || kind == 20 || kind == 21 || kind == 23 || (t.rng_() & 1))
        for (uint32_t a : {0x0E89u, 0x0E8Bu, 0x0EF1u, 0x0EF3u}) t.fix_wram_word(a, 0);
    static constexpr uint16_t kBright[4] = {0x000F, 0x000F, 0x0000, 0x8207};
    t.fix_wram_word(0x051A, exit ? 0 : (kind == 20 || kind == 21 || kind == 23) ? 0x000F : kBright[t.rng_() % 4]);
    if (kind == 21) t.fix_wram_word(0x0510, static_cast<uint16_t>(0x0080 | (t.rand16() & 0xD0C0)));
}

// The routine resets S to $01FF: the caller's frame sits just above it, so
// that the stand-ins of the next screens return to the caller. The map
// sprite and path passes and the queued uploads need a map's world (their own
// sweeps cover them), and the next screens are routines of their own: all
// stubbed.
void map_frame(RoutineSweep& t, Entry& e) {
    e.s = 0x0201;
    for (const KitLabel* l : {&lbl::CODE_80C157, &lbl::CODE_80CF2D, &lbl::CODE_80C96F, &lbl::CODE_80CC94, &lbl::CODE_80C1C9,
                              &lbl::CODE_80817B, &lbl::CODE_80806F, &lbl::CODE_80E1F8, &lbl::CODE_80F423,
                              &lbl::CODE_80EAA6, &lbl::CODE_80EFDC, &lbl::CODE_80C955, &lbl::CODE_809B8C})
        t.fix_stub(*l, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::NorSpr_ProcessGraphicsDMAQueue, &lbl::CODE_BCF12C, &lbl::CODE_B89F08,
                              &lbl::CODE_B89256, &lbl::DMA_UploadToVRAM_Far, &lbl::CODE_B99049})
        t.fix_stub(*l, StubReturn::kRtl);
    map_frame_state(t, e);
}

const RuleFile kRules{
    {.label = "CODE_80E6B1",
     .why = "resets S to $01FF: the caller's frame just above it; the joypad read, the map passes, the uploads "
            "and the next screens stubbed; D = 0, DB = $80, binary mode; the screen's state as its set-up and its "
            "frames leave it, by the seed's index: a dark screen's exit (both heroes standing, no start request) "
            "for each entrance the exit tells apart or with input locked, the scripted press with each direction "
            "table or none naming the return entrance, the fade-out's start by either time-out or a button, the "
            "start request: "
            "ScreenFlags with the start request one seed in four, bits 4 and 6 either way, the timer at the values "
            "the frame tells apart (the wrap, the skip window, the scripted press, the time-outs) or another, the "
            "entrance one the exit tells apart or another, ReturnEntranceNumber 0-229 and the direction tables "
            "(cartridge data) naming it, both heroes standing, the brightness full, dark or fading",
     .fix = map_frame,
     .interpreted = "the joypad read CODE_80C157 (JSR at $80:E753) yields at its entry under the scheduler, so "
                    "the interpreter runs it and the rest of the frame from the cartridge, as in the game",
     .interpreted_blocks = {{0x80E756, 0x80E90A}}},
};

} // namespace
} // namespace routine_sweep
