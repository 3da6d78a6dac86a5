// Feeds arbitrary bytes to what the content downloader reads from a server: a Content-Range answer and a
// bundle file. A range never has a negative first byte nor a total that cannot hold it, and a bundle that
// reads lists only lower-cased asset names, each of which it can give back.
#include "voskari/resource_system/core/DownloadHandler.h"
#include "voskari/resource_system/data/ContentBundle.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using Voskari::ResourceDomain::Core::DownloadHandler;
using Voskari::ResourceDomain::Data::ContentBundle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto range = DownloadHandler::ParseContentRange(text)) {
        if (range->first < 0 || (range->total && *range->total <= range->first)) {
            std::abort();
        }
    }
    if (auto bundle = ContentBundle::Read(text)) {
        for (const std::string& name : (*bundle)->GetAllAssetNames()) {
            for (const char c : name) {
                if (std::isupper(static_cast<unsigned char>(c)) != 0) {
                    std::abort();
                }
            }
            if (!(*bundle)->LoadAssetText(name)) {
                std::abort();
            }
        }
    }
    return 0;
}
