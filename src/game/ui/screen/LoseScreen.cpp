/*
 * Prices a revive, shows it beside the progress of the lost battle, and handles the revive and
 * menu buttons. SetParts must come before OnInitialized, which fetches the services and adds the
 * listeners to the buttons present then. Each OnShow computes the price into _reviveCost and
 * _reviveCostOverflowed, and OnRevive charges those stored values, so the amount taken is the
 * amount last shown. A paid revive raises _reviveCount, which enters the price at the next show.
 */
#include "game/ui/screen/LoseScreen.h"

#include "engine/log/Log.h"
#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "game/systems/localization/LocalizeText.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace UI::Screen {

namespace {

constexpr Engine::Color AFFORDABLE_TEXT = Engine::Color::White();
constexpr Engine::Color UNAFFORDABLE_TEXT{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Color GREYED_BUTTON{0.55f, 0.55f, 0.55f, 1.0f};

} // namespace

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

// On stage 1 after two revives the price is 50 × 2 × 2.25 = 225; on stage 0 after three it is 50 ×
// 3.375 = 168.75, cut to 168.
LoseScreen::RevivePrice LoseScreen::ComputeRevivePrice(std::int32_t stage, std::int32_t reviveCount)
{
    const float stageFactor = std::pow(2.0f, static_cast<float>(stage));
    const float reviveFactor = std::pow(1.5f, static_cast<float>(reviveCount));
    // (2^s × 50) × 1.5^r: float(50) × 2^s is the same single-precision product as 2^s × 50.
    const float price = Common::Numeric::Product(BASE_REVIVE_COST, {stageFactor, reviveFactor});
    // 2^31 is exact in float; anything at or past it (or not a number) has no 32-bit price.
    constexpr float LIMIT = 2147483648.0f;
    RevivePrice result;
    // Written as a negated less-than because comparisons with NaN are false: a NaN lands on the
    // overflow side and never reaches the conversion. With no revives paid, stage 25 costs
    // 1677721600 and fits, while stage 26 would cost 3355443200 and saturates.
    result.overflowed = !(price < LIMIT);
    result.price = result.overflowed ? std::numeric_limits<std::int32_t>::max() : Common::Numeric::TruncateToInt(price);
    return result;
}

void LoseScreen::SetParts(const Parts& parts)
{
    _backToMenuButton = Engine::Ref<Engine::Button>(parts.backToMenuButton);
    _reviveButton = Engine::Ref<Engine::Button>(parts.reviveButton);
    _costText = Engine::Ref<Engine::Label>(parts.costText);
    _waveText = Engine::Ref<Engine::Label>(parts.waveText);
    _stageText = Engine::Ref<Engine::Label>(parts.stageText);
    _waveProgressText = Engine::Ref<Engine::Label>(parts.waveProgressText);
    _fillProgress = Engine::Ref<Engine::Image>(parts.fillProgress);
    _reviveSprite = parts.reviveSprite;
    _reviveGreyedSprite = parts.reviveGreyedSprite;
}

void LoseScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    _screenStack = ScreenHandler();
    if (IServiceProvider* provider = ServiceProvider()) {
        _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(provider);
        _levelService = GetService<Services::Abstraction::ILevelService>(provider);
        _waveService = GetService<Services::Abstraction::IWaveService>(provider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
    }
    if (Engine::Button* button = _backToMenuButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &LoseScreen::OnBackToMenu));
    }
    if (Engine::Button* button = _reviveButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &LoseScreen::OnRevive));
    }
}

bool LoseScreen::CanAffordRevive() const
{
    // The flag is tested first because an overflowed _reviveCost holds only the saturated maximum,
    // which a large enough balance could cover.
    return !_reviveCostOverflowed && _currencyService != nullptr &&
           _currencyService->HaveCurrency(ECurrencyType::Coin, _reviveCost);
}

void LoseScreen::OnShow(Action onClose, bool showAnimation)
{
    const std::int32_t stage = _waveService != nullptr ? _waveService->ChoosedStage() : 0;
    const RevivePrice price = ComputeRevivePrice(stage, _reviveCount);
    _reviveCost = price.price;
    _reviveCostOverflowed = price.overflowed;

    BaseScreenItem::OnShow(std::move(onClose), showAnimation);

    const bool affordable = CanAffordRevive();
    if (Engine::Label* text = _costText.Get()) {
        text->SetText(fmt::format("{0}", _reviveCost));
        text->SetColor(affordable ? AFFORDABLE_TEXT : UNAFFORDABLE_TEXT);
    }
    if (Engine::Button* button = _reviveButton.Get()) {
        // The cast gives null for a missing graphic as well as for one that is not an Image. The
        // swap needs both sprites, otherwise a button could change to one face and never back; the
        // tint covers the remaining cases.
        auto* face = dynamic_cast<Engine::Image*>(button->TargetGraphic());
        if (face != nullptr && _reviveSprite != nullptr && _reviveGreyedSprite != nullptr) {
            face->SetSprite(affordable ? _reviveSprite : _reviveGreyedSprite);
        } else if (Engine::Graphic* graphic = button->TargetGraphic()) {
            graphic->SetColor(affordable ? Engine::Color::White() : GREYED_BUTTON);
        }
    }

    if (_waveService == nullptr) {
        return;
    }
    const std::int32_t wave = _waveService->CurrentWave();
    std::size_t waves = 0;
    const auto& table = _waveService->StageData();
    // A stage missing from the table leaves waves at 0, which the bar below has to allow for.
    if (const auto found = table.find(stage); found != table.end()) {
        waves = found->second.size();
    }
    if (Engine::Label* text = _waveText.Get()) {
        text->SetText(fmt::format("{0}", wave));
    }
    if (Engine::Label* text = _stageText.Get()) {
        Systems::Localization::LocalizeText::Show(text, "lose.stage", {std::to_string(stage + 1)});
    }
    if (Engine::Label* text = _waveProgressText.Get()) {
        text->SetText(fmt::format(" {0}/{1}", wave, waves));
    }
    // Wave 3 of 12 fills the bar to 0.25; without the casts the integer division would give 0
    // until the last wave.
    if (Engine::Image* fill = _fillProgress.Get()) {
        // A stage without rows is never played; its bar stays empty rather than dividing by zero.
        fill->SetFillAmount(waves > 0 ? static_cast<float>(wave) / static_cast<float>(waves) : 0.0f);
    }
}

void LoseScreen::OnRevive()
{
    if (_reviveCostOverflowed) {
        Engine::Log::WarningF("[LoseScreen] The revive price past {0} coins cannot be paid", _reviveCost);
        return;
    }
    // The payment itself decides, not the colour chosen at show time, so a balance that changed
    // while the screen was open is respected.
    if (_currencyService == nullptr || !_currencyService->TryRemoveCurrency(ECurrencyType::Coin, _reviveCost)) {
        return;
    }
    // Reached only once the coins are taken, so a refused payment does not make the next revive
    // dearer.
    ++_reviveCount;
    EventExtension::BroadcastEvent<EEventType::OnPaidForRevive>(*_event);
    _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
}

void LoseScreen::OnBackToMenu()
{
    if (_levelService != nullptr) {
        _levelService->BackToMenu();
    }
}

} // namespace UI::Screen
