// Assembled steps of the simplest animation-script callbacks of bank $BE
// (written by their effect, so no listing holds their bytes), for the yield
// walks of their callers: a walk of the engine's call command that stops at
// one of these entries resumes in the interpreter there, which runs these
// bytes. Each is the instruction sequence the callback's steps name (LDA
// #number with JSL and RTL or with JML; LDA #value, STA abs,X and RTL; a
// lone RTL); neighbouring callbacks end where the next begins. The bytes
// test (anim_callback_bytes_test.cpp) checks each against the translation.
#pragma once

#include "recomp_labels.h"

#include <cstdint>
#include <vector>

namespace anim_callback_bytes {

struct CallbackBytes {
    const KitLabel* label;
    std::vector<uint8_t> bytes; // at the label's address
};

inline const std::vector<CallbackBytes>& all() {
    static const std::vector<CallbackBytes> k = {
        {&lbl::bank_BE_ACE5, {0xA9, 0x57, 0x00, 0x22, 0xA4, 0x80, 0xBE, 0x6B}}, // LDA #$0057; JSL $BE:80A4; RTL
        {&lbl::CODE_BEB4EC, {0xA9, 0x0B, 0x00, 0x22, 0xA4, 0x80, 0xBE, 0x6B}},  // LDA #$000B; JSL $BE:80A4; RTL
        {&lbl::CODE_BEBB5F, {0xA9, 0x3F, 0x00, 0x22, 0x92, 0x80, 0xBE, 0x6B}},  // LDA #$003F; JSL $BE:8092; RTL
        {&lbl::CODE_BEBC97, {0xA9, 0x5B, 0x00, 0x22, 0x54, 0x80, 0xBE, 0x6B}},  // LDA #$005B; JSL $BE:8054; RTL
        {&lbl::CODE_BECE49, {0xA9, 0xED, 0x00, 0x22, 0xAF, 0x80, 0xBE, 0x6B}},  // LDA #$00ED; JSL $BE:80AF; RTL
        {&lbl::CODE_BEBAF9, {0xA9, 0x1B, 0x00, 0x5C, 0x54, 0x80, 0xBE}},        // LDA #$001B; JML $BE:8054
        {&lbl::bank_BE_BB00, {0xA9, 0x1C, 0x00, 0x5C, 0x54, 0x80, 0xBE}},       // LDA #$001C; JML $BE:8054
        {&lbl::bank_BE_BB07, {0xA9, 0x1D, 0x00, 0x5C, 0x54, 0x80, 0xBE}},       // LDA #$001D; JML $BE:8054
        {&lbl::bank_BE_AEE1, {0xA9, 0x00, 0x02, 0x9D, 0xF1, 0x0E, 0x6B}},       // LDA #$0200; STA $0EF1,X; RTL
        {&lbl::bank_BE_AEE8, {0xA9, 0x00, 0x04, 0x9D, 0xF1, 0x0E, 0x6B}},       // LDA #$0400; STA $0EF1,X; RTL
        {&lbl::bank_BE_B719, {0xA9, 0x00, 0xFA, 0x9D, 0xF1, 0x0E, 0x6B}},       // LDA #$FA00; STA $0EF1,X; RTL
        {&lbl::bank_BE_BEF8, {0x6B}},                                           // RTL
        {&lbl::bank_BE_BEF9, {0x6B}},                                           // RTL
        {&lbl::bank_BE_C198, {0x6B}},                                           // RTL
    };
    return k;
}

} // namespace anim_callback_bytes
