// BundleItem: what the resource databases know of one content bundle: where it lies (a local file, or
// remote and fetched through the content downloader), its checksum and, once loaded, the bundle itself.
#pragma once

#include "voskari/resource_system/data/ContentBundle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Voskari::ResourceDomain::Data {

enum class EBundleType
{
    Local = 0,
    Remote = 1,
};

class BundleItem
{
public:
    BundleItem(EBundleType bundleType, std::optional<std::string> path, std::uint32_t crc)
        : _bundleType(bundleType), _path(std::move(path)), _crc(crc)
    {}

    // Absent for a remote bundle.
    const std::optional<std::string>& Path() const { return _path; }
    EBundleType BundleType() const { return _bundleType; }
    // 0 for a local bundle.
    std::uint32_t CRC() const { return _crc; }
    const ContentBundle* Bundle() const { return _bundle.get(); }
    void SetBundle(std::unique_ptr<ContentBundle> bundle) { _bundle = std::move(bundle); }
    bool IsBundleLoad() const { return _bundle != nullptr; }

private:
    EBundleType _bundleType;
    std::optional<std::string> _path;
    std::uint32_t _crc;
    std::unique_ptr<ContentBundle> _bundle;
};

} // namespace Voskari::ResourceDomain::Data
