#pragma once

#include "services/routenavigator.h"

#include <QObject>

#include <memory>
#include <vector>

namespace nubo {

/// Holds the path the window shows and tells listeners when it changes. Stands
/// in for the app router until the shell brings it.
class PathNavigator : public QObject, public RouteNavigator {
    Q_OBJECT
public:
    explicit PathNavigator(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] QString currentPath() const override { return m_path; }
    void go(const QString &location) override;
    Subscription listenLocation(std::function<void()> onChange) override;

signals:
    void pathChanged(const QString &path);

private:
    QString m_path = QStringLiteral("/");
    std::vector<std::shared_ptr<std::function<void()>>> m_listeners;
};

} // namespace nubo
