#include "portable_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr size_t kWramBytes = 0x20000;

// The unique occurrence of the quoted key, a colon and the suffix; the text
// after it, or null when it occurs never or more than once.
const char* find_unique(const char* text, const char* key, const char* suffix) {
    if (!text || !key) return nullptr;
    char pattern[128];
    int n = std::snprintf(pattern, sizeof pattern, "\"%s\":%s", key, suffix);
    if (n < 0 || static_cast<size_t>(n) >= sizeof pattern) return nullptr;
    const char* first = std::strstr(text, pattern);
    if (!first) return nullptr;
    if (std::strstr(first + 1, pattern)) return nullptr;
    return first + n;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }


} // namespace

void import_set_error(char* error, size_t capacity, const char* message) {
    if (error && capacity) std::snprintf(error, capacity, "%s", message ? message : "error");
}

char* import_read_text(const char* folder, const char* name, size_t limit) {
    char path[1024];
    int n = std::snprintf(path, sizeof path, "%s/%s", folder, name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) return nullptr;
    FILE* f = std::fopen(path, "rb");
    if (!f) return nullptr;
    char* text = nullptr;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size >= 0 && static_cast<unsigned long>(size) <= limit && std::fseek(f, 0, SEEK_SET) == 0) {
        text = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
        if (text && std::fread(text, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size)) {
            text[size] = '\0';
        } else {
            std::free(text);
            text = nullptr;
        }
    }
    std::fclose(f);
    return text;
}

bool import_read_binary(const char* folder, const char* name, uint8_t* destination, size_t size) {
    char path[1024];
    int n = std::snprintf(path, sizeof path, "%s/%s", folder, name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) return false;
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    bool ok = std::fread(destination, 1, size, f) == size && std::fgetc(f) == EOF && !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool json_find_int(const char* text, const char* key, int64_t* out) {
    const char* p = find_unique(text, key, "");
    if (!p) return false;
    while (is_blank(*p)) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    uint64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        if (value > (uint64_t{1} << 63)) return false;
    }
    if (*p != ',' && *p != '}') return false;
    if (!negative && value > static_cast<uint64_t>(INT64_MAX)) return false;
    *out = negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
    return true;
}

bool json_find_bool(const char* text, const char* key, bool* out) {
    const char* p = find_unique(text, key, "");
    if (!p) return false;
    if (std::strncmp(p, "true", 4) == 0) {
        *out = true;
        return true;
    }
    if (std::strncmp(p, "false", 5) == 0) {
        *out = false;
        return true;
    }
    return false;
}

bool json_find_byte_array(const char* text, const char* key, uint8_t* out, size_t count) {
    const char* p = find_unique(text, key, "[");
    if (!p || count == 0) return false;
    for (size_t i = 0; i < count; ++i) {
        if (*p < '0' || *p > '9') return false;
        unsigned value = 0;
        int digits = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            if (++digits > 3) return false;
            value = value * 10 + static_cast<unsigned>(*p - '0');
        }
        if (value > 255) return false;
        out[i] = static_cast<uint8_t>(value);
        if (*p != (i + 1 < count ? ',' : ']')) return false;
        ++p;
    }
    return true;
}

bool json_require_int(const char* text, const char* key, int64_t* out, char* error, size_t capacity) {
    if (json_find_int(text, key, out)) return true;
    if (error && capacity) std::snprintf(error, capacity, "missing or ambiguous JSON integer: %s", key);
    return false;
}

uint8_t json_cpu_flags(const char* text, bool* ok) {
    static const char* const kFlags[] = {"flagC", "flagZ", "flagI", "flagD", "flagX", "flagM", "flagV", "flagN"};
    uint8_t p = 0;
    bool all = true;
    for (int bit = 0; bit < 8; ++bit) {
        bool v = false;
        if (!json_find_bool(text, kFlags[bit], &v)) all = false;
        if (v) p = static_cast<uint8_t>(p | (1u << bit));
    }
    if (ok) *ok = all;
    return p;
}

bool portable_state_manifest_ok(const char* manifest) {
    if (!manifest || !std::strstr(manifest, "\"format\":\"glassvault-v0230-portable-state\"")) return false;
    // The version member must be exactly 1: "version":10 is another version.
    for (const char* p = std::strstr(manifest, "\"version\":1"); p; p = std::strstr(p + 1, "\"version\":1")) {
        char next = p[11];
        if (next < '0' || next > '9') return true;
    }
    return false;
}

void portable_state_free(PortableState* s) {
    for (void* p : {static_cast<void*>(s->wram), static_cast<void*>(s->spc_ram), static_cast<void*>(s->vram),
                    static_cast<void*>(s->io), static_cast<void*>(s->manifest), static_cast<void*>(s->master),
                    static_cast<void*>(s->cpu), static_cast<void*>(s->spc), static_cast<void*>(s->ppu),
                    static_cast<void*>(s->dsp)})
        std::free(p);
    *s = PortableState{};
}

bool portable_state_read(const char* folder, PortableState* s, char* error, size_t capacity) {
    *s = PortableState{};
    s->wram = static_cast<uint8_t*>(std::malloc(kWramBytes));
    s->spc_ram = static_cast<uint8_t*>(std::malloc(65536));
    s->vram = static_cast<uint8_t*>(std::malloc(65536));
    s->io = static_cast<uint8_t*>(std::malloc(16384));
    if (!s->wram || !s->spc_ram || !s->vram || !s->io) {
        import_set_error(error, capacity, "out of memory importing state");
        return false;
    }
    if (!folder || !folder[0]) {
        import_set_error(error, capacity, "bundle is incomplete or has the wrong format");
        return false;
    }
    s->manifest = import_read_text(folder, "manifest.json", kBundleTextLimit);
    s->master = import_read_text(folder, "master.json", kBundleTextLimit);
    s->cpu = import_read_text(folder, "cpu65816.json", kBundleTextLimit);
    s->spc = import_read_text(folder, "spc700.json", kBundleTextLimit);
    s->ppu = import_read_text(folder, "ppu.json", kBundleTextLimit);
    s->dsp = import_read_text(folder, "dsp.json", kBundleDspTextLimit);
    bool complete = s->manifest && s->master && s->cpu && s->spc && s->ppu && s->dsp &&
                    portable_state_manifest_ok(s->manifest) &&
                    import_read_binary(folder, "wram.bin", s->wram, kWramBytes) &&
                    import_read_binary(folder, "spc-ram.bin", s->spc_ram, 65536) &&
                    import_read_binary(folder, "vram.bin", s->vram, 65536) &&
                    import_read_binary(folder, "io-registers.bin", s->io, 16384) &&
                    import_read_binary(folder, "cgram.bin", s->cgram, sizeof s->cgram) &&
                    import_read_binary(folder, "oam.bin", s->oam, sizeof s->oam);
    if (!complete) {
        import_set_error(error, capacity, "bundle is incomplete or has the wrong format");
        return false;
    }
    struct Field {
        const char* text;
        const char* key;
        int64_t* out;
    } fields[] = {
        {s->master, "_curFrameNo", &s->frame_no}, {s->cpu, "regA", &s->reg_a},   {s->cpu, "regX", &s->reg_x},
        {s->cpu, "regY", &s->reg_y},              {s->cpu, "regS", &s->reg_s},   {s->cpu, "regD", &s->reg_d},
        {s->cpu, "regDB", &s->reg_db},            {s->cpu, "regPB", &s->reg_pb}, {s->cpu, "regPC", &s->reg_pc},
        {s->cpu, "totalCycles", &s->total_cycles},
    };
    for (const Field& f : fields)
        if (!json_require_int(f.text, f.key, f.out, error, capacity)) return false;
    if (s->frame_no < 0 || s->reg_pc < 0 || s->reg_pc > 0xFFFF || s->total_cycles < 0) {
        import_set_error(error, capacity, "state contains invalid execution values");
        return false;
    }
    bool flags_ok = false;
    s->p = json_cpu_flags(s->cpu, &flags_ok);
    if (!flags_ok || !json_find_bool(s->cpu, "flagE", &s->e)) {
        import_set_error(error, capacity, "state contains invalid CPU flags");
        return false;
    }
    s->start_pc = static_cast<uint32_t>((((s->reg_pb >> 16) & 0x7F) << 16) | s->reg_pc);
    return true;
}
