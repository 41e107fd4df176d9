#pragma once

#include "presentation/features/settings/settingspane.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class AppRouter;
class ServiceLocator;
class SettingsCubit;
struct SettingsLoaded;

/// The settings window for QML: the sidebar, the selected pane and every pane's
/// texts and choices. Owns the screen's SettingsCubit and follows the route's
/// "pane" parameter. Choices are offered as label lists with the index of the
/// current value (-1 when the stored value is not among them).
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList paneLabels READ paneLabels CONSTANT)
    Q_PROPERTY(int paneIndex READ paneIndex NOTIFY changed)
    Q_PROPERTY(QString paneTitle READ paneTitle NOTIFY changed)
    Q_PROPERTY(QString paneSubtitle READ paneSubtitle NOTIFY changed)

    // Timer.
    Q_PROPERTY(QStringList workLabels READ workLabels CONSTANT)
    /// 0..3 a minute chip, 4 "Custom".
    Q_PROPERTY(int workIndex READ workIndex NOTIFY changed)
    Q_PROPERTY(bool customOpen READ customOpen NOTIFY changed)
    /// What the custom field holds when it opens.
    Q_PROPERTY(QString customText READ customText NOTIFY changed)
    Q_PROPERTY(QString customError READ customError NOTIFY changed)
    Q_PROPERTY(QStringList breakLabels READ breakLabels CONSTANT)
    Q_PROPERTY(int breakIndex READ breakIndex NOTIFY changed)
    Q_PROPERTY(bool headsUp READ headsUp NOTIFY changed)
    Q_PROPERTY(QStringList goalLabels READ goalLabels CONSTANT)
    Q_PROPERTY(int goalIndex READ goalIndex NOTIFY changed)

    // Break mode.
    Q_PROPERTY(bool suggestionVisible READ suggestionVisible NOTIFY changed)
    Q_PROPERTY(QString suggestionText READ suggestionText NOTIFY changed)
    Q_PROPERTY(QString suggestionAcceptText READ suggestionAcceptText NOTIFY changed)
    Q_PROPERTY(QString suggestionKeepText READ suggestionKeepText NOTIFY changed)
    Q_PROPERTY(QStringList modeTitles READ modeTitles CONSTANT)
    Q_PROPERTY(QStringList modeDescriptions READ modeDescriptions CONSTANT)
    /// The badge of each mode's card; empty for none.
    Q_PROPERTY(QStringList modeBadges READ modeBadges CONSTANT)
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY changed)
    Q_PROPERTY(bool unlockVisible READ unlockVisible NOTIFY changed)
    Q_PROPERTY(int unlockPercent READ unlockPercent NOTIFY changed)
    Q_PROPERTY(QString unlockText READ unlockText NOTIFY changed)
    Q_PROPERTY(bool emergencyVisible READ emergencyVisible NOTIFY changed)
    Q_PROPERTY(QStringList emergencyLabels READ emergencyLabels CONSTANT)
    Q_PROPERTY(int emergencyIndex READ emergencyIndex NOTIFY changed)

    // Exercises: one map per exercise (id, title, instruction, lengthText, enabled, locked).
    Q_PROPERTY(QVariantList exercises READ exercises NOTIFY changed)

    // Water.
    Q_PROPERTY(bool waterEnabled READ waterEnabled NOTIFY changed)
    Q_PROPERTY(QStringList waterIntervalLabels READ waterIntervalLabels CONSTANT)
    Q_PROPERTY(int waterIntervalIndex READ waterIntervalIndex NOTIFY changed)
    Q_PROPERTY(QStringList waterGoalLabels READ waterGoalLabels CONSTANT)
    Q_PROPERTY(int waterGoalIndex READ waterGoalIndex NOTIFY changed)
    Q_PROPERTY(QVariantList waterPresets READ waterPresets NOTIFY changed)

    // Smart pausing.
    Q_PROPERTY(bool pauseWhenAway READ pauseWhenAway NOTIFY changed)
    Q_PROPERTY(bool holdDuringCalls READ holdDuringCalls NOTIFY changed)
    Q_PROPERTY(bool doNotDisturb READ doNotDisturb NOTIFY changed)
    Q_PROPERTY(QStringList idleLabels READ idleLabels CONSTANT)
    Q_PROPERTY(int idleIndex READ idleIndex NOTIFY changed)

    // General.
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY changed)
    Q_PROPERTY(QString launchSubtitle READ launchSubtitle NOTIFY changed)
    Q_PROPERTY(bool showTimerInMenuBar READ showTimerInMenuBar NOTIFY changed)
    Q_PROPERTY(bool sounds READ sounds NOTIFY changed)
    Q_PROPERTY(QStringList appearanceLabels READ appearanceLabels CONSTANT)
    Q_PROPERTY(int appearanceIndex READ appearanceIndex NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit SettingsViewModel(QObject *parent = nullptr);
    explicit SettingsViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~SettingsViewModel() override;

    [[nodiscard]] static QStringList paneLabels();
    [[nodiscard]] int paneIndex() const { return int(m_pane); }
    [[nodiscard]] SettingsPane pane() const { return m_pane; }
    [[nodiscard]] QString paneTitle() const;
    [[nodiscard]] QString paneSubtitle() const;

    [[nodiscard]] static QStringList workLabels();
    [[nodiscard]] int workIndex() const;
    [[nodiscard]] bool customOpen() const;
    [[nodiscard]] QString customText() const;
    [[nodiscard]] QString customError() const;
    [[nodiscard]] static QStringList breakLabels();
    [[nodiscard]] int breakIndex() const;
    [[nodiscard]] bool headsUp() const;
    [[nodiscard]] static QStringList goalLabels();
    [[nodiscard]] int goalIndex() const;

    [[nodiscard]] bool suggestionVisible() const;
    [[nodiscard]] QString suggestionText() const;
    [[nodiscard]] QString suggestionAcceptText() const;
    [[nodiscard]] QString suggestionKeepText() const;
    [[nodiscard]] static QStringList modeTitles();
    [[nodiscard]] static QStringList modeDescriptions();
    [[nodiscard]] static QStringList modeBadges();
    [[nodiscard]] int modeIndex() const;
    [[nodiscard]] bool unlockVisible() const;
    [[nodiscard]] int unlockPercent() const;
    [[nodiscard]] QString unlockText() const;
    [[nodiscard]] bool emergencyVisible() const;
    [[nodiscard]] static QStringList emergencyLabels();
    [[nodiscard]] int emergencyIndex() const;

    [[nodiscard]] QVariantList exercises() const;

    [[nodiscard]] bool waterEnabled() const;
    [[nodiscard]] static QStringList waterIntervalLabels();
    [[nodiscard]] int waterIntervalIndex() const;
    [[nodiscard]] static QStringList waterGoalLabels();
    [[nodiscard]] int waterGoalIndex() const;
    [[nodiscard]] QVariantList waterPresets() const;

    [[nodiscard]] bool pauseWhenAway() const;
    [[nodiscard]] bool holdDuringCalls() const;
    [[nodiscard]] bool doNotDisturb() const;
    [[nodiscard]] static QStringList idleLabels();
    [[nodiscard]] int idleIndex() const;

    [[nodiscard]] QString userName() const;
    [[nodiscard]] static int maxNameLength();
    [[nodiscard]] bool launchAtLogin() const;
    [[nodiscard]] QString launchSubtitle() const;
    [[nodiscard]] bool showTimerInMenuBar() const;
    [[nodiscard]] bool sounds() const;
    [[nodiscard]] static QStringList appearanceLabels();
    [[nodiscard]] int appearanceIndex() const;

    [[nodiscard]] SettingsCubit &cubit() { return *m_cubit; }

    Q_INVOKABLE void selectPane(int index);
    Q_INVOKABLE void chooseWork(int index);
    Q_INVOKABLE void customWorkChanged(const QString &text);
    /// While typing: the error shows at once, but nothing is saved before the
    /// text is committed (customWorkChanged).
    Q_INVOKABLE void customWorkTyped(const QString &text);
    Q_INVOKABLE void chooseBreak(int index);
    Q_INVOKABLE void setHeadsUp(bool on);
    Q_INVOKABLE void chooseGoal(int index);
    Q_INVOKABLE void acceptSuggestion();
    Q_INVOKABLE void dismissSuggestion();
    Q_INVOKABLE void chooseMode(int index);
    /// The slider's value, rounded to a whole percent.
    Q_INVOKABLE void setSkipUnlockPercent(double value);
    /// "{n}%" for the slider's value while it is dragged.
    Q_INVOKABLE QString percentText(double value) const;
    Q_INVOKABLE void chooseEmergency(int index);
    Q_INVOKABLE void setExerciseEnabled(const QString &id, bool on);
    Q_INVOKABLE void setWaterEnabled(bool on);
    Q_INVOKABLE void chooseWaterInterval(int index);
    Q_INVOKABLE void chooseWaterGoal(int index);
    Q_INVOKABLE void setWaterPreset(int position, int ml);
    /// "Enter 50 to 2000" for a typed amount outside the presets' range, else empty.
    Q_INVOKABLE QString presetError(const QString &text) const;
    Q_INVOKABLE void setPauseWhenAway(bool on);
    Q_INVOKABLE void setHoldDuringCalls(bool on);
    Q_INVOKABLE void setDoNotDisturb(bool on);
    Q_INVOKABLE void chooseIdle(int index);
    Q_INVOKABLE void setUserName(const QString &name);
    /// The typed name cut to its first 30 user-perceived characters.
    Q_INVOKABLE QString cutName(const QString &text) const;
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    Q_INVOKABLE void setShowTimerInMenuBar(bool on);
    Q_INVOKABLE void setSounds(bool on);
    Q_INVOKABLE void chooseAppearance(int index);
    /// Back to the timer screen.
    Q_INVOKABLE void back();

signals:
    void changed();

private:
    [[nodiscard]] const SettingsLoaded &state() const;
    void followRoute();

    std::unique_ptr<SettingsCubit> m_cubit;
    AppRouter &m_router;
    SettingsPane m_pane = SettingsPane::timer;
    // The user clicked "Custom" on the timer pane since it was opened.
    bool m_customClicked = false;
};

} // namespace nubo
