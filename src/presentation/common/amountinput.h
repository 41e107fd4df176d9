// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace nubo {

/// The checking behind a typed millilitre amount: every change of the text is
/// parsed, and anything but an amount from 50 to 2000 shows "Enter 50 to 2000" at
/// once; a valid amount is reported only when the text is committed (Enter, or
/// leaving the field), so the steps on the way to it are never saved. Nothing is
/// shown before the first change, so a prefilled field starts without an error.
class AmountInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The last typed text is an amount; true before the first change, when the
    /// field holds the owner's current amount.
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    /// The error to show under the field, or empty.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    using QObject::QObject;

    [[nodiscard]] bool valid() const { return m_valid; }
    [[nodiscard]] QString errorText() const;

    /// The user changed the text.
    Q_INVOKABLE void edit(const QString &text);
    /// The user is done with the text: a valid amount typed since the last
    /// commit is reported.
    Q_INVOKABLE void commit();

signals:
    void changed();
    /// A valid amount was typed and committed.
    void amountEdited(int ml);

private:
    bool m_edited = false;
    bool m_valid = true;
    std::optional<int> m_pending;
};

} // namespace nubo
