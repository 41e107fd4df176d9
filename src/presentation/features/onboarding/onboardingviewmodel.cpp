#include "presentation/features/onboarding/onboardingviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "core/waterformat.h"
#include "presentation/common/breakmodechoices.h"
#include "presentation/common/choices.h"
#include "presentation/features/onboarding/onboardingcubit.h"

#include <QVariantMap>

#include <array>

namespace nubo {

namespace {

constexpr std::array workChoices{25, 45, 50, 60};
constexpr std::array waterIntervalChoices{20, 30, 45, 60};
constexpr std::array waterGoalChoices{1500, 2000, 2500, 3000};

} // namespace

using choices::at;
using choices::indexOf;

OnboardingViewModel::OnboardingViewModel(QObject *parent) : OnboardingViewModel(ServiceLocator::current(), parent) {}

OnboardingViewModel::OnboardingViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_cubit(locator.create<OnboardingCubit>()), m_router(locator.get<AppRouter>())
{
    if (const auto step = m_router.current().step; step && m_router.current().route == RouteName::onboarding)
        m_cubit->goToStep(*step);
    m_shownStep = input().step;
    connect(m_cubit.get(), &StateHolderBase::stateChanged, this, &OnboardingViewModel::onState);
}

OnboardingViewModel::~OnboardingViewModel()
{
    m_cubit->close();
}

OnboardingInput OnboardingViewModel::input() const
{
    if (const auto *in = std::get_if<OnboardingInput>(&m_cubit->state()))
        return *in;
    // Finished: the screen is leaving; show the last step as it was.
    OnboardingInput last;
    last.step = OnboardingCubit::lastStep;
    return last;
}

void OnboardingViewModel::onState()
{
    if (std::holds_alternative<OnboardingFinished>(m_cubit->state())) {
        emit changed();
        m_router.go(routes::path(RouteName::timer));
        return;
    }
    // A card shown afresh starts over with its own looks.
    if (input().step != m_shownStep) {
        m_shownStep = input().step;
        m_modePicked = false;
    }
    emit changed();
}

int OnboardingViewModel::step() const
{
    return input().step;
}

int OnboardingViewModel::stepCount()
{
    return OnboardingCubit::lastStep + 1;
}

bool OnboardingViewModel::backVisible() const
{
    return input().step != 0;
}

QString OnboardingViewModel::primaryText() const
{
    const OnboardingInput in = input();
    if (in.step == 0)
        return QStringLiteral("Sounds good →");
    if (in.step == OnboardingCubit::lastStep)
        return QStringLiteral("Let's go, %1! 🎉").arg(in.trimmedName());
    return QStringLiteral("Continue");
}

bool OnboardingViewModel::primaryEnabled() const
{
    const auto *in = std::get_if<OnboardingInput>(&m_cubit->state());
    return in && in->canContinue();
}

QString OnboardingViewModel::title() const
{
    switch (input().step) {
    case 0:
        return QStringLiteral("Meet Nubo");
    case 1:
        return QStringLiteral("What's your name?");
    case 2:
        return QStringLiteral("How long do you like to focus?");
    case 3:
        return QStringLiteral("Water and smart pause");
    default:
        return QStringLiteral("You're all set, %1").arg(input().trimmedName());
    }
}

QString OnboardingViewModel::line() const
{
    switch (input().step) {
    case 0:
        return QStringLiteral("A little companion who works beside you, not a tool that nags.");
    case 1:
        return QStringLiteral("Nubo likes greeting friends by name.");
    case 2:
        return QStringLiteral("50 minutes is a good place to start. You can change it anytime.");
    case 3:
        return QStringLiteral("Both are optional. Change them anytime in Settings.");
    default:
        return QStringLiteral("Find Settings any time in the tray icon's menu.");
    }
}

QString OnboardingViewModel::character() const
{
    const OnboardingInput in = input();
    switch (in.step) {
    case 0:
        return QStringLiteral("wave");
    case 1:
        return in.trimmedName().isEmpty() ? QStringLiteral("thinking") : QStringLiteral("thumbsUp");
    case 2:
        if (!m_modePicked)
            return QStringLiteral("typing");
        switch (in.mode) {
        case BreakMode::easy:
            return QStringLiteral("modeEasy");
        case BreakMode::medium:
            return QStringLiteral("modeMedium");
        case BreakMode::hard:
            return QStringLiteral("modeHard");
        }
        return QStringLiteral("typing");
    case 3:
        return in.waterEnabled ? QStringLiteral("water") : QStringLiteral("typing");
    default:
        return QStringLiteral("celebrating");
    }
}

int OnboardingViewModel::characterSize() const
{
    constexpr std::array sizes{96, 112, 104, 88, 120};
    return sizes[std::size_t(std::clamp(input().step, 0, OnboardingCubit::lastStep))];
}

QVariantList OnboardingViewModel::meetRows()
{
    const auto row = [](const QString &emoji, const QString &text) {
        return QVariantMap{{QStringLiteral("emoji"), emoji}, {QStringLiteral("text"), text}};
    };
    return {
        row(QStringLiteral("🧘"), QStringLiteral("Reminds you to stretch and take breaks.")),
        row(QStringLiteral("💧"), QStringLiteral("Nudges you to drink water through the day.")),
        row(QStringLiteral("⏸\uFE0F"), QStringLiteral("Pauses itself when you step away or join a call.")),
        row(QStringLiteral("🔥"), QStringLiteral("Keeps your streaks and stats.")),
    };
}

QString OnboardingViewModel::name() const
{
    return input().name;
}

QStringList OnboardingViewModel::workLabels()
{
    QStringList out;
    for (const int n : workChoices)
        out << QStringLiteral("%1 min").arg(n);
    return out;
}

int OnboardingViewModel::workIndex() const
{
    return indexOf(workChoices, input().workMinutes);
}

int OnboardingViewModel::modeIndex() const
{
    return BreakModeChoices::indexOf(input().mode);
}

bool OnboardingViewModel::waterEnabled() const
{
    return input().waterEnabled;
}

QStringList OnboardingViewModel::waterIntervalLabels()
{
    QStringList out;
    for (const int n : waterIntervalChoices)
        out << QStringLiteral("%1 min").arg(n);
    return out;
}

int OnboardingViewModel::waterIntervalIndex() const
{
    return indexOf(waterIntervalChoices, input().waterIntervalMinutes);
}

QStringList OnboardingViewModel::waterGoalLabels()
{
    QStringList out;
    for (const int ml : waterGoalChoices)
        out << formatMl(ml);
    return out;
}

int OnboardingViewModel::waterGoalIndex() const
{
    return indexOf(waterGoalChoices, input().waterGoalMl);
}

bool OnboardingViewModel::pauseWhenAway() const
{
    return input().pauseWhenAway;
}

bool OnboardingViewModel::holdDuringCalls() const
{
    return input().holdDuringCalls;
}

bool OnboardingViewModel::headsUp() const
{
    return input().headsUp;
}

bool OnboardingViewModel::launchAtLogin() const
{
    return input().launchAtLogin;
}

QString OnboardingViewModel::launchLine() const
{
    return input().launchAtLoginFailed ? QStringLiteral("Your system did not allow this. You can try again in Settings.")
                                       : QStringLiteral("So I'm ready as soon as you start work.");
}

void OnboardingViewModel::primary()
{
    if (input().step == OnboardingCubit::lastStep)
        m_cubit->finish();
    else
        m_cubit->next();
}

void OnboardingViewModel::back()
{
    m_cubit->back();
}

void OnboardingViewModel::nameEntered()
{
    // next() itself refuses while the name is blank.
    if (input().step == 1)
        m_cubit->next();
}

void OnboardingViewModel::nameChanged(const QString &text)
{
    m_cubit->nameChanged(text);
}

void OnboardingViewModel::chooseWork(int index)
{
    if (const auto minutes = at(workChoices, index))
        m_cubit->workMinutesChanged(*minutes);
}

void OnboardingViewModel::chooseMode(int index)
{
    const auto mode = BreakModeChoices::at(index);
    if (!mode)
        return;
    m_modePicked = true;
    m_cubit->modeChanged(*mode);
    // Picking the mode already chosen changes no answer, but the character still reacts.
    emit changed();
}

void OnboardingViewModel::setWaterEnabled(bool on)
{
    m_cubit->waterEnabledChanged(on);
}

void OnboardingViewModel::chooseWaterInterval(int index)
{
    if (const auto minutes = at(waterIntervalChoices, index))
        m_cubit->waterIntervalChanged(*minutes);
}

void OnboardingViewModel::chooseWaterGoal(int index)
{
    if (const auto ml = at(waterGoalChoices, index))
        m_cubit->waterGoalChanged(*ml);
}

void OnboardingViewModel::setPauseWhenAway(bool on)
{
    m_cubit->pauseWhenAwayChanged(on);
}

void OnboardingViewModel::setHoldDuringCalls(bool on)
{
    m_cubit->holdDuringCallsChanged(on);
}

void OnboardingViewModel::setHeadsUp(bool on)
{
    m_cubit->headsUpChanged(on);
}

void OnboardingViewModel::setLaunchAtLogin(bool on)
{
    m_cubit->launchAtLoginChanged(on);
}

} // namespace nubo
