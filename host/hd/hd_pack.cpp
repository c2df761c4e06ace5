/*
 * Loads an HD texture pack into one resident table, g_pack, and answers lookups from it.
 * hd_preload_load reads the key list and hands it to hd_preload_parse, which calls a loader for
 * each key, stores the pixels and keeps their total below a memory budget. The parsers check sizes
 * before they allocate, and what they return is malloc'ed memory that the table or the caller
 * owns. hd_material_find relies on the key order that hd_preload_parse enforces. hd_pack_free
 * empties the table but leaves its counters alone.
 */
#include "hd_pack.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hd_common.h"

namespace {

// Static storage starts zeroed, so freeing or searching before any load meets null pointers and
// zero counts.
HdPack g_pack;
// Who lets go of the materials before the pack frees them.
struct HdPackHooks {
    HdPackReleaseFn release;
};
HdPackHooks g_pack_hooks;
// The preload's resident budget when a test set one (0: the default).
uint64_t g_budget_override = 0;

bool is_hex_key(const uint8_t* p) { return hd_key_valid(reinterpret_cast<const char*>(p)); }

// The list carries no image sizes, so both expected dimensions are 0 and the file's own header
// decides them.
uint32_t* read_texture_file(void*, const char* key, int32_t* w, int32_t* h) {
    const HdSettings* s = hd_settings();
    return hd_texture_read(hd_path(s->scene_pack, std::string(key) + ".qvhd"), 0, 0, w, h);
}

} // namespace

HdPack* hd_pack() { return &g_pack; }

namespace {

// Half of physical memory, or 2 GiB where its size cannot be read.
struct DefaultBudget {
    uint64_t bytes;
    const char* source;
};

const DefaultBudget& default_budget() {
    // Worked out on the first call and kept. With 4,194,304 pages of 4096 bytes (16 GiB) the
    // budget is 8 GiB.
    static const DefaultBudget budget = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES), page = ::sysconf(_SC_PAGESIZE);
        // sysconf returns -1 on failure, which must not reach the unsigned multiplication below.
        if (pages <= 0 || page <= 0)
            return DefaultBudget{uint64_t{1} << 31, "2 GiB, as the size of physical memory is unknown"};
        return DefaultBudget{static_cast<uint64_t>(pages) * static_cast<uint64_t>(page) / 2,
                             "half of physical memory"};
    }();
    return budget;
}

} // namespace

uint64_t hd_preload_budget() { return g_budget_override ? g_budget_override : default_budget().bytes; }

const char* hd_preload_budget_source() {
    return g_budget_override ? "the budget set by the program" : default_budget().source;
}

void hd_preload_set_budget(uint64_t bytes) { g_budget_override = bytes; }

// The header stores the HD size while callers work in native pixels. A 128 x 64 image takes 12 +
// 32768 bytes and reports 32 x 16. The outputs are written only on success.
uint32_t* hd_texture_parse(const uint8_t* data, size_t size, int32_t expect_w, int32_t expect_h, int32_t* out_w,
                           int32_t* out_h) {
    if (!data || size < kHdTextureHeaderBytes || std::memcmp(data, "QVHDv001", 8) != 0) return nullptr;
    const int32_t w = hd_le16(data + 8), h = hd_le16(data + 10);
    if (w == 0 || h == 0 || w > kHdMaxWidth || h > kHdMaxHeight || w % 4 != 0 || h % 4 != 0) return nullptr;
    if (expect_w != 0 && w != 4 * expect_w) return nullptr;
    if (expect_h != 0 && h != 4 * expect_h) return nullptr;
    const size_t pixel_bytes = (size_t)w * (size_t)h * 4;
    // The subtraction cannot wrap, because a size below the header length was refused at the top.
    if (size - kHdTextureHeaderBytes != pixel_bytes) return nullptr; // short, or bytes after the pixels
    uint32_t* pixels = static_cast<uint32_t*>(std::malloc(pixel_bytes));
    if (!pixels) return nullptr;
    const uint8_t* p = data + kHdTextureHeaderBytes;
    for (size_t i = 0; i < (size_t)w * h; ++i) pixels[i] = hd_le32(p + i * 4);
    if (out_w) *out_w = w / 4;
    if (out_h) *out_h = h / 4;
    return pixels;
}

uint32_t* hd_texture_read(const std::string& path, int32_t expect_w, int32_t expect_h, int32_t* out_w,
                          int32_t* out_h) {
    // Counted before the file is opened, so a missing or malformed file counts too.
    ++g_pack.material_file_reads;
    std::vector<uint8_t> bytes;
    if (!hd_read_file(path, kHdTextureMaxBytes, bytes)) return nullptr;
    return hd_texture_parse(bytes.data(), bytes.size(), expect_w, expect_h, out_w, out_h);
}

bool hd_list_header_parse(const uint8_t* data, size_t size, size_t buffer, const char* magic, uint32_t* count,
                          size_t* consumed) {
    if (!data || size == 0 || buffer < 2) return false;
    size_t n = 0;
    while (n < size && n < buffer - 1) {
        if (data[n++] == '\n') break;
    }
    // The input is not a terminated string, so the line is copied with one extra zero byte for
    // sscanf to stop at.
    std::vector<char> line(n + 1, '\0');
    std::memcpy(line.data(), data, n);
    const std::string format = std::string(magic) + " %u %c";
    unsigned value = 0;
    char extra = 0;
    const int converted = std::sscanf(line.data(), format.c_str(), &value, &extra);
    // The %c catches trailing text: "QVHPv001 12" and a line feed converts one value and passes,
    // while "QVHPv001 12 x" converts two and is refused.
    if (converted != 1 || value < 1 || value > kHdMaxListCount) return false;
    *count = value;
    *consumed = n;
    return true;
}

// Frees the material list and every texture and object base it holds.
static void free_materials() {
    for (uint32_t i = 0; i < g_pack.material_count; ++i) {
        std::free(g_pack.materials[i].hd_pixels);
        std::free(g_pack.materials[i].object_base);
    }
    std::free(g_pack.materials);
    // With the pointer null and the count zero, a second call frees nothing and lookups find
    // nothing.
    g_pack.materials = nullptr;
    g_pack.material_count = 0;
}

bool hd_preload_parse(const uint8_t* data, size_t size, HdTextureLoader loader, void* context) {
    uint32_t count = 0;
    size_t pos = 0;
    if (!hd_list_header_parse(data, size, 128, "QVHPv001", &count, &pos)) return false;
    // Zeroed entries matter on failure: the whole count is released even if only some textures
    // were loaded, and the rest must hold null pointers.
    HdMaterial* materials = static_cast<HdMaterial*>(std::calloc(count, sizeof(HdMaterial)));
    if (!materials) return false;
    // A new list replaces the one loaded before, whose textures go with it.
    free_materials();
    // Installed before it is filled, so that hd_pack_free can release a partly built table.
    g_pack.materials = materials;
    g_pack.material_count = count;
    g_pack.resident_bytes = 0;
    bool ok = true;
    for (uint32_t i = 0; i < count; ++i) {
        // A key line is exactly 64 lowercase hex digits and a line feed.
        if (size - pos < 65 || data[pos + 64] != '\n' || !is_hex_key(data + pos)) {
            ok = false;
            break;
        }
        HdMaterial& m = materials[i];
        std::memcpy(m.key, data + pos, 64);
        m.key[64] = '\0';
        pos += 65;
        // Keys must strictly ascend. This refuses duplicates and gives hd_material_find the order
        // its binary search needs.
        if (i > 0 && std::strcmp(m.key, materials[i - 1].key) <= 0) {
            ok = false;
            break;
        }
        int32_t w = 0, h = 0;
        m.hd_pixels = loader ? loader(context, m.key, &w, &h) : nullptr;
        if (!m.hd_pixels) {
            ok = false;
            break;
        }
        m.native_width = w;
        m.native_height = h;
        // One native pixel becomes 4 x 4 HD pixels of 4 bytes, or 64 bytes, so a 32 x 32 material
        // adds 65,536.
        g_pack.resident_bytes += (uint64_t)w * (uint64_t)h * 64;
        // Meeting the budget exactly already fails. The texture just read is in the table by now,
        // so it is freed with the others.
        if (g_pack.resident_bytes >= hd_preload_budget()) {
            std::fprintf(stderr, "[hd-scene] preload reached its memory budget of %llu bytes (%s)\n",
                         (unsigned long long)hd_preload_budget(), hd_preload_budget_source());
            ok = false;
            break;
        }
    }
    if (ok && pos != size) ok = false; // anything after the last line
    if (!ok) hd_pack_free();
    return ok;
}

bool hd_preload_load() {
    hd_scene_settings_init();
    const HdSettings* s = hd_settings();
    if (!s->has_scene_pack) return false;
    std::vector<uint8_t> bytes;
    // The longest valid list: a 127-character header and 65536 key lines.
    const size_t max_bytes = 127 + (size_t)kHdMaxListCount * 65;
    // A missing list leaves the loaded pack as it is, whereas a list that is present but fails to
    // read empties it.
    if (!hd_file_present(hd_path(s->scene_pack, "preload.txt"))) return false;
    if (!hd_read_file(hd_path(s->scene_pack, "preload.txt"), max_bytes, bytes)) {
        hd_pack_free();
        return false;
    }
    return hd_preload_parse(bytes.data(), bytes.size(), read_texture_file, nullptr);
}

// The pointer refers into the table and is good only until the pack is freed or another list
// replaces it.
const HdMaterial* hd_material_find(const char* key) {
    if (!key) return nullptr;
    uint32_t low = 0, high = g_pack.material_count;
    while (low < high) {
        const uint32_t mid = low + (high - low) / 2;
        const int c = std::strcmp(key, g_pack.materials[mid].key);
        if (c == 0) return &g_pack.materials[mid];
        if (c < 0)
            high = mid;
        else
            low = mid + 1;
    }
    return nullptr;
}

// Plain pointer subtraction, so the argument must be an element of the current table.
int32_t hd_material_index(const HdMaterial* material) {
    if (!material || !g_pack.materials) return -1;
    return (int32_t)(material - g_pack.materials);
}

uint32_t* hd_plate_parse(const uint8_t* data, size_t size) {
    if (!data || size != kHdPlateBytes) return nullptr;
    uint32_t* pixels = static_cast<uint32_t*>(std::malloc(kHdPlateBytes));
    if (!pixels) return nullptr;
    for (size_t i = 0; i < kHdPlateBytes / 4; ++i) pixels[i] = hd_le32(data + i * 4);
    return pixels;
}

uint32_t* hd_plate_read(const char* file_name) {
    hd_scene_settings_init();
    const HdSettings* s = hd_settings();
    if (!s->has_scene_pack || !file_name) return nullptr;
    std::vector<uint8_t> bytes;
    if (!hd_read_file(hd_path(s->scene_pack, file_name), kHdPlateBytes, bytes)) return nullptr;
    return hd_plate_parse(bytes.data(), bytes.size());
}

// The old plates are freed first, so this can be called again. Each plate loads on its own, and a
// failed one is left null.
void hd_plates_load() {
    std::free(g_pack.plate_hoard);
    std::free(g_pack.plate_treehouse);
    g_pack.plate_hoard = hd_plate_read("fixed-hoard-wide.bgra");
    g_pack.plate_treehouse = hd_plate_read("fixed-treehouse-wide.bgra");
}

void hd_pack_set_release_hook(HdPackReleaseFn fn) { g_pack_hooks.release = fn; }

void hd_pack_free() {
    // Runs while the materials still exist, so that whoever points at them can let go before the
    // memory is freed. The hook stays installed for the next load.
    if (g_pack_hooks.release) g_pack_hooks.release();
    free_materials();
    g_pack.resident_bytes = 0;
    std::free(g_pack.centers);
    g_pack.centers = nullptr;
    g_pack.center_count = 0;
    std::free(g_pack.silhouettes);
    g_pack.silhouettes = nullptr;
    g_pack.silhouette_count = 0;
    std::free(g_pack.plate_hoard);
    std::free(g_pack.plate_treehouse);
    g_pack.plate_hoard = nullptr;
    g_pack.plate_treehouse = nullptr;
}
