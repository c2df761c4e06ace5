// Fixture of the camera-zone family: every routine of the family listed
// (the link entry points, the header step, the gates, the edge steps, the
// carry exits, the blend twins and the multiply-divide step), and a zone
// table built in the cartridge at the table base of scene modes other than
// 3 ($B8:B35F): an index of n + 1 words (the last one closing the last
// zone's links), then each zone's 6-byte header and its link bytes.
#pragma once

#include "routine_harness.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"

#include <cstdint>
#include <vector>

namespace camera_zones {

using routine_test::Entry;
using routine_test::Outcome;

struct Zone {
    uint16_t x_min;
    uint8_t x_ext;
    uint16_t y_min;
    uint8_t y_ext;
    std::vector<uint8_t> links;
};

inline constexpr uint16_t kTable = 0xB35F; // scene modes other than 3

class CameraZonesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B8A8E8, lbl::CODE_B8A8EF, lbl::CODE_B8A8FB, lbl::CODE_B8A907, lbl::CODE_B8A90E,
                      lbl::CODE_B8A91A, lbl::CODE_B8A926, lbl::CODE_B8A92D, lbl::CODE_B8A939, lbl::CODE_B8A945,
                      lbl::CODE_B8A94C, lbl::CODE_B8A958, lbl::CODE_B8A964, lbl::CODE_B8A98B, lbl::CODE_B8A9AA,
                      lbl::CODE_B8A9D2, lbl::CODE_B8A9F9, lbl::CODE_B8A9FB, lbl::CODE_B8A9FD, lbl::CODE_B8AA29,
                      lbl::CODE_B8AA53, lbl::CODE_B8AA69, lbl::CODE_B8AA82, lbl::CODE_B8AAF9, lbl::CODE_B8AB72});
        wram_word(wram::SceneMode, 0);
        wram_word(wram::CameraZoneTableBase, kTable);
    }

    // The table at `base`; returns each zone's record offset.
    std::vector<uint16_t> table(const std::vector<Zone>& zones, uint16_t base = kTable) {
        std::vector<uint16_t> offsets;
        uint16_t at = static_cast<uint16_t>(2 * (zones.size() + 1));
        for (const Zone& z : zones) {
            offsets.push_back(at);
            at = static_cast<uint16_t>(at + 6 + z.links.size());
        }
        std::vector<uint8_t> bytes;
        for (uint16_t o : offsets) bytes.insert(bytes.end(), {static_cast<uint8_t>(o), static_cast<uint8_t>(o >> 8)});
        bytes.insert(bytes.end(), {static_cast<uint8_t>(at), static_cast<uint8_t>(at >> 8)});
        for (const Zone& z : zones) {
            bytes.insert(bytes.end(), {static_cast<uint8_t>(z.x_min), static_cast<uint8_t>(z.x_min >> 8), z.x_ext,
                                       static_cast<uint8_t>(z.y_min), static_cast<uint8_t>(z.y_min >> 8), z.y_ext});
            bytes.insert(bytes.end(), z.links.begin(), z.links.end());
        }
        rom(0xB80000u | base, bytes);
        return offsets;
    }

    // Registers of a call inside the zone step: 16-bit, DB $B8.
    static Entry in_walk(uint16_t y) {
        Entry e;
        e.db = 0xB8;
        e.y = y;
        return e;
    }
    // The box dp $50-$56.
    void box(uint16_t x_min, uint16_t x_max, uint16_t y_min, uint16_t y_max) {
        wram_word(wram::CameraZoneBox + 0, x_min);
        wram_word(wram::CameraZoneBox + 2, x_max);
        wram_word(wram::CameraZoneBox + 4, y_min);
        wram_word(wram::CameraZoneBox + 6, y_max);
    }
    static uint16_t box_word(const Outcome& o, int i) {
        return routine_test::word(o, static_cast<uint16_t>(wram::CameraZoneBox + 2 * i));
    }
};

} // namespace camera_zones
