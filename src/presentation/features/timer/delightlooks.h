// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/timer/delightpicker.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace nubo {

/// The timing behind DelightCharacter: every look interval, while the timer is
/// working and no moment runs, asks the picker for a moment and plays it for its
/// duration. Leaving the working state ends a running moment at once.
class DelightLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the timer state is TimerWorking.
    Q_PROPERTY(bool working READ working WRITE setWorking NOTIFY workingChanged)
    /// The timer state's own sprite, shown without a moment.
    Q_PROPERTY(QString stateAnimation READ stateAnimation WRITE setStateAnimation NOTIFY animationNameChanged)
    Q_PROPERTY(int lookIntervalMs READ lookIntervalMs WRITE setLookIntervalMs NOTIFY lookIntervalMsChanged)
    /// What the character plays now.
    Q_PROPERTY(QString animationName READ animationName NOTIFY animationNameChanged)
public:
    /// Takes the picker from the process-wide locator on its first look.
    explicit DelightLooks(QObject *parent = nullptr);
    explicit DelightLooks(DelightPicker &picker, QObject *parent = nullptr);

    [[nodiscard]] bool working() const { return m_working; }
    void setWorking(bool working);
    [[nodiscard]] QString stateAnimation() const { return m_stateAnimation; }
    void setStateAnimation(const QString &name);
    [[nodiscard]] int lookIntervalMs() const { return m_lookTimer.interval(); }
    void setLookIntervalMs(int ms);
    [[nodiscard]] QString animationName() const;
    [[nodiscard]] const std::optional<DelightMoment> &moment() const { return m_moment; }

    /// One look: may start a moment.
    void look();

    static constexpr int defaultLookIntervalMs = 10000;

signals:
    void workingChanged();
    void lookIntervalMsChanged();
    void animationNameChanged();

private:
    void endMoment();

    DelightPicker *m_picker = nullptr;
    bool m_working = false;
    QString m_stateAnimation = QStringLiteral("idle");
    std::optional<DelightMoment> m_moment;
    QTimer m_lookTimer;
    QTimer m_endTimer;
};

} // namespace nubo
