#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class AppRouter;
class OnboardingCubit;
class ServiceLocator;
struct OnboardingInput;

/// The first-run walk-through for QML: the card of the current step with its
/// character and texts, the answers, the dots and the buttons. Owns the screen's
/// OnboardingCubit; once the answers are saved it goes to "/".
class OnboardingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(bool backVisible READ backVisible NOTIFY changed)
    Q_PROPERTY(QString primaryText READ primaryText NOTIFY changed)
    Q_PROPERTY(bool primaryEnabled READ primaryEnabled NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    /// The character's animation by name, and its size.
    Q_PROPERTY(QString character READ character NOTIFY changed)
    Q_PROPERTY(int characterSize READ characterSize NOTIFY changed)

    // Meet: one map per row (emoji, text).
    Q_PROPERTY(QVariantList meetRows READ meetRows CONSTANT)
    // Name.
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // Rhythm.
    Q_PROPERTY(QStringList workLabels READ workLabels CONSTANT)
    Q_PROPERTY(int workIndex READ workIndex NOTIFY changed)
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY changed)
    // Extras.
    Q_PROPERTY(bool waterEnabled READ waterEnabled NOTIFY changed)
    Q_PROPERTY(QStringList waterIntervalLabels READ waterIntervalLabels CONSTANT)
    Q_PROPERTY(int waterIntervalIndex READ waterIntervalIndex NOTIFY changed)
    Q_PROPERTY(QStringList waterGoalLabels READ waterGoalLabels CONSTANT)
    Q_PROPERTY(int waterGoalIndex READ waterGoalIndex NOTIFY changed)
    Q_PROPERTY(bool pauseWhenAway READ pauseWhenAway NOTIFY changed)
    Q_PROPERTY(bool holdDuringCalls READ holdDuringCalls NOTIFY changed)
    Q_PROPERTY(bool headsUp READ headsUp NOTIFY changed)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY changed)
    Q_PROPERTY(QString launchLine READ launchLine NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit OnboardingViewModel(QObject *parent = nullptr);
    explicit OnboardingViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~OnboardingViewModel() override;

    [[nodiscard]] int step() const;
    [[nodiscard]] static int stepCount();
    [[nodiscard]] bool backVisible() const;
    [[nodiscard]] QString primaryText() const;
    [[nodiscard]] bool primaryEnabled() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString line() const;
    [[nodiscard]] QString character() const;
    [[nodiscard]] int characterSize() const;

    [[nodiscard]] static QVariantList meetRows();
    [[nodiscard]] QString name() const;
    [[nodiscard]] static QStringList workLabels();
    [[nodiscard]] int workIndex() const;
    [[nodiscard]] int modeIndex() const;
    [[nodiscard]] bool waterEnabled() const;
    [[nodiscard]] static QStringList waterIntervalLabels();
    [[nodiscard]] int waterIntervalIndex() const;
    [[nodiscard]] static QStringList waterGoalLabels();
    [[nodiscard]] int waterGoalIndex() const;
    [[nodiscard]] bool pauseWhenAway() const;
    [[nodiscard]] bool holdDuringCalls() const;
    [[nodiscard]] bool headsUp() const;
    [[nodiscard]] bool launchAtLogin() const;
    [[nodiscard]] QString launchLine() const;

    [[nodiscard]] OnboardingCubit &cubit() { return *m_cubit; }

    /// The primary button: finish on the last step, otherwise the next step.
    Q_INVOKABLE void primary();
    Q_INVOKABLE void back();
    /// Enter in the name field.
    Q_INVOKABLE void nameEntered();
    Q_INVOKABLE void nameChanged(const QString &text);
    Q_INVOKABLE void chooseWork(int index);
    Q_INVOKABLE void chooseMode(int index);
    Q_INVOKABLE void setWaterEnabled(bool on);
    Q_INVOKABLE void chooseWaterInterval(int index);
    Q_INVOKABLE void chooseWaterGoal(int index);
    Q_INVOKABLE void setPauseWhenAway(bool on);
    Q_INVOKABLE void setHoldDuringCalls(bool on);
    Q_INVOKABLE void setHeadsUp(bool on);
    Q_INVOKABLE void setLaunchAtLogin(bool on);

signals:
    void changed();

private:
    [[nodiscard]] OnboardingInput input() const;
    void onState();

    std::unique_ptr<OnboardingCubit> m_cubit;
    AppRouter &m_router;
    int m_shownStep = 0;
    // A mode was picked on the rhythm card since it was shown.
    bool m_modePicked = false;
};

} // namespace nubo
