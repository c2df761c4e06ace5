// Respawn effect (JSR, the new lane child in SpawnedSpriteSlot): with the child as the current
// sprite an effect of the init script $B5:FB59 is spawned (CODE_B5802F) and sound $26 requested
// (Sound_QueueSFX_Far) either way; CurrentSpriteSlot and X are the controller again on return.
// RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D0F0) fixes their length.
// free bytes: $B6:D0D7-$D0D8 LDX $82 direct page (shortest)
// free bytes: $B6:D0DA-$D0DB LDA $86 direct page (shortest)
// free bytes: $B6:D0DC-$D0DD STA $82 direct page (shortest)
// free bytes: $B6:D0ED-$D0EE STX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D0D7  A6 82        LDX $82
//   $B6:D0D9  DA           PHX
//   $B6:D0DA  A5 86        LDA $86
//   $B6:D0DC  85 82        STA $82
//   $B6:D0DE  A0 59 FB     LDY #$FB59
//   $B6:D0E1  22 2F 80 B5  JSL $B5:802F
//   $B6:D0E5  A9 26 00     LDA #$0026
//   $B6:D0E8  22 09 FB BF  JSL $BF:FB09
//   $B6:D0EC  FA           PLX
//   $B6:D0ED  86 82        STX $82
//   $B6:D0EF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D0D7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D0D7_M0X0", 0xB6D0D7);

    KIT_BLOCK(0xB6D0D7, kit_cycles(kW16, kW16, {0xA6, 0xDA, 0xA5, 0x85, 0xA0, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D0D7, 0x82))); // $B6:D0D7  LDX $82
    kit_phx16(cpu);                                                      // $B6:D0D9  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D0D7, 0x86))); // $B6:D0DA  LDA $86
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6D0D7, 0x82), cpu->a);                // $B6:D0DC  STA $82
    kit_ldy16(cpu, 0xFB59);                                              // $B6:D0DE  LDY #$FB59
    KIT_JSL(lbl::CODE_B5802F, 0xB6D0E1);                                 // $B6:D0E1  JSL $B5:802F

    KIT_BLOCK(0xB6D0E5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0026);                                              // $B6:D0E5  LDA #$0026
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6D0E8);                          // $B6:D0E8  JSL $BF:FB09

    KIT_BLOCK(0xB6D0EC, kit_cycles(kW16, kW16, {0xFA, 0x86, 0x60}));
    kit_plx16(cpu);                                                      // $B6:D0EC  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6D0EC, 0x82), cpu->x);                // $B6:D0ED  STX $82
    KIT_RTS(0xB6D0EF);                                                   // $B6:D0EF  RTS
}
