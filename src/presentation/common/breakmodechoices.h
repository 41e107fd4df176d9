// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/breakmode.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace nubo {

/// The break modes as the mode picker offers them, in its order, with their
/// titles, descriptions and badges; settings and onboarding both read them here.
class BreakModeChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(QStringList descriptions READ descriptions CONSTANT)
    /// The badge of each mode's card; empty for none.
    Q_PROPERTY(QStringList badges READ badges CONSTANT)
public:
    using QObject::QObject;

    static constexpr std::array<BreakMode, 3> modes{BreakMode::easy, BreakMode::medium, BreakMode::hard};

    /// The picker's index of `mode`, -1 when it offers no such mode.
    [[nodiscard]] static int indexOf(BreakMode mode);
    [[nodiscard]] static std::optional<BreakMode> at(int index);

    [[nodiscard]] static QStringList titles();
    [[nodiscard]] static QStringList descriptions();
    [[nodiscard]] static QStringList badges();
};

} // namespace nubo
