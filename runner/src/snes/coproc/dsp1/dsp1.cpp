// DSP-1 record, host ports, clock conversion, firmware search and decoding,
// the timing trace, the diagnostic queries and the snapshot section.
#include "dsp1.h"

#include "util/file_sync.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dsp1_internal.h"
#include "util/env.h"
#include "util/state_stream.h"

namespace {

// ---- status word --------------------------------------------------------

void trace_advance(Dsp1State* d) {
    // Stages count finished host transfers. dsp1_write sets the stage to 0 for a command byte and
    // then calls this, so the command itself is stage 1 and each full parameter word adds one. The
    // stamp is the start of the interval that dsp1_run reports.
    if (!d->trace_on) return;
    d->trace_stage++;
    d->trace_stamp = d->cycles;
}

// ---- firmware ---------------------------------------------------------------

const char* const kLocalNames[] = {"dsp1b.rom",          "dsp1.rom",          "dsp1.bin",
                                   "firmware/dsp1b.rom", "firmware/dsp1.rom", "firmware/dsp1.bin"};
// Bare names, because dsp1_load_firmware puts the cartridge's folder in front of them.
const char* const kRomDirNames[] = {"dsp1b.rom", "dsp1.rom", "dsp1.bin"};

// Decodes an 8192-byte image; true for the reversed byte order.
bool decode_firmware(Dsp1State* d, const uint8_t* img) {
    // The first 24-bit program word is read in both byte orders: bytes 00 C0 97 give w_le =
    // 0x97C000, and 97 C0 00 give w_rev = 0x97C000.
    uint32_t w_le = img[0] | img[1] << 8 | (uint32_t)img[2] << 16;
    uint32_t w_rev = img[2] | img[1] << 8 | (uint32_t)img[0] << 16;
    bool reversed;
    // The shift leaves bits 23 and 22, so 3 means both are set. This weaker test decides only when
    // exactly one order passes it; a tie falls back to low byte first. 0x97C000 itself yields 2
    // here, which is why it is compared separately and first.
    bool ld_le = (w_le >> 22) == 3, ld_rev = (w_rev >> 22) == 3;
    if (w_le == 0x97C000)
        reversed = false;
    else if (w_rev == 0x97C000)
        reversed = true;
    else if (ld_le && !ld_rev)
        reversed = false;
    else if (ld_rev && !ld_le)
        reversed = true;
    else
        reversed = false;
    // 2048 words of 3 bytes fill the first 6144 bytes of the image; the data ROM starts right
    // after them.
    for (int i = 0; i < 2048; i++) {
        const uint8_t* b = img + i * 3;
        d->prom[i] = reversed ? (b[2] | b[1] << 8 | (uint32_t)b[0] << 16)
                              : (b[0] | b[1] << 8 | (uint32_t)b[2] << 16);
    }
    // 1024 words of 2 bytes take the remaining 2048. The order found from the program word applies
    // here too: bytes 12 34 become 0x1234 when reversed, else 0x3412.
    for (int i = 0; i < 1024; i++) {
        const uint8_t* b = img + 6144 + i * 2;
        d->drom[i] = reversed ? (uint16_t)(b[0] << 8 | b[1]) : (uint16_t)(b[0] | b[1] << 8);
    }
    return reversed;
}

// Returns true only once an image is decoded and the chip reset. Each failure returns before the
// record is touched, so the caller can go on to the next candidate.
bool try_firmware(Dsp1State* d, const char* path) {
    // Only a regular file, opened without waiting (a named pipe under a
    // firmware name cannot stall the start) and never read past its size.
    uint64_t size = 0;
    FileOpenStatus status;
    FILE* f = fopen_regular_file(path, UINT64_MAX, &size, &status);
    if (!f) {
        // A missing file or one that does not open is skipped without a
        // word; anything else in the firmware's place (a folder, a named
        // pipe, a device) is named.
        const int reason = errno;
        if (status != FileOpenStatus::kMissing && status != FileOpenStatus::kError)
            std::fprintf(stderr, "[dsp1] %s %s, not a firmware file - ignoring\n", path,
                         file_open_status_text(status, reason).c_str());
        return false;
    }
    // One static buffer serves every call, so two loads must not overlap on different threads.
    static uint8_t img[kDsp1FirmwareSize];
    // A file of the wrong size is not read at all; got then stays 0 and the size check below
    // refuses it.
    const size_t got = size == sizeof img ? std::fread(img, 1, sizeof img, f) : 0;
    std::fclose(f);
    if (size != sizeof img || got != sizeof img) {
        // A longer file is reported as the bytes read plus the one probed.
        const uint64_t shown = size > sizeof img ? sizeof img + 1 : (size == sizeof img ? got : size);
        // A 20000-byte file is therefore shown as 8193 and a 5000-byte one as 5000; a file of the
        // right size whose read came up short shows the count read.
        std::fprintf(stderr, "[dsp1] %s is %u bytes, expected 8192 - ignoring\n", path, (unsigned)shown);
        return false;
    }
    bool reversed = decode_firmware(d, img);
    d->firmware_loaded = 1;
    // The reset clears registers and clock debt but leaves the decoded ROMs and firmware_loaded as
    // they are.
    dsp1_reset(d);
    std::fprintf(stderr, "[dsp1] loaded %s (%s firmware byte order)\n", path,
                 reversed ? "reversed" : "ares");
    return true;
}

// ---- snapshot packing ---------------------------------------------------------

struct Packer {
    // Each call moves this cursor by its field's width in both directions, so the order of calls
    // is the byte layout and saving and loading cannot drift apart.
    uint8_t* p;
    bool out; // true: record -> bytes
    void u8(uint8_t* v) {
        if (out) *p = *v; else *v = *p;
        p += 1;
    }
    void u16(uint16_t* v) {
        if (out) { p[0] = (uint8_t)*v; p[1] = (uint8_t)(*v >> 8); }
        else *v = (uint16_t)(p[0] | p[1] << 8);
        p += 2;
    }
    void s16(int16_t* v) {
        // Goes through an unsigned copy so the shifts never see a negative value; -2 is stored as
        // FE FF. When saving, *v is only read.
        uint16_t u = (uint16_t)*v;
        u16(&u);
        if (!out) *v = (int16_t)u;
    }
    // Low byte first whatever the host's own order. A load clears the value before the bytes are
    // ORed in.
    void u32(uint32_t* v) {
        if (out) for (int i = 0; i < 4; i++) p[i] = (uint8_t)(*v >> (8 * i));
        else { *v = 0; for (int i = 0; i < 4; i++) *v |= (uint32_t)p[i] << (8 * i); }
        p += 4;
    }
    void u64(uint64_t* v) {
        if (out) for (int i = 0; i < 8; i++) p[i] = (uint8_t)(*v >> (8 * i));
        else { *v = 0; for (int i = 0; i < 8; i++) *v |= (uint64_t)p[i] << (8 * i); }
        p += 8;
    }
    // Padding is written as zeros, and a load skips it without checking it.
    void zero(int n) {
        if (out) std::memset(p, 0, (size_t)n);
        p += n;
    }
};

// The section's fields that a load replaces.
struct Dsp1Section {
    int16_t ram[256];
    Dsp1Regs r;
    Dsp1Flags fa, fb;
    int64_t owed;
    uint32_t remainder;
    Dsp1Hle hle;
};

void pack_flags(Packer& k, Dsp1Flags* f) {
    k.u8(&f->ov0); k.u8(&f->ov1); k.u8(&f->z); k.u8(&f->c); k.u8(&f->s0); k.u8(&f->s1);
}

// The calls below move the cursor 716 bytes in total, so the buffer behind the Packer must hold at
// least that. Adding, removing or reordering a field changes the format of saved sections.
void pack_section(Packer& k, Dsp1Section* s) {
    for (int i = 0; i < 256; i++) k.s16(&s->ram[i]);
    Dsp1Regs& r = s->r;
    for (int i = 0; i < 16; i++) k.u16(&r.stack[i]);
    k.u16(&r.pc); k.u16(&r.rp); k.u16(&r.dp); k.u8(&r.sp); k.zero(1);
    k.u16(&r.si); k.u16(&r.so);
    k.s16(&r.k); k.s16(&r.l); k.s16(&r.m); k.s16(&r.n);
    k.u16(&r.a); k.u16(&r.b); k.u16(&r.tr); k.u16(&r.trb); k.u16(&r.dr);
    uint8_t* status[] = {&r.p0, &r.p1, &r.ei, &r.sic, &r.soc, &r.drc,
                         &r.dma, &r.drs, &r.usf0, &r.usf1, &r.rqm};
    for (uint8_t* b : status) k.u8(b);
    k.u8(&r.siack); k.u8(&r.soack); k.zero(1);
    pack_flags(k, &s->fa);
    pack_flags(k, &s->fb);
    // The signed debt travels as its two's complement bits, and only a load copies it back.
    uint64_t owed = (uint64_t)s->owed;
    k.u64(&owed);
    if (!k.out) s->owed = (int64_t)owed;
    k.u32(&s->remainder);
    Dsp1Hle& h = s->hle;
    for (int i = 0; i < 18; i++) k.s16(&h.proj.p[i]);
    k.u8(&h.proj.valid); k.zero(1);
    for (int i = 0; i < 7; i++) k.u16(&h.input[i]);
    for (int i = 0; i < 4; i++) k.u16(&h.output[i]);
    k.u8(&h.phase); k.u8(&h.command); k.u8(&h.param_count); k.u8(&h.result_count);
    k.u8(&h.in_index); k.u8(&h.out_index); k.u8(&h.written); k.u8(&h.stopped_command);
    k.u32(&h.busy);
    for (int i = 0; i < 7; i++) k.u16(&h.saved02[i]);
    k.zero(2);
    k.u64(&h.stamp);
    k.u8(&h.stamp_valid);
    k.zero(7);
}

// A loaded byte may hold any value; 0 stays 0 and everything else becomes 1.
inline uint8_t bit(uint8_t v) { return v ? 1 : 0; }

void normalise_flags(Dsp1Flags* f) {
    f->ov0 = bit(f->ov0); f->ov1 = bit(f->ov1); f->z = bit(f->z);
    f->c = bit(f->c); f->s0 = bit(f->s0); f->s1 = bit(f->s1);
}

// Owed cycles are 0 after every run; a section far off that would make the
// next run spin for hours.
constexpr int64_t kOwedLimit = int64_t(1) << 24;

} // namespace

// ---- status word ------------------------------------------------------------

uint16_t dsp1_status_word(const Dsp1State* d) {
    const Dsp1Regs& r = d->r;
    uint16_t w = 0;
    w |= r.p0 ? 0x0001 : 0;
    w |= r.p1 ? 0x0002 : 0;
    w |= r.ei ? 0x0080 : 0;
    w |= r.sic ? 0x0100 : 0;
    w |= r.soc ? 0x0200 : 0;
    w |= r.drc ? 0x0400 : 0;
    w |= r.dma ? 0x0800 : 0;
    // The half-word flag is hidden while drc selects byte transfers: rqm, drc and drs all set give
    // 0x8400, not 0x9400.
    w |= (r.drs && !r.drc) ? 0x1000 : 0;
    w |= r.usf0 ? 0x2000 : 0;
    w |= r.usf1 ? 0x4000 : 0;
    w |= r.rqm ? 0x8000 : 0;
    return w;
}

// Bits 2 to 6 have no field and are dropped. drs is stored even when drc is set, so setting 0x1400
// reads back as 0x0400.
void dsp1_set_status_word(Dsp1State* d, uint16_t v) {
    Dsp1Regs& r = d->r;
    r.p0 = v & 1;
    r.p1 = (v >> 1) & 1;
    r.ei = (v >> 7) & 1;
    r.sic = (v >> 8) & 1;
    r.soc = (v >> 9) & 1;
    r.drc = (v >> 10) & 1;
    r.dma = (v >> 11) & 1;
    r.drs = (v >> 12) & 1;
    r.usf0 = (v >> 13) & 1;
    r.usf1 = (v >> 14) & 1;
    r.rqm = (v >> 15) & 1;
}

// ---- lifecycle ----------------------------------------------------------------

Dsp1State* dsp1_create() {
    // Zeroed memory matters: dsp1_reset below reads firmware_free, and the counters and firmware
    // flags are not set anywhere else here.
    Dsp1State* d = static_cast<Dsp1State*>(std::calloc(1, sizeof(Dsp1State)));
    if (!d) return nullptr;
    const char* trace = env_value("KESTRUN_DSP1_TIMING_TRACE");
    // Read once at creation, so a later change of the variable does not affect this record. Only
    // the first character is tested.
    d->trace_on = trace && trace[0] == '1';
    dsp1_reset(d);
    return d;
}

void dsp1_free(Dsp1State* d) { std::free(d); }

// Leaves the RAM, the ROMs, the counters and the firmware flags alone. With the anchor back at 0,
// the next dsp1_run converts the whole span from master clock 0 to its argument.
void dsp1_reset(Dsp1State* d) {
    if (!d) return;
    std::memset(&d->r, 0, sizeof d->r);
    std::memset(&d->fa, 0, sizeof d->fa);
    std::memset(&d->fb, 0, sizeof d->fb);
    d->owed = 0;
    d->remainder = 0;
    d->last_master = 0;
    if (d->firmware_free) dsp1_hle_reset(d);
}

// Returns 1 when a file was loaded, and 0 for a null record or the firmware-free fallback. The
// environment's file goes first, then the working folder, then the folder of path; a refused file
// only moves the search on.
int dsp1_load_firmware(Dsp1State* d, const char* path) {
    if (!d) return 0;
    // Both flags are cleared first, so the reset inside try_firmware does not take the
    // firmware-free branch.
    d->firmware_loaded = 0;
    d->firmware_free = 0;
    const char* env = env_value("KESTRUN_DSP1_ROM");
    if (env && env[0] && try_firmware(d, env)) return 1;
    for (const char* name : kLocalNames)
        if (try_firmware(d, name)) return 1;
    size_t len = path ? std::strlen(path) : 0;
    // At most 1003 characters, so the folder fits dir and, with a 9-character name and the
    // terminator, fits full. A longer path skips this search.
    if (len > 0 && len < 1004) {
        char dir[1024];
        size_t cut = 0;
        // cut ends just past the last separator of either kind: "games/cart.sfc" gives 6, which
        // keeps "games/". Without a separator it stays 0 and the bare names are tried.
        for (size_t i = 0; i < len; i++)
            if (path[i] == '/' || path[i] == '\\') cut = i + 1;
        std::memcpy(dir, path, cut);
        for (const char* name : kRomDirNames) {
            char full[1100];
            // dir has no terminator; the precision argument is what bounds the copy.
            std::snprintf(full, sizeof full, "%.*s%s", (int)cut, dir, name);
            if (try_firmware(d, full)) return 1;
        }
    }
    // Must be set before the reset, which resets the HLE state only when this flag is on.
    d->firmware_free = 1;
    dsp1_reset(d);
    std::fprintf(stderr, "[dsp1] no firmware found; using firmware-free HLE. Unverified commands "
                         "stop execution and request firmware.\n");
    return 0;
}

// ---- clock --------------------------------------------------------------------

void dsp1_run(Dsp1State* d, uint64_t now) {
    if (!d) return;
    // A clock that stands still or goes back only moves the anchor; no cycles are added and the
    // remainder is kept.
    if (now <= d->last_master) {
        d->last_master = now;
        return;
    }
    // (now - last) x 7.6 MHz stays within 64 bits for any gap below about 77
    // years of console time.
    uint64_t t = (now - d->last_master) * kDsp1CyclesHz + d->remainder;
    // Carrying the remainder makes many short runs add up to one long run. If the rates were 3 and
    // 8, two gaps of 4 clocks would give 12 / 8 = 1 remainder 4, then 16 / 8 = 2: 3 cycles, the
    // same as one gap of 8.
    uint64_t cycles = t / kDsp1MasterHz;
    d->remainder = (uint32_t)(t % kDsp1MasterHz);
    d->last_master = now;
    if (d->firmware_free) {
        if (d->hle.busy) {
            // Comparing first keeps the unsigned countdown from wrapping, and means the narrowing
            // cast below loses nothing. When the wait ends, rqm tells the host that the port is
            // ready; surplus cycles are dropped.
            if (cycles >= d->hle.busy) {
                d->hle.busy = 0;
                d->r.rqm = 1;
            } else {
                d->hle.busy -= (uint32_t)cycles;
            }
        }
        return;
    }
    d->owed += (int64_t)cycles;
    // The debt can be negative after a snapshot load, and then new cycles first bring it back
    // above zero.
    if (d->owed <= 0) return;
    if (!d->firmware_loaded) {
        if (d->missing_reports++ == 0)
            std::fprintf(stderr, "[dsp1] firmware missing; DSP-1 will not execute. Set "
                                 "KESTRUN_DSP1_ROM or place dsp1b.rom/dsp1.rom nearby.\n");
        // The debt is dropped rather than kept, so firmware loaded later does not start with a
        // backlog.
        d->owed = 0;
        return;
    }
    if (!d->trace_on) {
        while (d->owed > 0) {
            dsp1_step(d);
            d->owed--;
        }
        return;
    }
    // The same loop as above, but watching for the step that raises rqm, which ends the interval
    // begun by trace_advance.
    while (d->owed > 0) {
        uint8_t rqm_before = d->r.rqm;
        dsp1_step(d);
        if (!rqm_before && d->r.rqm) {
            unsigned long long since = (unsigned long long)(d->cycles - d->trace_stamp);
            std::fprintf(stderr, "[dsp1-timing] command=%02x stage=%u dsp_cycles=%llu\n",
                         d->trace_command, (unsigned)d->trace_stage, since);
            uint8_t params, results;
            // Stage params + 1 means the command and all its parameters are in: with 2 parameters
            // that is stage 3. The wait just measured is then the computation, so its inputs are
            // printed as well.
            if (dsp1_command_shape(d->trace_command, &params, &results) &&
                d->trace_stage == params + 1u) {
                std::fprintf(stderr, "[dsp1-compute] command=%02x input=", d->trace_command);
                for (int i = 0; i < d->trace_input_count; i++)
                    std::fprintf(stderr, "%s%04x", i ? "," : "", d->trace_inputs[i]);
                std::fprintf(stderr, " dsp_cycles=%llu\n", since);
            }
        }
        d->owed--;
    }
}

// ---- ports ----------------------------------------------------------------------

uint8_t dsp1_read(Dsp1State* d, int port) {
    if (!d) return 0;
    d->reads++;
    Dsp1Regs& r = d->r;
    // An odd port returns only the high status byte, so rqm appears as bit 7. Such a read changes
    // nothing but the read counter.
    if (port & 1) return (uint8_t)(dsp1_status_word(d) >> 8);
    if (d->firmware_free) {
        // Polled before the read, and the byte is logged afterwards, since its value is known only
        // then.
        dsp1_hle_poll(d);
        uint8_t b = dsp1_hle_read(d);
        dsp1_host_log_add(d, 0, b);
        return b;
    }
    // In byte mode one access completes the transfer, so rqm drops at once.
    if (r.drc) {
        r.rqm = 0;
        return (uint8_t)r.dr;
    }
    // In word mode drs records which half is due. With dr = 0x1234 the first read returns 0x34 and
    // leaves rqm set; the second returns 0x12, clears rqm and counts as one transfer.
    if (!r.drs) {
        r.drs = 1;
        return (uint8_t)r.dr;
    }
    r.rqm = 0;
    r.drs = 0;
    trace_advance(d);
    return (uint8_t)(r.dr >> 8);
}

void dsp1_write(Dsp1State* d, int port, uint8_t value) {
    // Writes to the status port are ignored and not counted.
    if (!d || (port & 1)) return;
    d->writes++;
    Dsp1Regs& r = d->r;
    if (d->firmware_free) {
        dsp1_hle_poll(d);
        dsp1_host_log_add(d, 1, value);
        dsp1_hle_write(d, value);
        return;
    }
    // A byte written in byte mode while rqm is up is taken as a new command and restarts the
    // trace. This has to come before the block below, which clears rqm.
    if (r.drc && r.rqm) {
        d->histogram[value]++;
        d->trace_command = value;
        d->trace_stage = 0;
        d->trace_input_count = 0;
    }
    if (r.drc) {
        r.rqm = 0;
        r.dr = (uint16_t)((r.dr & 0xFF00) | value);
        trace_advance(d);
        return;
    }
    if (!r.drs) {
        r.drs = 1;
        r.dr = (uint16_t)((r.dr & 0xFF00) | value);
        return;
    }
    r.rqm = 0;
    r.drs = 0;
    // Writing 0x34 and then 0x12 leaves 0x1234. The trace takes the word only now that both halves
    // are in, and keeps at most 7 of them.
    r.dr = (uint16_t)((r.dr & 0x00FF) | value << 8);
    if (d->trace_on && d->trace_input_count < 7) d->trace_inputs[d->trace_input_count++] = r.dr;
    trace_advance(d);
}

// ---- snapshot -------------------------------------------------------------------

void dsp1_save_state(Dsp1State* d, StateStream* stream) {
    if (!d || !stream) return;
    uint8_t buf[kDsp1SectionSize];
    Dsp1Section s;
    if (state_stream_writing(stream)) {
        std::memcpy(s.ram, d->ram, sizeof s.ram);
        s.r = d->r;
        s.fa = d->fa;
        s.fb = d->fb;
        s.owed = d->owed;
        s.remainder = d->remainder;
        s.hle = d->hle;
        Packer k{buf, true};
        pack_section(k, &s);
        state_transfer(stream, buf, sizeof buf);
        return;
    }
    state_transfer(stream, buf, sizeof buf);
    if (state_stream_failed(stream)) return;
    // Anything in the structure that pack_section does not fill stays zero.
    std::memset(&s, 0, sizeof s);
    Packer k{buf, false};
    pack_section(k, &s);
    // All checks run on the local copy, so a refused section leaves the record as it was. A
    // remainder at or above the master rate could not have come from the modulo in dsp1_run.
    if (!dsp1_hle_block_valid(&s.hle) || s.owed > kOwedLimit || s.owed < -kOwedLimit ||
        s.remainder >= kDsp1MasterHz) {
        stream->failed = 1;
        return;
    }
    // Registers wider than their fields would index the ROMs, the RAM and the
    // stack out of bounds.
    s.r.pc &= 0x7FF;
    // The masks match the table sizes: 1024 data ROM words, 256 RAM words and 16 stack entries.
    s.r.rp &= 0x3FF;
    s.r.dp &= 0xFF;
    s.r.sp &= 0xF;
    Dsp1Regs& r = s.r;
    uint8_t* flags[] = {&r.p0,  &r.p1,   &r.ei,   &r.sic, &r.soc,   &r.drc,  &r.dma,
                        &r.drs, &r.usf0, &r.usf1, &r.rqm, &r.siack, &r.soack};
    for (uint8_t* b : flags) *b = bit(*b);
    normalise_flags(&s.fa);
    normalise_flags(&s.fb);
    // From here on nothing can fail. The ROMs, firmware flags, counters and last_master are not in
    // the section and keep their present values.
    std::memcpy(d->ram, s.ram, sizeof s.ram);
    d->r = s.r;
    d->fa = s.fa;
    d->fb = s.fb;
    d->owed = s.owed;
    d->remainder = s.remainder;
    d->hle = s.hle;
}

// ---- diagnostics -------------------------------------------------------------

int dsp1_has_firmware(const Dsp1State* d) { return d && d->firmware_loaded ? 1 : 0; }
int dsp1_is_firmware_free(const Dsp1State* d) { return d && d->firmware_free ? 1 : 0; }
// The phase counts only in firmware-free mode, since loading real firmware does not clear what the
// HLE state held.
int dsp1_hle_stopped(const Dsp1State* d) {
    return d && d->firmware_free && d->hle.phase == kDsp1PhaseStopped ? 1 : 0;
}
// 0 is also the answer for a null record, so dsp1_hle_stopped is what tells whether a command
// really stopped.
int dsp1_stopped_command(const Dsp1State* d) { return d ? d->hle.stopped_command : 0; }
uint64_t dsp1_cycle_count(const Dsp1State* d) { return d ? d->cycles : 0; }
uint64_t dsp1_read_count(const Dsp1State* d) { return d ? d->reads : 0; }
uint64_t dsp1_write_count(const Dsp1State* d) { return d ? d->writes : 0; }
uint64_t dsp1_command_count(const Dsp1State* d, int command) {
    return d && command >= 0 && command < 256 ? d->histogram[command] : 0;
}
// Takes a byte address over 256 words, low byte at the even address. It wraps every 512 bytes: 513
// reads the high byte of word 0.
uint8_t dsp1_peek_ram(const Dsp1State* d, uint32_t address) {
    if (!d) return 0;
    uint16_t w = (uint16_t)d->ram[(address >> 1) & 255];
    return (address & 1) ? (uint8_t)(w >> 8) : (uint8_t)w;
}
void dsp1_poke_ram(Dsp1State* d, uint32_t address, uint8_t value) {
    if (!d) return;
    uint16_t w = (uint16_t)d->ram[(address >> 1) & 255];
    // Only the addressed half changes: poking 0xAB at address 1 turns a first word of 0x1234 into
    // 0xAB34.
    w = (address & 1) ? (uint16_t)((w & 0x00FF) | value << 8) : (uint16_t)((w & 0xFF00) | value);
    d->ram[(address >> 1) & 255] = (int16_t)w;
}
