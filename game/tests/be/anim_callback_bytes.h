// Assembled steps of the simpler animation-script callbacks of bank $BE
// (written by their effect, so no listing holds their bytes), for the yield
// walks of their callers: a walk of the engine's call command that stops at
// one of these entries resumes in the interpreter there, which runs these
// bytes. Each is the instruction sequence the callback's steps name: LDA
// #number with JSL and RTL, with JML or with JMP $80AF; LDA #value, STA
// abs,X and RTL; a lone RTL; LDY #script with a spawn entry's JSL; the
// window test's JSL with a BCS over a sound entry's JML; the
// facing choice LDA $0C69,X / AND #$4000 / BEQ between the negated and the
// plain value; the control-word test LDA $1271,X / BMI and the slow-speed
// test LDA $0E89,X / BPL / EOR #$FFFF / INC A / CMP #$0030 / BCS, whose
// branches go to a last RTL. Neighbouring callbacks end where the next
// begins. The bytes are ours, not the cartridge's: they stand in only for
// the interpreter's side of a walk. anim_callback_scripts_test.cpp checks
// each against the callback's effect body on every path.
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
        {&lbl::CODE_BEBBF8, {0xA9, 0x30, 0x00, 0x9D, 0x29, 0x10, 0x6B}},       // LDA #$0030; STA $1029,X; RTL
        {&lbl::bank_BE_C199, {0xA9, 0x14, 0x00, 0x9D, 0x29, 0x10, 0x6B}},      // LDA #$0014; STA $1029,X; RTL
        {&lbl::CODE_BED049, {0xA9, 0x02, 0x00, 0x9D, 0x29, 0x10, 0x6B}},       // LDA #$0002; STA $1029,X; RTL
        {&lbl::CODE_BEB978, {0xA9, 0xF6, 0x00, 0x4C, 0xAF, 0x80}},             // LDA #$00F6; JMP $80AF
        {&lbl::CODE_BEBBDB, {0xA9, 0x3E, 0x00, 0x4C, 0xAF, 0x80}},             // LDA #$003E; JMP $80AF
        {&lbl::CODE_BECD9B, {0xA9, 0xE9, 0x00, 0x4C, 0xAF, 0x80}},             // LDA #$00E9; JMP $80AF
        {&lbl::CODE_BECFE3, {0xA9, 0x09, 0x01, 0x4C, 0xAF, 0x80}},             // LDA #$0109; JMP $80AF
        {&lbl::CODE_BED165, {0xA9, 0x15, 0x01, 0x4C, 0xAF, 0x80}},             // LDA #$0115; JMP $80AF
        {&lbl::CODE_BEAE9D, {0xA0, 0xED, 0x85, 0x22, 0x4C, 0x80, 0xB5, 0x6B}}, // LDY #$85ED; JSL $B5:804C; RTL
        {&lbl::bank_BE_D050, {0xA0, 0x71, 0x89, 0x22, 0x2F, 0x80, 0xB5, 0x6B}}, // LDY #$8971; JSL $B5:802F; RTL
        {&lbl::bank_BE_CEB4, {0x22, 0x0C, 0xBB, 0xB6, 0x6B}},                  // JSL $B6:BB0C; RTL
        {&lbl::CODE_BEB95F,
         {0xBD, 0x69, 0x0C, 0x29, 0x00, 0x40,  // LDA $0C69,X; AND #$4000
          0xF0, 0x05,                          // BEQ: facing toward increasing x
          0xA9, 0x00, 0xFC, 0x80, 0x03,        // LDA #$FC00; BRA
          0xA9, 0x00, 0x04,                    // LDA #$0400
          0x9D, 0x25, 0x0F, 0x6B}},            // STA $0F25,X; RTL
        {&lbl::CODE_BEC346,
         {0xBD, 0x69, 0x0C, 0x29, 0x00, 0x40,  // LDA $0C69,X; AND #$4000
          0xF0, 0x05,                          // BEQ: facing toward increasing x
          0xA9, 0x00, 0xFC, 0x80, 0x03,        // LDA #$FC00; BRA
          0xA9, 0x00, 0x04,                    // LDA #$0400
          0x9D, 0x25, 0x0F, 0x6B}},            // STA $0F25,X; RTL
        {&lbl::CODE_BEC85D,
         {0xBD, 0x69, 0x0C, 0x29, 0x00, 0x40,  // LDA $0C69,X; AND #$4000
          0xF0, 0x05,                          // BEQ: facing toward increasing x
          0xA9, 0x00, 0xFC, 0x80, 0x03,        // LDA #$FC00; BRA
          0xA9, 0x00, 0x04,                    // LDA #$0400
          0x9D, 0x25, 0x0F, 0x6B}},            // STA $0F25,X; RTL
        {&lbl::bank_BE_AEEF,
         {0xA0, 0x8B, 0x86, 0x22, 0x1C, 0x80, 0xB5,  // LDY #$868B; JSL $B5:801C
          0xA0, 0x9F, 0x86, 0x22, 0x1C, 0x80, 0xB5,  // LDY #$869F; JSL $B5:801C
          0x6B}},                                    // RTL
        {&lbl::CODE_BEB480,
         {0xA9, 0x03, 0x00, 0x22, 0x09, 0xFB, 0xBF,  // LDA #$0003; JSL $BF:FB09
          0xA0, 0x11, 0x86, 0x22, 0x4C, 0x80, 0xB5,  // LDY #$8611; JSL $B5:804C
          0x6B}},                                    // RTL
        {&lbl::CODE_BEB911,
         {0x22, 0xD0, 0xF7, 0xBD, 0xB0, 0x07,        // JSL $BD:F7D0; BCS: out of view
          0xA9, 0x10, 0x00, 0x5C, 0x27, 0xFB, 0xBF,  // LDA #$0010; JML $BF:FB27
          0x6B}},                                    // RTL
        {&lbl::CODE_BECFC5,
         {0x22, 0xD0, 0xF7, 0xBD, 0xB0, 0x07,        // JSL $BD:F7D0; BCS: out of view
          0xA9, 0x06, 0x00, 0x5C, 0x09, 0xFB, 0xBF,  // LDA #$0006; JML $BF:FB09
          0x6B}},                                    // RTL
        {&lbl::CODE_BECEA7,
         {0xA6, 0x82, 0x9E, 0x29, 0x10,              // LDX $82; STZ $1029,X
          0xA9, 0xFB, 0x00, 0x22, 0xAF, 0x80, 0xBE,  // LDA #$00FB; JSL $BE:80AF
          0x6B}},                                    // RTL
        {&lbl::CODE_BECE2C,
         {0x9E, 0x29, 0x10, 0xBD, 0x91, 0x14,        // STZ $1029,X; LDA $1491,X
          0x9D, 0x25, 0x0F, 0x80, 0x12}},            // STA $0F25,X; BRA $CE49
        {&lbl::CODE_BEBEE7, {0x9C, 0x29, 0x19, 0x6B}},                          // STZ $1929; RTL
        {&lbl::bank_BE_B233, {0xA6, 0x84, 0xA9, 0x04, 0x00, 0x9D, 0xE5, 0x16, 0x6B}}, // LDX $84; LDA #$0004; STA $16E5,X; RTL
        {&lbl::bank_BE_B23C, {0xA6, 0x84, 0x9E, 0xE5, 0x16, 0x6B}},             // LDX $84; STZ $16E5,X; RTL
        {&lbl::CODE_BEBA14,
         {0x9E, 0xF1, 0x0E, 0x9E, 0x8D, 0x0F,  // STZ $0EF1,X; STZ $0F8D,X
          0xA9, 0x60, 0x00, 0x5C, 0xA4, 0x80, 0xBE}}, // LDA #$0060; JML $BE:80A4
        {&lbl::CODE_BEC183,
         {0xA9, 0x00, 0x02, 0x20, 0xFE, 0x96,  // LDA #$0200; JSR $96FE
          0xA0, 0xB3, 0x86, 0x22, 0x1C, 0x80, 0xB5, // LDY #$86B3; JSL $B5:801C
          0xA0, 0xCB, 0x86, 0x22, 0x1C, 0x80, 0xB5, // LDY #$86CB; JSL $B5:801C
          0x6B}},                              // RTL
        {&lbl::bank_BE_BEEB,
         {0xA9, 0x16, 0x00, 0x9D, 0x29, 0x10,  // LDA #$0016; STA $1029,X
          0xA9, 0x01, 0x00, 0x8D, 0x29, 0x19,  // LDA #$0001; STA $1929
          0x6B}},                              // RTL
        {&lbl::CODE_BEB224,
         {0xA9, 0x00, 0x01, 0x9D, 0x39, 0x11,  // LDA #$0100; STA $1139,X
          0xBD, 0x71, 0x12, 0x30, 0x03,        // LDA $1271,X; BMI $B232
          0x9E, 0x29, 0x10,                    // STZ $1029,X
          0x6B}},                              // $B232: RTL
        {&lbl::bank_BE_BE1E,
         {0xBD, 0x71, 0x12, 0x30, 0x16,        // LDA $1271,X; BMI $BE39
          0xBD, 0x89, 0x0E, 0x10, 0x04,        // LDA $0E89,X; BPL $BE2C
          0x49, 0xFF, 0xFF, 0x1A,              // EOR #$FFFF; INC A
          0xC9, 0x30, 0x00, 0xB0, 0x08,        // $BE2C: CMP #$0030; BCS $BE39
          0xA9, 0x1E, 0x00, 0x22, 0x92, 0x80, 0xBE, 0x6B, // LDA #$001E; JSL $BE:8092; RTL
          0x6B}},                              // $BE39: RTL
        {&lbl::bank_BE_AC78,
         {0xBD, 0x71, 0x12, 0x30, 0x2C,        // LDA $1271,X; BMI $ACA9
          0xBD, 0x25, 0x0F, 0xF0, 0x11,        // LDA $0F25,X; BEQ $AC93
          0xBD, 0x69, 0x0C, 0x0A,              // LDA $0C69,X; ASL A
          0x5D, 0x25, 0x0F, 0x10, 0x08,        // EOR $0F25,X; BPL $AC93
          0xA9, 0x58, 0x00, 0x22, 0xA4, 0x80, 0xBE, 0x6B, // LDA #$0058; JSL $BE:80A4; RTL
          0xBD, 0x89, 0x0E, 0x10, 0x04,        // $AC93: LDA $0E89,X; BPL $AC9C
          0x49, 0xFF, 0xFF, 0x1A,              // EOR #$FFFF; INC A
          0xC9, 0x30, 0x00, 0xB0, 0x08,        // $AC9C: CMP #$0030; BCS $ACA9
          0xA9, 0x57, 0x00, 0x22, 0xA4, 0x80, 0xBE, 0x6B, // LDA #$0057; JSL $BE:80A4; RTL
          0x6B}},                              // $ACA9: RTL
    };
    return k;
}

} // namespace anim_callback_bytes
