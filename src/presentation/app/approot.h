#pragma once

#include "core/appearance.h"
#include "core/subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nubo {

class SettingsRepository;

/// The root view's state: follows the saved appearance and changes only when the
/// appearance itself changes, so other saves rebuild nothing.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode appearance READ appearance NOTIFY appearanceChanged)
public:
    enum class Mode { Light = int(Appearance::light), Dark = int(Appearance::dark), System = int(Appearance::system) };
    Q_ENUM(Mode)

    /// Takes the settings from the process-wide locator (QML creates it).
    explicit AppRoot(QObject *parent = nullptr);
    AppRoot(SettingsRepository &settings, QObject *parent = nullptr);

    [[nodiscard]] Mode appearance() const { return m_appearance; }

signals:
    void appearanceChanged();

private:
    SettingsRepository &m_settings;
    Mode m_appearance;
    Subscription m_subscription;
};

} // namespace nubo
