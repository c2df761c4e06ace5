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
// Kept by hand: its synthesised call (PHK, PEA $810D, JML [$007A] as one long call returning to $BE:810E) the listing cannot say.
//
// precision: instruction
//
//   $BE:810E  4B           PHK
//   $BE:810F  AB           PLB
//   $BE:8110  A6 82        LDX $82
//   $BE:8112  BC 6D 11     LDY $116D,X
//   $BE:8115  98           TYA
//   $BE:8116  C5 8A        CMP $8A
//   $BE:8118  F0 DC        BEQ $80F6
//   $BE:811A  6B           RTL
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
//   $BE:8179  DC 7A 00     JML [$007A]
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_BE815F_ns {

// The listed routines are entered by a long call whose pushed bytes are
// those of PHK, PEA $810D: the call of a JSL at $BE:810A (return $BE:810D).
inline constexpr uint32_t kCallSite = 0xBE810A;

// Calls the listed routine at `target`; -1 when the target is not listed.
static int call_listed(RecompCpu* cpu, uint32_t target) {
    switch (target) {
    case 0xB6A856: return kit_jsl<lbl::CODE_B6A856>(cpu, kCallSite);
    case 0xB6A868: return kit_jsl<lbl::CODE_B6A868>(cpu, kCallSite);
    case 0xB6DA53: return kit_jsl<lbl::bank_B6_DA53>(cpu, kCallSite);
    case 0xB6DA8D: return kit_jsl<lbl::bank_B6_DA8D>(cpu, kCallSite);
    case 0xB6DAC8: return kit_jsl<lbl::bank_B6_DAC8>(cpu, kCallSite);
    case 0xBDF44B: return kit_jsl<lbl::CODE_BDF44B>(cpu, kCallSite);
    case 0xBDF476: return kit_jsl<lbl::Sprite_Despawn>(cpu, kCallSite);
    case 0xBDF488: return kit_jsl<lbl::CODE_BDF488>(cpu, kCallSite);
    case 0xBE8513: return kit_jsl<lbl::bank_BE_8513>(cpu, kCallSite);
    case 0xBE88FA: return kit_jsl<lbl::CODE_BE88FA>(cpu, kCallSite);
    case 0xBE8917: return kit_jsl<lbl::CODE_BE8917>(cpu, kCallSite);
    case 0xBE8B0A: return kit_jsl<lbl::CODE_BE8B0A>(cpu, kCallSite);
    case 0xBE8B31: return kit_jsl<lbl::bank_BE_8B31>(cpu, kCallSite);
    case 0xBE8B73: return kit_jsl<lbl::bank_BE_8B73>(cpu, kCallSite);
    case 0xBE8CAA: return kit_jsl<lbl::CODE_BE8CAA>(cpu, kCallSite);
    case 0xBE8CF4: return kit_jsl<lbl::CODE_BE8CF4>(cpu, kCallSite);
    case 0xBE8D40: return kit_jsl<lbl::CODE_BE8D40>(cpu, kCallSite);
    case 0xBE8DEF: return kit_jsl<lbl::CODE_BE8DEF>(cpu, kCallSite);
    case 0xBE8E8A: return kit_jsl<lbl::bank_BE_8E8A>(cpu, kCallSite);
    case 0xBE8E91: return kit_jsl<lbl::bank_BE_8E91>(cpu, kCallSite);
    case 0xBE8E98: return kit_jsl<lbl::bank_BE_8E98>(cpu, kCallSite);
    case 0xBE8EA7: return kit_jsl<lbl::bank_BE_8EA7>(cpu, kCallSite);
    case 0xBE8EE8: return kit_jsl<lbl::bank_BE_8EE8>(cpu, kCallSite);
    case 0xBE8FA5: return kit_jsl<lbl::CODE_BE8FA5>(cpu, kCallSite);
    case 0xBE90BD: return kit_jsl<lbl::CODE_BE90BD>(cpu, kCallSite);
    case 0xBE91DA: return kit_jsl<lbl::bank_BE_91DA>(cpu, kCallSite);
    case 0xBE9202: return kit_jsl<lbl::CODE_BE9202>(cpu, kCallSite);
    case 0xBE9241: return kit_jsl<lbl::CODE_BE9241>(cpu, kCallSite);
    case 0xBE924D: return kit_jsl<lbl::bank_BE_924D>(cpu, kCallSite);
    case 0xBE9251: return kit_jsl<lbl::bank_BE_9251>(cpu, kCallSite);
    case 0xBE9267: return kit_jsl<lbl::bank_BE_9267>(cpu, kCallSite);
    case 0xBE92AD: return kit_jsl<lbl::CODE_BE92AD>(cpu, kCallSite);
    case 0xBE92B4: return kit_jsl<lbl::bank_BE_92B4>(cpu, kCallSite);
    case 0xBE9594: return kit_jsl<lbl::CODE_BE9594>(cpu, kCallSite);
    case 0xBE96D2: return kit_jsl<lbl::CODE_BE96D2>(cpu, kCallSite);
    case 0xBE96F3: return kit_jsl<lbl::bank_BE_96F3>(cpu, kCallSite);
    case 0xBE9736: return kit_jsl<lbl::bank_BE_9736>(cpu, kCallSite);
    case 0xBE97C9: return kit_jsl<lbl::CODE_BE97C9>(cpu, kCallSite);
    case 0xBE9809: return kit_jsl<lbl::CODE_BE9809>(cpu, kCallSite);
    case 0xBE9835: return kit_jsl<lbl::bank_BE_9835>(cpu, kCallSite);
    case 0xBE9932: return kit_jsl<lbl::CODE_BE9932>(cpu, kCallSite);
    case 0xBE9937: return kit_jsl<lbl::bank_BE_9937>(cpu, kCallSite);
    case 0xBE993E: return kit_jsl<lbl::bank_BE_993E>(cpu, kCallSite);
    case 0xBE9945: return kit_jsl<lbl::bank_BE_9945>(cpu, kCallSite);
    case 0xBE994C: return kit_jsl<lbl::bank_BE_994C>(cpu, kCallSite);
    case 0xBE9956: return kit_jsl<lbl::bank_BE_9956>(cpu, kCallSite);
    case 0xBE9987: return kit_jsl<lbl::CODE_BE9987>(cpu, kCallSite);
    case 0xBE9C96: return kit_jsl<lbl::CODE_BE9C96>(cpu, kCallSite);
    case 0xBE9CA0: return kit_jsl<lbl::CODE_BE9CA0>(cpu, kCallSite);
    case 0xBE9CEA: return kit_jsl<lbl::CODE_BE9CEA>(cpu, kCallSite);
    case 0xBE9D08: return kit_jsl<lbl::bank_BE_9D08>(cpu, kCallSite);
    case 0xBE9DAE: return kit_jsl<lbl::CODE_BE9DAE>(cpu, kCallSite);
    case 0xBE9DB5: return kit_jsl<lbl::bank_BE_9DB5>(cpu, kCallSite);
    case 0xBE9DCE: return kit_jsl<lbl::bank_BE_9DCE>(cpu, kCallSite);
    case 0xBE9E5F: return kit_jsl<lbl::bank_BE_9E5F>(cpu, kCallSite);
    case 0xBE9E6B: return kit_jsl<lbl::bank_BE_9E6B>(cpu, kCallSite);
    case 0xBE9EEA: return kit_jsl<lbl::bank_BE_9EEA>(cpu, kCallSite);
    case 0xBE9FE1: return kit_jsl<lbl::bank_BE_9FE1>(cpu, kCallSite);
    case 0xBEA02E: return kit_jsl<lbl::bank_BE_A02E>(cpu, kCallSite);
    case 0xBEA0E4: return kit_jsl<lbl::CODE_BEA0E4>(cpu, kCallSite);
    case 0xBEA0EB: return kit_jsl<lbl::bank_BE_A0EB>(cpu, kCallSite);
    case 0xBEA100: return kit_jsl<lbl::bank_BE_A100>(cpu, kCallSite);
    case 0xBEA514: return kit_jsl<lbl::CODE_BEA514>(cpu, kCallSite);
    case 0xBEA68E: return kit_jsl<lbl::CODE_BEA68E>(cpu, kCallSite);
    case 0xBEA715: return kit_jsl<lbl::CODE_BEA715>(cpu, kCallSite);
    case 0xBEA724: return kit_jsl<lbl::bank_BE_A724>(cpu, kCallSite);
    case 0xBEA737: return kit_jsl<lbl::bank_BE_A737>(cpu, kCallSite);
    case 0xBEA765: return kit_jsl<lbl::bank_BE_A765>(cpu, kCallSite);
    case 0xBEA778: return kit_jsl<lbl::bank_BE_A778>(cpu, kCallSite);
    case 0xBEA788: return kit_jsl<lbl::bank_BE_A788>(cpu, kCallSite);
    case 0xBEA7C1: return kit_jsl<lbl::bank_BE_A7C1>(cpu, kCallSite);
    case 0xBEA7D6: return kit_jsl<lbl::bank_BE_A7D6>(cpu, kCallSite);
    case 0xBEA7EB: return kit_jsl<lbl::bank_BE_A7EB>(cpu, kCallSite);
    case 0xBEA7F9: return kit_jsl<lbl::bank_BE_A7F9>(cpu, kCallSite);
    case 0xBEA807: return kit_jsl<lbl::bank_BE_A807>(cpu, kCallSite);
    case 0xBEA8C0: return kit_jsl<lbl::CODE_BEA8C0>(cpu, kCallSite);
    case 0xBEA8C7: return kit_jsl<lbl::CODE_BEA8C7>(cpu, kCallSite);
    case 0xBEA8CF: return kit_jsl<lbl::CODE_BEA8CF>(cpu, kCallSite);
    case 0xBEA8D9: return kit_jsl<lbl::bank_BE_A8D9>(cpu, kCallSite);
    case 0xBEA9DD: return kit_jsl<lbl::CODE_BEA9DD>(cpu, kCallSite);
    case 0xBEAC78: return kit_jsl<lbl::bank_BE_AC78>(cpu, kCallSite);
    case 0xBEACE5: return kit_jsl<lbl::bank_BE_ACE5>(cpu, kCallSite);
    case 0xBEAE9D: return kit_jsl<lbl::CODE_BEAE9D>(cpu, kCallSite);
    case 0xBEAEA5: return kit_jsl<lbl::bank_BE_AEA5>(cpu, kCallSite);
    case 0xBEAECF: return kit_jsl<lbl::bank_BE_AECF>(cpu, kCallSite);
    case 0xBEAEE1: return kit_jsl<lbl::bank_BE_AEE1>(cpu, kCallSite);
    case 0xBEAEE8: return kit_jsl<lbl::bank_BE_AEE8>(cpu, kCallSite);
    case 0xBEAEEF: return kit_jsl<lbl::bank_BE_AEEF>(cpu, kCallSite);
    case 0xBEB224: return kit_jsl<lbl::CODE_BEB224>(cpu, kCallSite);
    case 0xBEB233: return kit_jsl<lbl::bank_BE_B233>(cpu, kCallSite);
    case 0xBEB23C: return kit_jsl<lbl::bank_BE_B23C>(cpu, kCallSite);
    case 0xBEB480: return kit_jsl<lbl::CODE_BEB480>(cpu, kCallSite);
    case 0xBEB4EC: return kit_jsl<lbl::CODE_BEB4EC>(cpu, kCallSite);
    case 0xBEB6F8: return kit_jsl<lbl::CODE_BEB6F8>(cpu, kCallSite);
    case 0xBEB719: return kit_jsl<lbl::bank_BE_B719>(cpu, kCallSite);
    case 0xBEB911: return kit_jsl<lbl::CODE_BEB911>(cpu, kCallSite);
    case 0xBEB95F: return kit_jsl<lbl::CODE_BEB95F>(cpu, kCallSite);
    case 0xBEB978: return kit_jsl<lbl::CODE_BEB978>(cpu, kCallSite);
    case 0xBEBA14: return kit_jsl<lbl::CODE_BEBA14>(cpu, kCallSite);
    case 0xBEBAF9: return kit_jsl<lbl::CODE_BEBAF9>(cpu, kCallSite);
    case 0xBEBB00: return kit_jsl<lbl::bank_BE_BB00>(cpu, kCallSite);
    case 0xBEBB07: return kit_jsl<lbl::bank_BE_BB07>(cpu, kCallSite);
    case 0xBEBB5F: return kit_jsl<lbl::CODE_BEBB5F>(cpu, kCallSite);
    case 0xBEBBDB: return kit_jsl<lbl::CODE_BEBBDB>(cpu, kCallSite);
    case 0xBEBBF8: return kit_jsl<lbl::CODE_BEBBF8>(cpu, kCallSite);
    case 0xBEBBFF: return kit_jsl<lbl::bank_BE_BBFF>(cpu, kCallSite);
    case 0xBEBC10: return kit_jsl<lbl::bank_BE_BC10>(cpu, kCallSite);
    case 0xBEBC61: return kit_jsl<lbl::CODE_BEBC61>(cpu, kCallSite);
    case 0xBEBC97: return kit_jsl<lbl::CODE_BEBC97>(cpu, kCallSite);
    case 0xBEBE1E: return kit_jsl<lbl::bank_BE_BE1E>(cpu, kCallSite);
    case 0xBEBE4F: return kit_jsl<lbl::CODE_BEBE4F>(cpu, kCallSite);
    case 0xBEBEE7: return kit_jsl<lbl::CODE_BEBEE7>(cpu, kCallSite);
    case 0xBEBEEB: return kit_jsl<lbl::bank_BE_BEEB>(cpu, kCallSite);
    case 0xBEBEF8: return kit_jsl<lbl::bank_BE_BEF8>(cpu, kCallSite);
    case 0xBEBEF9: return kit_jsl<lbl::bank_BE_BEF9>(cpu, kCallSite);
    case 0xBEC183: return kit_jsl<lbl::CODE_BEC183>(cpu, kCallSite);
    case 0xBEC198: return kit_jsl<lbl::bank_BE_C198>(cpu, kCallSite);
    case 0xBEC199: return kit_jsl<lbl::bank_BE_C199>(cpu, kCallSite);
    case 0xBEC346: return kit_jsl<lbl::CODE_BEC346>(cpu, kCallSite);
    case 0xBEC85D: return kit_jsl<lbl::CODE_BEC85D>(cpu, kCallSite);
    case 0xBECD72: return kit_jsl<lbl::CODE_BECD72>(cpu, kCallSite);
    case 0xBECD9B: return kit_jsl<lbl::CODE_BECD9B>(cpu, kCallSite);
    case 0xBECE2C: return kit_jsl<lbl::CODE_BECE2C>(cpu, kCallSite);
    case 0xBECE49: return kit_jsl<lbl::CODE_BECE49>(cpu, kCallSite);
    case 0xBECEA7: return kit_jsl<lbl::CODE_BECEA7>(cpu, kCallSite);
    case 0xBECEB4: return kit_jsl<lbl::bank_BE_CEB4>(cpu, kCallSite);
    case 0xBECFC5: return kit_jsl<lbl::CODE_BECFC5>(cpu, kCallSite);
    case 0xBECFE3: return kit_jsl<lbl::CODE_BECFE3>(cpu, kCallSite);
    case 0xBED049: return kit_jsl<lbl::CODE_BED049>(cpu, kCallSite);
    case 0xBED050: return kit_jsl<lbl::bank_BE_D050>(cpu, kCallSite);
    case 0xBED058: return kit_jsl<lbl::bank_BE_D058>(cpu, kCallSite);
    case 0xBED165: return kit_jsl<lbl::CODE_BED165>(cpu, kCallSite);
    case 0xBED1BC: return kit_jsl<lbl::CODE_BED1BC>(cpu, kCallSite);
    case 0xBED1D2: return kit_jsl<lbl::bank_BE_D1D2>(cpu, kCallSite);
    case 0xBED3B0: return kit_jsl<lbl::CODE_BED3B0>(cpu, kCallSite);
    case 0xBED455: return kit_jsl<lbl::CODE_BED455>(cpu, kCallSite);
    case 0xBED48C: return kit_jsl<lbl::CODE_BED48C>(cpu, kCallSite);
    case 0xBED614: return kit_jsl<lbl::CODE_BED614>(cpu, kCallSite);
    case 0xBED6E9: return kit_jsl<lbl::CODE_BED6E9>(cpu, kCallSite);
    case 0xBED72A: return kit_jsl<lbl::CODE_BED72A>(cpu, kCallSite);
    case 0xBED72E: return kit_jsl<lbl::bank_BE_D72E>(cpu, kCallSite);
    case 0xBEDAD0: return kit_jsl<lbl::CODE_BEDAD0>(cpu, kCallSite);
    case 0xBEDAED: return kit_jsl<lbl::CODE_BEDAED>(cpu, kCallSite);
    case 0xBEDB67: return kit_jsl<lbl::CODE_BEDB67>(cpu, kCallSite);
    case 0xBEDBD4: return kit_jsl<lbl::CODE_BEDBD4>(cpu, kCallSite);
    case 0xBEDBE1: return kit_jsl<lbl::bank_BE_DBE1>(cpu, kCallSite);
    case 0xBEDC46: return kit_jsl<lbl::CODE_BEDC46>(cpu, kCallSite);
    case 0xBEDCA1: return kit_jsl<lbl::CODE_BEDCA1>(cpu, kCallSite);
    case 0xBEDCE4: return kit_jsl<lbl::CODE_BEDCE4>(cpu, kCallSite);
    case 0xBEDDF5: return kit_jsl<lbl::CODE_BEDDF5>(cpu, kCallSite);
    case 0xBEDE0E: return kit_jsl<lbl::bank_BE_DE0E>(cpu, kCallSite);
    case 0xBEDE15: return kit_jsl<lbl::bank_BE_DE15>(cpu, kCallSite);
    case 0xBEDE1C: return kit_jsl<lbl::bank_BE_DE1C>(cpu, kCallSite);
    case 0xBEDE29: return kit_jsl<lbl::bank_BE_DE29>(cpu, kCallSite);
    case 0xBEDE36: return kit_jsl<lbl::bank_BE_DE36>(cpu, kCallSite);
    case 0xBEDE66: return kit_jsl<lbl::bank_BE_DE66>(cpu, kCallSite);
    case 0xBEDF7F: return kit_jsl<lbl::CODE_BEDF7F>(cpu, kCallSite);
    case 0xBEDFD2: return kit_jsl<lbl::CODE_BEDFD2>(cpu, kCallSite);
    case 0xBEDFD9: return kit_jsl<lbl::bank_BE_DFD9>(cpu, kCallSite);
    case 0xBEE00E: return kit_jsl<lbl::bank_BE_E00E>(cpu, kCallSite);
    case 0xBEE08A: return kit_jsl<lbl::CODE_BEE08A>(cpu, kCallSite);
    case 0xBEE118: return kit_jsl<lbl::CODE_BEE118>(cpu, kCallSite);
    case 0xBEE186: return kit_jsl<lbl::CODE_BEE186>(cpu, kCallSite);
    case 0xBEE1CF: return kit_jsl<lbl::CODE_BEE1CF>(cpu, kCallSite);
    case 0xBEE2A1: return kit_jsl<lbl::CODE_BEE2A1>(cpu, kCallSite);
    case 0xBEE33D: return kit_jsl<lbl::CODE_BEE33D>(cpu, kCallSite);
    case 0xBEE3BA: return kit_jsl<lbl::CODE_BEE3BA>(cpu, kCallSite);
    case 0xBEE3CA: return kit_jsl<lbl::bank_BE_E3CA>(cpu, kCallSite);
    case 0xBEE415: return kit_jsl<lbl::CODE_BEE415>(cpu, kCallSite);
    case 0xBEE474: return kit_jsl<lbl::CODE_BEE474>(cpu, kCallSite);
    case 0xBEE551: return kit_jsl<lbl::CODE_BEE551>(cpu, kCallSite);
    case 0xBEE5F9: return kit_jsl<lbl::CODE_BEE5F9>(cpu, kCallSite);
    case 0xBEE636: return kit_jsl<lbl::CODE_BEE636>(cpu, kCallSite);
    case 0xBEE667: return kit_jsl<lbl::bank_BE_E667>(cpu, kCallSite);
    case 0xBEE761: return kit_jsl<lbl::CODE_BEE761>(cpu, kCallSite);
    case 0xBEE776: return kit_jsl<lbl::bank_BE_E776>(cpu, kCallSite);
    case 0xBEE7F7: return kit_jsl<lbl::CODE_BEE7F7>(cpu, kCallSite);
    case 0xBEE801: return kit_jsl<lbl::bank_BE_E801>(cpu, kCallSite);
    case 0xBEE93B: return kit_jsl<lbl::bank_BE_E93B>(cpu, kCallSite);
    case 0xBEE973: return kit_jsl<lbl::CODE_BEE973>(cpu, kCallSite);
    case 0xBEEA9F: return kit_jsl<lbl::bank_BE_EA9F>(cpu, kCallSite);
    case 0xBEEAA9: return kit_jsl<lbl::bank_BE_EAA9>(cpu, kCallSite);
    case 0xBEEAB4: return kit_jsl<lbl::bank_BE_EAB4>(cpu, kCallSite);
    case 0xBEEAD9: return kit_jsl<lbl::bank_BE_EAD9>(cpu, kCallSite);
    case 0xBEEAED: return kit_jsl<lbl::bank_BE_EAED>(cpu, kCallSite);
    case 0xBEEB2F: return kit_jsl<lbl::bank_BE_EB2F>(cpu, kCallSite);
    case 0xBEEE4A: return kit_jsl<lbl::CODE_BEEE4A>(cpu, kCallSite);
    case 0xBEEE58: return kit_jsl<lbl::bank_BE_EE58>(cpu, kCallSite);
    case 0xBEEE5F: return kit_jsl<lbl::bank_BE_EE5F>(cpu, kCallSite);
    case 0xBEEE66: return kit_jsl<lbl::bank_BE_EE66>(cpu, kCallSite);
    case 0xBEEE9A: return kit_jsl<lbl::bank_BE_EE9A>(cpu, kCallSite);
    case 0xBEEEB8: return kit_jsl<lbl::bank_BE_EEB8>(cpu, kCallSite);
    case 0xBEEEDE: return kit_jsl<lbl::bank_BE_EEDE>(cpu, kCallSite);
    case 0xBEEEE5: return kit_jsl<lbl::bank_BE_EEE5>(cpu, kCallSite);
    case 0xBEEEF6: return kit_jsl<lbl::bank_BE_EEF6>(cpu, kCallSite);
    case 0xBEEF0E: return kit_jsl<lbl::bank_BE_EF0E>(cpu, kCallSite);
    case 0xBEEF15: return kit_jsl<lbl::bank_BE_EF15>(cpu, kCallSite);
    default: return -1;
    }
}

} // namespace CODE_BE815F_ns

int CODE_BE815F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE815F_M0X0", 0xBE815F);

    KIT_BLOCK(0xBE815F, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x85, 0xC8, 0xC8, 0xB9, 0x85, 0xC8, 0x98, 0x85, 0x9D,
                                                0x4B, 0xF4, 0xDC}));
    kit_charge_dp(cpu, 0xBE815F);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDX $82
    kit_iny16(cpu);                                                       // INY
    kit_charge_page_cross(cpu, 0xBE815F, 0x0000, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));                // LDA $0000,Y
    kit_charge_dp(cpu, 0xBE815F);
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer), cpu->a);             // STA $7A
    kit_iny16(cpu);                                                       // INY
    kit_iny16(cpu);                                                       // INY
    kit_charge_page_cross(cpu, 0xBE815F, 0x0000, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));                // LDA $0000,Y
    kit_charge_dp(cpu, 0xBE815F);
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer + 2), cpu->a);         // STA $7C
    kit_iny16(cpu);                                                       // INY
    kit_tya16(cpu);                                                       // TYA
    kit_charge_dp(cpu, 0xBE815F);
    kit_wr16(cpu, kit_dp(cpu, wram::AnimCallScriptPos), cpu->a);          // STA $8A
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);       // STA $116D,X
    // PHK, PEA $810D, JML [$007A]: the pointer is read in bank $00.
    uint32_t target = static_cast<uint32_t>(kit_rd8(cpu, 0x00007C)) << 16 | kit_rd16(cpu, 0x00007A);
    int r = CODE_BE815F_ns::call_listed(cpu, target);
    if (r < 0) {
        kit_phk(cpu);           // PHK
        kit_pea(cpu, 0x810D);   // PEA $810D
        r = kit_call_interp(cpu, target, 0xBE8179, kKindJsl);  // JML [$007A]
    }
    KIT_RESULT_UP(r);

    KIT_BLOCK(0xBE810E, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBC, 0x98, 0xC5, 0xF0}));
    kit_phk(cpu);                                                         // PHK
    kit_plb(cpu);                                                         // PLB
    kit_charge_dp(cpu, 0xBE810E);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDX $82
    kit_charge_page_cross(cpu, 0xBE810E, wram::AnimScriptPointer, cpu->x);
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer)));  // LDY $116D,X
    kit_tya16(cpu);                                                       // TYA
    kit_charge_dp(cpu, 0xBE810E);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::AnimCallScriptPos)));  // CMP $8A
    if (cpu->flag_z) {                                                    // BEQ $80F6
        kit_charge_branch(cpu, 0xBE810E);
        KIT_JMP(lbl::CODE_BE80F6, 0xBE8118);
    }

    KIT_BLOCK(0xBE811A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE811A);  // RTL
}
