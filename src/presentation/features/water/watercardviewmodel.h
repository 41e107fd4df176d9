#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace nubo {

class ServiceLocator;
class WaterCardController;

/// The water card for QML: the greeting, today's total against the goal, one
/// button per preset, the typed amount behind "Other", and the skip. Owns the
/// card's WaterCardController and closes it with the card.
class WaterCardViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Chosen once when the card opens, so it does not flicker between forms.
    Q_PROPERTY(QString greeting READ greeting CONSTANT)
    /// "1,250 of 2,000 ml today".
    Q_PROPERTY(QString todayText READ todayText CONSTANT)
    /// "250 ml" for each preset, in the stored order.
    Q_PROPERTY(QStringList presetLabels READ presetLabels CONSTANT)
    /// The typed-amount row is open.
    Q_PROPERTY(bool otherOpen READ otherOpen NOTIFY otherOpenChanged)
    /// The typed text, kept while the row is closed.
    Q_PROPERTY(QString typedText READ typedText NOTIFY typedChanged)
    /// The typed text is an amount from 50 to 2000.
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY typedChanged)
public:
    /// Takes its collaborators from the process-wide locator (QML creates it).
    explicit WaterCardViewModel(QObject *parent = nullptr);
    explicit WaterCardViewModel(ServiceLocator &locator, QObject *parent = nullptr);
    ~WaterCardViewModel() override;

    [[nodiscard]] QString greeting() const { return m_greeting; }
    [[nodiscard]] QString todayText() const;
    [[nodiscard]] QStringList presetLabels() const;
    [[nodiscard]] bool otherOpen() const { return m_otherOpen; }
    [[nodiscard]] QString typedText() const { return m_typedText; }
    [[nodiscard]] bool addEnabled() const;

    /// Logs the preset at that position.
    Q_INVOKABLE void answerPreset(int index);
    Q_INVOKABLE void toggleOther();
    Q_INVOKABLE void setTypedText(const QString &text);
    /// Logs the typed amount when it is valid; otherwise does nothing.
    Q_INVOKABLE void addTyped();
    Q_INVOKABLE void skip();

signals:
    void otherOpenChanged();
    void typedChanged();

private:
    void answer(int ml);

    std::unique_ptr<WaterCardController> m_controller;
    QString m_greeting;
    bool m_otherOpen = false;
    QString m_typedText;
};

} // namespace nubo
