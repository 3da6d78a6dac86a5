/*
 * Translates between layer names, layer numbers and bit masks, using one table of 32 names behind
 * a mutex.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <mutex>

namespace Engine {

namespace {

struct LayerNames
{
    std::mutex lock;
    std::array<std::string, 32> names{};

    LayerNames()
    {
        names[0] = "Default";
        names[5] = "UI";
    }
};

LayerNames& Names()
{
    // Built on first use, so a call made while other statics are being initialised still finds the
    // table ready.
    static LayerNames names;
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them.
    if (name.empty()) {
        return -1;
    }
    LayerNames& table = Names();
    std::lock_guard guard(table.lock);
    for (int i = 0; i < 32; ++i) {
        if (table.names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= 32) {
        return {};
    }
    LayerNames& table = Names();
    std::lock_guard guard(table.lock);
    return table.names[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer < 0 || layer >= 32) {
        return false;
    }
    // Looked up before the guard below is taken, because NameToLayer locks the same non-recursive
    // mutex. An empty name gives -1 here, so several layers can be unnamed at once.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        return false;
    }
    LayerNames& table = Names();
    std::lock_guard guard(table.lock);
    table.names[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        // An unknown name gives -1, which Of turns into 0. With the starting names, "Default" and
        // "UI" give 1 | 32 = 33.
        mask |= Of(NameToLayer(name));
    }
    return mask;
}

} // namespace Engine
