// Left handler that walks only a hero facing right: BIT of the hero's
// attribute word $0C69 copies its facing bit (bit 14) into V; with it set
// (facing left) the routine returns, else it goes on in the left walk step
// CODE_BFB64B without pushing a return address, whose RTS then returns to
// Player_ProcessInput.
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFB5DA_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA6, 0x3C, 0x70}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot)));  // LDX $82
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, wram::SpriteAttributes))); // BIT $0C69,X
    if (!kit_branch(cpu, e, cpu->flag_v)) {                                   // BVS: faces left
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x80}));
        KIT_JMP(lbl::CODE_BFB64B, e);                                         // BRA $B64B
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(e);                                                               // RTS
}

} // namespace CODE_BFB5DA_ns

int CODE_BFB5DA_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB5DA_M0X0", 0xBFB5DA, CODE_BFB5DA_ns::body); }
