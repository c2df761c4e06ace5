// Run-time loading of the Vulkan loader and its entry points.
#include "present/d3d11/vk_functions.h"

#include <dlfcn.h>

#include <cstring>

VkFunctionTable vkt;
const char kVulkanLoaderName[] = "libvulkan.so.1";

namespace {

struct VkLoaderState {
    int loaded;
    void* library;            // the opened loader, never closed
    const char* test_name;    // a library name tests ask for instead
};
VkLoaderState g_loader;

}  // namespace

void vk_loader_set_name_for_test(const char* name) {
    g_loader.test_name = name;
    g_loader.library = nullptr;  // a library opened before stays loaded; the next load opens by name again
    g_loader.loaded = 0;
}

const char* vk_loader_name() { return g_loader.test_name ? g_loader.test_name : kVulkanLoaderName; }

bool vk_load_loader(const char** missing) {
    if (missing) *missing = vk_loader_name();
    if (g_loader.loaded) return true;
    // Opened by the layer itself and kept for the program's life: the copy
    // SDL loads is unloaded with SDL's video, which would leave every entry
    // point below dangling (and SDL's offscreen and dummy drivers load none).
    if (!g_loader.library) g_loader.library = dlopen(vk_loader_name(), RTLD_NOW | RTLD_LOCAL);
    PFN_vkGetInstanceProcAddr gipa = nullptr;
    if (g_loader.library)
        gipa = reinterpret_cast<PFN_vkGetInstanceProcAddr>(dlsym(g_loader.library, "vkGetInstanceProcAddr"));
    // A library without its entry points is there but unusable: no name.
    if (!gipa) {
        if (g_loader.library && missing) *missing = nullptr;
        return false;
    }
    vkt.GetInstanceProcAddr = gipa;
#define QVR1_VK_LOAD(name) vkt.name = reinterpret_cast<PFN_vk##name>(gipa(nullptr, "vk" #name));
    QVR1_VK_GLOBAL(QVR1_VK_LOAD)
#undef QVR1_VK_LOAD
    if (!vkt.CreateInstance || !vkt.EnumerateInstanceExtensionProperties) {
        if (missing) *missing = nullptr;
        return false;
    }
    g_loader.loaded = 1;
    return true;
}

bool vk_load_instance(VkInstance instance) {
    if (!vkt.GetInstanceProcAddr) return false;
#define QVR1_VK_LOAD(name) vkt.name = reinterpret_cast<PFN_vk##name>(vkt.GetInstanceProcAddr(instance, "vk" #name));
    QVR1_VK_INSTANCE(QVR1_VK_LOAD)
#undef QVR1_VK_LOAD
    vkt.CreateXlibSurfaceKHR = vkt.GetInstanceProcAddr(instance, "vkCreateXlibSurfaceKHR");
    // The window-system functions may be missing (then no window can be
    // presented to); the rest the layer cannot work without.
#define QVR1_VK_REQUIRED(name) if (!vkt.name) return false;
    QVR1_VK_REQUIRED(DestroyInstance) QVR1_VK_REQUIRED(EnumeratePhysicalDevices)
    QVR1_VK_REQUIRED(CreateDevice) QVR1_VK_REQUIRED(QueueSubmit) QVR1_VK_REQUIRED(CmdDraw)
    QVR1_VK_REQUIRED(CreateGraphicsPipelines) QVR1_VK_REQUIRED(CmdBlitImage)
    QVR1_VK_REQUIRED(CmdCopyImageToBuffer) QVR1_VK_REQUIRED(UpdateDescriptorSets)
#undef QVR1_VK_REQUIRED
    return true;
}
