// Spawn and link the child: room made (CODE_BF8148), a sprite from $B5:FC93
// (CODE_B5804C); the spawner's $14F9,X = SpawnedSpriteSlot, the child's
// $0DED = the spawner's, the spawner's $11A1,X = 3 and $109D,X = 2; sound
// effect $17 (Sound_QueueSFX_Alt_Far). Long return.
//
// A failed spawn (carry set) leaves the child's $0DED store out (mend
// spawn_failed at $BE:EE7C, on to the spawner's own stores), so nothing is
// written in the name of slot 0 or of a slot still free; the spawner's
// $14F9 keeps what SpawnedSpriteSlot held. The console's bytes make the store
// whatever the carry says (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps. The stated range fixes the
// length, which they fill exactly.
//
// extent: $BE:EE66-$EE92, the routine's stated addresses
// free bytes: $BE:EE71-$EE72 LDA $86 direct page (shortest)
// free bytes: $BE:EE73-$EE74 LDX $82 direct page (shortest)
// stated at: $BE:EE66 JSL CODE_BF8148
//
// precision: reconstructed
//
//   $BE:EE66  22 48 81 BF  JSL $BF:8148
//   $BE:EE6A  A0 93 FC     LDY #$FC93
//   $BE:EE6D  22 4C 80 B5  JSL $B5:804C
//   $BE:EE71  A5 86        LDA $86
//   $BE:EE73  A6 82        LDX $82
//   $BE:EE75  9D F9 14     STA $14F9,X
//   $BE:EE78  A8           TAY
//   $BE:EE79  BD ED 0D     LDA $0DED,X
//   $BE:EE7C  99 ED 0D     STA $0DED,Y  // mend spawn_failed $EE7F
//   $BE:EE7F  A9 03 00     LDA #$0003
//   $BE:EE82  9D A1 11     STA $11A1,X
//   $BE:EE85  A9 02 00     LDA #$0002
//   $BE:EE88  9D 9D 10     STA $109D,X
//   $BE:EE8B  A9 17 00     LDA #$0017
//   $BE:EE8E  22 F6 FA BF  JSL $BF:FAF6
//   $BE:EE92  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EE66_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EE66_M0X0", 0xBEEE66);

    KIT_BLOCK(0xBEEE66, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8148, 0xBEEE66);                                 // $BE:EE66  JSL $BF:8148

    KIT_BLOCK(0xBEEE6A, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xFC93);                                              // $BE:EE6A  LDY #$FC93
    KIT_JSL(lbl::CODE_B5804C, 0xBEEE6D);                                 // $BE:EE6D  JSL $B5:804C

    KIT_BLOCK(0xBEEE71, kit_cycles(kW16, kW16, {0xA5, 0xA6, 0x9D, 0xA8, 0xBD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEEE71, 0x86))); // $BE:EE71  LDA $86
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEEE71, 0x82))); // $BE:EE73  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BE:EE75  STA $14F9,X
    kit_tay16<kNoFlags>(cpu);                                            // $BE:EE78  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEE71, 0x0DED)));  // $BE:EE79  LDA $0DED,X
    if (mend::spawn_failed(cpu)) goto block_EE7F;                        // mend spawn_failed
    kit_charge(cpu, 0xBEEE71, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DED), cpu->a);                       // $BE:EE7C  STA $0DED,Y

block_EE7F:
    KIT_BLOCK(0xBEEE7F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BE:EE7F  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BE:EE82  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BE:EE85  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), cpu->a);                       // $BE:EE88  STA $109D,X
    kit_lda16(cpu, 0x0017);                                              // $BE:EE8B  LDA #$0017
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xBEEE8E);                      // $BE:EE8E  JSL $BF:FAF6

    KIT_BLOCK(0xBEEE92, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEEE92);                                                   // $BE:EE92  RTL
}
