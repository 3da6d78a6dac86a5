/*
 * Loads a text asset, parses it and reports through one callback at the end, so the caller hears
 * back after a failure too, with an empty optional.
 */
#include "voskari/ui_system/core/DefaultResourseLoader.h"

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/json/JsonCheck.h"
#include "engine/log/Log.h"

namespace Voskari::UIDomain::Core {

void DefaultResourseLoader::LoadResourceAsync(
    const std::string& assetName, std::function<void(std::optional<Data::UIMainConfig>)> onLoadDone)
{
    // The name and the callback are captured by value because the load can finish after this call
    // has returned.
    Engine::Resources::LoadTextAsync(assetName, [assetName, onLoadDone = std::move(onLoadDone)](
                                                    Engine::Result<std::string> text) {
        std::optional<Data::UIMainConfig> config;
        if (!text) {
            Engine::Log::ErrorF("The screen configuration \"{0}\" could not be loaded: {1}", assetName,
                                text.ErrorMessage());
        } else {
            // Parsed into a local first, so a document that fails partway is not handed over half
            // filled.
            Data::UIMainConfig read;
            if (Engine::Status status = Engine::Json::ReadInto(*text, read); !status) {
                Engine::Log::ErrorF("The screen configuration \"{0}\" is damaged: {1}", assetName,
                                    status.ErrorMessage());
            } else {
                // An empty object parses without error, so it only earns a warning and still
                // counts as a configuration.
                if (Engine::Json::IsEmptyObject(*text)) {
                    Engine::Log::WarningF(
                        "The screen configuration \"{0}\" is empty ({{}}): no screen is listed", assetName);
                }
                config = std::move(read);
            }
        }
        if (onLoadDone) {
            onLoadDone(std::move(config));
        }
    });
}

} // namespace Voskari::UIDomain::Core
