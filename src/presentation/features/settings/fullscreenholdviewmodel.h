#pragma once

#include "core/subscription.h"
#include "data/models/fullscreenhold.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nubo {

class FrontWindowSource;
class FullScreenHoldRepository;
class ServiceLocator;

/// The smart-pausing pane's full-screen hold: the switch, and the applications
/// with a rule of their own (always or never hold), picked from the running
/// windows. Every change is saved at once.
class FullScreenHoldViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool holdFullScreen READ holdFullScreen NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    /// One map per application with a rule: name, always (bool).
    Q_PROPERTY(QVariantList apps READ apps NOTIFY changed)
    Q_PROPERTY(QStringList ruleLabels READ ruleLabels CONSTANT)
    /// Running applications without a rule yet, for the picker.
    Q_PROPERTY(QStringList candidates READ candidates NOTIFY candidatesChanged)
    Q_PROPERTY(QString pickerNote READ pickerNote NOTIFY candidatesChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    explicit FullScreenHoldViewModel(QObject *parent = nullptr);
    /// source may be null (no way to see windows); wayland adds the XWayland note.
    FullScreenHoldViewModel(FullScreenHoldRepository &repository, FrontWindowSource *source, bool wayland,
                            QObject *parent = nullptr);

    [[nodiscard]] bool holdFullScreen() const { return m_rules.enabled; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QVariantList apps() const;
    [[nodiscard]] QStringList ruleLabels() const;
    [[nodiscard]] QStringList candidates() const { return m_candidates; }
    [[nodiscard]] QString pickerNote() const;
    [[nodiscard]] bool canAdd() const;
    [[nodiscard]] QString error() const { return m_error; }

    Q_INVOKABLE void setHoldFullScreen(bool on);
    /// Reads the running applications again (the picker is about to open).
    Q_INVOKABLE void refreshCandidates();
    /// Gives the application a rule: always hold, or never.
    Q_INVOKABLE void setRule(const QString &name, bool always);
    Q_INVOKABLE void removeRule(const QString &name);

signals:
    void changed();
    void candidatesChanged();

private:
    void save(FullScreenHold next);
    void apply(const FullScreenHold &rules);

    FullScreenHoldRepository &m_repository;
    FrontWindowSource *m_source;
    bool m_wayland;
    FullScreenHold m_rules;
    QStringList m_running;
    QStringList m_candidates;
    bool m_sourceMissing = false;
    QString m_error;
    Subscription m_subscription;
};

} // namespace nubo
