#include "data/repositories/settingsrepository.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace nubo {

namespace {

const std::vector<int> defaultPresets{100, 250, 500};

int toInt(qint64 v)
{
    // Settings fields are ints; a stored value beyond that range saturates.
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

Settings SettingsRepository::load() const
{
    const Settings d;
    auto integer = [&](const QString &key, int fallback) {
        const auto v = m_prefs.getInt(key);
        return v ? toInt(*v) : fallback;
    };
    auto boolean = [&](const QString &key, bool fallback) { return m_prefs.getBool(key).value_or(fallback); };

    Settings s;
    s.workMinutes = integer(prefkey::workMinutes, d.workMinutes);
    s.breakMinutes = integer(prefkey::breakMinutes, d.breakMinutes);
    s.breakMode = breakModeFromName(m_prefs.getString(prefkey::breakMode).value_or(QString()))
                      .value_or(d.breakMode);
    s.idleThresholdMinutes = integer(prefkey::idleThresholdMinutes, d.idleThresholdMinutes);
    s.emergencySkipsPerDay = integer(prefkey::emergencySkipsPerDay, d.emergencySkipsPerDay);
    s.skipUnlockPercent = integer(prefkey::skipUnlockPercent, d.skipUnlockPercent);
    s.dailyBreakGoal = integer(prefkey::dailyBreakGoal, d.dailyBreakGoal);
    s.headsUpEnabled = boolean(prefkey::headsUpEnabled, d.headsUpEnabled);
    const QString ids = m_prefs.getString(prefkey::disabledExerciseIds).value_or(QString());
    for (const QString &piece : ids.split(u','))
        if (!piece.isEmpty())
            s.disabledExerciseIds.insert(piece);
    s.pauseWhenAway = boolean(prefkey::pauseWhenAway, d.pauseWhenAway);
    s.holdDuringCalls = boolean(prefkey::holdDuringCalls, d.holdDuringCalls);
    s.doNotDisturb = boolean(prefkey::doNotDisturb, d.doNotDisturb);
    s.launchAtLogin = boolean(prefkey::launchAtLogin, d.launchAtLogin);
    s.showTimerInMenuBar = boolean(prefkey::showTimerInMenuBar, d.showTimerInMenuBar);
    s.soundsEnabled = boolean(prefkey::soundsEnabled, d.soundsEnabled);
    s.appearance = appearanceFromName(m_prefs.getString(prefkey::appearance).value_or(QString()))
                       .value_or(d.appearance);
    s.onboardingDone = boolean(prefkey::onboardingDone, d.onboardingDone);
    s.waterEnabled = boolean(prefkey::waterEnabled, d.waterEnabled);
    s.waterIntervalMinutes = integer(prefkey::waterIntervalMinutes, d.waterIntervalMinutes);
    s.waterGoalMl = integer(prefkey::waterGoalMl, d.waterGoalMl);
    s.waterPresetsMl = parsePresets(m_prefs.getString(prefkey::waterPresetsMl)).value_or(defaultPresets);
    s.modeSuggestionHandled = boolean(prefkey::modeSuggestionHandled, d.modeSuggestionHandled);
    s.userName = m_prefs.getString(prefkey::userName).value_or(QString());
    return s;
}

std::optional<std::vector<int>> SettingsRepository::parsePresets(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QStringList pieces = text->split(u',');
    if (pieces.size() != 3)
        return std::nullopt;
    std::vector<int> out;
    for (const QString &piece : pieces) {
        bool ok = false;
        const int v = piece.toInt(&ok);
        if (!ok)
            return std::nullopt;
        out.push_back(v);
    }
    return out;
}

QString SettingsRepository::normaliseUserName(const QString &name)
{
    return firstCharacters(name.trimmed(), maxUserNameLength);
}

QString SettingsRepository::firstCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int taken = 0; taken < count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

Settings SettingsRepository::normalise(Settings s)
{
    s.userName = normaliseUserName(s.userName);
    s.workMinutes = std::clamp(s.workMinutes, 1, 240);
    s.breakMinutes = std::clamp(s.breakMinutes, 2, 10);
    s.idleThresholdMinutes = std::clamp(s.idleThresholdMinutes, 1, 240);
    s.emergencySkipsPerDay = std::clamp(s.emergencySkipsPerDay, 1, 2);
    s.skipUnlockPercent = std::clamp(s.skipUnlockPercent, 10, 90);
    s.dailyBreakGoal = std::clamp(s.dailyBreakGoal, 1, 12);
    s.waterIntervalMinutes = std::clamp(s.waterIntervalMinutes, 15, 120);
    s.waterGoalMl = std::clamp(s.waterGoalMl, 500, 6000);
    if (s.waterPresetsMl.size() == 3) {
        for (int &ml : s.waterPresetsMl)
            ml = std::clamp(ml, 50, 2000);
    } else {
        s.waterPresetsMl = defaultPresets;
    }
    return s;
}

Result<Settings> SettingsRepository::save(const Settings &settings)
{
    const Settings s = normalise(settings);

    // The set is ordered, so the ids come out sorted ascending.
    const QStringList ids(s.disabledExerciseIds.begin(), s.disabledExerciseIds.end());
    QStringList presets;
    for (int ml : s.waterPresetsMl)
        presets << QString::number(ml);

    // One write after the other, in this fixed order; the first failure ends the save.
    const std::initializer_list<std::function<Status()>> writes = {
        [&] { return m_prefs.setInt(prefkey::workMinutes, s.workMinutes); },
        [&] { return m_prefs.setInt(prefkey::breakMinutes, s.breakMinutes); },
        [&] { return m_prefs.setString(prefkey::breakMode, breakModeName(s.breakMode)); },
        [&] { return m_prefs.setInt(prefkey::idleThresholdMinutes, s.idleThresholdMinutes); },
        [&] { return m_prefs.setInt(prefkey::emergencySkipsPerDay, s.emergencySkipsPerDay); },
        [&] { return m_prefs.setInt(prefkey::skipUnlockPercent, s.skipUnlockPercent); },
        [&] { return m_prefs.setInt(prefkey::dailyBreakGoal, s.dailyBreakGoal); },
        [&] { return m_prefs.setBool(prefkey::headsUpEnabled, s.headsUpEnabled); },
        [&] { return m_prefs.setString(prefkey::disabledExerciseIds, ids.join(u',')); },
        [&] { return m_prefs.setBool(prefkey::pauseWhenAway, s.pauseWhenAway); },
        [&] { return m_prefs.setBool(prefkey::holdDuringCalls, s.holdDuringCalls); },
        [&] { return m_prefs.setBool(prefkey::doNotDisturb, s.doNotDisturb); },
        [&] { return m_prefs.setBool(prefkey::showTimerInMenuBar, s.showTimerInMenuBar); },
        [&] { return m_prefs.setBool(prefkey::soundsEnabled, s.soundsEnabled); },
        [&] { return m_prefs.setString(prefkey::appearance, appearanceName(s.appearance)); },
        [&] { return m_prefs.setBool(prefkey::launchAtLogin, s.launchAtLogin); },
        [&] { return m_prefs.setBool(prefkey::onboardingDone, s.onboardingDone); },
        [&] { return m_prefs.setBool(prefkey::waterEnabled, s.waterEnabled); },
        [&] { return m_prefs.setInt(prefkey::waterIntervalMinutes, s.waterIntervalMinutes); },
        [&] { return m_prefs.setInt(prefkey::waterGoalMl, s.waterGoalMl); },
        [&] { return m_prefs.setString(prefkey::waterPresetsMl, presets.join(u',')); },
        [&] { return m_prefs.setBool(prefkey::modeSuggestionHandled, s.modeSuggestionHandled); },
        [&] { return m_prefs.setString(prefkey::userName, s.userName); },
    };
    for (const auto &write : writes) {
        if (const Status st = write(); !st)
            return st.error();
    }
    m_changes.publish(s);
    return s;
}

} // namespace nubo
