// Small flier movement script, animation: state 3 and animation $FF (Anim_Start, with DB and Y
// pushed around it); the step ends with Y right after the command byte.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:955F $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:9572 BRA, not JMP (shortest)
// stated at: $B6:955F block
// stated at: $B6:956C JSL Anim_Start
// stated at: $B6:9570 block
//
// precision: reconstructed
//
//   $B6:955F  A6 82        LDX $82
//   $B6:9561  A9 03 00     LDA #$0003
//   $B6:9564  9D 29 10     STA $1029,X
//   $B6:9567  8B           PHB
//   $B6:9568  5A           PHY
//   $B6:9569  A9 FF 00     LDA #$00FF
//   $B6:956C  22 AF 80 BE  JSL $BE:80AF
//   $B6:9570  7A           PLY
//   $B6:9571  AB           PLB
//   $B6:9572  80 DE        BRA $9552
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6955F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6955F_M0X0", 0xB6955F);

    KIT_BLOCK(0xB6955F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x8B, 0x5A, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6955F, 0x82))); // $B6:955F  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:9561  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9564  STA $1029,X
    kit_phb(cpu);                                                        // $B6:9567  PHB
    kit_phy16(cpu);                                                      // $B6:9568  PHY
    kit_lda16(cpu, 0x00FF);                                              // $B6:9569  LDA #$00FF
    KIT_JSL(lbl::Anim_Start, 0xB6956C);                                  // $B6:956C  JSL $BE:80AF

    KIT_BLOCK(0xB69570, kit_cycles(kW16, kW16, {0x7A, 0xAB, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:9570  PLY
    kit_plb(cpu);                                                        // $B6:9571  PLB
    KIT_JMP(lbl::CODE_B69552, 0xB69572);                                 // $B6:9572  BRA $9552
}
