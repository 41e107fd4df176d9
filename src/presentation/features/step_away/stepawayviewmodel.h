#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class AppRouter;
class ServiceLocator;
class StepAwayController;

/// The step-away screen for QML: the four tiles' texts, the custom field and
/// "Start". Owns the screen's StepAwayController; after starting it goes back to "/".
class StepAwayViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Index of the selected tile: coffee, lunch, walk, custom.
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(bool customSelected READ customSelected NOTIFY changed)
    /// Main and small label of each tile, in tile order.
    Q_PROPERTY(QStringList mainLabels READ mainLabels NOTIFY changed)
    Q_PROPERTY(QStringList smallLabels READ smallLabels NOTIFY changed)
    /// What the custom field holds when it opens: the custom minutes, or empty.
    Q_PROPERTY(QString customText READ customText NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed)
    /// The typed minutes are not a length to start with (once the user has typed).
    Q_PROPERTY(bool customError READ customError NOTIFY changed)
    /// The line under the custom field: the range, or what to enter after a bad entry.
    Q_PROPERTY(QString customHint READ customHint NOTIFY changed)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit StepAwayViewModel(QObject *parent = nullptr);
    explicit StepAwayViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~StepAwayViewModel() override;

    [[nodiscard]] int selected() const;
    [[nodiscard]] bool customSelected() const;
    [[nodiscard]] QStringList mainLabels() const;
    [[nodiscard]] QStringList smallLabels() const;
    [[nodiscard]] QString customText() const;
    [[nodiscard]] bool startEnabled() const;
    [[nodiscard]] bool customError() const;
    [[nodiscard]] QString customHint() const;

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void customChanged(const QString &text);
    Q_INVOKABLE void start();
    /// Back to the timer screen.
    Q_INVOKABLE void back();

signals:
    void changed();

private:
    void onState();

    std::unique_ptr<StepAwayController> m_controller;
    AppRouter &m_router;
    bool m_customEdited = false;
};

} // namespace nubo
