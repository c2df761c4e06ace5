// List walk of the minigame barrel (X = the barrel): DB = $B6; Y = the start of its list (the word
// at $B6:F1E6 + 2 x BarrelList) + the cursor BarrelCursor; an entry (bit 15 clear) at $B6:Y goes
// to CODE_B6D338 with A = the entry; the end word sets the cursor to 0 and the walk goes on from
// the list's start.
//
// A list with no entry before its end word would make the game's walk repeat without end: when the
// walk wraps to the start of a list whose first word is the end word (mend empty_list_D300 at
// $B6:D31C, on to CODE_B6D363, the common return) it takes no entry, leaves the cursor 0 and
// returns (the barrel tries again next frame). The console's bytes walk on (a deliberate departure
// of the translation).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D31E) fixes their length.
// free bytes: $B6:D31C BRA $D30E back to the load (shortest)
//
// precision: reconstructed
//
//   $B6:D300  4B           PHK
//   $B6:D301  AB           PLB
//   $B6:D302  BD F9 14     LDA $14F9,X
//   $B6:D305  0A           ASL A
//   $B6:D306  A8           TAY
//   $B6:D307  B9 E6 F1     LDA $F1E6,Y
//   $B6:D30A  18           CLC
//   $B6:D30B  7D 6D 11     ADC $116D,X
//   $B6:D30E  A8           TAY
//   $B6:D30F  B9 00 00     LDA $0000,Y
//   $B6:D312  10 24        BPL $D338
//   $B6:D314  98           TYA
//   $B6:D315  38           SEC
//   $B6:D316  FD 6D 11     SBC $116D,X
//   $B6:D319  9E 6D 11     STZ $116D,X
//   $B6:D31C  80 F0        BRA $D30E  // mend empty_list_D300 $D363
#include "recomp_labels.h"
#include "mends.h"

// The list the walk wraps to (its start in A, DB = $B6) holds no entry:
// its first word is the end word.
GAME_MEND(empty_list_D300) {
    uint16_t w = 0;
    return mend_peek16(cpu, static_cast<uint32_t>(cpu->db) << 16 | cpu->a, &w) && (w & 0x8000) != 0;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D300_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D300_M0X0", 0xB6D300);

    KIT_BLOCK(0xB6D300, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0x0A, 0xA8, 0xB9, 0x18, 0x7D}));
    kit_phk(cpu);                                                        // $B6:D300  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:D301  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D300, 0x14F9))); // $B6:D302  LDA $14F9,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D305  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D306  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D300, 0xF1E6))); // $B6:D307  LDA $F1E6,Y
    kit_clc(cpu);                                                        // $B6:D30A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D300, 0x116D))); // $B6:D30B  ADC $116D,X

block_D30E:
    KIT_BLOCK(0xB6D30E, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x10}));
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D30E  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D30E, 0x0000)));  // $B6:D30F  LDA $0000,Y
    if (kit_branch(cpu, 0xB6D30E, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6D338, 0xB6D312); // $B6:D312  BPL $D338

    KIT_BLOCK(0xB6D314, kit_cycles(kW16, kW16, {0x98, 0x38, 0xFD, 0x9E}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:D314  TYA
    kit_sec(cpu);                                                        // $B6:D315  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D314, 0x116D)));  // $B6:D316  SBC $116D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), 0);                            // $B6:D319  STZ $116D,X
    if (mend::empty_list_D300(cpu)) KIT_JMP(lbl::CODE_B6D363, 0xB6D31C); // mend empty_list_D300
    kit_charge(cpu, 0xB6D314, kit_cycles(kW16, kW16, {0x80}));
    goto block_D30E;                                                     // $B6:D31C  BRA $D30E
}
