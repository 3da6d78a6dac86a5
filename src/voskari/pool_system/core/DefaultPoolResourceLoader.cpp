/*
 * Reads the pool configuration as text, parses it and passes the result to the callback as an
 * optional. A failed load and a failed parse each log their own error and leave the optional
 * empty. The callback, when one is set, runs after either outcome, so a caller that waits for it
 * can still go on.
 */
#include "voskari/pool_system/core/DefaultPoolResourceLoader.h"

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/json/JsonCheck.h"
#include "engine/log/Log.h"

namespace Voskari::PoolDomain::Core {

void DefaultPoolResourceLoader::LoadResourceAsync(
    std::function<void(std::optional<Data::PoolManagerConfig>)> onLoadDone)
{
    Engine::Resources::LoadTextAsync(
        Data::PoolManagerConfig::ASSET_NAME,
        [onLoadDone = std::move(onLoadDone)](Engine::Result<std::string> text) {
            std::optional<Data::PoolManagerConfig> config;
            if (!text) {
                Engine::Log::ErrorF("The pool configuration \"{0}\" could not be loaded: {1}",
                                    Data::PoolManagerConfig::ASSET_NAME, text.ErrorMessage());
            } else {
                // Parsing fills a local, and only a successful read is moved into config, so a
                // half-filled object from damaged text is not handed over.
                Data::PoolManagerConfig read;
                if (Engine::Status status = Engine::Json::ReadInto(*text, read); !status) {
                    Engine::Log::ErrorF("The pool configuration \"{0}\" is damaged: {1}",
                                        Data::PoolManagerConfig::ASSET_NAME, status.ErrorMessage());
                } else {
                    // An empty object parses without error, so this only warns: the callback still
                    // gets a config, one whose pool lists are empty.
                    if (Engine::Json::IsEmptyObject(*text)) {
                        Engine::Log::WarningF(
                            "The pool configuration \"{0}\" is empty ({{}}): no pool is set up",
                            Data::PoolManagerConfig::ASSET_NAME);
                    }
                    config = std::move(read);
                }
            }
            if (onLoadDone) {
                onLoadDone(std::move(config));
            }
        });
}

} // namespace Voskari::PoolDomain::Core
