#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nubo {

/// The checking behind a typed millilitre amount: every change of the text is
/// parsed; an amount from 50 to 2000 is reported at once, anything else shows
/// "Enter 50 to 2000". Nothing is shown before the first change, so a prefilled
/// field starts without an error.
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

signals:
    void changed();
    /// A valid amount was typed.
    void amountEdited(int ml);

private:
    bool m_edited = false;
    bool m_valid = true;
};

} // namespace nubo
