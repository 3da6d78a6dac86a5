// Feeds arbitrary text to the reader of the saved models' round-trip dates (the daily rewards' claim and
// start): it must never crash, and a date it accepts must come back as itself through its own text form.
#include "game/systems/daily_reward/RoundTripDate.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace RoundTripDate = Systems::DailyReward::RoundTripDate;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto instant = RoundTripDate::Parse(text);
    if (!instant) {
        return 0;
    }
    const auto again = RoundTripDate::Parse(RoundTripDate::Format(*instant));
    if (!again || *again != *instant) {
        std::abort();
    }
    (void)RoundTripDate::StartOfDay(*instant);
    return 0;
}
