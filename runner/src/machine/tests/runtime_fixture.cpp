/*
 * Builds a synthetic cartridge image, starts the runtime on it, and after each test resets the
 * global state so the next can boot afresh.
 */
#include "runtime_fixture.h"

#include "snes/apu/apu_sync.h"
#include "util/env.h"
#include "synthetic_image.h"
#include "trace.h"

std::vector<uint8_t> runtime_test_image(const std::vector<uint8_t>& code, uint32_t sram_kb, uint16_t nmi,
                                        uint16_t irq) {
    SyntheticImage spec;
    spec.sram_size = sram_kb * 1024;
    spec.title = "RUNTIME TEST CART";
    // Zero selects $8000, the start of the code, as the vector.
    spec.nmi = nmi ? nmi : 0x8000;
    spec.irq = irq ? irq : 0x8000;
    spec.bytes = {{0, code}};
    return synthetic_image(spec);
}

void RuntimeTest::boot(const std::vector<uint8_t>& code, uint32_t sram_kb, uint16_t nmi, uint16_t irq) {
    image = runtime_test_image(code, sram_kb, nmi, irq);
    // Hooks go in first, because initialisation without them returns null.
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
    // Set again after the cache reset, as the manifest is written only at exit.
    runtime_test_tier2_dir();
}
