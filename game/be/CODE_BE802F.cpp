// Starts animation A on the sprite in SpawnedSpriteSlot: CurrentSpriteSlot
// and SpawnedSpriteSlot are saved, the spawned slot becomes the current one
// for Anim_Start, and both are restored afterwards (A = CurrentSpriteSlot).
//
// Bytes reconstructed from the routine's steps; the known block addresses
// and cycle counts fix the instructions.
//
// free bytes: $BE:8030 $BE:8036 $BE:8041 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BE:8033 $BE:803E $86 direct page, not absolute $0086 (shortest)
// stated at: $BE:802F block
// stated at: $BE:803D block
//
// precision: reconstructed
//
//   $BE:802F  AA           TAX
//   $BE:8030  A5 82        LDA $82
//   $BE:8032  48           PHA
//   $BE:8033  A5 86        LDA $86
//   $BE:8035  48           PHA
//   $BE:8036  85 82        STA $82
//   $BE:8038  8A           TXA
//   $BE:8039  22 AF 80 BE  JSL $BE:80AF
//   $BE:803D  68           PLA
//   $BE:803E  85 86        STA $86
//   $BE:8040  68           PLA
//   $BE:8041  85 82        STA $82
//   $BE:8043  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE802F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE802F_M0X0", 0xBE802F);

    KIT_BLOCK(0xBE802F, kit_cycles(kW16, kW16, {0xAA, 0xA5, 0x48, 0xA5, 0x48, 0x85, 0x8A, 0x22}));
    kit_tax16<kNoFlags>(cpu);                                            // $BE:802F  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE802F, 0x82))); // $BE:8030  LDA $82
    kit_pha16(cpu);                                                      // $BE:8032  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE802F, 0x86))); // $BE:8033  LDA $86
    kit_pha16(cpu);                                                      // $BE:8035  PHA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE802F, 0x82), cpu->a);                // $BE:8036  STA $82
    kit_txa16(cpu);                                                      // $BE:8038  TXA
    KIT_JSL(lbl::Anim_Start, 0xBE8039);                                  // $BE:8039  JSL $BE:80AF

    KIT_BLOCK(0xBE803D, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0x6B}));
    kit_pla16<kNoFlags>(cpu);                                            // $BE:803D  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE803D, 0x86), cpu->a);                // $BE:803E  STA $86
    kit_pla16(cpu);                                                      // $BE:8040  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE803D, 0x82), cpu->a);                // $BE:8041  STA $82
    KIT_RTL(0xBE8043);                                                   // $BE:8043  RTL
}
