// Sweep rules of bank $80: the routines whose listings leave bytes of the
// cartridge unknown, where the interpreter runs on from the last listed
// instruction. The fixture's cartridge holds no bytes there: the rules put
// the steps in a plain form, or a jump to the next listed stretch, in each
// unknown stretch, so that both runs go on through the listed instructions
// after it.
#include "picture_screen_gaps.h"
#include "screen_initialiser_gaps.h"
#include "sweep.h"

namespace routine_sweep {
namespace {

void put(RoutineSweep& t, const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& chunks) {
    for (const auto& [at, bytes] : chunks)
        for (size_t i = 0; i < bytes.size(); ++i) t.fix_rom_byte(at + static_cast<uint32_t>(i), bytes[i]);
}

void jump(RoutineSweep& t, uint32_t at, uint16_t to) {
    t.fix_rom_byte(at, 0x4C); // JMP to
    t.fix_rom_word(at + 1, to);
}

const RuleFile kRules{
    {.label = "CODE_80D4C5",
     .why = "the steps of the unknown $80:D4CC-$D509 and $80:D523-$D53D in a plain form (picture_screen_gaps.h)",
     .fix = [](RoutineSweep& t, Entry&) { put(t, picture_screen_gaps::chunks()); }},
    {.label = "CODE_80DAE5",
     .why = "a JMP over the unknown $80:DB01-$DB17 to the listed call block at $80:DB18; the time-out's "
            "initialiser runs for real with its unknown stretches in a plain form (screen_initialiser_gaps.h); "
            "the line-stretch and band effects answer as stubs (from the seeded WRAM their runs reach the "
            "interpreter's caps; their own rules give them their state)",
     .fix = [](RoutineSweep& t, Entry&) {
         jump(t, 0x80DB01, 0xDB18);
         for (const KitLabel* l : {&lbl::CODE_80DB85, &lbl::CODE_80DC94, &lbl::CODE_80DD04})
             t.fix_stub(*l, StubReturn::kRts);
         put(t, screen_initialiser_gaps::chunks());
     }},
    {.label = "CODE_80C9B4",
     .why = "the steps of the unknown $80:C9B7-$C9B9, $80:CA39-$CA4A and $80:CA8A-$CC85 in a plain form "
            "(screen_initialiser_gaps.h), on to the listed stretches after them",
     .fix = [](RoutineSweep& t, Entry&) { put(t, screen_initialiser_gaps::chunks()); }},
};

} // namespace
} // namespace routine_sweep
