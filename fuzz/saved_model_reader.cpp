// Fuzzes the saved-model file reader: the keyed layout, the unkeyed string layout, and the JSON text a
// file hands to the serializer. Whatever the bytes, reading must end in a text or nothing, never a crash,
// and a text that was read must be written back to a file that reads as the same text.
#include "engine/json/Json.h"
#include "game/managements/handlers/DefaultJsonHandler.h"
#include "voskari/storage_system/core/OldDefaultCryptographyHandler.h"
#include "voskari/storage_system/core/SavedModelFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Voskari::StorageSystem::Core::OldDefaultCryptographyHandler;
using Voskari::StorageSystem::Core::SavedModelFile;

struct Entry
{
    int CurrencyType = 0;
    std::int64_t Amount = 0;
    MORVESSA_JSON_FIELDS(CurrencyType, Amount)
};

struct Model
{
    std::vector<Entry> _currencies;
    std::string _name;
    float _ratio = 0.0f;
    bool _flag = false;
    MORVESSA_JSON_FIELDS(_currencies, _name, _ratio, _flag)
};

// The key the seed files were made with.
const Engine::Bytes Key = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B',
                           'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N'};

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static OldDefaultCryptographyHandler crypto;
    static Managements::Handlers::DefaultJsonHandler json;
    const Engine::ByteSpan file(data, size);

    if (const auto text = SavedModelFile::Decode(file, Key, crypto)) {
        Check(SavedModelFile::Decode(SavedModelFile::Encode(*text, Key, crypto), Key, crypto) == text);
        json.Deserialize<Model>(*text);
    }
    if (const auto text = SavedModelFile::DecodeString(file)) {
        Check(SavedModelFile::DecodeString(SavedModelFile::EncodeString(*text)) == text);
        if (const auto model = json.Deserialize<Model>(*text)) {
            const std::string written = json.Serialize(*model);
            Check(json.Deserialize<Model>(written) != nullptr);
        }
    }
    return 0;
}
