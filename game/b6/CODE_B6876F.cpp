// Hit test of the beaver enemy (type $4D), called by JSR from its active
// state once per frame. A hit word $1595 of 0 returns carry clear with
// nothing changed. Any other value defeats the beaver: the hit word is
// cleared, state 1, contact mask $11A1 = 0, y speed $0600, $0B8D = $00F4,
// animation $015C and the type's hit sound (CODE_BFFA85, effect $43 for this
// type); carry set tells the active state to end its frame at once.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: $B6:876F $B6:8778 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:8776 block
// stated at: $B6:8777 RTS
// stated at: $B6:8778 block
// stated at: $B6:8795 JSL Anim_Start
// stated at: $B6:8799 JSL CODE_BFFA85
// stated at: $B6:879D block
// stated at: $B6:879E RTS
//
// precision: reconstructed
//
//   $B6:876F  A6 82        LDX $82
//   $B6:8771  BD 95 15     LDA $1595,X
//   $B6:8774  D0 02        BNE $8778
//   $B6:8776  18           CLC
//   $B6:8777  60           RTS
//   $B6:8778  A6 82        LDX $82
//   $B6:877A  9E 95 15     STZ $1595,X
//   $B6:877D  A9 01 00     LDA #$0001
//   $B6:8780  9D 29 10     STA $1029,X
//   $B6:8783  9E A1 11     STZ $11A1,X
//   $B6:8786  A9 00 06     LDA #$0600
//   $B6:8789  9D F1 0E     STA $0EF1,X
//   $B6:878C  A9 F4 00     LDA #$00F4
//   $B6:878F  9D 8D 0B     STA $0B8D,X
//   $B6:8792  A9 5C 01     LDA #$015C
//   $B6:8795  22 AF 80 BE  JSL $BE:80AF
//   $B6:8799  22 85 FA BF  JSL $BF:FA85
//   $B6:879D  38           SEC
//   $B6:879E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6876F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6876F_M0X0", 0xB6876F);

    KIT_BLOCK(0xB6876F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6876F, 0x82))); // $B6:876F  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6876F, 0x1595)));  // $B6:8771  LDA $1595,X
    if (kit_branch(cpu, 0xB6876F, !cpu->flag_z)) goto block_8778;        // $B6:8774  BNE $8778

    KIT_BLOCK(0xB68776, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:8776  CLC
    KIT_RTS(0xB68777);                                                   // $B6:8777  RTS

block_8778:
    KIT_BLOCK(0xB68778, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68778, 0x82))); // $B6:8778  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:877A  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:877D  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:8780  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:8783  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:8786  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:8789  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $B6:878C  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:878F  STA $0B8D,X
    kit_lda16(cpu, 0x015C);                                              // $B6:8792  LDA #$015C
    KIT_JSL(lbl::Anim_Start, 0xB68795);                                  // $B6:8795  JSL $BE:80AF

    KIT_BLOCK(0xB68799, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA85, 0xB68799);                                 // $B6:8799  JSL $BF:FA85

    KIT_BLOCK(0xB6879D, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:879D  SEC
    KIT_RTS(0xB6879E);                                                   // $B6:879E  RTS
}
