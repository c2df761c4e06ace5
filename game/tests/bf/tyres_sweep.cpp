// Sweep rules of bank $BF: the tyre family (the half and rolling tyres and
// sprite type $21), and the slow-fall hero state, whose sweep the tyre
// routines changed. Their mains jump through state tables of the image and
// their states move the sprite by the shared state routines, whose own
// tables are image data as well; each row says why. A yield at the entry of
// an effect-form callee (the box builders, the off-screen checks) resumes
// on bytes whose calls push other return addresses than the bodies' rule:
// the dead stack is left out.
#include "input_step_stub.h"
#include "speed_approach_world.h"
#include "sweep_fixers.h"
#include "wram/sprite_tables.h"

namespace routine_sweep {
namespace {

// The current sprite's world (support_world_at) with the animation, movement
// and terrain services answering as stubs: the animation step runs the
// slot's script, the movement routine and the terrain query jump through
// image tables that the fixture holds as zero bytes. The speed approach's
// rate table is placed (with it left zero, its JSR ($B255,X) runs from
// $BF:0000). Both sprite-type dispatches reach the tyres' and type $21's
// mains (CODE_BF808A for the main slots, CODE_BF8171 for the extra slots),
// so the slot is one of either pass (sweep_pass_slot).
uint16_t tyre_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    place_rate_table(t); // the rolling tyre's states reach the speed approach
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
    t.fix_stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl);
    return slot;
}

// A main routine entered with a state the table holds, the table's words
// those of the listed state routines.
void state_table(RoutineSweep& t, Entry& e, uint32_t table, std::initializer_list<const KitLabel*> states) {
    const uint16_t slot = tyre_world(t, e);
    uint32_t n = 0;
    for (const KitLabel* s : states) t.fix_rom_word(table + 2 * n++, static_cast<uint16_t>(s->addr));
    t.fix_wram_word(wram::SpriteState + slot, static_cast<uint16_t>(t.rng_() % n));
}

void half_tyre(RoutineSweep& t, Entry& e) {
    state_table(t, e, 0xBFDCC5, {&lbl::CODE_BFDCCB, &lbl::CODE_BFDD94, &lbl::CODE_BFDDA9});
}
void rolling_tyre(RoutineSweep& t, Entry& e) {
    state_table(t, e, 0xBFDE54,
                {&lbl::CODE_BFDE5E, &lbl::CODE_BFDF04, &lbl::CODE_BFDF1A, &lbl::CODE_BFDF2D, &lbl::CODE_BFDFAB});
}
void solid_sprite(RoutineSweep& t, Entry& e) { state_table(t, e, 0xBFDDC4, {&lbl::CODE_BFDDC6}); }

// The slow-fall hero state's run reaches the far speed approach through the
// hero physics step (both written, run for real): its rate table at $BF:B255
// and its shift chain at $BF:B273-$BF:B27B, which no routine file lists,
// are placed as for its sibling CODE_BF97D6, with the physics step's body
// answering as a stub. From seeded slots two seeds in three strayed through
// the bank's code and never ended; with the tyre routines written the third
// did not end either.
void slow_fall_state(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
    for (uint32_t i = 0; i < 9; ++i) t.fix_rom_word(0xBFB255u + 2u * i, rates[i]);
    for (uint32_t i = 0; i < 8; ++i) t.fix_rom_byte(0xBFB273u + i, 0x4A);
    t.fix_rom_byte(0xBFB27B, 0x60);
    t.fix_stub(lbl::CODE_BF858B, StubReturn::kRtl);
    input_step_stub(t);
}

// The landing exemption as the half tyre's landing (CODE_BFDC17) asks it:
// D = 0; the rider (DP $88) a hero's slot; scene mode 1 in three seeds of
// four; the entrance one whose byte of the table at $BC:BABA (cartridge
// data) is 7 in three seeds of four; the exemption records at $BF:DCA0
// (cartridge data: lowest y, first x, x end, then a word with bit 15 set)
// one to three boxes around the hero's position.
void landing_exemption(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t hero = r(2) ? 4 : 2;
    t.fix_wram_word(0x88, hero);
    t.fix_wram_word(0x32, r(4) ? 1 : static_cast<uint16_t>(2 + r(5)));
    const uint16_t entrance = r(256);
    t.fix_wram_word(0x3E, entrance);
    t.fix_rom_byte(0xBCBABAu + entrance, r(4) ? 7 : static_cast<uint8_t>(r(7)));
    const uint16_t x = static_cast<uint16_t>(0x100 + r(0x1000)), y = static_cast<uint16_t>(0x100 + r(0x400));
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), y);
    const uint32_t boxes = 1 + r(3);
    for (uint32_t k = 0; k < boxes; ++k) {
        const uint32_t at = 0xBFDCA0u + 6 * k;
        const uint16_t first = static_cast<uint16_t>(x - 0x40 + r(0x60));
        t.fix_rom_word(at, static_cast<uint16_t>(y - 0x20 + r(0x40)));
        t.fix_rom_word(at + 2, first);
        t.fix_rom_word(at + 4, static_cast<uint16_t>(first + 1 + r(0x60)));
    }
    t.fix_rom_word(0xBFDCA0u + 6 * boxes, static_cast<uint16_t>(0x8000 | t.rand16()));
}

const RuleFile kRules{
    {.label = "CODE_BFDC5B",
     .why = "the landing exemption that the half tyre's landing asks: the rider a hero, scene mode 1 and an "
            "entrance the entrance table marks 7 in most seeds, the exemption records boxes around the hero as "
            "the cartridge's table gives them (landing_exemption)",
     .fix = landing_exemption},
    {.label = "QVR1_NorSpr1B_HalfTire_Main",
     .why = "jumps through the state table at $BF:DCC5 (image data): the table's three words and a state 0-2, in "
            "the sprite code's world with the animation services stubbed",
     .jsl = true,
     .dead_stack = true,
     .fix = half_tyre},
    {.label = "QVR1_NorSpr1D_RollingTire_Main",
     .why = "jumps through the state table at $BF:DE54 (image data): the table's five words and a state 0-4, in "
            "the sprite code's world with the animation services stubbed",
     .jsl = true,
     .dead_stack = true,
     .fix = rolling_tyre},
    {.label = "QVR1_NorSpr21_UnknownSprite_Main",
     .why = "jumps through the one-word state table at $BF:DDC4 (image data): state 0, in the sprite code's world "
            "with the movement, animation and terrain services stubbed",
     .jsl = true,
     .dead_stack = true,
     .fix = solid_sprite},
    {.label = "CODE_BFDD94",
     .why = "the half tyre's holding state: the animation step stubbed and the tyre contact test in the sprite "
            "code's world (from a seeded slot the script and the box walk read anywhere)",
     .jsl = true,
     .dead_stack = true,
     .fix = [](RoutineSweep& t, Entry& e) { tyre_world(t, e); }},
    {.label = "CODE_BFDDC6",
     .why = "moves by Player_CallStateRoutine, whose table at $BF:F180 is image data, and queries the terrain "
            "through $1B0F: both stubbed, with the animation step, in the sprite code's world; its vertical speed "
            "below the rate's floor in some seeds",
     .jsl = true,
     .dead_stack = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = tyre_world(t, e);
             // A vertical speed below the animation rate's floor $00A0 either way in one seed in two.
             if (t.seed_index % 2)
                 t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rng_() % 0x13F - 0x9F));
         }},
    {.label = "CODE_BF9776",
     .why = "the far speed approach runs for real through the hero physics step: its rate table and shift chain "
            "placed, the hero's slot a main slot (seeded slots read the slot arrays on the I/O area and stray "
            "through the bank's code); the physics step's body answers as a stub",
     .fix = slow_fall_state},
};

} // namespace
} // namespace routine_sweep
