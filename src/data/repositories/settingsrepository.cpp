// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/repositories/settingsrepository.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace nubo {

namespace {

// The water presets used when the stored text does not give exactly three integers, and when
// normalise() meets a list whose length is not three; each value already lies inside normalise()'s
// 50 to 2000 range.
const std::vector<int> defaultPresets{100, 250, 500};

// For example, a stored 5000000000 becomes 2147483647, and normalise() then brings it into the
// field's own range, so workMinutes ends at 240.
int toInt(qint64 v)
{
    // Settings fields are ints; a stored value beyond that range saturates.
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

Settings SettingsRepository::load() const
{
    // A default-constructed record supplies the fallback for every key that is absent or cannot be
    // read.
    const Settings d;
    // An absent integer takes the fallback; a present one is saturated to int before normalise()
    // clamps it.
    auto integer = [&](const QString &key, int fallback) {
        const auto v = m_prefs.getInt(key);
        return v ? toInt(*v) : fallback;
    };
    auto boolean = [&](const QString &key, bool fallback) { return m_prefs.getBool(key).value_or(fallback); };

    Settings s;
    s.workMinutes = integer(prefkey::workMinutes, d.workMinutes);
    s.breakMinutes = integer(prefkey::breakMinutes, d.breakMinutes);
    // A missing key is passed on as an empty name; whenever breakModeFromName gives nothing, the
    // default mode is used. Appearance is read the same way below.
    s.breakMode = breakModeFromName(m_prefs.getString(prefkey::breakMode).value_or(QString())).value_or(d.breakMode);
    s.idleThresholdMinutes = integer(prefkey::idleThresholdMinutes, d.idleThresholdMinutes);
    s.emergencySkipsPerDay = integer(prefkey::emergencySkipsPerDay, d.emergencySkipsPerDay);
    s.skipUnlockPercent = integer(prefkey::skipUnlockPercent, d.skipUnlockPercent);
    s.dailyBreakGoal = integer(prefkey::dailyBreakGoal, d.dailyBreakGoal);
    s.headsUpEnabled = boolean(prefkey::headsUpEnabled, d.headsUpEnabled);
    const QString ids = m_prefs.getString(prefkey::disabledExerciseIds).value_or(QString());
    // Empty pieces are skipped, so "a,,b" yields just "a" and "b". Inserting into the set
    // collapses repeated ids.
    for (const QString &piece : ids.split(u','))
        if (!piece.isEmpty())
            s.disabledExerciseIds.insert(piece);
    s.pauseWhenAway = boolean(prefkey::pauseWhenAway, d.pauseWhenAway);
    s.holdDuringCalls = boolean(prefkey::holdDuringCalls, d.holdDuringCalls);
    s.doNotDisturb = boolean(prefkey::doNotDisturb, d.doNotDisturb);
    s.launchAtLogin = boolean(prefkey::launchAtLogin, d.launchAtLogin);
    s.showTimerInMenuBar = boolean(prefkey::showTimerInMenuBar, d.showTimerInMenuBar);
    s.soundsEnabled = boolean(prefkey::soundsEnabled, d.soundsEnabled);
    s.appearance =
        appearanceFromName(m_prefs.getString(prefkey::appearance).value_or(QString())).value_or(d.appearance);
    s.onboardingDone = boolean(prefkey::onboardingDone, d.onboardingDone);
    s.waterEnabled = boolean(prefkey::waterEnabled, d.waterEnabled);
    s.waterIntervalMinutes = integer(prefkey::waterIntervalMinutes, d.waterIntervalMinutes);
    s.waterGoalMl = integer(prefkey::waterGoalMl, d.waterGoalMl);
    // The fallback here is the shared default list, not the default record's field.
    s.waterPresetsMl = parsePresets(m_prefs.getString(prefkey::waterPresetsMl)).value_or(defaultPresets);
    s.modeSuggestionHandled = boolean(prefkey::modeSuggestionHandled, d.modeSuggestionHandled);
    s.userName = m_prefs.getString(prefkey::userName).value_or(QString());
    // Kept as an optional: an absent key stays "not chosen", which save() keeps by not writing the
    // key at all.
    s.reduceMotion = m_prefs.getBool(prefkey::reduceMotion);
    // What another program or an older version wrote goes through the same ranges as a save.
    return normalise(std::move(s));
}

// For example, "100,250" gives nothing because it has two pieces, "100,x,500" gives nothing
// because one piece is not a number, and "10,250,9999" gives {10, 250, 9999}, which normalise()
// later turns into {50, 250, 2000}.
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

bool SettingsRepository::isStrippedFromName(char32_t c)
{
    // Control characters and line breaks split the caption; the bidirectional
    // embeddings, overrides, isolates and marks reorder the text around the name.
    return QChar::category(c) == QChar::Other_Control || c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E
           || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString SettingsRepository::normaliseUserName(const QString &name)
{
    // Only the name's start can stay, so a growing start of it is cleaned and cut,
    // until the cut falls short of that start's last character: the characters
    // after it cannot change the result. A very long name costs no more than a short one.
    for (qsizetype window = 256;; window *= 4) {
        // Once the window covers the whole name, the result is returned whatever its length, so
        // the loop always ends.
        const bool whole = window >= name.size();
        const QList<uint> codes = (whole ? name : name.left(window)).toUcs4();
        QList<char32_t> kept;
        kept.reserve(codes.size());
        for (const uint c : codes)
            if (!isStrippedFromName(char32_t(c)))
                kept.push_back(char32_t(c));
        // Trimming comes after stripping, so a control character between spaces cannot keep those
        // spaces at either end. For example, " \tAnn " becomes "Ann".
        const QString cleaned = QString::fromUcs4(kept.constData(), kept.size()).trimmed();
        const QString cut = firstCharacters(cleaned, maxUserNameLength);
        // For example, a 1000-letter name gives 256 cleaned code units and a 30-unit cut; since 30
        // < 255 it returns at once. A 300-unit name that is mostly controls might keep 5 units and
        // cut to 5; since 5 < 4 fails, the window grows to 1024, which covers the whole name and
        // returns.
        if (whole || cut.size() < cleaned.size() - 1)
            return cut;
    }
}

// When the text holds fewer than `count` characters it comes back whole. A count of 0 gives an
// empty string.
QString SettingsRepository::firstCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int taken = 0; taken < count; ++taken) {
        // Each step moves to the end of the next grapheme. For "👍🏽ab" with a count of 2, the
        // boundaries fall at 4 (two surrogate pairs) and then 5, giving "👍🏽a".
        const qsizetype next = finder.toNextBoundary();
        // A result of -1 means there is no boundary left, so the whole text is shorter than the
        // count.
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

Settings SettingsRepository::normalise(Settings s)
{
    s.userName = normaliseUserName(s.userName);
    // For example, a workMinutes of 0 becomes 1 and 500 becomes 240; a breakMinutes of 1 becomes
    // 2.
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
    // Normalising before writing makes the returned and published record identical to what load()
    // would read back.
    const Settings s = normalise(settings);

    // The set is ordered, so the ids come out sorted ascending.
    const QStringList ids(s.disabledExerciseIds.begin(), s.disabledExerciseIds.end());
    QStringList presets;
    for (int ml : s.waterPresetsMl)
        presets << QString::number(ml);

    // Set in memory in this fixed order, then written to the file once: either the
    // whole record is saved or nothing is.
    using V = PreferencesStore::Value;
    std::vector<std::pair<QString, V>> values = {
        {prefkey::workMinutes, V(qint64(s.workMinutes))},
        {prefkey::breakMinutes, V(qint64(s.breakMinutes))},
        {prefkey::breakMode, V(breakModeName(s.breakMode))},
        {prefkey::idleThresholdMinutes, V(qint64(s.idleThresholdMinutes))},
        {prefkey::emergencySkipsPerDay, V(qint64(s.emergencySkipsPerDay))},
        {prefkey::skipUnlockPercent, V(qint64(s.skipUnlockPercent))},
        {prefkey::dailyBreakGoal, V(qint64(s.dailyBreakGoal))},
        {prefkey::headsUpEnabled, V(s.headsUpEnabled)},
        {prefkey::disabledExerciseIds, V(ids.join(u','))},
        {prefkey::pauseWhenAway, V(s.pauseWhenAway)},
        {prefkey::holdDuringCalls, V(s.holdDuringCalls)},
        {prefkey::doNotDisturb, V(s.doNotDisturb)},
        {prefkey::showTimerInMenuBar, V(s.showTimerInMenuBar)},
        {prefkey::soundsEnabled, V(s.soundsEnabled)},
        {prefkey::appearance, V(appearanceName(s.appearance))},
        {prefkey::launchAtLogin, V(s.launchAtLogin)},
        {prefkey::onboardingDone, V(s.onboardingDone)},
        {prefkey::waterEnabled, V(s.waterEnabled)},
        {prefkey::waterIntervalMinutes, V(qint64(s.waterIntervalMinutes))},
        {prefkey::waterGoalMl, V(qint64(s.waterGoalMl))},
        {prefkey::waterPresetsMl, V(presets.join(u','))},
        {prefkey::modeSuggestionHandled, V(s.modeSuggestionHandled)},
        {prefkey::userName, V(s.userName)},
    };
    // Written only once chosen, so that until then the desktop's setting decides.
    if (s.reduceMotion)
        values.emplace_back(prefkey::reduceMotion, V(*s.reduceMotion));
    const Status st = m_prefs.setValues(values);
    // m_saving follows the outcome of the latest write. It is published only when that outcome
    // flips, so two failures in a row announce false once.
    if (bool(st) != m_saving) {
        m_saving = bool(st);
        m_savingChanges.publish(m_saving);
    }
    // On failure the error is returned and no record is published on changes().
    if (!st)
        return st.error();
    m_changes.publish(s);
    return s;
}

} // namespace nubo
