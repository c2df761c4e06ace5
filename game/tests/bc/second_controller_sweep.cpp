// Sweep rules of bank $BC: the second controller's tools (the sprite pick,
// the song and sound-effect selection) and the hitbox corner overlay.
#include "sweep.h"

#include "wram/level_flow.h"
#include "wram/level_setup.h"

namespace routine_sweep {
namespace {

// The picked slot as the game leaves it: an even offset 0-$32. From any
// other start the console's walk never comes back to it (the translation
// bounds it, the interpreter that resumes a yield does not).
void picked_slot(RoutineSweep& t, Entry&) {
    t.fix_wram_word(0x1E45, static_cast<uint16_t>(2 * (t.rng_() % 26)));
}

const RuleFile kRules{
    {.label = "CODE_BCAC92",
     .why = "the picked slot an even offset 0-$32, as the pick walks leave it (from another start the console's walk never ends)",
     .fix = picked_slot},
    {.label = "CODE_BCAD53",
     .why = "the song upload CODE_B99036 waits on the sound CPU: stubbed (RTL)",
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B99036, StubReturn::kRtl); }},
    {.label = "CODE_BCAD76",
     .why = "the sound-effect request Sound_QueueSFX_Far waits on the sound CPU: stubbed (RTL)",
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl); }},
    {.label = "CODE_BCB4A6",
     .why = "the game-flow sequence as it runs: one of the three step tables its starts give ($80:81E3 "
            "from CODE_80806F, $80:81E5 from CODE_80822E and Level_HandleExit, $80:81E9 from this routine's own "
            "restart) and a step index 0-3 within it, since Start's road fetches the next step word at "
            "$00:table + 2 x index; pad 1's held and new words as a player gives them",
     .fix =
         [](RoutineSweep& t, Entry&) {
             static const uint16_t kTables[] = {0x81E3, 0x81E5, 0x81E9};
             t.fix_wram_word(wram::SequenceStepTable, kTables[t.rng_() % 3]);
             t.fix_wram_word(wram::SequenceStepIndex, static_cast<uint16_t>(t.rng_() % 4));
             // Pad 1 as the player holds it: in half the frames neither B nor X held (the moves by
             // the direction pad), Start newly pressed in one of four.
             uint16_t held = t.rand16();
             if (t.rng_() % 2) held = static_cast<uint16_t>(held & ~0x8040);
             t.fix_wram_word(0x0500, held);
             t.fix_wram_word(0x0504, static_cast<uint16_t>((t.rand16() & ~0x1000) | (t.rng_() % 4 ? 0 : 0x1000)));
         }},
    {.label = "CODE_BCB76F",
     .why = "as its only caller CODE_BCB6E4 calls it: D = 0, X one of the four position pairs DP $54-$5A, A one "
            "of the corner attributes $3000, $7000, $B000, $F000 and Y an entry of the OAM shadow buffer "
            "(OamWritePointer)",
     .fix = [](RoutineSweep& t, Entry& e) {
         static const uint16_t kCorners[] = {0x3000, 0x7000, 0xB000, 0xF000};
         const uint32_t k = t.rng_() % 4;
         e.d = 0;
         e.x = static_cast<uint16_t>(0x54 + 2 * k);
         e.a = kCorners[k];
         e.y = static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128));
     }},
};

// A vertical-span record as the span tools keep them (three words: x, upper and lower line, in
// the camera's coordinates) at X in low WRAM, D = 0, near the camera: its screen x from -64 to
// 319 and its lines from -32 to 255, so that each marker falls on the screen or off either edge;
// OamWritePointer an entry of the buffer.
void span_record(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t cam_x = t.rand16(), cam_y = t.rand16();
    t.fix_wram_word(0x088B, cam_x);
    t.fix_wram_word(0x0895, cam_y);
    e.x = 0x1F00;
    t.fix_wram_word(0x1F00, static_cast<uint16_t>(cam_x - 0x40 + t.rng_() % 0x180));
    t.fix_wram_word(0x1F02, static_cast<uint16_t>(cam_y - 0x20 + t.rng_() % 0x120));
    t.fix_wram_word(0x1F04, static_cast<uint16_t>(cam_y - 0x20 + t.rng_() % 0x120));
    t.fix_wram_word(0x8E, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128)));
}

// The second controller's selections as the tools keep them: SelectedEffectNumber ($1B3D) 0-$76
// and the song number ($1B3F) 0-$1A, each at either end of its range in one seed of three.
void selections(RoutineSweep& t, Entry&) {
    const uint32_t end = t.rng_() % 3;
    t.fix_wram_word(0x1B3D, end == 0 ? uint16_t{0} : end == 1 ? uint16_t{0x76} : static_cast<uint16_t>(t.rng_() % 0x77));
    const uint32_t song_end = t.rng_() % 3;
    t.fix_wram_word(0x1B3F, song_end == 0 ? uint16_t{0} : song_end == 1 ? uint16_t{0x1A} : static_cast<uint16_t>(t.rng_() % 0x1B));
}

// The picked slot as the pick walks leave it (picked_slot), holding a sprite of type 3 (the one
// the position tools move) in half the seeds; D = 0.
void picked_type(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t slot = static_cast<uint16_t>(2 * (t.rng_() % 26));
    t.fix_wram_word(0x1E45, slot);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), 3);
}

// A camera shift as the pad handler runs it: MoveStep ($1E3F) 1 or 8 (0 after the screen's RAM
// clear, one seed in six), the camera words 0-$7FFF, below the step in one seed of four.
void camera_shift(RoutineSweep& t, Entry&) {
    const uint32_t k = t.rng_() % 6;
    const uint16_t step = k == 0 ? uint16_t{0} : k % 2 ? uint16_t{1} : uint16_t{8};
    t.fix_wram_word(0x1E3F, step);
    for (uint16_t w : {uint16_t{0x088B}, uint16_t{0x0895}})
        t.fix_wram_word(w, t.rng_() % 4 ? static_cast<uint16_t>(t.rng_() % 0x8000) : static_cast<uint16_t>(t.rng_() % 8));
}

const RuleFile kToolRules{
    {.label = "CODE_BCAD85", .why = "the effect number 0-$76 as the selection keeps it, at its ends or between (selections)", .fix = selections},
    {.label = "CODE_BCAD9F", .why = "the effect number 0-$76 as the selection keeps it, at its ends or between (selections)", .fix = selections},
    {.label = "CODE_BCAD92", .why = "the song number 0-$1A as the selection keeps it, at its ends or between (selections)", .fix = selections},
    {.label = "CODE_BCADAF", .why = "the song number 0-$1A as the selection keeps it, at its ends or between (selections)", .fix = selections},
    {.label = "CODE_BCADFA", .why = "the picked slot as the pick walks leave it, of type 3 or not (picked_type)", .fix = picked_type},
    {.label = "CODE_BCAE14", .why = "the picked slot as the pick walks leave it, of type 3 or not (picked_type)", .fix = picked_type},
    {.label = "CODE_BCAE2E", .why = "the picked slot as the pick walks leave it, of type 3 or not (picked_type)", .fix = picked_type},
    {.label = "CODE_BCAE48", .why = "the picked slot as the pick walks leave it, of type 3 or not (picked_type)", .fix = picked_type},
    {.label = "CODE_BCAF61",
     .why = "the pad handler's camera shift: MoveStep 1 or 8 (0 after the RAM clear), the camera words 0-$7FFF "
            "(camera_shift)",
     .fix = camera_shift},
};

const RuleFile kSpanRules{
    {.label = "CODE_BCB321",
     .why = "a vertical-span record near the camera at X, as the span tools pass them (span_record): the markers "
            "on the screen or off its edges; OamWritePointer in the buffer",
     .fix = span_record},
};

// ---- The pick walks' bound as a mend (both sides) --------------------------------
// From a start that is not one of the 26 offsets both sides end the walk where
// its 26th step leads (the mend at the loop's head), so such starts are swept
// too: in one seed of four an odd start or one past $32 below $0100 (the walk
// reads type words within $0D45-$0E44).
// The main slots' type words ($0D45, offsets 0-$32) as the sprite pass
// keeps them: in three seeds of four one to three slots hold type 3, the
// kind the walks pick, the others seeded; a seeded word is 3 but for one
// slot in 65,536.
void walk_start(RoutineSweep& t, Entry& e) {
    if (t.seed_index % 4) {
        const uint32_t n = 1 + t.rng_() % 3;
        for (uint32_t k = 0; k < n; ++k) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 2 * (t.rng_() % 26)), 3);
    }
    if (t.rng_() % 4 == 0) {
        uint16_t s = static_cast<uint16_t>(t.rng_() % 0x100);
        if ((s & 1) == 0 && s <= 0x32) s |= 1;
        t.fix_wram_word(0x1E45, s);
    } else {
        picked_slot(t, e);
    }
}

const RuleFile kWalkRules{
    {.label = "CODE_BCADBF",
     .why = "the picked slot an even offset 0-$32, or in one seed of four an invalid start below $0100 (the mend ends "
            "the walk after 26 steps); seeded starts read type words anywhere; one to three slots of type 3, the kind "
            "the walk picks, in three seeds of four",
     .fix = walk_start},
    {.label = "CODE_BCADDB",
     .why = "the picked slot an even offset 0-$32, or in one seed of four an invalid start below $0100 (the mend ends "
            "the walk after 26 steps); seeded starts read type words anywhere; one to three slots of type 3, the kind "
            "the walk picks, in three seeds of four",
     .fix = walk_start},
};
// ---- end of the pick walks' bound ---------------------------------------------------

} // namespace
} // namespace routine_sweep
