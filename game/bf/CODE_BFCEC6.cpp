// The carried keg: an event taken by CODE_BFCD72 ends the frame with the
// animation tick (CODE_BFCF19). Otherwise the keg is placed at its carrier
// (CODE_BFCCDB) and tested against the other sprites with hitbox record 3
// (CODE_BFD2B0): no hit, the animation tick (CODE_BFCF08); a hit releases
// a steel keg (type $22, into CODE_BFCEDD) and breaks up any other type
// (CODE_BFCF0A).
//
// stated at: $BF:CEC6 JSR CODE_BFCD72
// stated at: $BF:CEC9 BCS CODE_BFCF19
// stated at: $BF:CECB JSR CODE_BFCCDB
// stated at: $BF:CECE JSR CODE_BFD2B0
// stated at: $BF:CED1 BCC CODE_BFCF08
// stated at: $BF:CED3 LDX
// stated at: $BF:CED5 LDA
// stated at: $BF:CED8 CMP
// stated at: $BF:CEDB BNE CODE_BFCF0A
//
// precision: instruction
//
//   $BF:CEC6  20 72 CD     JSR $CD72
//   $BF:CEC9  B0 4E        BCS $CF19
//   $BF:CECB  20 DB CC     JSR $CCDB
//   $BF:CECE  20 B0 D2     JSR $D2B0
//   $BF:CED1  90 35        BCC $CF08
//   $BF:CED3  A6 82        LDX $82
//   $BF:CED5  BD 45 0D     LDA $0D45,X
//   $BF:CED8  C9 22 00     CMP #$0022
//   $BF:CEDB  D0 2D        BNE $CF0A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCEC6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCEC6_M0X0", 0xBFCEC6);

    KIT_BLOCK(0xBFCEC6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCD72, 0xBFCEC6);                                 // $BF:CEC6  JSR $CD72

    KIT_BLOCK(0xBFCEC9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCEC9, cpu->flag_c)) KIT_JMP(lbl::CODE_BFCF19, 0xBFCEC9); // $BF:CEC9  BCS $CF19

    KIT_BLOCK(0xBFCECB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCCDB, 0xBFCECB);                                 // $BF:CECB  JSR $CCDB

    KIT_BLOCK(0xBFCECE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD2B0, 0xBFCECE);                                 // $BF:CECE  JSR $D2B0

    KIT_BLOCK(0xBFCED1, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCED1, !cpu->flag_c)) KIT_JMP(lbl::CODE_BFCF08, 0xBFCED1); // $BF:CED1  BCC $CF08

    KIT_BLOCK(0xBFCED3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCED3, 0x82))); // $BF:CED3  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCED3, 0x0D45))); // $BF:CED5  LDA $0D45,X
    kit_cmp16(cpu, 0x0022);                                              // $BF:CED8  CMP #$0022
    if (kit_branch(cpu, 0xBFCED3, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFCF0A, 0xBFCEDB); // $BF:CEDB  BNE $CF0A
    KIT_JMP(lbl::CODE_BFCEDD, 0xBFCEDB);                                 // falls into $BF:CEDD
}
