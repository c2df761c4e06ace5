// Margin proxies, shared between the simulation (margin_proxy_sim.cpp) and
// the injection around the drawing pass (margin_proxy.cpp): the manifest of
// the eight proxy kinds, the per-kind records and the speculative runs of the
// game's own initialiser and main routine.
#pragma once

#include <cstdint>

struct RecompCpu;

constexpr int kProxyKinds = 8;
constexpr int kProxySlotWords = 51;
constexpr uint16_t kProxyScratchSlot = 50; // the last main slot

// One manifest row: the scene the actor belongs to, its level-placement
// record and the type word it must have after initialisation.
struct MarginProxyManifestRow {
    uint16_t mode, level, entrance, source, kind, x, y, parameter, id;
};
extern const MarginProxyManifestRow kMarginProxyManifest[kProxyKinds];

// WRAM offsets of the 51 sprite-slot word arrays a proxy record carries
// (word k of a record is the slot's word in array k).
extern const uint16_t kProxySlotArrays[kProxySlotWords];
constexpr int kProxyWordX = 3;
constexpr int kProxyWordY = 5;
constexpr int kProxyWordType = 10;
constexpr int kProxyWordLink = 1; // never taken from a record when injected

struct MarginProxyRecord {
    uint16_t words[kProxySlotWords];
    int32_t last_update_frame; // runtime frame of the last update, -1 after initialisation
    uint8_t attempted, rejected, retired;
};

// The per-kind records (cleared by margin_proxies_reset).
extern MarginProxyRecord g_proxy_records[kProxyKinds];

bool proxy_manifest_matches_rom(int row);

// One speculative run's checkpoint: the counters the run must not move, the
// HDMA enable shadow and whether the PPU and DMA records were copied. The
// copies themselves (WRAM, PPU, DMA) are kept once by the module.
struct SpeculationCheckpoint {
    uint64_t counters[4]; // main CPU cycles, APU pace cycles, APU sync cycles, APU sync master
    uint8_t hdmaen;
    bool ppu_copied;
    bool dma_copied;
};
void proxy_spec_checkpoint_take(SpeculationCheckpoint* cp, const uint8_t* wram);
// Name of the first violation, null when none.
const char* proxy_spec_checkpoint_violation(const SpeculationCheckpoint* cp);
void proxy_spec_checkpoint_rollback(const SpeculationCheckpoint* cp, uint8_t* wram);
// True when WRAM differs from the checkpoint's copy only in the areas a run
// may change: direct page and stack, $08AB-$08AC, $170F-$1AF2 and the slot's
// proxy words. Otherwise records the first other offset for the log.
bool proxy_spec_wram_clean(const uint8_t* wram, uint16_t slot);

void proxy_spec_cpu_prepare(RecompCpu* out, const RecompCpu* live, uint8_t bank);
void proxy_spec_push_return(RecompCpu* cpu);

void proxy_slot_fields_read(const uint8_t* wram, uint16_t slot, MarginProxyRecord* record);
void proxy_slot_fields_write(uint8_t* wram, uint16_t slot, const MarginProxyRecord* record);

bool proxy_spec_initialise(RecompCpu* live, int kind);
bool proxy_spec_update(RecompCpu* live, int kind);

// One JSON line to the file QVR1_MARGIN_PROXY_LOG names (nothing without it).
void margin_proxy_log(const char* event, int kind, uint32_t actor_index, const char* reason);
void margin_proxy_log_open();
// Closes the log and forgets the recorded offset. For tests.
void margin_proxy_sim_reset();
