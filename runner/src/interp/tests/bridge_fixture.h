// Test support for code that reaches the interpreter bridge: a LoROM
// cartridge (the recording double) whose bytes tests patch with 65816 code,
// the bridge's process-wide state back at start-up, and the tier-two journal
// kept out of the working directory.
#pragma once

#include "bus.h"
#include "doubles.h"
#include "util/env.h"
#include "interp/interp_bridge.h"
#include "snes/cart/cart.h"
#include "diag/tier2_journal.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

// The folder of the test program's own under TMPDIR where the journal and the
// manifest go, made at the first call and removed with them when the program
// ends (each test runs as a program of its own under CTest); "" when it
// cannot be made.
inline const std::string& bridge_test_folder() {
    static const ScratchFolder folder("qvr1_tier2_");
    return folder.path;
}

// Bridge, hook, option and tier-two state back at start-up; the journal and
// the manifest go to bridge_test_folder(); the step cap is 1000 so a run
// that never returns bails quickly.
inline void bridge_test_isolate() {
    ASSERT_FALSE(bridge_test_folder().empty()) << "no folder of the test's own under " << scratch_base();
    const std::string base = bridge_test_folder() + "/tier2";
    env_set("KESTRUN_TIER2_JOURNAL", (base + ".jsonl").c_str());
    env_set("KESTRUN_TIER2_MANIFEST", (base + ".json").c_str());
    env_set("KESTRUN_INTERP_STEP_CAP", "1000");
    interp_bridge_reset();
    tier2_reset();
    std::remove((base + ".jsonl").c_str());
}

// Closes the journal and removes the files bridge_test_isolate named.
inline void bridge_test_cleanup() {
    tier2_reset();
    const std::string base = bridge_test_folder() + "/tier2";
    std::remove((base + ".jsonl").c_str());
    std::remove((base + ".json").c_str());
}

// A 256 KiB LoROM cartridge of zero bytes on the bus (no console).
inline CartState* bridge_test_cart() {
    std::vector<uint8_t> rom(0x40000, 0);
    CartState* cart = doubles_make_cart(kMapLorom, rom.data(), static_cast<uint32_t>(rom.size()), 0);
    doubles_bus_configure(nullptr, cart);
    return cart;
}

// Writes code bytes at a LoROM address.
inline void bridge_test_put(CartState* cart, uint32_t addr24, std::initializer_list<uint8_t> bytes) {
    uint32_t a = addr24;
    for (uint8_t b : bytes) {
        *doubles_rom_pointer(cart, static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a)) = b;
        a = (a & 0xFF0000) | static_cast<uint16_t>(a + 1);
    }
}

// The tier-two record of the tuple (addresses folded as the records hold
// them), or null.
inline const Tier2Record* bridge_test_record(uint32_t site, uint32_t target, int kind) {
    for (int i = 0; i < tier2_record_count(); ++i) {
        const Tier2Record* r = tier2_record(i);
        if (r->site == site && r->target == target && r->kind == kind) return r;
    }
    return nullptr;
}
