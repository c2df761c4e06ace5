// Follow-trail recording pass, the last step of the sprite pass: finds the
// active hero (Player_GetIndexOffset_Far), stores its slot in dp $82 and its
// HeroIndex in dp $84, and continues in the recorder CODE_BFC377 (a branch:
// its RTS ends this routine). A hero in state $19 is recorded $10 lower:
// bit 2 of the word at $1699 + slot offset is set (for the hero in slot 4
// that is $169D, not its own $169B, as on the console), its y word is
// lowered by $10 around a JSR to the recorder and raised again.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: $BF:C345 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:C34A $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:C341 JSL $80:9B9C
// stated at: $BF:C345 block
// stated at: $BF:C352 BNE
// stated at: $BF:C354 block
// stated at: $BF:C368 JSR CODE_BFC377
// stated at: $BF:C36B block
// stated at: $BF:C376 RTS
//
// precision: reconstructed
//
//   $BF:C341  22 9C 9B 80  JSL $80:9B9C
//   $BF:C345  84 82        STY $82
//   $BF:C347  BB           TYX
//   $BF:C348  88           DEY
//   $BF:C349  88           DEY
//   $BF:C34A  84 84        STY $84
//   $BF:C34C  BD 29 10     LDA $1029,X
//   $BF:C34F  C9 19 00     CMP #$0019
//   $BF:C352  D0 23        BNE $C377
//   $BF:C354  BD 99 16     LDA $1699,X
//   $BF:C357  09 04 00     ORA #$0004
//   $BF:C35A  9D 99 16     STA $1699,X
//   $BF:C35D  BD C1 0B     LDA $0BC1,X
//   $BF:C360  38           SEC
//   $BF:C361  E9 10 00     SBC #$0010
//   $BF:C364  9D C1 0B     STA $0BC1,X
//   $BF:C367  DA           PHX
//   $BF:C368  20 77 C3     JSR $C377
//   $BF:C36B  FA           PLX
//   $BF:C36C  BD C1 0B     LDA $0BC1,X
//   $BF:C36F  18           CLC
//   $BF:C370  69 10 00     ADC #$0010
//   $BF:C373  9D C1 0B     STA $0BC1,X
//   $BF:C376  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC341_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC341_M0X0", 0xBFC341);

    KIT_BLOCK(0xBFC341, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFC341);                   // $BF:C341  JSL $80:9B9C

    KIT_BLOCK(0xBFC345, kit_cycles(kW16, kW16, {0x84, 0xBB, 0x88, 0x88, 0x84, 0xBD, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC345, 0x82), cpu->y);                // $BF:C345  STY $82
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:C347  TYX
    kit_dey16<kNoFlags>(cpu);                                            // $BF:C348  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:C349  DEY
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC345, 0x84), cpu->y);                // $BF:C34A  STY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC345, 0x1029))); // $BF:C34C  LDA $1029,X
    kit_cmp16(cpu, 0x0019);                                              // $BF:C34F  CMP #$0019
    if (kit_branch(cpu, 0xBFC345, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFC377, 0xBFC352); // $BF:C352  BNE $C377

    KIT_BLOCK(0xBFC354, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0xBD, 0x38, 0xE9, 0x9D, 0xDA, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC354, 0x1699))); // $BF:C354  LDA $1699,X
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $BF:C357  ORA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1699), cpu->a);                       // $BF:C35A  STA $1699,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC354, 0x0BC1))); // $BF:C35D  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:C360  SEC
    kit_sbc16(cpu, 0x0010);                                              // $BF:C361  SBC #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:C364  STA $0BC1,X
    kit_phx16(cpu);                                                      // $BF:C367  PHX
    KIT_JSR(lbl::CODE_BFC377, 0xBFC368);                                 // $BF:C368  JSR $C377

    KIT_BLOCK(0xBFC36B, kit_cycles(kW16, kW16, {0xFA, 0xBD, 0x18, 0x69, 0x9D, 0x60}));
    kit_plx16<kNoFlags>(cpu);                                            // $BF:C36B  PLX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC36B, 0x0BC1))); // $BF:C36C  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BF:C36F  CLC
    kit_adc16(cpu, 0x0010);                                              // $BF:C370  ADC #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:C373  STA $0BC1,X
    KIT_RTS(0xBFC376);                                                   // $BF:C376  RTS
}
