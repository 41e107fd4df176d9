// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/appearance.h"
#include "core/route/routename.h"
#include "core/subscription.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace nubo {

class AppRouter;
class MotionPreference;
class SettingsRepository;

/// The root view's state: follows the saved appearance (changing only when the
/// appearance itself changes, so other saves rebuild nothing) and the router's
/// current location, and says which page the window holds. A hidden window holds
/// none; a new location builds a new page, except that the settings page stays
/// and follows its "pane" parameter itself.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nubo::appearances::Appearance appearance READ appearance NOTIFY appearanceChanged)
    /// The user's or the desktop's wish for less motion, which Theme follows.
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
    Q_PROPERTY(QString routeName READ routeName NOTIFY locationChanged)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool windowVisible READ windowVisible NOTIFY windowVisibleChanged)
    Q_PROPERTY(QUrl pageSource READ pageSource NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap pageProperties READ pageProperties NOTIFY pageChanged)
public:
    /// Takes the settings and the router from the process-wide locator (QML creates it).
    explicit AppRoot(QObject *parent = nullptr);
    /// Without `motion`, motion is never reduced.
    AppRoot(SettingsRepository &settings, AppRouter &router, QObject *parent = nullptr,
            MotionPreference *motion = nullptr);

    [[nodiscard]] Appearance appearance() const { return m_appearance; }
    [[nodiscard]] bool reduceMotion() const;
    [[nodiscard]] QString location() const;
    [[nodiscard]] QString path() const;
    [[nodiscard]] QString routeName() const;

    [[nodiscard]] QWindow *window() const { return m_window; }
    /// The window whose visibility decides whether a page is held.
    void setWindow(QWindow *window);
    [[nodiscard]] bool windowVisible() const { return m_windowVisible; }
    /// Showing the window builds the current location's page; hiding drops it.
    void setWindowVisible(bool visible);

    /// The page to load now; empty while the window is hidden.
    [[nodiscard]] QUrl pageSource() const { return m_pageSource; }
    /// Initial properties for that page.
    [[nodiscard]] QVariantMap pageProperties() const { return m_pageProperties; }

    /// The QML file of a route's page.
    [[nodiscard]] static QUrl pageFor(RouteName route);

    /// Navigates the router.
    Q_INVOKABLE bool go(const QString &location);

signals:
    void appearanceChanged();
    void reduceMotionChanged();
    void locationChanged();
    void windowChanged();
    void windowVisibleChanged();
    /// The loaded page must be replaced by pageSource (empty: none).
    void pageChanged();

private:
    void onLocationChanged();
    void buildPage();
    void setPage(const QUrl &source, const QVariantMap &properties);

    SettingsRepository &m_settings;
    AppRouter &m_router;
    QPointer<MotionPreference> m_motion;
    Appearance m_appearance;
    Subscription m_subscription;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    bool m_windowVisible = false;
    std::optional<RouteName> m_shownRoute;
    QUrl m_pageSource;
    QVariantMap m_pageProperties;
};

} // namespace nubo
