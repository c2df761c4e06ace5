// World-map type dispatch: JMP ($007A) to the main routine whose address the
// pass has just left in RoutinePointer (DP $7A, read through bank $80's
// mirror of low WRAM). Nothing is pushed, so the type routine's RTS returns
// to the pass. The fifteen main routines of OWSpr_MainTable take over this
// frame directly; any other word W is continued by the interpreter at $80:W
// (the game writes no type that selects one).
//
// precision: instruction
//
//   $80:CF4C  6C 7A 00     JMP ($007A)
//                          // targets QVR1_OWSpr00_None_Main QVR1_OWSpr02_LevelIcon_Main
//                          // targets QVR1_OWSpr04_DisplayAnimation_Main QVR1_OWSpr06_BoomBox_Main
//                          // targets QVR1_OWSpr08_StartledGrizzle_Main QVR1_OWSpr0A_IntroQV_Main
//                          // targets QVR1_OWSpr0C_FallingObject_Main QVR1_OWSpr0E_TNTBarrel_Main
//                          // targets QVR1_OWSpr10_MapQV_Main QVR1_OWSpr12_MapPip_Main
//                          // targets QVR1_OWSpr14_JumpingSimia_Main QVR1_OWSpr16_AirplaneBarrel_Main
//                          // targets QVR1_OWSpr18_SaveBarrel_Main QVR1_OWSpr1A_BlownKiss_Main
//                          // targets QVR1_OWSpr1C_LeavingSimia_Main
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80CF4C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80CF4C_M0X0", 0x80CF4C);

    KIT_BLOCK(0x80CF4C, kit_cycles(kW16, kW16, {0x6C}));
    { // $80:CF4C  JMP ($007A)
        uint32_t t_ = static_cast<uint32_t>(cpu->pb) << 16 | kit_pointer_word<0x007A>(cpu);
        switch (t_ & 0xFFFF) {
        case 0xD4B8: KIT_JMP(lbl::QVR1_OWSpr00_None_Main, 0x80CF4C);
        case 0xD4B9: KIT_JMP(lbl::QVR1_OWSpr02_LevelIcon_Main, 0x80CF4C);
        case 0xD4B3: KIT_JMP(lbl::QVR1_OWSpr04_DisplayAnimation_Main, 0x80CF4C);
        case 0xD4A1: KIT_JMP(lbl::QVR1_OWSpr06_BoomBox_Main, 0x80CF4C);
        case 0xD473: KIT_JMP(lbl::QVR1_OWSpr08_StartledGrizzle_Main, 0x80CF4C);
        case 0xD48F: KIT_JMP(lbl::QVR1_OWSpr0A_IntroQV_Main, 0x80CF4C);
        case 0xD457: KIT_JMP(lbl::QVR1_OWSpr0C_FallingObject_Main, 0x80CF4C);
        case 0xD4BA: KIT_JMP(lbl::QVR1_OWSpr0E_TNTBarrel_Main, 0x80CF4C);
        case 0xD199: KIT_JMP(lbl::QVR1_OWSpr10_MapQV_Main, 0x80CF4C);
        case 0xD3A0: KIT_JMP(lbl::QVR1_OWSpr12_MapPip_Main, 0x80CF4C);
        case 0xCFE7: KIT_JMP(lbl::QVR1_OWSpr14_JumpingSimia_Main, 0x80CF4C);
        case 0xD05E: KIT_JMP(lbl::QVR1_OWSpr16_AirplaneBarrel_Main, 0x80CF4C);
        case 0xCFBE: KIT_JMP(lbl::QVR1_OWSpr18_SaveBarrel_Main, 0x80CF4C);
        case 0xCFB6: KIT_JMP(lbl::QVR1_OWSpr1A_BlownKiss_Main, 0x80CF4C);
        case 0xCF6D: KIT_JMP(lbl::QVR1_OWSpr1C_LeavingSimia_Main, 0x80CF4C);
        default: break;
        }
        KIT_JMP_OTHER(t_, 0x80CF4C);
    }
}
