// The Direct3D layer on Vulkan without a window: a software Vulkan device
// renders into the layer's own images and reads them back. Skips where the
// machine has no Vulkan loader or device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

#include "util/env.h"
#include "present/d3d11/d3d11_layer.h"
#include "present/gl_presenter.h"
#include "present/presenter.h"
#include "present/d3d11/vk_functions.h"

namespace {

// A picture drawn by nearest sampling of the source over the whole target;
// the vertex positions are Direct3D's, so a wrong clip-space mapping shows
// as an upside-down read-back.
const char kHlsl[] = R"(
cbuffer Constants : register(b0) { float4 u[27]; };
Texture2D source : register(t0);
SamplerState point_sampler : register(s0);
struct VsOut { float4 pos : SV_Position; float2 uv : TEXCOORD0; };
VsOut vs_main(uint id : SV_VertexID) {
    const float2 pos[4] = { float2(-1, 1), float2(-1, -1), float2(1, 1), float2(1, -1) };
    const float2 tex[4] = { float2(0, 0), float2(0, 1), float2(1, 0), float2(1, 1) };
    VsOut o;
    o.pos = float4(pos[id], 0, 1);
    o.uv = tex[id];
    return o;
}
float4 ps_copy(VsOut i) : SV_Target { return float4(source.Sample(point_sampler, i.uv).rgb * u[0].x, 1); }
float4 ps_fill(VsOut i) : SV_Target { return float4(u[1].x, u[1].y, u[1].z, 1); }
)";

// The objects one test's draws share, created in SetUp and released in TearDown. The null
// initialisers matter: TearDown also runs after SetUp has skipped or failed part-way, and then
// passes on whatever is stored here.
struct Layer {
    D3dDevice* device = nullptr;
    D3dContext* context = nullptr;
    D3dVertexShader* vs = nullptr;
    D3dPixelShader* copy = nullptr;
    D3dPixelShader* fill = nullptr;
    D3dBuffer* constants = nullptr;
    D3dSamplerState* point = nullptr;
    D3dRasterizerState* rasterizer = nullptr;
};

// Gives each test a device of its own with the shaders, constant buffer, sampler and rasterizer
// state ready. The usual path is upload() or set_constants(), then draw(), then read(). Views,
// textures and swap chains that a test makes through the helpers belong to the test, which
// releases them itself before TearDown lets go of the device.
class D3dLayer : public testing::Test {
protected:
    void SetUp() override {
        const char* missing = nullptr;
        if (!d3d_layer_load(&missing)) GTEST_SKIP() << missing << " unavailable";
        D3dResult r = d3d11_create_device(kD3dDriverWarp, kD3dCreateBgraSupport, kD3dSdkVersion, &l_.device,
                                          &l_.context);
        // A machine without a software device skips the test; from here on a null shader or a
        // failed creation is a test failure.
        if (d3d_failed(r)) GTEST_SKIP() << "no software Vulkan device";
        l_.vs = vertex("vs_main");
        l_.copy = pixel("ps_copy");
        l_.fill = pixel("ps_fill");
        ASSERT_TRUE(l_.vs && l_.copy && l_.fill);
        // 432 bytes are the shader's u[27]: 27 float4 values of 16 bytes each. The buffer is
        // dynamic and writable by the CPU because set_constants() maps it.
        ASSERT_FALSE(d3d_failed(d3d_create_buffer(l_.device, 432, kD3dUsageDynamic, kD3dBindConstantBuffer,
                                                  kD3dCpuAccessWrite, &l_.constants)));
        // Point filtering gives each output pixel one unblended texel, which the exact pixel
        // comparisons rely on.
        D3dSamplerDesc sd{kD3dFilterPoint, kD3dAddressClamp, kD3dAddressClamp, kD3dAddressClamp, 0, 0, 0, {}, 0, 3.4e38f};
        ASSERT_FALSE(d3d_failed(d3d_create_sampler_state(l_.device, &sd, &l_.point)));
        // Culling is off, so the winding of the strip's two triangles cannot make the picture
        // vanish.
        D3dRasterizerDesc rd{kD3dFillSolid, kD3dCullNone, 0, 0, 0, 0, 1, 0, 0, 0};
        ASSERT_FALSE(d3d_failed(d3d_create_rasterizer_state(l_.device, &rd, &l_.rasterizer)));
    }
    void TearDown() override {
        // Bindings are dropped first, since draw() leaves the objects released below bound to the
        // context. The context and device go last because the rest was created from the device.
        d3d_ctx_clear_state(l_.context);
        d3d_rasterizer_release(l_.rasterizer);
        d3d_sampler_release(l_.point);
        d3d_buffer_release(l_.constants);
        d3d_pixel_shader_release(l_.fill);
        d3d_pixel_shader_release(l_.copy);
        d3d_vertex_shader_release(l_.vs);
        d3d_context_release(l_.context);
        d3d_device_release(l_.device);
    }
    // Compiles one entry point of kHlsl and hands the code blob to the caller, who releases it;
    // the tests expect null on failure. The length passed leaves out the string's terminating
    // zero.
    D3dBlob* compile(const char* entry, const char* target, std::string* error = nullptr) {
        D3dBlob* code = nullptr;
        D3dBlob* errors = nullptr;
        d3d_compile(kHlsl, sizeof kHlsl - 1, "layer_test", nullptr, nullptr, entry, target,
                    kD3dCompileOptimizationLevel3, 0, &code, &errors);
        // The message is copied into the string before its blob is released on the next line.
        if (errors && error) *error = static_cast<const char*>(errors->data);
        d3d_blob_release(errors);
        return code;
    }
    // Returns null when either the compilation or the creation fails, which SetUp turns into a
    // fatal failure. The bytecode blob is needed just for the creation call and is released here.
    D3dVertexShader* vertex(const char* entry) {
        D3dBlob* code = compile(entry, "vs_4_0");
        D3dVertexShader* s = nullptr;
        if (code) d3d_create_vertex_shader(l_.device, code->data, code->size, &s);
        d3d_blob_release(code);
        return s;
    }
    D3dPixelShader* pixel(const char* entry) {
        D3dBlob* code = compile(entry, "ps_4_0");
        D3dPixelShader* s = nullptr;
        if (code) d3d_create_pixel_shader(l_.device, code->data, code->size, &s);
        d3d_blob_release(code);
        return s;
    }
    // Fills the buffer both pixel shaders read. A float4 takes four floats, so f[0] is u[0].x, the
    // factor in ps_copy, and f[4] to f[6] are u[1].xyz, the colour ps_fill writes.
    void set_constants(float scale, float r, float g, float b) {
        D3dMapped m;
        ASSERT_FALSE(d3d_failed(d3d_ctx_map_buffer(l_.context, l_.constants, kD3dMapWriteDiscard, &m)));
        // Write-discard leaves the mapped contents undefined, so all 27 vectors are zeroed before
        // the four used values are set.
        std::memset(m.data, 0, 432);
        float* f = static_cast<float*>(m.data);
        f[0] = scale;
        f[4] = r;
        f[5] = g;
        f[6] = b;
        d3d_ctx_unmap_buffer(l_.context, l_.constants);
    }
    // Draws `ps` over the whole of `target` reading `input` (may be null).
    void draw(D3dPixelShader* ps, D3dRenderTargetView* target, D3dShaderResourceView* input, int w, int h) {
        // Sets all the state the draw needs, so the result does not depend on an earlier draw. The
        // target and input stay bound afterwards, which is why the tests clear the context before
        // they release their views.
        D3dContext* c = l_.context;
        // No input layout or vertex buffer is needed: vs_main derives the corners from
        // SV_VertexID, and four vertices as a strip make the two triangles that cover the
        // viewport.
        d3d_ctx_ia_set_input_layout(c, nullptr);
        d3d_ctx_ia_set_primitive_topology(c, kD3dTopologyTriangleStrip);
        d3d_ctx_vs_set_shader(c, l_.vs);
        d3d_ctx_rs_set_state(c, l_.rasterizer);
        d3d_ctx_ps_set_samplers(c, 0, 1, &l_.point);
        d3d_ctx_vs_set_constant_buffers(c, 0, 1, &l_.constants);
        d3d_ctx_ps_set_constant_buffers(c, 0, 1, &l_.constants);
        // The new target is bound before the new input. In a two-pass draw the middle texture
        // turns from target into input, and Direct3D does not allow it to be bound as both at
        // once.
        d3d_ctx_om_set_render_targets(c, 1, &target);
        D3dViewport vp{0, 0, float(w), float(h), 0, 1};
        d3d_ctx_rs_set_viewports(c, 1, &vp);
        d3d_ctx_ps_set_shader(c, ps);
        d3d_ctx_ps_set_shader_resources(c, 0, 1, &input);
        d3d_ctx_draw(c, 4, 0);
    }
    // Reads a texture back through a CPU-readable staging copy, as tightly packed rows from the
    // top down. The format must have 4 bytes a pixel. A failed creation or map gives an empty
    // vector, so callers check the size before they index.
    std::vector<uint32_t> read(D3dTexture2D* texture) {
        D3dTexture2DDesc d;
        d3d_texture_get_desc(texture, &d);
        // The copy keeps the source's size and format, as a whole-resource copy requires; a
        // staging texture may have no bind flags.
        d.usage = kD3dUsageStaging;
        d.bind_flags = 0;
        d.cpu_access_flags = kD3dCpuAccessRead;
        D3dTexture2D* staging = nullptr;
        std::vector<uint32_t> out;
        if (d3d_failed(d3d_create_texture2d(l_.device, &d, &staging))) return out;
        d3d_ctx_copy_resource(l_.context, staging, texture);
        D3dMapped m;
        if (!d3d_failed(d3d_ctx_map_texture(l_.context, staging, kD3dMapRead, &m))) {
            out.resize(size_t(d.width) * d.height);
            // Copied row by row because row_pitch may exceed the picture's own row. A width of 8
            // needs 32 bytes, and any padding after them must not reach the result.
            for (int y = 0; y < d.height; ++y)
                std::memcpy(&out[size_t(y) * d.width], static_cast<uint8_t*>(m.data) + size_t(y) * m.row_pitch,
                            size_t(d.width) * 4);
            d3d_ctx_unmap_texture(l_.context, staging);
        }
        d3d_texture_release(staging);
        return out;
    }
    // Makes a texture with one mip level and one array slice, owned by the caller. A failure is
    // recorded with EXPECT, since a fatal ASSERT cannot be used in a function that returns a
    // value; the caller may then receive null.
    D3dTexture2D* texture(int w, int h, int format, int usage, unsigned bind, unsigned cpu = 0) {
        D3dTexture2DDesc d{w, h, 1, 1, format, 1, 0, usage, bind, cpu, 0};
        D3dTexture2D* t = nullptr;
        EXPECT_FALSE(d3d_failed(d3d_create_texture2d(l_.device, &d, &t)));
        return t;
    }
    // Replaces the whole picture of a dynamic, CPU-writable texture. The vector must hold w * h
    // tightly packed pixels; the row pitch is applied on the texture's side alone.
    void upload(D3dTexture2D* t, const std::vector<uint32_t>& pixels, int w, int h) {
        D3dMapped m;
        ASSERT_FALSE(d3d_failed(d3d_ctx_map_texture(l_.context, t, kD3dMapWriteDiscard, &m)));
        for (int y = 0; y < h; ++y)
            std::memcpy(static_cast<uint8_t*>(m.data) + size_t(y) * m.row_pitch, &pixels[size_t(y) * w], size_t(w) * 4);
        d3d_ctx_unmap_texture(l_.context, t);
    }
    // A null window makes the chain headless. It has three buffers and the waitable flag, which
    // the latency and resize tests depend on. The caller releases the chain; the factory reference
    // ends here.
    DxgiSwapChain* headless_swap_chain(int w, int h) {
        DxgiFactory* f = nullptr;
        EXPECT_FALSE(d3d_failed(dxgi_get_factory(l_.device, &f)));
        DxgiSwapChainDesc d{w, h, kD3dFormatB8G8R8A8Unorm, 0, 1, 0, kDxgiUsageRenderTargetOutput, 3,
                            kDxgiScalingNone, kDxgiSwapEffectFlipDiscard, kDxgiAlphaModeIgnore,
                            kDxgiSwapChainFlagFrameLatencyWaitable};
        DxgiSwapChain* sc = nullptr;
        EXPECT_FALSE(d3d_failed(dxgi_create_swap_chain_for_window(f, l_.device, nullptr, &d, &sc)));
        dxgi_factory_release(f);
        return sc;
    }
    Layer l_;
};

// Encodes the position in the colour, so a flip, shift or channel swap shows: red is x, green is
// y, and blue alternates between 180 and 80 like a chessboard. At (3, 2) the sum 5 is odd, so blue
// is 80 and the pixel is 0xFF030250.
std::vector<uint32_t> pattern(int w, int h) {
    std::vector<uint32_t> p(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p[size_t(y) * w + x] = 0xFF000000u | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8 | ((x + y) & 1 ? 80u : 180u);
    return p;
}

// Two passes carry the picture from 8 bits through half floats back to 8 bits. Half-float rounding
// below 1 is far smaller than half an 8-bit step, so each channel must return exactly.
TEST_F(D3dLayer, DynamicSourceDrawnThroughAFloatTargetReadsBackExactAndUpright) {
    const int w = 256, h = 224;
    D3dTexture2D* source = texture(w, h, kD3dFormatB8G8R8A8Unorm, kD3dUsageDynamic, kD3dBindShaderResource,
                                   kD3dCpuAccessWrite);
    D3dTexture2D* mid = texture(w, h, kD3dFormatR16G16B16A16Float, kD3dUsageDefault,
                                kD3dBindShaderResource | kD3dBindRenderTarget);
    D3dTexture2D* out = texture(w, h, kD3dFormatB8G8R8A8Unorm, kD3dUsageDefault,
                                kD3dBindShaderResource | kD3dBindRenderTarget);
    ASSERT_TRUE(source && mid && out);
    D3dShaderResourceView *source_view = nullptr, *mid_view = nullptr;
    D3dRenderTargetView *mid_target = nullptr, *out_target = nullptr;
    ASSERT_FALSE(d3d_failed(d3d_create_shader_resource_view(l_.device, source, &source_view)));
    ASSERT_FALSE(d3d_failed(d3d_create_shader_resource_view(l_.device, mid, &mid_view)));
    ASSERT_FALSE(d3d_failed(d3d_create_render_target_view(l_.device, mid, &mid_target)));
    ASSERT_FALSE(d3d_failed(d3d_create_render_target_view(l_.device, out, &out_target)));

    const std::vector<uint32_t> picture = pattern(w, h);
    upload(source, picture, w, h);
    set_constants(1.0f, 0, 0, 0);
    draw(l_.copy, mid_target, source_view, w, h);
    draw(l_.copy, out_target, mid_view, w, h);
    std::vector<uint32_t> got = read(out);
    ASSERT_EQ(got.size(), picture.size());
    int wrong = 0;
    // The mask leaves out alpha, which ps_copy writes as 1 whatever the source holds.
    for (size_t i = 0; i < got.size(); ++i) wrong += (got[i] & 0xFFFFFF) != (picture[i] & 0xFFFFFF);
    EXPECT_EQ(wrong, 0) << "first pixel " << std::hex << got[0] << " want " << picture[0];

    // A new upload replaces the old picture (write-discard), and the
    // constants written between draws reach each draw.
    std::vector<uint32_t> second = picture;
    // Inverts the three colours and keeps alpha, for example 0xFF030250 becomes 0xFFFCFDAF. Each
    // pixel changes, so a stale picture cannot pass.
    for (uint32_t& p : second) p ^= 0xFFFFFF;
    upload(source, second, w, h);
    draw(l_.copy, out_target, source_view, w, h);
    set_constants(1.0f, 1.0f, 0.0f, 0.0f);
    std::vector<uint32_t> after = read(out);
    ASSERT_EQ(after.size(), second.size());
    // Index 1000 is row 3, column 232 of the 256-wide picture.
    EXPECT_EQ(after[1000] & 0xFFFFFF, second[1000] & 0xFFFFFF);
    draw(l_.fill, out_target, nullptr, w, h);
    // ps_fill reads no texture, so a null input is enough; the colour set above, (1, 0, 0), reads
    // back as 0xFF0000.
    EXPECT_EQ(read(out)[5] & 0xFFFFFF, 0xFF0000u);

    d3d_ctx_clear_state(l_.context);
    d3d_srv_release(source_view);
    d3d_srv_release(mid_view);
    d3d_rtv_release(mid_target);
    d3d_rtv_release(out_target);
    d3d_texture_release(source);
    d3d_texture_release(mid);
    d3d_texture_release(out);
}

TEST_F(D3dLayer, ViewportPlacesTheDrawFromTheTopLeft) {
    D3dTexture2D* out = texture(8, 8, kD3dFormatB8G8R8A8Unorm, kD3dUsageDefault,
                                kD3dBindShaderResource | kD3dBindRenderTarget);
    D3dRenderTargetView* target = nullptr;
    ASSERT_FALSE(d3d_failed(d3d_create_render_target_view(l_.device, out, &target)));
    const float black[4] = {0, 0, 0, 1};
    d3d_ctx_clear_render_target_view(l_.context, target, black);
    set_constants(1.0f, 0.0f, 1.0f, 0.0f);
    // This full-size draw binds the shaders, buffers and target for the direct draw further down.
    // Its green is wiped by the second clear.
    draw(l_.fill, target, nullptr, 8, 8);
    D3dViewport corner{0, 0, 2, 3, 0, 1};  // the top-left 2 x 3 pixels only
    d3d_ctx_clear_render_target_view(l_.context, target, black);
    // Set by hand after draw(), because draw() would put the full-size viewport back.
    d3d_ctx_rs_set_viewports(l_.context, 1, &corner);
    d3d_ctx_draw(l_.context, 4, 0);
    std::vector<uint32_t> got = read(out);
    ASSERT_EQ(got.size(), 64u);
    // Pixel (1, 2) must be green, (2, 2) and (1, 3) black. With the origin at the bottom left, the
    // green would lie in rows 5 to 7 instead.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(got[size_t(y) * 8 + x] & 0xFFFFFF, (x < 2 && y < 3) ? 0x00FF00u : 0u) << x << "," << y;
    d3d_ctx_clear_state(l_.context);
    d3d_rtv_release(target);
    d3d_texture_release(out);
}

TEST_F(D3dLayer, CompileErrorsCarryTheCompilersMessage) {
    std::string error;
    EXPECT_EQ(compile("no_such_entry", "ps_4_0", &error), nullptr);
    EXPECT_FALSE(error.empty());
    // Emptied so that the first failure's text cannot satisfy the check on the second, which must
    // name the refused target.
    error.clear();
    EXPECT_EQ(compile("ps_copy", "gs_4_0", &error), nullptr);
    EXPECT_NE(error.find("gs_4_0"), std::string::npos);
}

// Runs the same sequence on a fresh chain for each latency, so that the present count and the
// frame statistics start anew.
TEST_F(D3dLayer, WaitableObjectLetsTheMaximumLatencyOfFramesQueue) {
    for (unsigned latency : {1u, 2u}) {
        DxgiSwapChain* sc = headless_swap_chain(64, 32);
        ASSERT_NE(sc, nullptr);
        ASSERT_FALSE(d3d_failed(dxgi_swap_chain_set_maximum_frame_latency(sc, latency)));
        D3dWaitable* w = dxgi_swap_chain_get_frame_latency_waitable_object(sc);
        ASSERT_NE(w, nullptr);
        // With presents held in the queue, the object stays signalled for
        // exactly `latency` presents.
        dxgi_swap_chain_hold_queue_for_test(sc, 1);
        unsigned queued = 0;
        // Each successful wait is followed by one present. At latency 2 the first two waits
        // succeed and the third times out, leaving queued at 2. The bound of 4 lies above both
        // latencies, so an object that stays signalled ends the loop and fails the comparison.
        while (queued < 4 && d3d_wait_for_single_object(w, 20) == kD3dWaitObject0) {
            ASSERT_EQ(dxgi_swap_chain_present(sc, 1, 0), kD3dOk);
            ++queued;
        }
        EXPECT_EQ(queued, latency);
        // Once they leave the queue the object is signalled again.
        dxgi_swap_chain_hold_queue_for_test(sc, 0);
        // The longer timeout gives the held presents time to leave the queue; the wait still
        // returns as soon as the object is signalled.
        EXPECT_EQ(d3d_wait_for_single_object(w, 1000), kD3dWaitObject0);
        uint32_t count = 0;
        EXPECT_EQ(dxgi_swap_chain_get_last_present_count(sc, &count), kD3dOk);
        EXPECT_EQ(count, latency);
        // Statistics: disjoint after creation, then the completed presents.
        DxgiFrameStatistics st;
        // The first query uses up the disjoint report, so the order of these two calls matters:
        // the same query succeeds the second time.
        EXPECT_EQ(dxgi_swap_chain_get_frame_statistics(sc, &st), kDxgiErrorFrameStatisticsDisjoint);
        EXPECT_EQ(dxgi_swap_chain_get_frame_statistics(sc, &st), kD3dOk);
        EXPECT_EQ(st.present_count, latency);
        EXPECT_GT(st.sync_qpc_time, 0);
        dxgi_swap_chain_release(sc);
    }
    // Without the waitable flag there is no object and no latency to set.
    DxgiFactory* f = nullptr;
    ASSERT_FALSE(d3d_failed(dxgi_get_factory(l_.device, &f)));
    // The same kind of headless chain, but with flags 0 in the last field, so the missing object
    // and the refused latency come from the flag alone.
    DxgiSwapChainDesc d{16, 16, kD3dFormatB8G8R8A8Unorm, 0, 1, 0, kDxgiUsageRenderTargetOutput, 3,
                        kDxgiScalingNone, kDxgiSwapEffectFlipDiscard, kDxgiAlphaModeIgnore, 0};
    DxgiSwapChain* plain = nullptr;
    ASSERT_FALSE(d3d_failed(dxgi_create_swap_chain_for_window(f, l_.device, nullptr, &d, &plain)));
    EXPECT_EQ(dxgi_swap_chain_get_frame_latency_waitable_object(plain), nullptr);
    EXPECT_EQ(dxgi_swap_chain_set_maximum_frame_latency(plain, 1), kDxgiErrorInvalidCall);
    dxgi_swap_chain_release(plain);
    dxgi_factory_release(f);
}

// Three attempts differ by one condition each: the back buffer still held, then released but with
// the waitable flag dropped, then released with the flag kept. The last one alone may succeed.
TEST_F(D3dLayer, ResizeNeedsTheBackBufferReleasedAndKeepsTheFlags) {
    DxgiSwapChain* sc = headless_swap_chain(64, 32);
    ASSERT_NE(sc, nullptr);
    D3dTexture2D* back = nullptr;
    ASSERT_EQ(dxgi_swap_chain_get_buffer(sc, 0, &back), kD3dOk);
    EXPECT_EQ(dxgi_swap_chain_resize_buffers(sc, 0, 100, 50, 0, kDxgiSwapChainFlagFrameLatencyWaitable),
              kDxgiErrorInvalidCall);
    d3d_texture_release(back);
    EXPECT_EQ(dxgi_swap_chain_resize_buffers(sc, 0, 100, 50, 0, 0), kDxgiErrorInvalidCall);
    // Buffer count 0 and format 0 keep what the chain already has, which the check for three
    // buffers below confirms for the count.
    ASSERT_EQ(dxgi_swap_chain_resize_buffers(sc, 0, 100, 50, 0, kDxgiSwapChainFlagFrameLatencyWaitable), kD3dOk);
    // The buffer is fetched again, since the earlier reference was given up and the resize
    // replaced the buffers.
    ASSERT_EQ(dxgi_swap_chain_get_buffer(sc, 0, &back), kD3dOk);
    D3dTexture2DDesc d;
    d3d_texture_get_desc(back, &d);
    EXPECT_EQ(d.width, 100);
    EXPECT_EQ(d.height, 50);
    DxgiSwapChainDesc sd;
    dxgi_swap_chain_get_desc(sc, &sd);
    EXPECT_EQ(sd.buffer_count, 3);
    EXPECT_NE(dxgi_swap_chain_get_frame_latency_waitable_object(sc), nullptr);
    d3d_texture_release(back);
    dxgi_swap_chain_release(sc);
}

TEST_F(D3dLayer, ALostDeviceReportsDeviceRemovedEverywhere) {
    DxgiSwapChain* sc = headless_swap_chain(32, 32);
    ASSERT_NE(sc, nullptr);
    // A present that succeeds first shows that the later errors come from the loss and not from
    // the chain's setup.
    EXPECT_EQ(dxgi_swap_chain_present(sc, 0, 0), kD3dOk);
    d3d_device_simulate_loss(l_.device);
    EXPECT_EQ(d3d_device_removed_reason(l_.device), kDxgiErrorDeviceRemoved);
    EXPECT_EQ(dxgi_swap_chain_present(sc, 1, 0), kDxgiErrorDeviceRemoved);
    D3dMapped m;
    EXPECT_EQ(d3d_ctx_map_buffer(l_.context, l_.constants, kD3dMapWriteDiscard, &m), kDxgiErrorDeviceRemoved);
    D3dTexture2DDesc d{4, 4, 1, 1, kD3dFormatB8G8R8A8Unorm, 1, 0, kD3dUsageDefault, kD3dBindRenderTarget, 0, 0};
    D3dTexture2D* t = nullptr;
    EXPECT_EQ(d3d_create_texture2d(l_.device, &d, &t), kDxgiErrorDeviceRemoved);
    // With timeout 0 the object must already read as signalled, so a caller that waits before
    // presenting is not held up by a lost device and goes on to meet the error.
    EXPECT_EQ(d3d_wait_for_single_object(dxgi_swap_chain_get_frame_latency_waitable_object(sc), 0), kD3dWaitObject0);
    dxgi_swap_chain_release(sc);
}

// Does without the D3dLayer fixture, whose SetUp would skip on the very load failure examined
// here. The checks are EXPECTs, so a failed one still lets the body reach the line that restores
// the loader name.
TEST(D3dLayerLoading, AMissingLoaderIsNamed) {
    vk_loader_set_name_for_test("libvulkan-missing-for-test.so.1");
    const char* missing = nullptr;
    EXPECT_FALSE(d3d_layer_load(&missing));
    EXPECT_STREQ(missing, "libvulkan-missing-for-test.so.1");
    D3dDevice* dev = nullptr;
    D3dContext* ctx = nullptr;
    EXPECT_TRUE(d3d_failed(d3d11_create_device(kD3dDriverWarp, 0, kD3dSdkVersion, &dev, &ctx)));
    EXPECT_EQ(dev, nullptr);
    vk_loader_set_name_for_test(nullptr);
}

// Selection on a system without the loader: the Direct3D attempt names the
// missing library and OpenGL takes over.
TEST(D3dLayerLoading, SelectionWithoutTheLoaderUsesOpenGl) {
#ifdef QVR1_TESTS_SKIP_OPENGL
    GTEST_SKIP() << "OpenGL is not used under the sanitizers";
#endif
    // The last argument 0 keeps a video driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    // SDL takes the OpenGL context attributes into account when it creates the window, so they are
    // requested before it.
    gl_request_core_context();
    SDL_Window* w = SDL_CreateWindow("loader test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr);
    presenter_reset_for_test();
    // Unset so that a presenter named in the environment does not decide the selection.
    env_set("QVR1_PRESENTER", nullptr);
    vk_loader_set_name_for_test("libvulkan-missing-for-test.so.1");
    char error[256] = "";
    testing::internal::CaptureStderr();
    const bool selected = presenter_select(w, error, sizeof error);
    const std::string err = testing::internal::GetCapturedStderr();
    // Restored before the first check on the result, so the false name does not reach later tests
    // whatever the outcome.
    vk_loader_set_name_for_test(nullptr);
    EXPECT_NE(err.find("[windows-present] Direct3D unavailable (libvulkan-missing-for-test.so.1 unavailable); "
                       "using OpenGL"),
              std::string::npos)
        << err;
    // OpenGL itself may be unusable on the machine, so a failed selection is accepted here; the
    // message about the missing library is required either way.
    if (selected) {
        EXPECT_STREQ(presenter_name(), "opengl");
    }
    // The presenter is shut down while the window it was given still exists, and SDL's video ends
    // after both.
    presenter_shutdown();
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
