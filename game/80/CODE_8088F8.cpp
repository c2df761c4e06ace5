// The entrance's extra sprite: on entrance $38 a sprite from the script at
// $B5:8DF9, on entrance $3B one from $B5:8E21 (CODE_B5804C, its result not
// used), on any other entrance nothing. 16-bit compares: a high byte other
// than 0 matches neither.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_8088F8_ns {

using namespace wram;

KIT_EFFECT_BODY(entrance_extra_sprite) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));     // LDA $3E
    uint16_t script = 0;
    kit_cmp16(cpu, 0x0038);                                               // CMP #$0038
    if (cpu->flag_z) {
        script = 0x8DF9;
    } else {
        kit_cmp16(cpu, 0x003B);                                           // CMP #$003B
        if (cpu->flag_z) script = 0x8E21;
    }
    if (script) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
        kit_ldy16(cpu, script);                                           // LDY #script
        KIT_EFFECT_JSL(lbl::CODE_B5804C);                                 // JSL $B5:804C
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_8088F8_ns

int CODE_8088F8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_8088F8_M0X0", 0x8088F8, CODE_8088F8_ns::entrance_extra_sprite);
}
