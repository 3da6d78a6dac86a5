// The card-text formatter: the placeholder "{value}" of an ability-card description becomes the card's
// value in rich text, "<size=120%><color=#0D9200>{0}</color></size>". The number is written in its
// shortest form with a decimal point ("1.5", "20"), whatever the machine's locale, so a card reads the
// same on every device.
#pragma once

#include "game/services/abstraction/IUserInterfaceService.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

namespace Services::Core {

class UserInterfaceService final : public Abstraction::IUserInterfaceService
{
public:
    static constexpr std::string_view VALUE_PLACEHOLDER = "{value}";

    UserInterfaceService() = default;

    std::string GetFormattedText(std::string_view description, float value) const override;

private:
    MORVESSA_CONSTRUCT();
};

} // namespace Services::Core
