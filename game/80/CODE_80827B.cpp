// Game-flow step: start a level. HDMA, NMI and the joypad auto-read off
// (CODE_8081F5); DB = $80; all of VRAM cleared (CODE_80A8B4); DP $4A-$FF and
// WRAM $0687-$1FFF cleared (CODE_B88261); PPU and DMA registers reset
// (CODE_80A8AD); LevelFlags and the checkpoint entrance from the return
// entrance (CODE_8082E8). The entrance: ReturnEntranceNumber, or, once after
// a screen exit (ScreenLeftFlag, then cleared), the byte at $7E:F9FC +
// EntranceNumber (a long indexed read: an index from $0604 on reaches bank
// $7F); entrance 0 becomes $0016. LevelFlags = the entrance's word of
// LevelFlagsTable ($81:D102 + 2 x entrance, carrying into bank $82); A =
// EntranceNumber; the load chain CODE_8082FE, which ends by advancing the
// sequence; NMITIMEN = $81 as the last write; RTS with DB = $80.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_flow.h"
#include "wram/shared.h"

namespace CODE_80827B_ns {

using namespace wram;

KIT_EFFECT_BODY(level_start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_8081F5);                                      // JSR $81F5
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                          // PHK
    kit_plb(cpu);                                                          // PLB
    KIT_EFFECT_JSR(lbl::CODE_80A8B4);                                      // JSR $A8B4
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B88261);                                      // JSL $B8:8261
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80A8AD);                                      // JSR $A8AD
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_8082E8);                                      // JSR $82E8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ScreenLeftFlag)));           // LDA $0527
    if (cpu->flag_z) {                                                     // BEQ: the return entrance
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x85}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber))); // LDA $40
        kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);          // STA $3E
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0xA6, 0xBF, 0x29, 0x85}));
        kit_wr16(cpu, kit_abs(cpu, ScreenLeftFlag), 0);                    // STZ $0527
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));  // LDX $3E
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EF9FC)));          // LDA $7E:F9FC,X
        kit_and16(cpu, 0x00FF);                                            // AND #$00FF
        kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);          // STA $3E
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));      // LDA $3E
    if (cpu->flag_z) {                                                     // BNE over the substitute
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x85}));
        kit_lda16(cpu, 0x0016);                                            // LDA #$0016
        kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);          // STA $3E
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBF, 0x8D, 0xA5, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));      // LDA $3E
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tax16(cpu);                                                        // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));              // LDA $81:D102,X
    kit_wr16(cpu, kit_abs(cpu, LevelFlags), cpu->a);                       // STA $1E15
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));      // LDA $3E
    KIT_EFFECT_JSR(lbl::CODE_8082FE);                                      // JSR $82FE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                    // SEP #$20
    kit_lda8(cpu, 0x81);                                                   // LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                            // STA $4200
    kit_rep(cpu, 0x20);                                                    // REP #$20
    KIT_RTS(at);                                                           // RTS
}

} // namespace CODE_80827B_ns

int CODE_80827B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80827B_M0X0", 0x80827B, CODE_80827B_ns::level_start);
}
