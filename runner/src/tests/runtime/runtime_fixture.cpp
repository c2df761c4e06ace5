/*
 * Builds a 32 KiB cartridge image around a test's code and runs the runtime on it. SetUp sets the
 * tier-2 folder, boot installs the generic hooks before starting the runtime, and TearDown shuts
 * the runtime down before it resets the hooks, trace and environment cache.
 */
#include "runtime_fixture.h"

#include "apu_sync.h"
#include "env.h"
#include "trace.h"

#include <cstring>

std::vector<uint8_t> runtime_test_image(const std::vector<uint8_t>& code, uint32_t sram_kb, uint16_t nmi,
                                        uint16_t irq) {
    std::vector<uint8_t> rom(0x8000, 0);
    // The code starts at $8000 and must stay below 0x7FC0 bytes, where the header overwrites it.
    std::memcpy(rom.data(), code.data(), code.size());
    uint8_t* h = rom.data() + 0x7FC0;
    std::memcpy(h, "RUNTIME TEST CART    ", 21);
    h[0x15] = 0x20;
    h[0x16] = sram_kb ? 0x02 : 0x00;
    // Rounds up to a power of two: 8 KiB gives 3, and so does 5.
    uint8_t n = 0;
    while (sram_kb && (1u << n) < sram_kb) ++n;
    h[0x18] = sram_kb ? n : 0;
    h[0x19] = 0x01;
    h[0x1A] = 0x01;
    h[0x1C] = 0x34;
    h[0x1D] = 0x12;
    h[0x1E] = 0xCB;
    h[0x1F] = 0xED;
    auto vec = [&](uint16_t at, uint16_t v) {
        rom[at - 0x8000] = static_cast<uint8_t>(v);
        rom[at - 0x8000 + 1] = static_cast<uint8_t>(v >> 8);
    };
    vec(0xFFFC, 0x8000);
    // Without a handler the vector falls back to the reset address.
    vec(0xFFEA, nmi ? nmi : 0x8000);
    vec(0xFFFA, nmi ? nmi : 0x8000);
    vec(0xFFEE, irq ? irq : 0x8000);
    vec(0xFFFE, irq ? irq : 0x8000);
    return rom;
}

void RuntimeTest::boot(const std::vector<uint8_t>& code, uint32_t sram_kb, uint16_t nmi, uint16_t irq) {
    image = runtime_test_image(code, sram_kb, nmi, irq);
    runtime_set_game_hooks(generic_hooks_get());
    ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
}

void runtime_test_tier2_dir() { env_set("KESTRUN_TIER2_DIR", QVR1_BINARY_DIR "/tier2"); }

void RuntimeTest::SetUp() { runtime_test_tier2_dir(); }

void RuntimeTest::TearDown() {
    runtime_shutdown();
    generic_hooks_reset();
    trace_reset();
    env_cache_reset();
    runtime_test_tier2_dir();
}
