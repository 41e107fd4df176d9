// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nubo {

class WindowService;

/// What the window's own buttons do beyond closing and minimising: zoom goes
/// through the window service, which knows which pages may be resized.
class WindowControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Finds the window service in the process-wide locator when first needed
    /// (QML creates it on every title bar).
    explicit WindowControls(QObject *parent = nullptr);
    explicit WindowControls(WindowService &service, QObject *parent = nullptr);

    Q_INVOKABLE void zoom();

private:
    WindowService *m_service = nullptr;
};

} // namespace nubo
