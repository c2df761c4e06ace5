// Exit-above-view hero state: handles the hero's pending hit event (a
// handled event ends the frame), sets bit 3 of GameStateFlags, spawns a
// sprite from the init script at $B5:86E3 on odd frames, runs the physics
// step without its X-speed update and keeps the camera's horizontal target
// offset at 0. Once the hero's row in the view (YReference - y - camera y)
// turns negative it takes state $49 and starts the fade to black ($820F
// at the brightness byte and its fade control). Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// free bytes: $BF:9737 $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:974A $4A direct page, not absolute $004A (shortest)
// stated at: $BF:9729 block
// stated at: $BF:9729 JSR Player_HandleHitEvents
// stated at: $BF:972C block
// stated at: $BF:972E block
// stated at: $BF:973C block
// stated at: $BF:973F JSL CODE_B5801C
// stated at: $BF:9743 block
// stated at: $BF:9743 JSL CODE_BF858B
// stated at: $BF:9747 block
// stated at: $BF:9756 block
// stated at: $BF:9762 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9729,
// $973F, $9743) and resume points ($972C, $972E, $973C, $9747, $9756,
// $9762) fix the instruction lengths. The row's two subtractions rely on
// X = CurrentSpriteSlot as the physics step returns it.
//
//   $BF:9729  20 F7 A0     JSR $A0F7
//   $BF:972C  B0 34        BCS $9762
//   $BF:972E  AD 79 05     LDA $0579
//   $BF:9731  09 08 00     ORA #$0008
//   $BF:9734  8D 79 05     STA $0579
//   $BF:9737  A5 28        LDA $28
//   $BF:9739  4A           LSR A
//   $BF:973A  90 07        BCC $9743
//   $BF:973C  A0 E3 86     LDY #$86E3
//   $BF:973F  22 1C 80 B5  JSL $B5:801C
//   $BF:9743  22 8B 85 BF  JSL $BF:858B
//   $BF:9747  9C 69 1A     STZ $1A69
//   $BF:974A  A5 4A        LDA $4A
//   $BF:974C  38           SEC
//   $BF:974D  FD C1 0B     SBC $0BC1,X
//   $BF:9750  38           SEC
//   $BF:9751  ED 95 08     SBC $0895
//   $BF:9754  10 0C        BPL $9762
//   $BF:9756  A9 49 00     LDA #$0049
//   $BF:9759  9D 29 10     STA $1029,X
//   $BF:975C  A9 0F 82     LDA #$820F
//   $BF:975F  8D 1A 05     STA $051A
//   $BF:9762  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9729_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9729_M0X0", 0xBF9729);

    KIT_BLOCK(0xBF9729, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9729);                      // $BF:9729  JSR $A0F7

    KIT_BLOCK(0xBF972C, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF972C, cpu->flag_c)) goto block_9762;         // $BF:972C  BCS $9762

    KIT_BLOCK(0xBF972E, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xA5, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:972E  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0008);                                    // $BF:9731  ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:9734  STA $0579
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF972E, 0x28))); // $BF:9737  LDA $28
    kit_lsr_a16(cpu);                                                    // $BF:9739  LSR A
    if (kit_branch(cpu, 0xBF972E, !cpu->flag_c)) goto block_9743;        // $BF:973A  BCC $9743

    KIT_BLOCK(0xBF973C, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x86E3);                                              // $BF:973C  LDY #$86E3
    KIT_JSL(lbl::CODE_B5801C, 0xBF973F);                                 // $BF:973F  JSL $B5:801C

block_9743:
    KIT_BLOCK(0xBF9743, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF858B, 0xBF9743);                                 // $BF:9743  JSL $BF:858B

    KIT_BLOCK(0xBF9747, kit_cycles(kW16, kW16, {0x9C, 0xA5, 0x38, 0xFD, 0x38, 0xED, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), 0);                              // $BF:9747  STZ $1A69
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9747, 0x4A))); // $BF:974A  LDA $4A
    kit_sec(cpu);                                                        // $BF:974C  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9747, 0x0BC1))); // $BF:974D  SBC $0BC1,X
    kit_sec(cpu);                                                        // $BF:9750  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $BF:9751  SBC $0895
    if (kit_branch(cpu, 0xBF9747, !cpu->flag_n)) goto block_9762;        // $BF:9754  BPL $9762

    KIT_BLOCK(0xBF9756, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0049);                                    // $BF:9756  LDA #$0049
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9759  STA $1029,X
    kit_lda16(cpu, 0x820F);                                              // $BF:975C  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $BF:975F  STA $051A

block_9762:
    KIT_BLOCK(0xBF9762, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9762);                                                   // $BF:9762  RTL
}
