// World-map type $08, the startled elder: runs the slot's animation script,
// then changes slot 0's vertical velocity $0EF1 by its deceleration $0F8D
// (absolute addresses, whatever slot runs it; the type only ever lives in
// slot 0) under the same limit as type $0C (stored when bit 15 is clear or
// the result is $C000 or more), then the vertical step CODE_80D0ED and the
// horizontal step CODE_80D121 of its own slot.
// extent: $80:D473-$D48E, the routine's stated addresses, up to the next label QVR1_OWSpr0A_IntroQV_Main
// stated at: $80:D473 JSL CODE_BCEF9A
// stated at: $80:D477 block
// stated at: $80:D480 block
// stated at: $80:D485 block
// stated at: $80:D488 JSR CODE_80D0ED
// stated at: $80:D48B JSR CODE_80D121
// stated at: $80:D48E RTS
//
// precision: instruction
//
//   $80:D473  22 9A EF BC  JSL $BC:EF9A
//   $80:D477  AD F1 0E     LDA $0EF1
//   $80:D47A  38           SEC
//   $80:D47B  ED 8D 0F     SBC $0F8D
//   $80:D47E  10 05        BPL $D485
//   $80:D480  C9 00 C0     CMP #$C000
//   $80:D483  90 03        BCC $D488
//   $80:D485  8D F1 0E     STA $0EF1
//   $80:D488  20 ED D0     JSR $D0ED
//   $80:D48B  20 21 D1     JSR $D121
//   $80:D48E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr08_StartledGrizzle_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr08_StartledGrizzle_Main_M0X0", 0x80D473);

    KIT_BLOCK(0x80D473, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCEF9A, 0x80D473);                           // $80:D473  JSL $BC:EF9A

    KIT_BLOCK(0x80D477, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0EF1))); // $80:D477  LDA $0EF1
    kit_sec(cpu);                                                  // $80:D47A  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F8D)));           // $80:D47B  SBC $0F8D
    if (kit_branch(cpu, 0x80D477, !cpu->flag_n)) goto block_D485;  // $80:D47E  BPL $D485

    KIT_BLOCK(0x80D480, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0xC000);                                        // $80:D480  CMP #$C000
    if (kit_branch(cpu, 0x80D480, !cpu->flag_c)) goto block_D488;  // $80:D483  BCC $D488

block_D485:
    KIT_BLOCK(0x80D485, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x0EF1), cpu->a);                   // $80:D485  STA $0EF1

block_D488:
    KIT_BLOCK(0x80D488, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D0ED, 0x80D488);                           // $80:D488  JSR $D0ED

    KIT_BLOCK(0x80D48B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D121, 0x80D48B);                           // $80:D48B  JSR $D121

    KIT_BLOCK(0x80D48E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D48E);                                             // $80:D48E  RTS
}
