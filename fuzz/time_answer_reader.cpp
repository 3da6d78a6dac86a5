// Feeds arbitrary bodies to the four network time sources' readers and the date parser: each either finds
// nothing or a date inside the window a time source may answer, and a parsed date prints and parses back.
#include "game/services/core/time_center/TimeApiSources.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using Services::Core::TimeCenter::HttpTimeSource;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (HttpTimeSource::Parser parse :
         {&Services::Core::TimeCenter::TimeApiIO::Parse, &Services::Core::TimeCenter::WorldClockApi::Parse,
          &Services::Core::TimeCenter::UnixTimeApi::Parse, &Services::Core::TimeCenter::WorldTimeApi::Parse}) {
        const auto date = HttpTimeSource::Plausible(parse(body));
        if (date && HttpTimeSource::Plausible(*date) != date) {
            std::abort();
        }
    }
    if (const auto date = HttpTimeSource::DateTime::Parse(body)) {
        if (HttpTimeSource::DateTime::Parse(date->ToString()) != date) {
            std::abort();
        }
    }
    return 0;
}
