// Tile-shape dispatch: JMP ($009A) to the shape routine whose address the
// cell lookup has just left in DP $9A (bank $81). Nothing is pushed, so the
// shape routine's RTS returns to the lookup that called this routine. The
// shape routines of bank $81 take over this frame directly; any other word W
// (shape number 63 reads the word after a shape table) is continued by the
// interpreter at $81:W.
//
// precision: instruction
//
//   $81:8448  6C 9A 00     JMP ($009A)
//                          // targets CODE_818547 CODE_81854B CODE_81854F CODE_818553 CODE_818557 CODE_81855B
//                          // targets CODE_81855F CODE_818563 CODE_818567 CODE_81856B CODE_818572 CODE_818575
//                          // targets CODE_81857C CODE_818583 CODE_81858A CODE_818599 CODE_8185A8 CODE_8185AE
//                          // targets CODE_8185B4 CODE_8185BA CODE_8185BC CODE_8185C2 CODE_8185C8 CODE_8185CE
//                          // targets CODE_8185D3 CODE_8185D8 CODE_8185DD CODE_8185DE CODE_8185E3 CODE_8185E8
//                          // targets CODE_8185ED CODE_8185F2 CODE_8185F7 CODE_8185FC CODE_818601 CODE_81860E
//                          // targets CODE_81861B CODE_818628 CODE_818635 CODE_818642 CODE_81864F CODE_81865C
//                          // targets CODE_818665 CODE_818672 CODE_81867F CODE_818686 CODE_81868D CODE_818694
//                          // targets CODE_81869B CODE_8186A2 CODE_8186A9 CODE_8186B0 CODE_8186B3 CODE_8186B9
//                          // targets CODE_8186BB CODE_8186C1 CODE_8186C7 CODE_8186CD CODE_8186D3 CODE_8186D9
//                          // targets CODE_8186DF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818448_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818448_M0X0", 0x818448);

    KIT_BLOCK(0x818448, kit_cycles(kW16, kW16, {0x6C}));
    { // $81:8448  JMP ($009A)
        uint32_t t_ = static_cast<uint32_t>(cpu->pb) << 16 | kit_pointer_word<0x009A>(cpu);
        switch (t_ & 0xFFFF) {
        case 0x8547: KIT_JMP(lbl::CODE_818547, 0x818448);
        case 0x854B: KIT_JMP(lbl::CODE_81854B, 0x818448);
        case 0x854F: KIT_JMP(lbl::CODE_81854F, 0x818448);
        case 0x8553: KIT_JMP(lbl::CODE_818553, 0x818448);
        case 0x8557: KIT_JMP(lbl::CODE_818557, 0x818448);
        case 0x855B: KIT_JMP(lbl::CODE_81855B, 0x818448);
        case 0x855F: KIT_JMP(lbl::CODE_81855F, 0x818448);
        case 0x8563: KIT_JMP(lbl::CODE_818563, 0x818448);
        case 0x8567: KIT_JMP(lbl::CODE_818567, 0x818448);
        case 0x856B: KIT_JMP(lbl::CODE_81856B, 0x818448);
        case 0x8572: KIT_JMP(lbl::CODE_818572, 0x818448);
        case 0x8575: KIT_JMP(lbl::CODE_818575, 0x818448);
        case 0x857C: KIT_JMP(lbl::CODE_81857C, 0x818448);
        case 0x8583: KIT_JMP(lbl::CODE_818583, 0x818448);
        case 0x858A: KIT_JMP(lbl::CODE_81858A, 0x818448);
        case 0x8599: KIT_JMP(lbl::CODE_818599, 0x818448);
        case 0x85A8: KIT_JMP(lbl::CODE_8185A8, 0x818448);
        case 0x85AE: KIT_JMP(lbl::CODE_8185AE, 0x818448);
        case 0x85B4: KIT_JMP(lbl::CODE_8185B4, 0x818448);
        case 0x85BA: KIT_JMP(lbl::CODE_8185BA, 0x818448);
        case 0x85BC: KIT_JMP(lbl::CODE_8185BC, 0x818448);
        case 0x85C2: KIT_JMP(lbl::CODE_8185C2, 0x818448);
        case 0x85C8: KIT_JMP(lbl::CODE_8185C8, 0x818448);
        case 0x85CE: KIT_JMP(lbl::CODE_8185CE, 0x818448);
        case 0x85D3: KIT_JMP(lbl::CODE_8185D3, 0x818448);
        case 0x85D8: KIT_JMP(lbl::CODE_8185D8, 0x818448);
        case 0x85DD: KIT_JMP(lbl::CODE_8185DD, 0x818448);
        case 0x85DE: KIT_JMP(lbl::CODE_8185DE, 0x818448);
        case 0x85E3: KIT_JMP(lbl::CODE_8185E3, 0x818448);
        case 0x85E8: KIT_JMP(lbl::CODE_8185E8, 0x818448);
        case 0x85ED: KIT_JMP(lbl::CODE_8185ED, 0x818448);
        case 0x85F2: KIT_JMP(lbl::CODE_8185F2, 0x818448);
        case 0x85F7: KIT_JMP(lbl::CODE_8185F7, 0x818448);
        case 0x85FC: KIT_JMP(lbl::CODE_8185FC, 0x818448);
        case 0x8601: KIT_JMP(lbl::CODE_818601, 0x818448);
        case 0x860E: KIT_JMP(lbl::CODE_81860E, 0x818448);
        case 0x861B: KIT_JMP(lbl::CODE_81861B, 0x818448);
        case 0x8628: KIT_JMP(lbl::CODE_818628, 0x818448);
        case 0x8635: KIT_JMP(lbl::CODE_818635, 0x818448);
        case 0x8642: KIT_JMP(lbl::CODE_818642, 0x818448);
        case 0x864F: KIT_JMP(lbl::CODE_81864F, 0x818448);
        case 0x865C: KIT_JMP(lbl::CODE_81865C, 0x818448);
        case 0x8665: KIT_JMP(lbl::CODE_818665, 0x818448);
        case 0x8672: KIT_JMP(lbl::CODE_818672, 0x818448);
        case 0x867F: KIT_JMP(lbl::CODE_81867F, 0x818448);
        case 0x8686: KIT_JMP(lbl::CODE_818686, 0x818448);
        case 0x868D: KIT_JMP(lbl::CODE_81868D, 0x818448);
        case 0x8694: KIT_JMP(lbl::CODE_818694, 0x818448);
        case 0x869B: KIT_JMP(lbl::CODE_81869B, 0x818448);
        case 0x86A2: KIT_JMP(lbl::CODE_8186A2, 0x818448);
        case 0x86A9: KIT_JMP(lbl::CODE_8186A9, 0x818448);
        case 0x86B0: KIT_JMP(lbl::CODE_8186B0, 0x818448);
        case 0x86B3: KIT_JMP(lbl::CODE_8186B3, 0x818448);
        case 0x86B9: KIT_JMP(lbl::CODE_8186B9, 0x818448);
        case 0x86BB: KIT_JMP(lbl::CODE_8186BB, 0x818448);
        case 0x86C1: KIT_JMP(lbl::CODE_8186C1, 0x818448);
        case 0x86C7: KIT_JMP(lbl::CODE_8186C7, 0x818448);
        case 0x86CD: KIT_JMP(lbl::CODE_8186CD, 0x818448);
        case 0x86D3: KIT_JMP(lbl::CODE_8186D3, 0x818448);
        case 0x86D9: KIT_JMP(lbl::CODE_8186D9, 0x818448);
        case 0x86DF: KIT_JMP(lbl::CODE_8186DF, 0x818448);
        default: break;
        }
        KIT_JMP_OTHER(t_, 0x818448);
    }
}
