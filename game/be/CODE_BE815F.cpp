// Animation-script command that calls a game routine: reads the 24-bit
// routine address from the script entry at Y (bytes 1-3) into $7A-$7C (the
// word store at $7C puts the next entry's first byte in $7D), points the
// slot's script pointer and AnimCallNextEntry ($8A, AnimCallScriptPos) at the next entry, and
// makes a long call that returns to $BE:810E. There the data bank is set to
// $BE again and the slot's script pointer compared with $8A: unchanged, the
// stepper goes on with the next entry in the same step; changed (the routine
// started another animation), the step ends with RTL.
//
// The console's PHK, PEA $810D, JML [$007A] is an exact-match dispatch over
// the routines the scripts name, each entered as the long call it is: the
// same three bytes ($BE, $81, $0D) pushed, PB the routine's bank, and the
// return at $BE:810E. A target outside the list runs in the interpreter as
// that long call, with the three bytes already pushed.
//
// The listing says the call by long_call $810E on the JML: a listed target
// is called as the JSL whose return bytes PHK and PEA pushed, any other runs
// in the interpreter with them pushed, and the flow goes on at $BE:810E.
//
// stated at: $BE:810E PHK
// stated at: $BE:811A RTL
// stated at: $BE:8179 JML
//
// precision: instruction
//
//   $BE:815F  A6 82        LDX $82
//   $BE:8161  C8           INY
//   $BE:8162  B9 00 00     LDA $0000,Y
//   $BE:8165  85 7A        STA $7A
//   $BE:8167  C8           INY
//   $BE:8168  C8           INY
//   $BE:8169  B9 00 00     LDA $0000,Y
//   $BE:816C  85 7C        STA $7C
//   $BE:816E  C8           INY
//   $BE:816F  98           TYA
//   $BE:8170  85 8A        STA $8A
//   $BE:8172  9D 6D 11     STA $116D,X
//   $BE:8175  4B           PHK
//   $BE:8176  F4 0D 81     PEA $810D
//   $BE:8179  DC 7A 00     JML [$007A]  // long_call $810E
//                          // targets CODE_B6A856 CODE_B6A868 bank_B6_DA53 bank_B6_DA8D
//                          // targets bank_B6_DAC8 CODE_BDF44B Sprite_Despawn CODE_BDF488
//                          // targets bank_BE_8513 CODE_BE88FA CODE_BE8917 CODE_BE8B0A
//                          // targets bank_BE_8B31 bank_BE_8B73 CODE_BE8CAA CODE_BE8CF4
//                          // targets CODE_BE8D40 CODE_BE8DEF bank_BE_8E8A bank_BE_8E91
//                          // targets bank_BE_8E98 bank_BE_8EA7 bank_BE_8EE8 CODE_BE8FA5
//                          // targets CODE_BE90BD bank_BE_91DA CODE_BE9202 CODE_BE9241
//                          // targets bank_BE_924D bank_BE_9251 bank_BE_9267 CODE_BE92AD
//                          // targets bank_BE_92B4 CODE_BE9594 CODE_BE96D2 bank_BE_96F3
//                          // targets bank_BE_9736 CODE_BE97C9 CODE_BE9809 bank_BE_9835
//                          // targets CODE_BE9932 bank_BE_9937 bank_BE_993E bank_BE_9945
//                          // targets bank_BE_994C bank_BE_9956 CODE_BE9987 CODE_BE9C96
//                          // targets CODE_BE9CA0 CODE_BE9CEA bank_BE_9D08 CODE_BE9DAE
//                          // targets bank_BE_9DB5 bank_BE_9DCE bank_BE_9E5F bank_BE_9E6B
//                          // targets bank_BE_9EEA bank_BE_9FE1 bank_BE_A02E CODE_BEA0E4
//                          // targets bank_BE_A0EB bank_BE_A100 CODE_BEA514 CODE_BEA68E
//                          // targets CODE_BEA715 bank_BE_A724 bank_BE_A737 bank_BE_A765
//                          // targets bank_BE_A778 bank_BE_A788 bank_BE_A7C1 bank_BE_A7D6
//                          // targets bank_BE_A7EB bank_BE_A7F9 bank_BE_A807 CODE_BEA8C0
//                          // targets CODE_BEA8C7 CODE_BEA8CF bank_BE_A8D9 CODE_BEA9DD
//                          // targets bank_BE_AC78 bank_BE_ACE5 CODE_BEAE9D bank_BE_AEA5
//                          // targets bank_BE_AECF bank_BE_AEE1 bank_BE_AEE8 bank_BE_AEEF
//                          // targets CODE_BEB224 bank_BE_B233 bank_BE_B23C CODE_BEB480
//                          // targets CODE_BEB4EC CODE_BEB6F8 bank_BE_B719 CODE_BEB911
//                          // targets CODE_BEB95F CODE_BEB978 CODE_BEBA14 CODE_BEBAF9
//                          // targets bank_BE_BB00 bank_BE_BB07 CODE_BEBB5F CODE_BEBBDB
//                          // targets CODE_BEBBF8 bank_BE_BBFF bank_BE_BC10 CODE_BEBC61
//                          // targets CODE_BEBC97 bank_BE_BE1E CODE_BEBE4F CODE_BEBEE7
//                          // targets bank_BE_BEEB bank_BE_BEF8 bank_BE_BEF9 CODE_BEC183
//                          // targets bank_BE_C198 bank_BE_C199 CODE_BEC346 CODE_BEC85D
//                          // targets CODE_BECD72 CODE_BECD9B CODE_BECE2C CODE_BECE49
//                          // targets CODE_BECEA7 bank_BE_CEB4 CODE_BECFC5 CODE_BECFE3
//                          // targets CODE_BED049 bank_BE_D050 bank_BE_D058 CODE_BED165
//                          // targets CODE_BED1BC bank_BE_D1D2 CODE_BED3B0 CODE_BED455
//                          // targets CODE_BED48C CODE_BED614 CODE_BED6E9 CODE_BED72A
//                          // targets bank_BE_D72E CODE_BEDAD0 CODE_BEDAED CODE_BEDB67
//                          // targets CODE_BEDBD4 bank_BE_DBE1 CODE_BEDC46 CODE_BEDCA1
//                          // targets CODE_BEDCE4 CODE_BEDDF5 bank_BE_DE0E bank_BE_DE15
//                          // targets bank_BE_DE1C bank_BE_DE29 bank_BE_DE36 bank_BE_DE66
//                          // targets CODE_BEDF7F CODE_BEDFD2 bank_BE_DFD9 bank_BE_E00E
//                          // targets CODE_BEE08A CODE_BEE118 CODE_BEE186 CODE_BEE1CF
//                          // targets CODE_BEE2A1 CODE_BEE33D CODE_BEE3BA bank_BE_E3CA
//                          // targets CODE_BEE415 CODE_BEE474 CODE_BEE551 CODE_BEE5F9
//                          // targets CODE_BEE636 bank_BE_E667 CODE_BEE761 bank_BE_E776
//                          // targets CODE_BEE7F7 bank_BE_E801 bank_BE_E93B CODE_BEE973
//                          // targets bank_BE_EA9F bank_BE_EAA9 bank_BE_EAB4 bank_BE_EAD9
//                          // targets bank_BE_EAED bank_BE_EB2F CODE_BEEE4A bank_BE_EE58
//                          // targets bank_BE_EE5F bank_BE_EE66 bank_BE_EE9A bank_BE_EEB8
//                          // targets bank_BE_EEDE bank_BE_EEE5 bank_BE_EEF6 bank_BE_EF0E
//                          // targets bank_BE_EF15
//
//   $BE:810E  4B           PHK
//   $BE:810F  AB           PLB
//   $BE:8110  A6 82        LDX $82
//   $BE:8112  BC 6D 11     LDY $116D,X
//   $BE:8115  98           TYA
//   $BE:8116  C5 8A        CMP $8A
//   $BE:8118  F0 DC        BEQ $80F6
//   $BE:811A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE815F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE815F_M0X0", 0xBE815F);

    KIT_BLOCK(0xBE815F, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x85, 0xC8, 0xC8, 0xB9, 0x85, 0xC8, 0x98, 0x85, 0x9D, 0x4B, 0xF4, 0xDC}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE815F, 0x82))); // $BE:815F  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8161  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE815F, 0x0000))); // $BE:8162  LDA $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE815F, 0x7A), cpu->a);                // $BE:8165  STA $7A
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8167  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8168  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE815F, 0x0000))); // $BE:8169  LDA $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE815F, 0x7C), cpu->a);                // $BE:816C  STA $7C
    kit_iny16<kNoFlags>(cpu);                                            // $BE:816E  INY
    kit_tya16(cpu);                                                      // $BE:816F  TYA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE815F, 0x8A), cpu->a);                // $BE:8170  STA $8A
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:8172  STA $116D,X
    kit_phk(cpu);                                                        // $BE:8175  PHK
    kit_pea(cpu, 0x810D);                                                // $BE:8176  PEA $810D
    {                                                                    // $BE:8179  JML [$007A]
        uint32_t t_ = kit_pointer_long<0x007A>(cpu);
        int r_;
        switch (t_) {
        case 0xB6A856: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_B6A856>(cpu, 0xBE810A); break;
        case 0xB6A868: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_B6A868>(cpu, 0xBE810A); break;
        case 0xB6DA53: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_B6_DA53>(cpu, 0xBE810A); break;
        case 0xB6DA8D: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_B6_DA8D>(cpu, 0xBE810A); break;
        case 0xB6DAC8: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_B6_DAC8>(cpu, 0xBE810A); break;
        case 0xBDF44B: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BDF44B>(cpu, 0xBE810A); break;
        case 0xBDF476: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::Sprite_Despawn>(cpu, 0xBE810A); break;
        case 0xBDF488: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BDF488>(cpu, 0xBE810A); break;
        case 0xBE8513: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_8513>(cpu, 0xBE810A); break;
        case 0xBE88FA: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE88FA>(cpu, 0xBE810A); break;
        case 0xBE8917: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE8917>(cpu, 0xBE810A); break;
        case 0xBE8B0A: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE8B0A>(cpu, 0xBE810A); break;
        case 0xBE8B31: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_8B31>(cpu, 0xBE810A); break;
        case 0xBE8B73: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_8B73>(cpu, 0xBE810A); break;
        case 0xBE8CAA: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE8CAA>(cpu, 0xBE810A); break;
        case 0xBE8CF4: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE8CF4>(cpu, 0xBE810A); break;
        case 0xBE8D40: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE8D40>(cpu, 0xBE810A); break;
        case 0xBE8DEF: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE8DEF>(cpu, 0xBE810A); break;
        case 0xBE8E8A: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_8E8A>(cpu, 0xBE810A); break;
        case 0xBE8E91: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_8E91>(cpu, 0xBE810A); break;
        case 0xBE8E98: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_8E98>(cpu, 0xBE810A); break;
        case 0xBE8EA7: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_8EA7>(cpu, 0xBE810A); break;
        case 0xBE8EE8: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_8EE8>(cpu, 0xBE810A); break;
        case 0xBE8FA5: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE8FA5>(cpu, 0xBE810A); break;
        case 0xBE90BD: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE90BD>(cpu, 0xBE810A); break;
        case 0xBE91DA: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_91DA>(cpu, 0xBE810A); break;
        case 0xBE9202: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9202>(cpu, 0xBE810A); break;
        case 0xBE9241: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9241>(cpu, 0xBE810A); break;
        case 0xBE924D: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_924D>(cpu, 0xBE810A); break;
        case 0xBE9251: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9251>(cpu, 0xBE810A); break;
        case 0xBE9267: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9267>(cpu, 0xBE810A); break;
        case 0xBE92AD: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE92AD>(cpu, 0xBE810A); break;
        case 0xBE92B4: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_92B4>(cpu, 0xBE810A); break;
        case 0xBE9594: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9594>(cpu, 0xBE810A); break;
        case 0xBE96D2: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE96D2>(cpu, 0xBE810A); break;
        case 0xBE96F3: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_96F3>(cpu, 0xBE810A); break;
        case 0xBE9736: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9736>(cpu, 0xBE810A); break;
        case 0xBE97C9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE97C9>(cpu, 0xBE810A); break;
        case 0xBE9809: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9809>(cpu, 0xBE810A); break;
        case 0xBE9835: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9835>(cpu, 0xBE810A); break;
        case 0xBE9932: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9932>(cpu, 0xBE810A); break;
        case 0xBE9937: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9937>(cpu, 0xBE810A); break;
        case 0xBE993E: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_993E>(cpu, 0xBE810A); break;
        case 0xBE9945: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9945>(cpu, 0xBE810A); break;
        case 0xBE994C: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_994C>(cpu, 0xBE810A); break;
        case 0xBE9956: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9956>(cpu, 0xBE810A); break;
        case 0xBE9987: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9987>(cpu, 0xBE810A); break;
        case 0xBE9C96: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9C96>(cpu, 0xBE810A); break;
        case 0xBE9CA0: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9CA0>(cpu, 0xBE810A); break;
        case 0xBE9CEA: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9CEA>(cpu, 0xBE810A); break;
        case 0xBE9D08: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9D08>(cpu, 0xBE810A); break;
        case 0xBE9DAE: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BE9DAE>(cpu, 0xBE810A); break;
        case 0xBE9DB5: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9DB5>(cpu, 0xBE810A); break;
        case 0xBE9DCE: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9DCE>(cpu, 0xBE810A); break;
        case 0xBE9E5F: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9E5F>(cpu, 0xBE810A); break;
        case 0xBE9E6B: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9E6B>(cpu, 0xBE810A); break;
        case 0xBE9EEA: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9EEA>(cpu, 0xBE810A); break;
        case 0xBE9FE1: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_9FE1>(cpu, 0xBE810A); break;
        case 0xBEA02E: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A02E>(cpu, 0xBE810A); break;
        case 0xBEA0E4: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEA0E4>(cpu, 0xBE810A); break;
        case 0xBEA0EB: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A0EB>(cpu, 0xBE810A); break;
        case 0xBEA100: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A100>(cpu, 0xBE810A); break;
        case 0xBEA514: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEA514>(cpu, 0xBE810A); break;
        case 0xBEA68E: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEA68E>(cpu, 0xBE810A); break;
        case 0xBEA715: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEA715>(cpu, 0xBE810A); break;
        case 0xBEA724: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A724>(cpu, 0xBE810A); break;
        case 0xBEA737: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A737>(cpu, 0xBE810A); break;
        case 0xBEA765: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A765>(cpu, 0xBE810A); break;
        case 0xBEA778: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A778>(cpu, 0xBE810A); break;
        case 0xBEA788: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A788>(cpu, 0xBE810A); break;
        case 0xBEA7C1: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A7C1>(cpu, 0xBE810A); break;
        case 0xBEA7D6: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A7D6>(cpu, 0xBE810A); break;
        case 0xBEA7EB: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A7EB>(cpu, 0xBE810A); break;
        case 0xBEA7F9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A7F9>(cpu, 0xBE810A); break;
        case 0xBEA807: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A807>(cpu, 0xBE810A); break;
        case 0xBEA8C0: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEA8C0>(cpu, 0xBE810A); break;
        case 0xBEA8C7: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEA8C7>(cpu, 0xBE810A); break;
        case 0xBEA8CF: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEA8CF>(cpu, 0xBE810A); break;
        case 0xBEA8D9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_A8D9>(cpu, 0xBE810A); break;
        case 0xBEA9DD: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEA9DD>(cpu, 0xBE810A); break;
        case 0xBEAC78: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_AC78>(cpu, 0xBE810A); break;
        case 0xBEACE5: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_ACE5>(cpu, 0xBE810A); break;
        case 0xBEAE9D: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEAE9D>(cpu, 0xBE810A); break;
        case 0xBEAEA5: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_AEA5>(cpu, 0xBE810A); break;
        case 0xBEAECF: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_AECF>(cpu, 0xBE810A); break;
        case 0xBEAEE1: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_AEE1>(cpu, 0xBE810A); break;
        case 0xBEAEE8: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_AEE8>(cpu, 0xBE810A); break;
        case 0xBEAEEF: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_AEEF>(cpu, 0xBE810A); break;
        case 0xBEB224: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEB224>(cpu, 0xBE810A); break;
        case 0xBEB233: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_B233>(cpu, 0xBE810A); break;
        case 0xBEB23C: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_B23C>(cpu, 0xBE810A); break;
        case 0xBEB480: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEB480>(cpu, 0xBE810A); break;
        case 0xBEB4EC: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEB4EC>(cpu, 0xBE810A); break;
        case 0xBEB6F8: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEB6F8>(cpu, 0xBE810A); break;
        case 0xBEB719: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_B719>(cpu, 0xBE810A); break;
        case 0xBEB911: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEB911>(cpu, 0xBE810A); break;
        case 0xBEB95F: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEB95F>(cpu, 0xBE810A); break;
        case 0xBEB978: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEB978>(cpu, 0xBE810A); break;
        case 0xBEBA14: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBA14>(cpu, 0xBE810A); break;
        case 0xBEBAF9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBAF9>(cpu, 0xBE810A); break;
        case 0xBEBB00: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_BB00>(cpu, 0xBE810A); break;
        case 0xBEBB07: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_BB07>(cpu, 0xBE810A); break;
        case 0xBEBB5F: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBB5F>(cpu, 0xBE810A); break;
        case 0xBEBBDB: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBBDB>(cpu, 0xBE810A); break;
        case 0xBEBBF8: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBBF8>(cpu, 0xBE810A); break;
        case 0xBEBBFF: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_BBFF>(cpu, 0xBE810A); break;
        case 0xBEBC10: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_BC10>(cpu, 0xBE810A); break;
        case 0xBEBC61: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBC61>(cpu, 0xBE810A); break;
        case 0xBEBC97: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBC97>(cpu, 0xBE810A); break;
        case 0xBEBE1E: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_BE1E>(cpu, 0xBE810A); break;
        case 0xBEBE4F: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBE4F>(cpu, 0xBE810A); break;
        case 0xBEBEE7: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEBEE7>(cpu, 0xBE810A); break;
        case 0xBEBEEB: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_BEEB>(cpu, 0xBE810A); break;
        case 0xBEBEF8: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_BEF8>(cpu, 0xBE810A); break;
        case 0xBEBEF9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_BEF9>(cpu, 0xBE810A); break;
        case 0xBEC183: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEC183>(cpu, 0xBE810A); break;
        case 0xBEC198: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_C198>(cpu, 0xBE810A); break;
        case 0xBEC199: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_C199>(cpu, 0xBE810A); break;
        case 0xBEC346: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEC346>(cpu, 0xBE810A); break;
        case 0xBEC85D: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEC85D>(cpu, 0xBE810A); break;
        case 0xBECD72: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BECD72>(cpu, 0xBE810A); break;
        case 0xBECD9B: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BECD9B>(cpu, 0xBE810A); break;
        case 0xBECE2C: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BECE2C>(cpu, 0xBE810A); break;
        case 0xBECE49: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BECE49>(cpu, 0xBE810A); break;
        case 0xBECEA7: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BECEA7>(cpu, 0xBE810A); break;
        case 0xBECEB4: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_CEB4>(cpu, 0xBE810A); break;
        case 0xBECFC5: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BECFC5>(cpu, 0xBE810A); break;
        case 0xBECFE3: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BECFE3>(cpu, 0xBE810A); break;
        case 0xBED049: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED049>(cpu, 0xBE810A); break;
        case 0xBED050: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_D050>(cpu, 0xBE810A); break;
        case 0xBED058: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_D058>(cpu, 0xBE810A); break;
        case 0xBED165: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED165>(cpu, 0xBE810A); break;
        case 0xBED1BC: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED1BC>(cpu, 0xBE810A); break;
        case 0xBED1D2: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_D1D2>(cpu, 0xBE810A); break;
        case 0xBED3B0: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED3B0>(cpu, 0xBE810A); break;
        case 0xBED455: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED455>(cpu, 0xBE810A); break;
        case 0xBED48C: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED48C>(cpu, 0xBE810A); break;
        case 0xBED614: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED614>(cpu, 0xBE810A); break;
        case 0xBED6E9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED6E9>(cpu, 0xBE810A); break;
        case 0xBED72A: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BED72A>(cpu, 0xBE810A); break;
        case 0xBED72E: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_D72E>(cpu, 0xBE810A); break;
        case 0xBEDAD0: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDAD0>(cpu, 0xBE810A); break;
        case 0xBEDAED: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDAED>(cpu, 0xBE810A); break;
        case 0xBEDB67: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDB67>(cpu, 0xBE810A); break;
        case 0xBEDBD4: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDBD4>(cpu, 0xBE810A); break;
        case 0xBEDBE1: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_DBE1>(cpu, 0xBE810A); break;
        case 0xBEDC46: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDC46>(cpu, 0xBE810A); break;
        case 0xBEDCA1: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDCA1>(cpu, 0xBE810A); break;
        case 0xBEDCE4: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDCE4>(cpu, 0xBE810A); break;
        case 0xBEDDF5: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDDF5>(cpu, 0xBE810A); break;
        case 0xBEDE0E: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_DE0E>(cpu, 0xBE810A); break;
        case 0xBEDE15: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_DE15>(cpu, 0xBE810A); break;
        case 0xBEDE1C: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_DE1C>(cpu, 0xBE810A); break;
        case 0xBEDE29: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_DE29>(cpu, 0xBE810A); break;
        case 0xBEDE36: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_DE36>(cpu, 0xBE810A); break;
        case 0xBEDE66: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_DE66>(cpu, 0xBE810A); break;
        case 0xBEDF7F: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDF7F>(cpu, 0xBE810A); break;
        case 0xBEDFD2: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEDFD2>(cpu, 0xBE810A); break;
        case 0xBEDFD9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_DFD9>(cpu, 0xBE810A); break;
        case 0xBEE00E: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_E00E>(cpu, 0xBE810A); break;
        case 0xBEE08A: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE08A>(cpu, 0xBE810A); break;
        case 0xBEE118: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE118>(cpu, 0xBE810A); break;
        case 0xBEE186: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE186>(cpu, 0xBE810A); break;
        case 0xBEE1CF: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE1CF>(cpu, 0xBE810A); break;
        case 0xBEE2A1: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE2A1>(cpu, 0xBE810A); break;
        case 0xBEE33D: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE33D>(cpu, 0xBE810A); break;
        case 0xBEE3BA: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE3BA>(cpu, 0xBE810A); break;
        case 0xBEE3CA: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_E3CA>(cpu, 0xBE810A); break;
        case 0xBEE415: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE415>(cpu, 0xBE810A); break;
        case 0xBEE474: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE474>(cpu, 0xBE810A); break;
        case 0xBEE551: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE551>(cpu, 0xBE810A); break;
        case 0xBEE5F9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE5F9>(cpu, 0xBE810A); break;
        case 0xBEE636: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE636>(cpu, 0xBE810A); break;
        case 0xBEE667: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_E667>(cpu, 0xBE810A); break;
        case 0xBEE761: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE761>(cpu, 0xBE810A); break;
        case 0xBEE776: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_E776>(cpu, 0xBE810A); break;
        case 0xBEE7F7: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE7F7>(cpu, 0xBE810A); break;
        case 0xBEE801: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_E801>(cpu, 0xBE810A); break;
        case 0xBEE93B: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_E93B>(cpu, 0xBE810A); break;
        case 0xBEE973: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEE973>(cpu, 0xBE810A); break;
        case 0xBEEA9F: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EA9F>(cpu, 0xBE810A); break;
        case 0xBEEAA9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EAA9>(cpu, 0xBE810A); break;
        case 0xBEEAB4: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EAB4>(cpu, 0xBE810A); break;
        case 0xBEEAD9: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EAD9>(cpu, 0xBE810A); break;
        case 0xBEEAED: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EAED>(cpu, 0xBE810A); break;
        case 0xBEEB2F: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EB2F>(cpu, 0xBE810A); break;
        case 0xBEEE4A: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::CODE_BEEE4A>(cpu, 0xBE810A); break;
        case 0xBEEE58: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EE58>(cpu, 0xBE810A); break;
        case 0xBEEE5F: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EE5F>(cpu, 0xBE810A); break;
        case 0xBEEE66: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EE66>(cpu, 0xBE810A); break;
        case 0xBEEE9A: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EE9A>(cpu, 0xBE810A); break;
        case 0xBEEEB8: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EEB8>(cpu, 0xBE810A); break;
        case 0xBEEEDE: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EEDE>(cpu, 0xBE810A); break;
        case 0xBEEEE5: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EEE5>(cpu, 0xBE810A); break;
        case 0xBEEEF6: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EEF6>(cpu, 0xBE810A); break;
        case 0xBEEF0E: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EF0E>(cpu, 0xBE810A); break;
        case 0xBEEF15: cpu->s = static_cast<uint16_t>(cpu->s + 3); r_ = kit_jsl<lbl::bank_BE_EF15>(cpu, 0xBE810A); break;
        default: r_ = kit_call_interp(cpu, t_, 0xBE8179, 3); break;
        }
        KIT_RESULT_UP(r_);
    }
    goto block_810E;

block_810E:
    KIT_BLOCK(0xBE810E, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBC, 0x98, 0xC5, 0xF0}));
    kit_phk(cpu);                                                        // $BE:810E  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BE:810F  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE810E, 0x82))); // $BE:8110  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE810E, 0x116D))); // $BE:8112  LDY $116D,X
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8115  TYA
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE810E, 0x8A)));        // $BE:8116  CMP $8A
    if (kit_branch(cpu, 0xBE810E, cpu->flag_z)) KIT_JMP(lbl::CODE_BE80F6, 0xBE8118); // $BE:8118  BEQ $80F6

    KIT_BLOCK(0xBE811A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE811A);                                                   // $BE:811A  RTL
}
