// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/water/watercardscreen.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class ServiceLocator;
class WaterCardController;

/// The water card for QML: one WaterCardScreen, the answers and the skip. Owns
/// the card's WaterCardController and closes it with the card.
class WaterCardViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::WaterCardScreen screen READ screen NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit WaterCardViewModel(QObject *parent = nullptr);
    explicit WaterCardViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~WaterCardViewModel() override;

    [[nodiscard]] const WaterCardScreen &screen() const { return m_screen; }

    /// Logs the preset at that position.
    Q_INVOKABLE void answerPreset(int index);
    Q_INVOKABLE void toggleOther();
    Q_INVOKABLE void setTypedText(const QString &text);
    /// Logs the typed amount when it is valid; otherwise does nothing.
    Q_INVOKABLE void addTyped();
    Q_INVOKABLE void skip();

signals:
    void changed();

private:
    void answer(int ml);
    void update(bool otherOpen, const QString &typedText);

    std::unique_ptr<WaterCardController> m_controller;
    QString m_greeting;
    WaterCardScreen m_screen;
};

} // namespace nubo
