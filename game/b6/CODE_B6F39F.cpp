// Entrance-triggered hero launcher, burst: sound effect $14, SpritePassFlags cleared, the launcher
// hidden (frame $0D11, pose $0AE5) and out of the collision searches ($11A1), five objects spawned
// from the init scripts $B5:8985, $8B01, $8B17, $8B2D and $8B43 with the launcher's flip bit (bit
// 14 of $0C69) inverted while they are made (restored after the fifth; the spawns' carry is not
// tested), then a screen shake of amplitude $0500.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F3F3) fixes their length.
// free bytes: $B6:F3A9-$F3AA LDX $82 direct page (shortest)
// free bytes: $B6:F3E0-$F3E1 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F39F  A9 14 00     LDA #$0014
//   $B6:F3A2  22 09 FB BF  JSL $BF:FB09
//   $B6:F3A6  9C 29 19     STZ $1929
//   $B6:F3A9  A6 82        LDX $82
//   $B6:F3AB  9E 11 0D     STZ $0D11,X
//   $B6:F3AE  9E E5 0A     STZ $0AE5,X
//   $B6:F3B1  9E A1 11     STZ $11A1,X
//   $B6:F3B4  BD 69 0C     LDA $0C69,X
//   $B6:F3B7  49 00 40     EOR #$4000
//   $B6:F3BA  9D 69 0C     STA $0C69,X
//   $B6:F3BD  A0 85 89     LDY #$8985
//   $B6:F3C0  22 2F 80 B5  JSL $B5:802F
//   $B6:F3C4  A0 01 8B     LDY #$8B01
//   $B6:F3C7  22 2F 80 B5  JSL $B5:802F
//   $B6:F3CB  A0 17 8B     LDY #$8B17
//   $B6:F3CE  22 2F 80 B5  JSL $B5:802F
//   $B6:F3D2  A0 2D 8B     LDY #$8B2D
//   $B6:F3D5  22 2F 80 B5  JSL $B5:802F
//   $B6:F3D9  A0 43 8B     LDY #$8B43
//   $B6:F3DC  22 2F 80 B5  JSL $B5:802F
//   $B6:F3E0  A6 82        LDX $82
//   $B6:F3E2  BD 69 0C     LDA $0C69,X
//   $B6:F3E5  49 00 40     EOR #$4000
//   $B6:F3E8  9D 69 0C     STA $0C69,X
//   $B6:F3EB  A9 00 05     LDA #$0500
//   $B6:F3EE  22 FA 96 BE  JSL $BE:96FA
//   $B6:F3F2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F39F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F39F_M0X0", 0xB6F39F);

    KIT_BLOCK(0xB6F39F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0014);                                              // $B6:F39F  LDA #$0014
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6F3A2);                          // $B6:F3A2  JSL $BF:FB09

    KIT_BLOCK(0xB6F3A6, kit_cycles(kW16, kW16, {0x9C, 0xA6, 0x9E, 0x9E, 0x9E, 0xBD, 0x49, 0x9D, 0xA0, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $B6:F3A6  STZ $1929
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F3A6, 0x82))); // $B6:F3A9  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B6:F3AB  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $B6:F3AE  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:F3B1  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F3A6, 0x0C69))); // $B6:F3B4  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:F3B7  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:F3BA  STA $0C69,X
    kit_ldy16(cpu, 0x8985);                                              // $B6:F3BD  LDY #$8985
    KIT_JSL(lbl::CODE_B5802F, 0xB6F3C0);                                 // $B6:F3C0  JSL $B5:802F

    KIT_BLOCK(0xB6F3C4, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B01);                                              // $B6:F3C4  LDY #$8B01
    KIT_JSL(lbl::CODE_B5802F, 0xB6F3C7);                                 // $B6:F3C7  JSL $B5:802F

    KIT_BLOCK(0xB6F3CB, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B17);                                              // $B6:F3CB  LDY #$8B17
    KIT_JSL(lbl::CODE_B5802F, 0xB6F3CE);                                 // $B6:F3CE  JSL $B5:802F

    KIT_BLOCK(0xB6F3D2, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B2D);                                              // $B6:F3D2  LDY #$8B2D
    KIT_JSL(lbl::CODE_B5802F, 0xB6F3D5);                                 // $B6:F3D5  JSL $B5:802F

    KIT_BLOCK(0xB6F3D9, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B43);                                              // $B6:F3D9  LDY #$8B43
    KIT_JSL(lbl::CODE_B5802F, 0xB6F3DC);                                 // $B6:F3DC  JSL $B5:802F

    KIT_BLOCK(0xB6F3E0, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x49, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F3E0, 0x82))); // $B6:F3E0  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F3E0, 0x0C69))); // $B6:F3E2  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:F3E5  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:F3E8  STA $0C69,X
    kit_lda16(cpu, 0x0500);                                              // $B6:F3EB  LDA #$0500
    KIT_JSL(lbl::CODE_BE96FA, 0xB6F3EE);                                 // $B6:F3EE  JSL $BE:96FA

    KIT_BLOCK(0xB6F3F2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F3F2);                                                   // $B6:F3F2  RTS
}
