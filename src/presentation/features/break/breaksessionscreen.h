// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/break/breaksessioncontroller.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// Everything the break screen shows, as display-ready values, for one break
/// session state and the view model's own marks; QML reads it as the view
/// model's `screen`.
struct BreakSessionScreen {
    Q_GADGET
    QML_VALUE_TYPE(breakSessionScreen)
    // The two choices go to QML as numbers: a gadget's enum-typed property throws
    // a TypeError when a binding reads it.
    Q_PROPERTY(int view READ viewNumber CONSTANT)
    Q_PROPERTY(QString exerciseId MEMBER exerciseId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString instruction MEMBER instruction CONSTANT)
    Q_PROPERTY(QString placeholderAnimation MEMBER placeholderAnimation CONSTANT)
    Q_PROPERTY(QString videoAsset MEMBER videoAsset CONSTANT)
    Q_PROPERTY(int dotCount MEMBER dotCount CONSTANT)
    Q_PROPERTY(int dotIndex MEMBER dotIndex CONSTANT)
    Q_PROPERTY(QString remainingText MEMBER remainingText CONSTANT)
    Q_PROPERTY(QString segmentText MEMBER segmentText CONSTANT)
    Q_PROPERTY(QString nextUpText MEMBER nextUpText CONSTANT)
    Q_PROPERTY(int actions READ actionsNumber CONSTANT)
    Q_PROPERTY(QString lockedText MEMBER lockedText CONSTANT)
    Q_PROPERTY(double unlockProgress MEMBER unlockProgress CONSTANT)
    Q_PROPERTY(QString emergencyLabel MEMBER emergencyLabel CONSTANT)
    Q_PROPERTY(QStringList greetingParts MEMBER greetingParts CONSTANT)
    Q_PROPERTY(QString summaryChip MEMBER summaryChip CONSTANT)
    Q_PROPERTY(QString streakChip MEMBER streakChip CONSTANT)
    Q_PROPERTY(QString notSavedText MEMBER notSavedText CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(bool showCount MEMBER showCount CONSTANT)
    Q_PROPERTY(QString countdownText MEMBER countdownText CONSTANT)
    Q_PROPERTY(QString skipsLeftLine MEMBER skipsLeftLine CONSTANT)
public:
    enum class View { Empty, Active, Completed, Disappointed };
    Q_ENUM(View)
    enum class Actions { None, SnoozeAndSkip, Skip, LockedSkip, EmergencySkip, NoSkipsLeft };
    Q_ENUM(Actions)

    /// The completion view's count back to work, in seconds.
    static constexpr int completionSeconds = 6;

    View view = View::Empty;
    QString exerciseId;
    QString title;
    QString instruction;
    /// The exercise's animation, or "cheering" when no animation has that name.
    QString placeholderAnimation;
    QString videoAsset;
    int dotCount = 0;
    int dotIndex = 0;
    QString remainingText;
    QString segmentText;
    /// "Next up: …", empty in the last segment.
    QString nextUpText;
    Actions actions = Actions::None;
    QString lockedText;
    double unlockProgress = 0;
    QString emergencyLabel;
    /// The greeting as [before the name, the name, after it]; a line without the
    /// name is all in the first. The view shortens only the name to fit.
    QStringList greetingParts{QString(), QString(), QString()};
    QString summaryChip;
    QString streakChip;
    /// On the completion view when the break's record could not be written; else empty.
    QString notSavedText;
    /// 6 − ticks of the completion countdown, shown within 1 to 3.
    int count = 3;
    /// The big number shows for the last three seconds.
    bool showCount = false;
    QString countdownText;
    QString skipsLeftLine;

    /// `armed`: the emergency button's first tap; `ticks`: seconds of the
    /// completion countdown gone; `greetingParts`: the completion greeting, drawn
    /// by the view model once per completion.
    [[nodiscard]] static BreakSessionScreen of(const BreakSessionState &state, bool armed, int ticks,
                                               const QStringList &greetingParts);
    [[nodiscard]] int viewNumber() const { return int(view); }
    [[nodiscard]] int actionsNumber() const { return int(actions); }
    /// The greeting joined.
    [[nodiscard]] QString greeting() const { return greetingParts.join(QString()); }
    bool operator==(const BreakSessionScreen &) const = default;
};

} // namespace nubo
