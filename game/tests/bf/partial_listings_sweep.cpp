// Sweep rules of bank $BF: the routines whose listings leave bytes of the
// cartridge unknown, where the interpreter runs on from the last listed
// instruction. The fixture's cartridge holds no bytes there: the rules put
// NOPs in the unknown stretch (after the load of X its steps name), so that
// both runs go on into the listed instructions after it.
#include "input_step_stub.h"
#include "placement_approach_gap.h"

namespace routine_sweep {
namespace {

void nops(RoutineSweep& t, uint32_t from, uint32_t to) {
    for (uint32_t a = from; a <= to; ++a) t.fix_rom_byte(a, 0xEA);
}

const RuleFile kRules{
    {.label = "CODE_BF98F7",
     .why = "NOPs at the unknown $BF:995B-$9965; terrain collision B (the level's collision data) answers as a stub",
     .fix = [](RoutineSweep& t, Entry&) {
         nops(t, 0xBF995B, 0xBF9965);
         t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
     }},
    {.label = "CODE_BF9538",
     .why = "LDX $82 and NOPs in the blocks at $BF:9567 and $BF:9571 up to their listed calls; the input step "
            "meets it as a stub (input_step_stub)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) {
         for (uint32_t block : {0xBF9567u, 0xBF9571u}) {
             t.fix_rom_byte(block, 0xA6); // LDX $82
             t.fix_rom_byte(block + 1, 0x82);
         }
         nops(t, 0xBF9569, 0xBF956C);
         nops(t, 0xBF9573, 0xBF957B);
         input_step_stub(t);
     }},
    {.label = "CODE_BF8BFD",
     .why = "steps 2 to 9 in a plain form and NOPs at the unknown $BF:8C06-$8C4F, up to the listed RTL; the "
            "callees (the hero's world) answer as stubs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) {
         const std::vector<uint8_t> b = placement_approach_gap::bytes();
         for (size_t i = 0; i < b.size(); ++i) t.fix_rom_byte(placement_approach_gap::kAt + static_cast<uint32_t>(i), b[i]);
         for (const KitLabel* l : {&lbl::CODE_BFAF38, &lbl::CODE_BF8C67, &lbl::CODE_BF8C8E, &lbl::CODE_BF8CB0,
                                   &lbl::Sprite_TerrainCollisionB})
             t.fix_stub(*l, StubReturn::kRts);
         for (const KitLabel* l : {&lbl::Anim_Advance, &lbl::CODE_BF8AA8, &lbl::CODE_BCB82A})
             t.fix_stub(*l, StubReturn::kRtl);
     }},
    {.label = "CODE_BFCEDD",
     .why = "NOPs at the unknown $BF:CEF2-$CEFA",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { nops(t, 0xBFCEF2, 0xBFCEFA); }},
};

} // namespace
} // namespace routine_sweep
