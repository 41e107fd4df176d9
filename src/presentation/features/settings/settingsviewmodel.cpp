#include "presentation/features/settings/settingsviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "core/waterformat.h"
#include "data/models/exercise.h"
#include "data/repositories/settingsrepository.h"
#include "presentation/features/settings/settingscubit.h"

#include <QVariantMap>

#include <array>
#include <cmath>

namespace nubo {

namespace {

constexpr std::array workChoices{25, 45, 50, 60};
constexpr std::array breakChoices{2, 3, 5, 10};
constexpr std::array goalChoices{3, 4, 6, 8};
constexpr std::array modeChoices{BreakMode::easy, BreakMode::medium, BreakMode::hard};
constexpr std::array emergencyChoices{1, 2};
constexpr std::array waterIntervalChoices{20, 30, 45, 60};
constexpr std::array waterGoalChoices{1500, 2000, 2500, 3000};
constexpr std::array idleChoices{3, 5, 10};
constexpr std::array appearanceChoices{Appearance::light, Appearance::dark, Appearance::system};
constexpr int customChip = int(workChoices.size());

template <typename T, std::size_t N>
int indexOf(const std::array<T, N> &choices, T value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (choices[i] == value)
            return int(i);
    }
    return -1;
}

template <typename T, std::size_t N>
std::optional<T> at(const std::array<T, N> &choices, int index)
{
    if (index < 0 || index >= int(N))
        return std::nullopt;
    return choices[std::size_t(index)];
}

template <std::size_t N>
QStringList labels(const std::array<int, N> &choices, const QString &pattern)
{
    QStringList out;
    for (const int n : choices)
        out << pattern.arg(n);
    return out;
}

} // namespace

SettingsViewModel::SettingsViewModel(QObject *parent) : SettingsViewModel(ServiceLocator::current(), parent) {}

SettingsViewModel::SettingsViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_cubit(locator.create<SettingsCubit>()), m_router(locator.get<AppRouter>())
{
    if (const auto &pane = m_router.current().pane)
        m_pane = settingspanes::fromName(*pane).value_or(SettingsPane::timer);
    connect(m_cubit.get(), &StateHolderBase::stateChanged, this, &SettingsViewModel::changed);
    connect(&m_router, &AppRouter::locationChanged, this, &SettingsViewModel::followRoute);
}

SettingsViewModel::~SettingsViewModel()
{
    m_cubit->close();
}

const SettingsLoaded &SettingsViewModel::state() const
{
    return m_cubit->state();
}

void SettingsViewModel::followRoute()
{
    // Shown again with a pane named: that pane. Without one the selection stays.
    const RouteMatch &at = m_router.current();
    if (at.route != RouteName::settings || !at.pane)
        return;
    if (const auto pane = settingspanes::fromName(*at.pane))
        selectPane(int(*pane));
}

// --- sidebar ---

QStringList SettingsViewModel::paneLabels()
{
    QStringList out;
    for (const SettingsPane pane : settingspanes::all)
        out << settingspanes::label(pane);
    return out;
}

QString SettingsViewModel::paneTitle() const
{
    return settingspanes::label(m_pane);
}

QString SettingsViewModel::paneSubtitle() const
{
    return settingspanes::subtitle(m_pane);
}

void SettingsViewModel::selectPane(int index)
{
    const auto pane = at(settingspanes::all, index);
    if (!pane || *pane == m_pane)
        return;
    m_pane = *pane;
    // A pane is built afresh each time it is shown.
    m_customClicked = false;
    emit changed();
}

// --- timer ---

QStringList SettingsViewModel::workLabels()
{
    return labels(workChoices, QStringLiteral("%1 min")) << QStringLiteral("Custom");
}

bool SettingsViewModel::customOpen() const
{
    return m_customClicked || indexOf(workChoices, state().settings.workMinutes) < 0;
}

int SettingsViewModel::workIndex() const
{
    return customOpen() ? customChip : indexOf(workChoices, state().settings.workMinutes);
}

QString SettingsViewModel::customText() const
{
    const int minutes = state().settings.workMinutes;
    return indexOf(workChoices, minutes) < 0 ? QString::number(minutes) : QString();
}

QString SettingsViewModel::customError() const
{
    return state().customWorkInvalid ? QStringLiteral("Enter 1 to 240") : QString();
}

void SettingsViewModel::chooseWork(int index)
{
    if (index == customChip) {
        if (!m_customClicked) {
            m_customClicked = true;
            emit changed();
        }
        return;
    }
    const auto minutes = at(workChoices, index);
    if (!minutes)
        return;
    m_customClicked = false;
    emit changed();
    m_cubit->setWorkMinutes(*minutes);
}

void SettingsViewModel::customWorkChanged(const QString &text)
{
    m_cubit->customWorkChanged(text);
}

void SettingsViewModel::customWorkTyped(const QString &text)
{
    m_cubit->customWorkTyped(text);
}

QStringList SettingsViewModel::breakLabels()
{
    return labels(breakChoices, QStringLiteral("%1 min"));
}

int SettingsViewModel::breakIndex() const
{
    return indexOf(breakChoices, state().settings.breakMinutes);
}

void SettingsViewModel::chooseBreak(int index)
{
    if (const auto minutes = at(breakChoices, index))
        m_cubit->setBreakMinutes(*minutes);
}

bool SettingsViewModel::headsUp() const
{
    return state().settings.headsUpEnabled;
}

void SettingsViewModel::setHeadsUp(bool on)
{
    m_cubit->setHeadsUp(on);
}

QStringList SettingsViewModel::goalLabels()
{
    return labels(goalChoices, QStringLiteral("%1 breaks"));
}

int SettingsViewModel::goalIndex() const
{
    return indexOf(goalChoices, state().settings.dailyBreakGoal);
}

void SettingsViewModel::chooseGoal(int index)
{
    if (const auto count = at(goalChoices, index))
        m_cubit->setDailyBreakGoal(*count);
}

// --- break mode ---

bool SettingsViewModel::suggestionVisible() const
{
    return state().modeSuggestion().has_value();
}

QString SettingsViewModel::suggestionText() const
{
    const auto suggested = state().modeSuggestion();
    if (!suggested)
        return {};
    return QStringLiteral("You skipped your last %1 breaks. Would %2 mode suit you better?")
        .arg(state().skippedInARow)
        .arg(breakModeLabel(*suggested));
}

QString SettingsViewModel::suggestionAcceptText() const
{
    const auto suggested = state().modeSuggestion();
    return suggested ? QStringLiteral("Switch to %1").arg(breakModeLabel(*suggested)) : QString();
}

QString SettingsViewModel::suggestionKeepText() const
{
    return suggestionVisible() ? QStringLiteral("Keep %1").arg(breakModeLabel(state().settings.breakMode)) : QString();
}

void SettingsViewModel::acceptSuggestion()
{
    m_cubit->acceptModeSuggestion();
}

void SettingsViewModel::dismissSuggestion()
{
    m_cubit->dismissModeSuggestion();
}

QStringList SettingsViewModel::modeTitles()
{
    QStringList out;
    for (const BreakMode mode : modeChoices)
        out << breakModeLabel(mode);
    return out;
}

QStringList SettingsViewModel::modeDescriptions()
{
    QStringList out;
    for (const BreakMode mode : modeChoices)
        out << breakModeDescription(mode);
    return out;
}

QStringList SettingsViewModel::modeBadges()
{
    QStringList out;
    for (const BreakMode mode : modeChoices)
        out << (mode == BreakMode::medium ? QStringLiteral("Recommended") : QString());
    return out;
}

int SettingsViewModel::modeIndex() const
{
    return indexOf(modeChoices, state().settings.breakMode);
}

void SettingsViewModel::chooseMode(int index)
{
    if (const auto mode = at(modeChoices, index))
        m_cubit->setBreakMode(*mode);
}

bool SettingsViewModel::unlockVisible() const
{
    return state().settings.breakMode == BreakMode::medium;
}

int SettingsViewModel::unlockPercent() const
{
    return state().settings.skipUnlockPercent;
}

QString SettingsViewModel::unlockText() const
{
    return QStringLiteral("Skip unlocks after %1% of the break").arg(unlockPercent());
}

void SettingsViewModel::setSkipUnlockPercent(double value)
{
    m_cubit->setSkipUnlockPercent(int(std::lround(value)));
}

QString SettingsViewModel::percentText(double value) const
{
    return QStringLiteral("%1%").arg(std::lround(value));
}

bool SettingsViewModel::emergencyVisible() const
{
    return state().settings.breakMode == BreakMode::hard;
}

QStringList SettingsViewModel::emergencyLabels()
{
    return labels(emergencyChoices, QStringLiteral("%1"));
}

int SettingsViewModel::emergencyIndex() const
{
    return indexOf(emergencyChoices, state().settings.emergencySkipsPerDay);
}

void SettingsViewModel::chooseEmergency(int index)
{
    if (const auto count = at(emergencyChoices, index))
        m_cubit->setEmergencySkips(*count);
}

// --- exercises ---

QVariantList SettingsViewModel::exercises() const
{
    const auto &disabled = state().settings.disabledExerciseIds;
    const auto &catalogue = exerciseCatalogue();
    int enabledCount = 0;
    for (const Exercise &e : catalogue)
        enabledCount += disabled.contains(e.id) ? 0 : 1;
    QVariantList out;
    for (const Exercise &e : catalogue) {
        const bool enabled = !disabled.contains(e.id);
        out << QVariantMap{
            {QStringLiteral("id"), e.id},
            {QStringLiteral("title"), e.title},
            {QStringLiteral("instruction"), e.instruction},
            {QStringLiteral("lengthText"), QStringLiteral("%1s").arg(e.seconds)},
            {QStringLiteral("enabled"), enabled},
            // The last enabled exercise cannot be switched off.
            {QStringLiteral("locked"), enabled && enabledCount == 1},
        };
    }
    return out;
}

void SettingsViewModel::setExerciseEnabled(const QString &id, bool on)
{
    m_cubit->setExerciseEnabled(id, on);
}

// --- water ---

bool SettingsViewModel::waterEnabled() const
{
    return state().settings.waterEnabled;
}

void SettingsViewModel::setWaterEnabled(bool on)
{
    m_cubit->setWaterEnabled(on);
}

QStringList SettingsViewModel::waterIntervalLabels()
{
    return labels(waterIntervalChoices, QStringLiteral("%1 min"));
}

int SettingsViewModel::waterIntervalIndex() const
{
    return indexOf(waterIntervalChoices, state().settings.waterIntervalMinutes);
}

void SettingsViewModel::chooseWaterInterval(int index)
{
    if (const auto minutes = at(waterIntervalChoices, index))
        m_cubit->setWaterInterval(*minutes);
}

QStringList SettingsViewModel::waterGoalLabels()
{
    QStringList out;
    for (const int ml : waterGoalChoices)
        out << formatMl(ml);
    return out;
}

int SettingsViewModel::waterGoalIndex() const
{
    return indexOf(waterGoalChoices, state().settings.waterGoalMl);
}

void SettingsViewModel::chooseWaterGoal(int index)
{
    if (const auto ml = at(waterGoalChoices, index))
        m_cubit->setWaterGoal(*ml);
}

QVariantList SettingsViewModel::waterPresets() const
{
    QVariantList out;
    for (const int ml : state().settings.waterPresetsMl)
        out << ml;
    return out;
}

void SettingsViewModel::setWaterPreset(int position, int ml)
{
    m_cubit->setWaterPreset(position, ml);
}

QString SettingsViewModel::presetError(const QString &text) const
{
    bool ok = false;
    const int ml = text.trimmed().toInt(&ok, 10);
    if (ok && ml >= SettingsCubit::minPresetMl && ml <= SettingsCubit::maxPresetMl)
        return {};
    return QStringLiteral("Enter 50 to 2000");
}

// --- smart pausing ---

bool SettingsViewModel::pauseWhenAway() const
{
    return state().settings.pauseWhenAway;
}

bool SettingsViewModel::holdDuringCalls() const
{
    return state().settings.holdDuringCalls;
}

bool SettingsViewModel::doNotDisturb() const
{
    return state().settings.doNotDisturb;
}

void SettingsViewModel::setPauseWhenAway(bool on)
{
    m_cubit->setPauseWhenAway(on);
}

void SettingsViewModel::setHoldDuringCalls(bool on)
{
    m_cubit->setHoldDuringCalls(on);
}

void SettingsViewModel::setDoNotDisturb(bool on)
{
    m_cubit->setDoNotDisturb(on);
}

QStringList SettingsViewModel::idleLabels()
{
    return labels(idleChoices, QStringLiteral("%1 min"));
}

int SettingsViewModel::idleIndex() const
{
    return indexOf(idleChoices, state().settings.idleThresholdMinutes);
}

void SettingsViewModel::chooseIdle(int index)
{
    if (const auto minutes = at(idleChoices, index))
        m_cubit->setIdleThreshold(*minutes);
}

// --- general ---

QString SettingsViewModel::userName() const
{
    return state().settings.userName;
}

int SettingsViewModel::maxNameLength()
{
    return SettingsRepository::maxUserNameLength;
}

void SettingsViewModel::setUserName(const QString &name)
{
    m_cubit->setUserName(name);
}

QString SettingsViewModel::cutName(const QString &text) const
{
    return SettingsRepository::firstCharacters(text, SettingsRepository::maxUserNameLength);
}

bool SettingsViewModel::launchAtLogin() const
{
    return state().settings.launchAtLogin;
}

QString SettingsViewModel::launchSubtitle() const
{
    return state().launchAtLoginFailed ? QStringLiteral("Your system did not allow this change.")
                                       : QStringLiteral("Start Nubo when you log in.");
}

void SettingsViewModel::setLaunchAtLogin(bool on)
{
    m_cubit->setLaunchAtLogin(on);
}

bool SettingsViewModel::showTimerInMenuBar() const
{
    return state().settings.showTimerInMenuBar;
}

void SettingsViewModel::setShowTimerInMenuBar(bool on)
{
    m_cubit->setShowTimerInMenuBar(on);
}

bool SettingsViewModel::sounds() const
{
    return state().settings.soundsEnabled;
}

void SettingsViewModel::setSounds(bool on)
{
    m_cubit->setSounds(on);
}

QStringList SettingsViewModel::appearanceLabels()
{
    return {QStringLiteral("Light"), QStringLiteral("Dark"), QStringLiteral("System")};
}

int SettingsViewModel::appearanceIndex() const
{
    return indexOf(appearanceChoices, state().settings.appearance);
}

void SettingsViewModel::chooseAppearance(int index)
{
    if (const auto appearance = at(appearanceChoices, index))
        m_cubit->setAppearance(*appearance);
}

void SettingsViewModel::back()
{
    m_router.go(routes::path(RouteName::timer));
}

} // namespace nubo
