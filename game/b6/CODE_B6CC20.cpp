// Selection wait of sub-controller B: while MinigameResult is 0, RTL. Otherwise CurrentSpriteSlot
// = the reporting candidate s, the object $B5:F6BD is spawned with it as the current sprite
// (CODE_B5802F, carry not tested; the controller's slot kept on the stack), MinigamePhase + 1,
// MinigameParam 0 and MinigameResult = 1 when MinigamePick is s, else 2; on 1 the item display
// shows its saved frame again. RTL with CurrentSpriteSlot left at s, so the sprite pass goes on
// after slot s.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by the description: they
// end 2 bytes before the next label ($B6:CC53), which stay unlisted.
// extent: $B6:CC20-$CC52, up to the next label CODE_B6CC53
// gap: $B6:CC51-$CC52 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:CC25-$CC26 STA $82 direct page (shortest)
// free bytes: $B6:CC39-$CC3A CPY $82 direct page (shortest)
// free bytes: $B6:CC3D DEC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:CC20  B9 09 12     LDA $1209,Y
//   $B6:CC23  F0 2B        BEQ $CC50
//   $B6:CC25  85 82        STA $82
//   $B6:CC27  5A           PHY
//   $B6:CC28  A0 BD F6     LDY #$F6BD
//   $B6:CC2B  22 2F 80 B5  JSL $B5:802F
//   $B6:CC2F  FA           PLX
//   $B6:CC30  FE 61 15     INC $1561,X
//   $B6:CC33  A9 02 00     LDA #$0002
//   $B6:CC36  BC C1 0F     LDY $0FC1,X
//   $B6:CC39  C4 82        CPY $82
//   $B6:CC3B  D0 01        BNE $CC3E
//   $B6:CC3D  3A           DEC A
//   $B6:CC3E  9E F9 14     STZ $14F9,X
//   $B6:CC41  9D 09 12     STA $1209,X
//   $B6:CC44  4A           LSR A
//   $B6:CC45  90 09        BCC $CC50
//   $B6:CC47  BC C5 14     LDY $14C5,X
//   $B6:CC4A  B9 F9 14     LDA $14F9,Y
//   $B6:CC4D  99 11 0D     STA $0D11,Y
//   $B6:CC50  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CC20_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CC20_M0X0", 0xB6CC20);

    KIT_BLOCK(0xB6CC20, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CC20, 0x1209)));  // $B6:CC20  LDA $1209,Y
    if (kit_branch(cpu, 0xB6CC20, cpu->flag_z)) goto block_CC50;         // $B6:CC23  BEQ $CC50

    KIT_BLOCK(0xB6CC25, kit_cycles(kW16, kW16, {0x85, 0x5A, 0xA0, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CC25, 0x82), cpu->a);                // $B6:CC25  STA $82
    kit_phy16(cpu);                                                      // $B6:CC27  PHY
    kit_ldy16(cpu, 0xF6BD);                                              // $B6:CC28  LDY #$F6BD
    KIT_JSL(lbl::CODE_B5802F, 0xB6CC2B);                                 // $B6:CC2B  JSL $B5:802F

    KIT_BLOCK(0xB6CC2F, kit_cycles(kW16, kW16, {0xFA, 0xFE, 0xA9, 0xBC, 0xC4, 0xD0}));
    kit_plx16<kNoFlags>(cpu);                                            // $B6:CC2F  PLX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $B6:CC30  INC $1561,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:CC33  LDA #$0002
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC2F, 0x0FC1))); // $B6:CC36  LDY $0FC1,X
    kit_cpy16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CC2F, 0x82))); // $B6:CC39  CPY $82
    if (kit_branch(cpu, 0xB6CC2F, !cpu->flag_z)) goto block_CC3E;        // $B6:CC3B  BNE $CC3E

    KIT_BLOCK(0xB6CC3D, kit_cycles(kW16, kW16, {0x3A}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:CC3D  DEC A

block_CC3E:
    KIT_BLOCK(0xB6CC3E, kit_cycles(kW16, kW16, {0x9E, 0x9D, 0x4A, 0x90}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:CC3E  STZ $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $B6:CC41  STA $1209,X
    kit_lsr_a16(cpu);                                                    // $B6:CC44  LSR A
    if (kit_branch(cpu, 0xB6CC3E, !cpu->flag_c)) goto block_CC50;        // $B6:CC45  BCC $CC50

    KIT_BLOCK(0xB6CC47, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x99}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC47, 0x14C5))); // $B6:CC47  LDY $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CC47, 0x14F9)));  // $B6:CC4A  LDA $14F9,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $B6:CC4D  STA $0D11,Y

block_CC50:
    KIT_BLOCK(0xB6CC50, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CC50);                                                   // $B6:CC50  RTL
}
