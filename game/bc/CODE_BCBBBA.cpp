// Saves the used bits of placement entries 0-127 ($1A2B-$1A3A to
// PlacementUsedCopy) with the entrance number in SavedPlacementEntrance.
// The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:BBBA  A5 3E        LDA $3E
//   $BC:BBBC  8D 37 05     STA $0537
//   $BC:BBBF  A2 10 00     LDX #$0010
//   $BC:BBC2  80 06        BRA $BBCA
//   $BC:BBC4  BD 2B 1A     LDA $1A2B,X
//   $BC:BBC7  9D 39 05     STA $0539,X
//   $BC:BBCA  CA           DEX
//   $BC:BBCB  CA           DEX
//   $BC:BBCC  10 F6        BPL $BBC4
//   $BC:BBCE  6B           RTL
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

int CODE_BCBBBA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBBBA_M0X0", 0xBCBBBA);

    KIT_BLOCK(0xBCBBBA, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xA2, 0x80}));
    kit_charge_dp(cpu, 0xBCBBBA);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));          // LDA $3E
    kit_wr16(cpu, kit_abs(cpu, wram::SavedPlacementEntrance), cpu->a);         // STA $0537
    kit_ldx16(cpu, 0x0010);                                                     // LDX #$0010
    goto block_BBCA;                                                            // BRA $BBCA

block_BBC4:
    KIT_BLOCK(0xBCBBC4, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_charge_page_cross(cpu, 0xBCBBC4, wram::PlacementUsedBits, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::PlacementUsedBits)));    // LDA $1A2B,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::PlacementUsedCopy), cpu->a);            // STA $0539,X

block_BBCA:
    KIT_BLOCK(0xBCBBCA, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16(cpu);                                                             // DEX
    kit_dex16(cpu);                                                             // DEX
    if (!cpu->flag_n) {                                                         // BPL $BBC4
        kit_charge_branch(cpu, 0xBCBBCA);
        goto block_BBC4;
    }

    KIT_BLOCK(0xBCBBCE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBBCE);                                                          // RTL
}
