#pragma once

#include "core/appearance.h"
#include "core/subscription.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nubo {

class AppRouter;
class SettingsRepository;

/// The root view's state: follows the saved appearance (changing only when the
/// appearance itself changes, so other saves rebuild nothing) and the router's
/// current location.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nubo::appearances::Appearance appearance READ appearance NOTIFY appearanceChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
    Q_PROPERTY(QString routeName READ routeName NOTIFY locationChanged)
    Q_PROPERTY(bool mainPath READ mainPath NOTIFY locationChanged)
    Q_PROPERTY(bool resizablePath READ resizablePath NOTIFY locationChanged)
public:
    /// Takes the settings and the router from the process-wide locator (QML creates it).
    explicit AppRoot(QObject *parent = nullptr);
    AppRoot(SettingsRepository &settings, AppRouter &router, QObject *parent = nullptr);

    [[nodiscard]] Appearance appearance() const { return m_appearance; }
    [[nodiscard]] QString location() const;
    [[nodiscard]] QString path() const;
    [[nodiscard]] QString routeName() const;
    [[nodiscard]] bool mainPath() const;
    [[nodiscard]] bool resizablePath() const;

    /// Navigates the router.
    Q_INVOKABLE bool go(const QString &location);

signals:
    void appearanceChanged();
    void locationChanged();

private:
    SettingsRepository &m_settings;
    AppRouter &m_router;
    Appearance m_appearance;
    Subscription m_subscription;
};

} // namespace nubo
