// Direct3D 11 back end: creation, texture sizing, source upload, frame start
// with resize, the pass runner, present, statistics, read-back, destruction.
#include "present/d3d11_presenter.h"

#include <cstdio>
#include <cstring>

#include "util/env.h"
#include "present/d3d11/d3d11_layer.h"
#include "present/d3d11_overlay.h"
#include "present/presenter_state.h"
#include "settings/host_settings.h"

namespace {

// The record sits inside g_presenter, which the overlay reads too. d3d11_presenter_destroy resets
// it by assignment, so a reference taken earlier still points at the live record.
D3dBackEnd& be() { return g_presenter.d3d; }

// Kept apart from D3dBackEnd, which d3d11_presenter_destroy wipes, so the inset survives a destroy
// and a new create.
struct D3dPresenterGlobals {
    int top_inset;  // rows kept free above the picture
};
D3dPresenterGlobals g_d3d;

void set_error_text(const char* text) {
    std::snprintf(g_presenter.error, sizeof g_presenter.error, "%s", text);
}

// Views go before the texture they look into. The reset also zeroes width and height, so
// d3d_texture_ensure cannot take an emptied target for one of the right size.
void release_target(D3dTarget* t) {
    d3d_srv_release(t->srv);
    d3d_rtv_release(t->rtv);
    d3d_texture_release(t->texture);
    *t = D3dTarget{};
}

// The back-buffer view and size; failures name the call.
bool create_backbuffer_view() {
    D3dBackEnd& b = be();
    D3dTexture2D* buffer = nullptr;
    D3dResult r = dxgi_swap_chain_get_buffer(b.swap_chain, 0, &buffer);
    if (d3d_failed(r)) {
        d3d_set_error("GetBuffer", r);
        return false;
    }
    r = d3d_create_render_target_view(b.device, buffer, &b.back_buffer_view);
    D3dTexture2DDesc desc;
    d3d_texture_get_desc(buffer, &desc);
    // The reference to the buffer is dropped before the view's result is checked, so success and
    // failure both give it back. A reference left behind would block a later ResizeBuffers.
    d3d_texture_release(buffer);
    if (d3d_failed(r)) {
        // d3d_begin_frame and d3d_run_pass test this pointer before drawing, so after a failure it
        // has to read as null.
        b.back_buffer_view = nullptr;
        d3d_set_error("CreateRenderTargetView", r);
        return false;
    }
    // The size comes from the buffer itself, not from the window. d3d_begin_frame compares the
    // window's pixel size with these two to notice a resize.
    b.back_buffer_width = desc.width;
    b.back_buffer_height = desc.height;
    return true;
}

// The callback shader_recipe_run gets for its passes: it turns texture indices into targets.
// kTexWindow has no target and becomes a null output, which d3d_run_pass takes as the back buffer.
bool run_recipe_pass(void*, int pass, int input, int output, int x, int y, int width, int height,
                     const ShaderUniforms* uniforms) {
    // d3d_run_pass writes the input's size into u[0] and u[1], so it gets a copy and the recipe's
    // shared values stay as prepared.
    ShaderUniforms u = *uniforms;
    const D3dTarget* out = output == kTexWindow ? nullptr : &be().targets[output];
    return d3d_run_pass(pass, &be().targets[input], out, x, y, width, height, &u) != 0;
}

}  // namespace

// The mask keeps the low 32 bits. Where long has 64 bits, a negative code such as 0x887A0005 would
// otherwise print sign-extended as 0xffffffff887a0005.
void d3d_set_error(const char* name, long code) {
    std::snprintf(g_presenter.error, sizeof g_presenter.error, "%s failed (0x%08lx)", name,
                  static_cast<unsigned long>(code) & 0xFFFFFFFFul);
}

// Compiles one entry point of the shared HLSL text. The caller owns the returned blob and releases
// it; null means failure, with the reason already in g_presenter.error.
D3dBlob* d3d_compile_entry(D3dCompileFn compile, const char* entry, const char* target) {
    D3dBlob* code = nullptr;
    D3dBlob* errors = nullptr;
    const long r = compile(shader_text_hlsl(), shader_text_hlsl_length(), "qvr1_present", nullptr, nullptr, entry,
                           target, kD3dCompileOptimizationLevel3, 0, &code, &errors);
    // A success code without a blob counts as a failure too. The compiler's own message is
    // preferred, cut to 150 characters; without one the entry's name and the result code are
    // reported.
    if (d3d_failed(r) || !code) {
        if (errors && errors->data && errors->size > 0) {
            std::snprintf(g_presenter.error, sizeof g_presenter.error, "shader %s: %.150s", entry,
                          static_cast<const char*>(errors->data));
        } else {
            d3d_set_error(entry, r);
        }
        d3d_blob_release(errors);
        d3d_blob_release(code);
        return nullptr;
    }
    d3d_blob_release(errors);
    return code;
}

// Builds the back end step by step and sets d3d11_active last, so the frame functions refuse to
// work on a half-built one. From the device step on, a failure writes its text first and then
// calls d3d11_presenter_destroy, which releases what exists so far. The pointers in the record are
// overwritten without a release, so an earlier back end has to be destroyed before this runs
// again.
int d3d11_presenter_create(SDL_Window* window) {
    D3dBackEnd& b = be();
    g_presenter.d3d11_active = 0;
    // 1-2: the layer's libraries and their entry points.
    const char* missing = nullptr;
    if (!d3d_layer_load(&missing)) {
        if (missing)
            std::snprintf(g_presenter.error, sizeof g_presenter.error, "%s unavailable", missing);
        else
            set_error_text("D3D entry points missing");
        return 0;
    }
    b.libraries_loaded = 1;

    // 3: the device, hardware first, then the software driver.
    D3dResult r = d3d11_create_device(kD3dDriverHardware, kD3dCreateBgraSupport, kD3dSdkVersion, &b.device, &b.context);
    if (d3d_failed(r))
        r = d3d11_create_device(kD3dDriverWarp, kD3dCreateBgraSupport, kD3dSdkVersion, &b.device, &b.context);
    if (d3d_failed(r)) {
        d3d_set_error("D3D11CreateDevice", r);
        d3d11_presenter_destroy();
        return 0;
    }

    // 4-5: the factory and the flip-model swap chain on the window.
    DxgiFactory* factory = nullptr;
    r = dxgi_get_factory(b.device, &factory);
    if (d3d_failed(r)) {
        d3d_set_error("IDXGIFactory2", r);
        d3d11_presenter_destroy();
        return 0;
    }
    // Width and height are left at 0, so no size is fixed here; create_backbuffer_view reads the
    // actual one from the buffer.
    DxgiSwapChainDesc desc{0, 0, kD3dFormatB8G8R8A8Unorm, 0, 1, 0, kDxgiUsageRenderTargetOutput, 3,
                           kDxgiScalingNone, kDxgiSwapEffectFlipDiscard, kDxgiAlphaModeIgnore,
                           kDxgiSwapChainFlagFrameLatencyWaitable};
    r = dxgi_create_swap_chain_for_window(factory, b.device, window, &desc, &b.swap_chain);
    // Where flip-discard is refused, the same description is tried once more with flip-sequential.
    // Only the result of the second attempt is then reported.
    if (d3d_failed(r)) {
        desc.swap_effect = kDxgiSwapEffectFlipSequential;
        r = dxgi_create_swap_chain_for_window(factory, b.device, window, &desc, &b.swap_chain);
    }
    if (!d3d_failed(r)) {
        // ResizeBuffers must be given the flags the chain was created with, the waitable one
        // included, so d3d_begin_frame passes these on.
        b.swap_chain_flags = desc.flags;
        // Keeps DXGI from watching the window and switching to full screen on Alt+Enter by itself.
        dxgi_make_window_association(factory, window, kDxgiMwaNoWindowChanges | kDxgiMwaNoAltEnter);
    }
    dxgi_factory_release(factory);
    if (d3d_failed(r)) {
        d3d_set_error("CreateSwapChainForHwnd", r);
        d3d11_presenter_destroy();
        return 0;
    }

    // 6: the maximum frame latency and its waitable object.
    const char* latency_text = env_value("QVR1_MAX_FRAME_LATENCY");
    // Just the exact text "2" selects 2; an unset variable, "3" or "02" all give 1.
    const unsigned latency = latency_text && std::strcmp(latency_text, "2") == 0 ? 2 : 1;
    r = dxgi_swap_chain_set_maximum_frame_latency(b.swap_chain, latency);
    if (!d3d_failed(r)) {
        b.max_frame_latency = latency;
        b.waitable = dxgi_swap_chain_get_frame_latency_waitable_object(b.swap_chain);
    }
    // A null waitable object fails creation even when the latency call succeeded; the code shown
    // is then 0x00000000.
    if (d3d_failed(r) || !b.waitable) {
        d3d_set_error("frame latency waitable object", d3d_failed(r) ? r : 0);
        d3d11_presenter_destroy();
        return 0;
    }

    // 7: the back-buffer view.
    if (!create_backbuffer_view()) {
        d3d11_presenter_destroy();
        return 0;
    }

    // 8-9: the vertex shader and the seven pixel shaders.
    g_presenter.error[0] = '\0';
    // The error text was emptied just before, so the checks below can tell the cases apart: a
    // compile failure has left its own text, which is kept, while an empty text means that
    // creating the shader object failed and r describes it.
    D3dBlob* code = d3d_compile_entry(d3d_compile, "qvr1_vertex", "vs_4_0");
    r = code ? d3d_create_vertex_shader(b.device, code->data, code->size, &b.vertex_shader) : kE_Fail;
    // The shader object does not need the bytecode once it is created, so the blob goes on both
    // paths.
    d3d_blob_release(code);
    if (d3d_failed(r)) {
        if (!g_presenter.error[0]) d3d_set_error("vertex shader", r);
        d3d11_presenter_destroy();
        return 0;
    }
    for (int pass = 0; pass < kShaderPassCount; ++pass) {
        code = d3d_compile_entry(d3d_compile, kShaderPassEntry[pass], "ps_4_0");
        r = code ? d3d_create_pixel_shader(b.device, code->data, code->size, &b.pixel_shaders[pass]) : kE_Fail;
        d3d_blob_release(code);
        if (d3d_failed(r)) {
            if (!g_presenter.error[0]) d3d_set_error(kShaderPassEntry[pass], r);
            d3d11_presenter_destroy();
            return 0;
        }
    }

    // 10: constant buffer, samplers and rasterizer state.
    r = d3d_create_buffer(b.device, 432, kD3dUsageDynamic, kD3dBindConstantBuffer, kD3dCpuAccessWrite, &b.constants);
    D3dSamplerDesc sd{kD3dFilterPoint, kD3dAddressClamp, kD3dAddressClamp, kD3dAddressClamp, 0.0f, 0, 0,
                      {0, 0, 0, 0}, 0.0f, 3.402823466e+38f};
    // Each step runs only if r is still good, so the first failure stays in r and the one check at
    // the end covers the buffer, both samplers and the rasterizer state.
    if (!d3d_failed(r)) r = d3d_create_sampler_state(b.device, &sd, &b.point_sampler);
    sd.filter = kD3dFilterLinear;
    if (!d3d_failed(r)) r = d3d_create_sampler_state(b.device, &sd, &b.linear_sampler);
    D3dRasterizerDesc rd{kD3dFillSolid, kD3dCullNone, 0, 0, 0.0f, 0.0f, 1, 0, 0, 0};
    if (!d3d_failed(r)) r = d3d_create_rasterizer_state(b.device, &rd, &b.rasterizer);
    if (d3d_failed(r)) {
        d3d_set_error("pipeline state", r);
        d3d11_presenter_destroy();
        return 0;
    }

    // 11.
    g_presenter.d3d11_active = 1;
    g_presenter.error[0] = '\0';
    return 1;
}

// Makes the target fit the size, reusing it when the size is unchanged. A dynamic target is an
// 8-bit texture the CPU writes and shaders read; the other kind is a half-float texture that
// passes draw into and read. The reuse test ignores `dynamic`, so a given target must be asked for
// with the same kind each time.
int d3d_texture_ensure(D3dTarget* t, int width, int height, int dynamic) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (t->texture && t->width == width && t->height == height) return 1;
    release_target(t);
    D3dTexture2DDesc d{width, height, 1, 1, dynamic ? kD3dFormatB8G8R8A8Unorm : kD3dFormatR16G16B16A16Float, 1, 0,
                       dynamic ? kD3dUsageDynamic : kD3dUsageDefault,
                       dynamic ? kD3dBindShaderResource : (kD3dBindShaderResource | kD3dBindRenderTarget),
                       dynamic ? kD3dCpuAccessWrite : 0u, 0};
    D3dResult r = d3d_create_texture2d(be().device, &d, &t->texture);
    if (!d3d_failed(r)) r = d3d_create_shader_resource_view(be().device, t->texture, &t->srv);
    if (!d3d_failed(r) && !dynamic) r = d3d_create_render_target_view(be().device, t->texture, &t->rtv);
    if (d3d_failed(r)) {
        d3d_set_error("texture", r);
        // Drops a half-built target, for example a texture without its view, so the next call
        // starts afresh.
        release_target(t);
        return 0;
    }
    t->width = width;
    t->height = height;
    return 1;
}

// Follows a window resize, clears the back buffer to black and binds the state that the passes
// share. On 0 the two sizes are not written.
int d3d_begin_frame(int* width, int* height) {
    D3dBackEnd& b = be();
    if (!g_presenter.d3d11_active) return 0;
    int w = 0, h = 0;
    if (g_presenter.window) SDL_GetWindowSizeInPixels(g_presenter.window, &w, &h);
    // A window reporting 0 by 0, as a minimised one may, keeps the old buffers.
    if (w > 0 && h > 0 && (w != b.back_buffer_width || h != b.back_buffer_height)) {
        // ResizeBuffers fails while anything still refers to the back buffer. The view is
        // therefore released, and clearing the context's state unbinds it as a render target.
        d3d_rtv_release(b.back_buffer_view);
        b.back_buffer_view = nullptr;
        d3d_ctx_clear_state(b.context);
        g_presenter.error[0] = '\0';
        // The zeros keep the buffer count and format and take the size from the window.
        D3dResult r = dxgi_swap_chain_resize_buffers(b.swap_chain, 0, 0, 0, 0, b.swap_chain_flags);
        if (d3d_failed(r) || !create_backbuffer_view()) {
            // create_backbuffer_view has already named its own failing call; an empty text means
            // that the resize itself failed.
            if (!g_presenter.error[0]) d3d_set_error("ResizeBuffers", r);
            g_presenter.d3d11_active = 0;
            return 0;
        }
    }
    if (!b.back_buffer_view) return 0;
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    d3d_ctx_clear_render_target_view(b.context, b.back_buffer_view, black);
    // No input layout or vertex buffer is bound: the vertex shader has to make the corners from
    // the vertex index. These bindings are repeated each frame because the clear on a resize drops
    // them.
    d3d_ctx_ia_set_input_layout(b.context, nullptr);
    d3d_ctx_ia_set_primitive_topology(b.context, kD3dTopologyTriangleStrip);
    d3d_ctx_vs_set_shader(b.context, b.vertex_shader);
    d3d_ctx_rs_set_state(b.context, b.rasterizer);
    D3dSamplerState* samplers[2] = {b.point_sampler, b.linear_sampler};
    d3d_ctx_ps_set_samplers(b.context, 0, 2, samplers);
    d3d_ctx_vs_set_constant_buffers(b.context, 0, 1, &b.constants);
    d3d_ctx_ps_set_constant_buffers(b.context, 0, 1, &b.constants);
    *width = b.back_buffer_width;
    *height = b.back_buffer_height;
    return 1;
}

// Draws one full-viewport pass. A null output means the back buffer. u[0] and u[1] of the caller's
// uniforms are overwritten with the input's size.
int d3d_run_pass(int pass, const D3dTarget* input, const D3dTarget* output, int x, int y, int width, int height,
                 ShaderUniforms* uniforms) {
    D3dBackEnd& b = be();
    if (pass < 0 || pass >= kShaderPassCount || !input || !input->srv) return 0;
    D3dRenderTargetView* target = output ? output->rtv : b.back_buffer_view;
    if (!target) return 0;
    D3dShaderResourceView* none[3] = {nullptr, nullptr, nullptr};
    // The previous pass may have read the texture that is now the output. Direct3D does not allow
    // a texture as input and render target at once, so the inputs are unbound before the target is
    // set.
    d3d_ctx_ps_set_shader_resources(b.context, 0, 3, none);
    d3d_ctx_om_set_render_targets(b.context, 1, &target);
    D3dViewport vp{float(x), float(y), float(width), float(height), 0.0f, 1.0f};
    d3d_ctx_rs_set_viewports(b.context, 1, &vp);
    uniforms->u[0] = float(input->width);
    uniforms->u[1] = float(input->height);
    D3dMapped m;
    // Discarding hands out fresh memory, so draws already queued keep the constants they were
    // issued with.
    if (d3d_failed(d3d_ctx_map_buffer(b.context, b.constants, kD3dMapWriteDiscard, &m))) return 0;
    std::memset(m.data, 0, 432);
    // Each value takes the first 4 bytes of its own 16-byte slot, as HLSL lays out a constant
    // array. Value 26 starts at byte 416 and its slot ends at 432, the size of the buffer;
    // changing the count means changing all three places. The memset covers the unused bytes,
    // since discarded memory has undefined contents.
    for (int i = 0; i < 27; ++i) std::memcpy(static_cast<uint8_t*>(m.data) + i * 16, &uniforms->u[i], 4);
    d3d_ctx_unmap_buffer(b.context, b.constants);
    d3d_ctx_ps_set_shader(b.context, b.pixel_shaders[pass]);
    d3d_ctx_ps_set_shader_resources(b.context, 0, 1, &input->srv);
    // Compose also reads the glow and halo textures, in slots 1 and 2. d3d11_presenter_render
    // creates them for the CRT recipe before it runs the passes.
    if (pass == kPassCompose) {
        D3dShaderResourceView* extra[2] = {b.targets[kTexGlowA].srv, b.targets[kTexHaloA].srv};
        d3d_ctx_ps_set_shader_resources(b.context, 1, 2, extra);
    }
    // Four vertices of a strip make two triangles, one rectangle over the viewport.
    d3d_ctx_draw(b.context, 4, 0);
    d3d_ctx_ps_set_shader_resources(b.context, 0, 3, none);
    return 1;
}

// Uploads a tightly packed picture of 4 bytes per pixel and runs the recipe's passes into the back
// buffer; presenting is a separate call. A 0 may come after the back buffer was already cleared,
// so it does not mean that nothing changed.
int d3d11_presenter_render(const void* pixels, int pw, int ph, int display_width, const HostSettings* settings) {
    D3dBackEnd& b = be();
    if (!pixels || pw <= 0 || ph <= 0 || !settings) return 0;
    int W = 0, H = 0;
    if (!d3d_begin_frame(&W, &H)) return 0;
    if (W <= 0 || H <= 0) return 0;
    // The picture fills the rows below the inset; rows count from the top.
    const int inset = g_d3d.top_inset > 0 && g_d3d.top_inset < H ? g_d3d.top_inset : 0;
    // The picture is fitted into the rows left over and then moved down. With H = 1080 and an
    // inset of 40 it gets 1040 rows, and rect.y grows by 40. An inset of H or more counts as 0, so
    // at least one row remains.
    PresentRect rect;
    if (!present_letterbox(W, H - inset, ph, display_width > 0 ? display_width : pw, &rect)) return 0;
    rect.y += inset;

    D3dTarget* source = &b.targets[kTexSource];
    if (!d3d_texture_ensure(source, pw, ph, 1)) return 0;
    D3dMapped m;
    if (d3d_failed(d3d_ctx_map_texture(b.context, source->texture, kD3dMapWriteDiscard, &m))) return 0;
    // Copied row by row because the texture's row pitch may be larger than pw * 4 bytes.
    for (int y = 0; y < ph; ++y)
        std::memcpy(static_cast<uint8_t*>(m.data) + size_t(y) * m.row_pitch,
                    static_cast<const uint8_t*>(pixels) + size_t(y) * pw * 4, size_t(pw) * 4);
    d3d_ctx_unmap_texture(b.context, source->texture);

    ShaderUniforms uniforms;
    const ShaderRecipe recipe = shader_recipe_prepare(settings, pw, ph, rect.width, rect.height, &uniforms);
    PassSize sizes[kPassTextureCount];
    shader_pass_texture_sizes(pw, ph, rect.width, rect.height, sizes);
    // The intermediate textures are made just for the CRT recipe. After a switch to another recipe
    // they stay allocated until the back end is destroyed.
    if (recipe == kRecipeCrt) {
        for (int t = kTexLines; t < kPassTextureCount; ++t)
            if (!d3d_texture_ensure(&b.targets[t], sizes[t].width, sizes[t].height, 0)) return 0;
    }
    const int ran = shader_recipe_run(recipe, rect, sizes, &uniforms, run_recipe_pass, nullptr);
    return ran == shader_recipe_pass_count(recipe) ? 1 : 0;
}

// Hands the raw result to the caller. A lost device also switches the back end off, so later
// frames and presents return early; other failures leave it active.
long d3d_present(int sync_interval) {
    D3dBackEnd& b = be();
    if (!g_presenter.d3d11_active || !b.swap_chain) return kDxgiErrorInvalidCall;
    const D3dResult r = dxgi_swap_chain_present(b.swap_chain, sync_interval, 0);
    if (r == kDxgiErrorDeviceRemoved || r == kDxgiErrorDeviceReset) {
        d3d_set_error("Present (device lost)", r);
        g_presenter.d3d11_active = 0;
    }
    return r;
}

// 1 means the waitable object was signalled; a timeout, a failed wait and an inactive back end all
// give 0. A negative time becomes 0, a mere poll, because -1 cast to unsigned would be 4294967295,
// an endless wait.
int d3d_wait_frame_latency(int milliseconds) {
    if (!g_presenter.d3d11_active || !be().waitable) return 0;
    return d3d_wait_for_single_object(be().waitable, unsigned(milliseconds < 0 ? 0 : milliseconds)) ==
                   kD3dWaitObject0
               ? 1
               : 0;
}

// The sample is reset first, so old numbers never remain. last_present_count is filled on its own
// and may be set while `valid` is 0.
void d3d_frame_statistics(PresentStatsSample* sample) {
    if (!sample) return;
    *sample = PresentStatsSample{};
    if (!g_presenter.d3d11_active || !be().swap_chain) return;
    uint32_t count = 0;
    if (!d3d_failed(dxgi_swap_chain_get_last_present_count(be().swap_chain, &count)))
        sample->last_present_count = count;
    DxgiFrameStatistics st;
    const D3dResult r = dxgi_swap_chain_get_frame_statistics(be().swap_chain, &st);
    // The counters were interrupted, so they cannot be compared with earlier samples; none are
    // passed on.
    if (r == kDxgiErrorFrameStatisticsDisjoint) {
        sample->disjoint = 1;
    } else if (r == kD3dOk) {
        sample->present_count = st.present_count;
        sample->present_refresh_count = st.present_refresh_count;
        sample->sync_refresh_count = st.sync_refresh_count;
        sample->sync_qpc_time = st.sync_qpc_time;
        sample->valid = 1;
    }
}

// Copies the back buffer to the CPU by way of a staging texture, as the buffer itself cannot be
// mapped. There is no result: on failure the destination is left untouched.
void d3d_read_backbuffer(void* destination, int width, int height) {
    D3dBackEnd& b = be();
    if (!destination || width <= 0 || height <= 0 || !b.swap_chain || !b.device) return;
    D3dTexture2D* buffer = nullptr;
    if (d3d_failed(dxgi_swap_chain_get_buffer(b.swap_chain, 0, &buffer))) return;
    D3dTexture2DDesc d;
    d3d_texture_get_desc(buffer, &d);
    // The rest of the description stays as the buffer's own, since CopyResource needs the same
    // size and format on both sides.
    d.usage = kD3dUsageStaging;
    d.bind_flags = 0;
    d.cpu_access_flags = kD3dCpuAccessRead;
    d.misc_flags = 0;
    D3dTexture2D* staging = nullptr;
    if (!d3d_failed(d3d_create_texture2d(b.device, &d, &staging))) {
        d3d_ctx_copy_resource(b.context, staging, buffer);
        D3dMapped m;
        if (!d3d_failed(d3d_ctx_map_texture(b.context, staging, kD3dMapRead, &m))) {
            // Only the overlap is copied, but destination rows stay width * 4 bytes apart. With
            // width 800 and a buffer 640 wide, rows start every 3200 bytes and 2560 of them are
            // written.
            const int rows = height < d.height ? height : d.height;
            const int cols = width < d.width ? width : d.width;
            for (int y = 0; y < rows; ++y)
                std::memcpy(static_cast<uint8_t*>(destination) + size_t(y) * width * 4,
                            static_cast<const uint8_t*>(m.data) + size_t(y) * m.row_pitch, size_t(cols) * 4);
            d3d_ctx_unmap_texture(b.context, staging);
        }
        d3d_texture_release(staging);
    }
    d3d_texture_release(buffer);
}

// Also cleans up after a create that stopped halfway, when many pointers are still null. The
// overlay goes first because it finishes work on the context and destroys its pool on the device;
// the device itself goes last. g_presenter.error is not reset here, so the reason for a failed
// create stays readable.
void d3d11_presenter_destroy() {
    D3dBackEnd& b = be();
    d3d_overlay_shutdown();  // the UI renderer's objects live on this device
    for (D3dTarget& t : b.targets) release_target(&t);
    d3d_rtv_release(b.back_buffer_view);
    b.back_buffer_view = nullptr;
    // Unbinds everything, so the context holds no references to the objects released below.
    if (b.context) d3d_ctx_clear_state(b.context);
    d3d_rasterizer_release(b.rasterizer);
    d3d_sampler_release(b.linear_sampler);
    d3d_sampler_release(b.point_sampler);
    d3d_buffer_release(b.constants);
    for (D3dPixelShader*& s : b.pixel_shaders) {
        d3d_pixel_shader_release(s);
        s = nullptr;
    }
    d3d_vertex_shader_release(b.vertex_shader);
    if (b.waitable) d3d_close_handle(b.waitable);
    dxgi_swap_chain_release(b.swap_chain);
    d3d_context_release(b.context);
    d3d_device_release(b.device);
    const unsigned latency = b.max_frame_latency;
    const int loaded = b.libraries_loaded;
    b = D3dBackEnd{};
    b.max_frame_latency = latency;  // the pacing log reports what was set
    b.libraries_loaded = loaded;
    g_presenter.d3d11_active = 0;
}

void d3d11_presenter_set_top_inset(int rows) { g_d3d.top_inset = rows > 0 ? rows : 0; }

void d3d11_presenter_backbuffer_size(int* width, int* height) {
    *width = g_presenter.d3d11_active ? be().back_buffer_width : 0;
    *height = g_presenter.d3d11_active ? be().back_buffer_height : 0;
}

// Still answers after a destroy, which carries the value over; 0 until a create has set it.
unsigned d3d11_presenter_max_frame_latency() { return be().max_frame_latency; }

void d3d11_presenter_simulate_device_loss() {
    if (be().device) d3d_device_simulate_loss(be().device);
}

void d3d11_presenter_hold_queue_for_test(int hold) { dxgi_swap_chain_hold_queue_for_test(be().swap_chain, hold); }

// Asks the device rather than d3d11_active, so the loss can still be seen after d3d_present has
// switched the back end off, until the destroy.
int d3d11_presenter_device_lost() {
    return be().device && d3d_device_removed_reason(be().device) != kD3dOk ? 1 : 0;
}

int d3d11_presenter_present_mode() { return dxgi_swap_chain_present_mode(be().swap_chain); }

const char* d3d11_presenter_device_name() { return d3d_device_name(be().device); }
