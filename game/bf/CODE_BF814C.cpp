// Makes room in video memory before a spawn: when no 32-tile sprite block is
// free (CODE_BDF36E returns carry set) it runs CODE_BF80F0, which despawns
// the main sprite of lowest despawn priority, with the caller's data bank
// saved around it. Returns carry clear in every case: it does not report
// whether a slot was freed; the spawn that follows reports its own failure.
// extent: $BF:814C-$8158, the routine's stated addresses
// stated at: $BF:814C JSL CODE_BDF36E
// stated at: $BF:8150 BCS $8153
// stated at: $BF:8152 RTS
// stated at: $BF:8153 PHB
// stated at: $BF:8154 JSR CODE_BF80F0
// stated at: $BF:8157 PLB
// stated at: $BF:8158 RTS
//
// precision: instruction
//
//   $BF:814C  22 6E F3 BD  JSL $BD:F36E
//   $BF:8150  B0 01        BCS $8153
//   $BF:8152  60           RTS
//   $BF:8153  8B           PHB
//   $BF:8154  20 F0 80     JSR $80F0
//   $BF:8157  AB           PLB
//   $BF:8158  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF814C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF814C_M0X0", 0xBF814C);

    KIT_BLOCK(0xBF814C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF36E, 0xBF814C);                         // $BF:814C  JSL $BD:F36E

    KIT_BLOCK(0xBF8150, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF8150, cpu->flag_c)) goto block_8153; // $BF:8150  BCS $8153

    KIT_BLOCK(0xBF8152, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8152);                                           // $BF:8152  RTS

block_8153:
    KIT_BLOCK(0xBF8153, kit_cycles(kW16, kW16, {0x8B, 0x20}));
    kit_phb(cpu);                                                // $BF:8153  PHB
    KIT_JSR(lbl::CODE_BF80F0, 0xBF8154);                         // $BF:8154  JSR $80F0

    KIT_BLOCK(0xBF8157, kit_cycles(kW16, kW16, {0xAB, 0x60}));
    kit_plb(cpu);                                                // $BF:8157  PLB
    KIT_RTS(0xBF8158);                                           // $BF:8158  RTS
}
