// Command dispatch of the map animation-script interpreter: JMP ($007C) to
// the command routine whose address the interpreter left in DP $7C, inside
// the interpreter's JSR. The 37 command routines are entered directly; any
// other address is run by the interpreter at $BC:address.
//
// precision: instruction
//
//   $BC:F0A9  6C 7C 00     JMP ($007C)
//                          // targets CODE_BCC454 CODE_BCC458 CODE_BCC460 CODE_BCC81E CODE_BCC883 CODE_BCCB11
//                          // targets CODE_BCCE1F CODE_BCCF61 CODE_BCCF6B CODE_BCD338 CODE_BCD340 CODE_BCD856
//                          // targets CODE_BCDA25 CODE_BCDA2C CODE_BCE0EC CODE_BCE13E CODE_BCE145 CODE_BCE6F7
//                          // targets CODE_BCE705 CODE_BCE713 CODE_BCE722 CODE_BCE73B CODE_BCE757 CODE_BCE771
//                          // targets CODE_BCE78C CODE_BCE7A4 CODE_BCE7AC CODE_BCE8F0 CODE_BCE9AA CODE_BCE9BE
//                          // targets CODE_BCEC64 CODE_BCECB3 CODE_BCECD2 CODE_BCECF1 CODE_BCED83 CODE_BCEDF1
//                          // targets CODE_BCEE3B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCF0A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCF0A9_M0X0", 0xBCF0A9);

    KIT_BLOCK(0xBCF0A9, kit_cycles(kW16, kW16, {0x6C}));
    { // $BC:F0A9  JMP ($007C)
        uint32_t t_ = static_cast<uint32_t>(cpu->pb) << 16 | kit_pointer_word<0x007C>(cpu);
        switch (t_ & 0xFFFF) {
        case 0xC454: KIT_JMP(lbl::CODE_BCC454, 0xBCF0A9);
        case 0xC458: KIT_JMP(lbl::CODE_BCC458, 0xBCF0A9);
        case 0xC460: KIT_JMP(lbl::CODE_BCC460, 0xBCF0A9);
        case 0xC81E: KIT_JMP(lbl::CODE_BCC81E, 0xBCF0A9);
        case 0xC883: KIT_JMP(lbl::CODE_BCC883, 0xBCF0A9);
        case 0xCB11: KIT_JMP(lbl::CODE_BCCB11, 0xBCF0A9);
        case 0xCE1F: KIT_JMP(lbl::CODE_BCCE1F, 0xBCF0A9);
        case 0xCF61: KIT_JMP(lbl::CODE_BCCF61, 0xBCF0A9);
        case 0xCF6B: KIT_JMP(lbl::CODE_BCCF6B, 0xBCF0A9);
        case 0xD338: KIT_JMP(lbl::CODE_BCD338, 0xBCF0A9);
        case 0xD340: KIT_JMP(lbl::CODE_BCD340, 0xBCF0A9);
        case 0xD856: KIT_JMP(lbl::CODE_BCD856, 0xBCF0A9);
        case 0xDA25: KIT_JMP(lbl::CODE_BCDA25, 0xBCF0A9);
        case 0xDA2C: KIT_JMP(lbl::CODE_BCDA2C, 0xBCF0A9);
        case 0xE0EC: KIT_JMP(lbl::CODE_BCE0EC, 0xBCF0A9);
        case 0xE13E: KIT_JMP(lbl::CODE_BCE13E, 0xBCF0A9);
        case 0xE145: KIT_JMP(lbl::CODE_BCE145, 0xBCF0A9);
        case 0xE6F7: KIT_JMP(lbl::CODE_BCE6F7, 0xBCF0A9);
        case 0xE705: KIT_JMP(lbl::CODE_BCE705, 0xBCF0A9);
        case 0xE713: KIT_JMP(lbl::CODE_BCE713, 0xBCF0A9);
        case 0xE722: KIT_JMP(lbl::CODE_BCE722, 0xBCF0A9);
        case 0xE73B: KIT_JMP(lbl::CODE_BCE73B, 0xBCF0A9);
        case 0xE757: KIT_JMP(lbl::CODE_BCE757, 0xBCF0A9);
        case 0xE771: KIT_JMP(lbl::CODE_BCE771, 0xBCF0A9);
        case 0xE78C: KIT_JMP(lbl::CODE_BCE78C, 0xBCF0A9);
        case 0xE7A4: KIT_JMP(lbl::CODE_BCE7A4, 0xBCF0A9);
        case 0xE7AC: KIT_JMP(lbl::CODE_BCE7AC, 0xBCF0A9);
        case 0xE8F0: KIT_JMP(lbl::CODE_BCE8F0, 0xBCF0A9);
        case 0xE9AA: KIT_JMP(lbl::CODE_BCE9AA, 0xBCF0A9);
        case 0xE9BE: KIT_JMP(lbl::CODE_BCE9BE, 0xBCF0A9);
        case 0xEC64: KIT_JMP(lbl::CODE_BCEC64, 0xBCF0A9);
        case 0xECB3: KIT_JMP(lbl::CODE_BCECB3, 0xBCF0A9);
        case 0xECD2: KIT_JMP(lbl::CODE_BCECD2, 0xBCF0A9);
        case 0xECF1: KIT_JMP(lbl::CODE_BCECF1, 0xBCF0A9);
        case 0xED83: KIT_JMP(lbl::CODE_BCED83, 0xBCF0A9);
        case 0xEDF1: KIT_JMP(lbl::CODE_BCEDF1, 0xBCF0A9);
        case 0xEE3B: KIT_JMP(lbl::CODE_BCEE3B, 0xBCF0A9);
        default: break;
        }
        KIT_JMP_OTHER(t_, 0xBCF0A9);
    }
}
