#pragma once

#include "services/window/routenavigator.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace nubo::test {

/// A router that goes where it is told, writes "go <path>" to `log` and tells
/// its listeners only when the location really changes.
class FakeRouter final : public RouteNavigator {
public:
    explicit FakeRouter(QStringList *sharedLog = nullptr) : log(sharedLog ? sharedLog : &ownLog) {}

    QStringList ownLog;
    QStringList *log;
    QString path = QStringLiteral("/");

    [[nodiscard]] QString currentPath() const override { return path; }
    void go(const QString &location) override
    {
        log->append(QStringLiteral("go ") + location);
        const QString next = location.section(u'?', 0, 0);
        if (next == path)
            return;
        path = next;
        const auto copy = m_listeners;
        for (const auto &l : copy)
            if (*l)
                (*l)();
    }
    Subscription listenLocation(std::function<void()> onChange) override
    {
        auto entry = std::make_shared<std::function<void()>>(std::move(onChange));
        m_listeners.push_back(entry);
        return Subscription([entry] { *entry = nullptr; });
    }

private:
    std::vector<std::shared_ptr<std::function<void()>>> m_listeners;
};

} // namespace nubo::test
