// Fixture of the spawn entries and the init-script interpreter of bank $B5:
// the bank-$BD slot services (real bytes, from the sprite slot fixture), the
// bank-$B5 routines' bytes from the listing image, the command table at
// $B5:8080 (opcode $80 + n selects the n-th handler in address order) and
// helpers to place scripts. Scripts live from $B5:9000 on.
#pragma once

#include "../bd/sprite_slot_fixture.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace routine_test {

inline const std::initializer_list<const char*> kInitScriptLabels = {
    "CODE_B58000", "CODE_B58019", "CODE_B5801C", "CODE_B5802F", "CODE_B58037", "CODE_B58041",
    "CODE_B5804C", "CODE_B58052", "CODE_B58060", "CODE_B58064", "CODE_B5806A", "CODE_B5806C",
    "CODE_B5806E", "CODE_B580B0", "CODE_B580B6", "CODE_B580BC", "CODE_B580CF", "CODE_B580D1",
    "CODE_B580E5", "CODE_B580F7", "CODE_B5810C", "CODE_B58121", "CODE_B58136", "CODE_B58152",
    "CODE_B58164", "CODE_B58179", "CODE_B5818E", "CODE_B581A3", "CODE_B581CB", "CODE_B581E3",
    "CODE_B5821E", "CODE_B58283", "CODE_B582A5", "CODE_B582BF", "CODE_B5831C", "CODE_B5833B",
    "CODE_B583C7", "CODE_B583D8"};

// The 24 handlers in address order; opcode $80 + n selects kHandlers[n].
inline constexpr uint16_t kHandlers[24] = {
    0x80B6, 0x80BC, 0x80CF, 0x80D1, 0x80E5, 0x80F7, 0x810C, 0x8121, 0x8136, 0x8152, 0x8164, 0x8179,
    0x818E, 0x81A3, 0x81CB, 0x81E3, 0x821E, 0x8283, 0x82A5, 0x82BF, 0x831C, 0x833B, 0x83C7, 0x83D8};

// Command words of the handlers (low byte $00).
enum : uint16_t {
    kEnd = 0x8000,
    kAnim = 0x8100,
    kEnd2 = 0x8200,
    kSub = 0x8300,
    kNoFlip = 0x8400,
    kHFlip = 0x8500,
    kVFlip = 0x8600,
    kBothFlips = 0x8700,
    kPalette = 0x8800,
    kPrio0 = 0x8900,
    kPrio1 = 0x8A00,
    kPrio2 = 0x8B00,
    kPrio3 = 0x8C00,
    kHeroAnim = 0x8D00,
    kAttrBits = 0x8E00,
    kAttrBitsScene = 0x8F00,
    kPlaceWorld = 0x9000,
    kFacingValue = 0x9100,
    kPaletteNumber = 0x9200,
    kPlaceScreen = 0x9300,
    kContactPoint = 0x9400,
    kGraphics = 0x9500,
    kCall = 0x9600,
    kPhasedAnim = 0x9700,
};

inline constexpr uint32_t kScript = 0xB59000;

class InitScriptFixture : public SpriteSlotFixture {
protected:
    void SetUp() override {
        SpriteSlotFixture::SetUp();
        for (const char* label : kInitScriptLabels) rom_listing(label);
        for (int n = 0; n < 24; ++n) rom_word(0xB58080 + 2 * n, kHandlers[n]);
    }
    // Words placed from a bank-$B5 address on.
    void script(uint32_t addr24, std::initializer_list<uint16_t> words) {
        uint32_t a = addr24;
        for (uint16_t w : words) {
            rom_word(a, w);
            a += 2;
        }
    }
    // A spawn entry's long call with Y = the script (D = 0, M = X = 0).
    static Entry spawn(uint32_t script24 = kScript, uint8_t db = 0x80) {
        Entry e;
        e.jsl = true;
        e.y = static_cast<uint16_t>(script24);
        e.db = db;
        return e;
    }
};

} // namespace routine_test
