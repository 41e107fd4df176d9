// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presentation/features/stats/statsscreen.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace nubo {

class AppRouter;
class ServiceLocator;
class StatsController;

/// The statistics window for QML: owns the window's StatsController (closed with it)
/// and turns its snapshot into display-ready values. The water chart's range
/// belongs to the window and survives refreshes. `changed` fires only when
/// something shown actually changed.
class StatsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Everything shown; replaced as a whole, and `changed` fires only when it differs.
    Q_PROPERTY(nubo::StatsScreen screen READ screen NOTIFY changed)
    /// The water chart shows the year's monthly averages instead of the week.
    Q_PROPERTY(bool waterYear READ waterYear WRITE setWaterYear NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit StatsViewModel(QObject *parent = nullptr);
    explicit StatsViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~StatsViewModel() override;

    [[nodiscard]] const StatsScreen &screen() const { return m_screen; }

    [[nodiscard]] bool waterYear() const { return m_range == StatsScreen::WaterRange::year; }
    void setWaterYear(bool year);

    /// The month grid's cell side for a card of this inner width: seven to a
    /// row after 48 of padding and gaps, at most 34.
    Q_INVOKABLE [[nodiscard]] static double monthCellSide(double width);

    Q_INVOKABLE void back();
    Q_INVOKABLE void undoLastWater();

signals:
    void changed();

private:
    void update();

    std::unique_ptr<StatsController> m_controller;
    AppRouter &m_router;
    std::optional<QString> m_name;
    StatsScreen::WaterRange m_range = StatsScreen::WaterRange::week;
    StatsScreen m_screen;
};

} // namespace nubo
