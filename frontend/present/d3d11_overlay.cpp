// The UI toolkit's drawing under the Direct3D back end: its Vulkan renderer
// on the layer's device, drawing into the back buffer inside present_frame.
// The main thread builds and draws the UI; the display thread draws the copy
// of the last UI it drew into in-between frames, so the UI neither flickers
// at the doubled rate nor is built off the main thread.
#include "present/d3d11_overlay.h"

#include <imgui.h>
#include <backends/imgui_impl_vulkan.h>

#include "present/d3d11/d3d11_layer.h"
#include "present/d3d11/vk_functions.h"
#include "present/presenter_state.h"

namespace {

struct D3dOverlayState {
    ImGuiContext* context;        // where the renderer was initialised
    VkDescriptorPool pool;
    D3dDevice* device;
    ImDrawData* last;             // copy of the last drawn UI
    int failed;                   // initialisation failed on this device
};
D3dOverlayState g_overlay;

// Set while in-between frames are presented: d3d_overlay_render keeps its
// copy. Apart from the renderer's record, which every (re)start clears.
struct D3dOverlaySwitches {
    int keep_last;
};
D3dOverlaySwitches g_overlay_switches;

void free_copy() {
    if (!g_overlay.last) return;
    for (int i = 0; i < g_overlay.last->CmdListsCount; ++i) IM_DELETE(g_overlay.last->CmdLists[i]);
    delete[] g_overlay.last->CmdLists;
    delete g_overlay.last;
    g_overlay.last = nullptr;
}

ImDrawData* copy_of(const ImDrawData* data) {
    ImDrawData* copy = new ImDrawData(*data);
    copy->CmdLists = new ImDrawList*[data->CmdListsCount > 0 ? data->CmdListsCount : 1];
    for (int i = 0; i < data->CmdListsCount; ++i) copy->CmdLists[i] = data->CmdLists[i]->CloneOutput();
    return copy;
}

void render(ImDrawData* data) {
    D3dBackEnd& b = g_presenter.d3d;
    if (!data || !b.back_buffer_view) return;
    void* cmd = d3d_ctx_vulkan_commands(b.context, b.back_buffer_view);
    if (cmd) ImGui_ImplVulkan_RenderDrawData(data, static_cast<VkCommandBuffer>(cmd));
}

}  // namespace

int d3d_overlay_ready() {
    vk_exports_link();
    D3dBackEnd& b = g_presenter.d3d;
    if (!g_presenter.d3d11_active || !ImGui::GetCurrentContext()) return 0;
    if (g_overlay.context) return g_overlay.context == ImGui::GetCurrentContext() && g_overlay.device == b.device;
    if (g_overlay.failed && g_overlay.device == b.device) return 0;
    g_overlay = D3dOverlayState{};
    g_overlay.device = b.device;
    D3dVulkanInfo vi;
    if (!d3d_layer_vulkan_info(b.device, &vi)) {
        g_overlay.failed = 1;
        return 0;
    }
    VkDevice device = static_cast<VkDevice>(vi.device);
    VkDescriptorPoolSize size{VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, 16};
    VkDescriptorPoolCreateInfo pi{};
    pi.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    pi.flags = VK_DESCRIPTOR_POOL_CREATE_FREE_DESCRIPTOR_SET_BIT;
    pi.maxSets = 16;
    pi.poolSizeCount = 1;
    pi.pPoolSizes = &size;
    if (vkt.CreateDescriptorPool(device, &pi, nullptr, &g_overlay.pool) != VK_SUCCESS) {
        g_overlay.failed = 1;
        return 0;
    }
    ImGui_ImplVulkan_InitInfo init{};
    init.Instance = static_cast<VkInstance>(vi.instance);
    init.PhysicalDevice = static_cast<VkPhysicalDevice>(vi.physical_device);
    init.Device = device;
    init.QueueFamily = vi.queue_family;
    init.Queue = static_cast<VkQueue>(vi.queue);
    init.DescriptorPool = g_overlay.pool;
    // Frames in flight: the layer's three batches.
    init.MinImageCount = 2;
    init.ImageCount = 3;
    init.MSAASamples = VK_SAMPLE_COUNT_1_BIT;
    if (!ImGui_ImplVulkan_Init(&init, static_cast<VkRenderPass>(vi.render_pass))) {
        vkt.DestroyDescriptorPool(device, g_overlay.pool, nullptr);
        g_overlay.pool = VK_NULL_HANDLE;
        g_overlay.failed = 1;
        return 0;
    }
    g_overlay.context = ImGui::GetCurrentContext();
    // The font atlas goes up once, outside any render pass.
    void* cmd = d3d_ctx_vulkan_commands(b.context, nullptr);
    if (!cmd || !ImGui_ImplVulkan_CreateFontsTexture(static_cast<VkCommandBuffer>(cmd))) {
        d3d_overlay_shutdown();
        g_overlay.device = b.device;
        g_overlay.failed = 1;
        return 0;
    }
    d3d_ctx_finish(b.context);
    ImGui_ImplVulkan_DestroyFontUploadObjects();
    return 1;
}

void d3d_overlay_render(ImDrawData* data) {
    if (!g_overlay.context || !data) return;
    render(data);
    free_copy();
    // The copy costs allocations every frame: only in-between frames need it.
    if (g_overlay_switches.keep_last) g_overlay.last = copy_of(data);
}

void d3d_overlay_render_last() {
    if (!g_overlay.context || !g_overlay.last) return;
    render(g_overlay.last);
}

void d3d_overlay_shutdown() {
    free_copy();
    if (g_overlay.context) {
        ImGuiContext* current = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(g_overlay.context);
        D3dBackEnd& b = g_presenter.d3d;
        if (b.context) d3d_ctx_finish(b.context);
        ImGui_ImplVulkan_Shutdown();
        ImGui::SetCurrentContext(current);
    }
    void* device = d3d_layer_vulkan_device(g_overlay.device);
    if (g_overlay.pool && device) vkt.DestroyDescriptorPool(static_cast<VkDevice>(device), g_overlay.pool, nullptr);
    g_overlay = D3dOverlayState{};
}

void d3d_overlay_keep_last(int on) {
    g_overlay_switches.keep_last = on != 0;
    if (!g_overlay_switches.keep_last) free_copy();
}
