// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/route/routename.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace nubo {

/// A location resolved against the route table.
struct RouteMatch {
    RouteName route = RouteName::timer;
    /// The matched path, without query.
    QString path;
    /// Path and query as navigated; pages are keyed by it.
    QString location;
    /// Onboarding's "step", when it is a number.
    std::optional<int> step;
    /// Settings' "pane", only when it names a known pane.
    std::optional<QString> pane;

    bool operator==(const RouteMatch &) const = default;
};

/// Chooses what the one window shows by a path with optional query. Before
/// onboarding is done every navigation leads to "/onboarding"; after it,
/// "/onboarding" leads to "/".
class AppRouter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
public:
    using OnboardingTest = std::function<bool()>;

    /// A router on "/" (after the redirect). The test is asked afresh on every navigation.
    [[nodiscard]] static std::unique_ptr<AppRouter> create(OnboardingTest isOnboardingDone);

    /// Navigates to `location` after the redirect. An unknown path changes nothing
    /// and returns false.
    Q_INVOKABLE bool go(const QString &location);

    [[nodiscard]] QString location() const { return m_current.location; }
    [[nodiscard]] QString path() const { return m_current.path; }
    [[nodiscard]] const RouteMatch &current() const { return m_current; }

    /// Where a navigation to `location` ends up, before matching.
    [[nodiscard]] QString redirect(const QString &location) const;

    /// `location` resolved against the route table; nothing for an unknown path.
    [[nodiscard]] static std::optional<RouteMatch> match(const QString &location);
    /// A step number read leniently: surrounding spaces allowed, anything else gives none.
    [[nodiscard]] static std::optional<int> parseStep(const QString &value);
    /// The settings panes "pane" may name.
    [[nodiscard]] static const QStringList &settingsPanes();

signals:
    void locationChanged(const QString &location);

private:
    explicit AppRouter(OnboardingTest isOnboardingDone);

    OnboardingTest m_isOnboardingDone;
    RouteMatch m_current;
};

} // namespace nubo
