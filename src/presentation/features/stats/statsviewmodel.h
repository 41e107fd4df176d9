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
    Q_PROPERTY(QString breaksToday READ breaksToday NOTIFY changed)
    Q_PROPERTY(QString focusToday READ focusToday NOTIFY changed)
    Q_PROPERTY(QString streak READ streak NOTIFY changed)
    Q_PROPERTY(QString skipsToday READ skipsToday NOTIFY changed)
    Q_PROPERTY(QString weekTitle READ weekTitle NOTIFY changed)
    Q_PROPERTY(QStringList weekLabels READ weekLabels NOTIFY changed)
    Q_PROPERTY(QList<int> weekValues READ weekValues NOTIFY changed)
    Q_PROPERTY(QStringList weekValueLabels READ weekValueLabels NOTIFY changed)
    Q_PROPERTY(int dailyGoal READ dailyGoal NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    /// One map per day: number (text), goalMet, upcoming, today.
    Q_PROPERTY(QVariantList monthCells READ monthCells NOTIFY changed)
    Q_PROPERTY(QString goalNote READ goalNote NOTIFY changed)
    Q_PROPERTY(bool waterVisible READ waterVisible NOTIFY changed)
    Q_PROPERTY(double waterProgress READ waterProgress NOTIFY changed)
    Q_PROPERTY(QString waterPercent READ waterPercent NOTIFY changed)
    Q_PROPERTY(QString waterAmount READ waterAmount NOTIFY changed)
    Q_PROPERTY(QString waterStreak READ waterStreak NOTIFY changed)
    Q_PROPERTY(QString waterCounts READ waterCounts NOTIFY changed)
    Q_PROPERTY(QString waterLast READ waterLast NOTIFY changed)
    Q_PROPERTY(bool undoVisible READ undoVisible NOTIFY changed)
    /// The water chart shows the year's monthly averages instead of the week.
    Q_PROPERTY(bool waterYear READ waterYear WRITE setWaterYear NOTIFY changed)
    Q_PROPERTY(QString waterChartTitle READ waterChartTitle NOTIFY changed)
    Q_PROPERTY(QStringList waterLabels READ waterLabels NOTIFY changed)
    Q_PROPERTY(QList<int> waterValues READ waterValues NOTIFY changed)
    Q_PROPERTY(QStringList waterValueLabels READ waterValueLabels NOTIFY changed)
    Q_PROPERTY(int waterGoal READ waterGoal NOTIFY changed)
    Q_PROPERTY(QString characterAnimation READ characterAnimation NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(int ringSize READ ringSize CONSTANT)
    Q_PROPERTY(int characterSize READ characterSize CONSTANT)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit StatsViewModel(QObject *parent = nullptr);
    explicit StatsViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~StatsViewModel() override;

    [[nodiscard]] const StatsScreen &screen() const { return m_screen; }

    [[nodiscard]] QString breaksToday() const { return m_screen.breaksToday; }
    [[nodiscard]] QString focusToday() const { return m_screen.focusToday; }
    [[nodiscard]] QString streak() const { return m_screen.streak; }
    [[nodiscard]] QString skipsToday() const { return m_screen.skipsToday; }
    [[nodiscard]] QString weekTitle() const { return m_screen.week.title; }
    [[nodiscard]] QStringList weekLabels() const { return m_screen.week.labels; }
    [[nodiscard]] QList<int> weekValues() const { return m_screen.week.values; }
    [[nodiscard]] QStringList weekValueLabels() const { return m_screen.week.valueLabels; }
    [[nodiscard]] int dailyGoal() const { return m_screen.week.goal; }
    [[nodiscard]] QString monthTitle() const { return m_screen.monthTitle; }
    [[nodiscard]] QVariantList monthCells() const;
    [[nodiscard]] QString goalNote() const { return m_screen.goalNote; }
    [[nodiscard]] bool waterVisible() const { return m_screen.waterVisible; }
    [[nodiscard]] double waterProgress() const { return m_screen.waterProgress; }
    [[nodiscard]] QString waterPercent() const { return m_screen.waterPercent; }
    [[nodiscard]] QString waterAmount() const { return m_screen.waterAmount; }
    [[nodiscard]] QString waterStreak() const { return m_screen.waterStreak; }
    [[nodiscard]] QString waterCounts() const { return m_screen.waterCounts; }
    [[nodiscard]] QString waterLast() const { return m_screen.waterLast; }
    [[nodiscard]] bool undoVisible() const { return m_screen.undoVisible; }
    [[nodiscard]] bool waterYear() const { return m_range == StatsScreen::WaterRange::year; }
    void setWaterYear(bool year);
    [[nodiscard]] QString waterChartTitle() const { return m_screen.waterChart.title; }
    [[nodiscard]] QStringList waterLabels() const { return m_screen.waterChart.labels; }
    [[nodiscard]] QList<int> waterValues() const { return m_screen.waterChart.values; }
    [[nodiscard]] QStringList waterValueLabels() const { return m_screen.waterChart.valueLabels; }
    [[nodiscard]] int waterGoal() const { return m_screen.waterChart.goal; }
    [[nodiscard]] QString characterAnimation() const { return m_screen.characterAnimation; }
    [[nodiscard]] QString message() const { return m_screen.message; }
    [[nodiscard]] static int ringSize() { return 96; }
    [[nodiscard]] static int characterSize() { return 64; }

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
