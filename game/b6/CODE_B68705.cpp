// Flying vulture, hit check (X from CurrentSpriteSlot): with no event ($1595 = 0) carry clear. Any
// event is the defeat: the event word cleared, state 1, collision class $11A1 = 0, y speed $0600,
// draw order $0B8D = $00F4, animation $00FD (Anim_Start) and sound $67; carry set. RTS.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B68738 exactly.
// free bytes: $B6:8705-$8706 LDX $82 direct page (shortest)
// free bytes: $B6:870E-$870F LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:8705  A6 82        LDX $82
//   $B6:8707  BD 95 15     LDA $1595,X
//   $B6:870A  D0 02        BNE $870E
//   $B6:870C  18           CLC
//   $B6:870D  60           RTS
//   $B6:870E  A6 82        LDX $82
//   $B6:8710  9E 95 15     STZ $1595,X
//   $B6:8713  A9 01 00     LDA #$0001
//   $B6:8716  9D 29 10     STA $1029,X
//   $B6:8719  9E A1 11     STZ $11A1,X
//   $B6:871C  A9 00 06     LDA #$0600
//   $B6:871F  9D F1 0E     STA $0EF1,X
//   $B6:8722  A9 F4 00     LDA #$00F4
//   $B6:8725  9D 8D 0B     STA $0B8D,X
//   $B6:8728  A9 FD 00     LDA #$00FD
//   $B6:872B  22 AF 80 BE  JSL $BE:80AF
//   $B6:872F  A9 67 00     LDA #$0067
//   $B6:8732  22 09 FB BF  JSL $BF:FB09
//   $B6:8736  38           SEC
//   $B6:8737  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68705_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68705_M0X0", 0xB68705);

    KIT_BLOCK(0xB68705, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68705, 0x82))); // $B6:8705  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68705, 0x1595)));  // $B6:8707  LDA $1595,X
    if (kit_branch(cpu, 0xB68705, !cpu->flag_z)) goto block_870E;        // $B6:870A  BNE $870E

    KIT_BLOCK(0xB6870C, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:870C  CLC
    KIT_RTS(0xB6870D);                                                   // $B6:870D  RTS

block_870E:
    KIT_BLOCK(0xB6870E, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6870E, 0x82))); // $B6:870E  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:8710  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:8713  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:8716  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:8719  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:871C  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:871F  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $B6:8722  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:8725  STA $0B8D,X
    kit_lda16(cpu, 0x00FD);                                              // $B6:8728  LDA #$00FD
    KIT_JSL(lbl::Anim_Start, 0xB6872B);                                  // $B6:872B  JSL $BE:80AF

    KIT_BLOCK(0xB6872F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0067);                                              // $B6:872F  LDA #$0067
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB68732);                          // $B6:8732  JSL $BF:FB09

    KIT_BLOCK(0xB68736, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:8736  SEC
    KIT_RTS(0xB68737);                                                   // $B6:8737  RTS
}
