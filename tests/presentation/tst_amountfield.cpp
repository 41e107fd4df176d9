// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The typed water amount shared by the water card and the settings: its
// checking, and the AmountField on screen.
#include "presentation/common/amountinput.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Links the statically built QML plugin so that the inline QML's `import Nubo` resolves.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;

namespace {

// QTest types strings into widgets only.
void typeText(QWindow *window, const QString &text)
{
    // Each character becomes one key click on the window, through toLatin1, so only Latin-1 text
    // arrives as typed; the tests type digits only.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

class TestAmountField : public QObject {
    Q_OBJECT
private slots:
    // "⏎" commits (Enter, or leaving the field); anything else is the text after an edit.
    void amountInput_reportsCommittedAmountsAndShowsTheErrorOnlyAfterAChange_data()
    {
        // Each edit in the list is applied in order, and only the state after the last one is
        // checked: the error text, validity, and every amount the signal reported along the way.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("untouched") << QStringList{"⏎"} << "" << QList<int>{};
        // 30 is below 50, so once committed it is refused: no amount is reported and the range
        // error stays up.
        QTest::newRow("30") << QStringList{"30", "⏎"} << "Enter 50 to 2000" << QList<int>{};
        // The values 1, 10 and 100 on the way to 1000 are out of range, yet no error is left and
        // nothing is reported until the commit, which reports 1000 once.
        QTest::newRow("1000 typed") << QStringList{"1", "10", "100", "1000", "⏎"} << "" << QList<int>{1000};
        // Edits with no commit report nothing, and 300 is in range, so no error shows either.
        QTest::newRow("not committed") << QStringList{"100", "300"} << "" << QList<int>{};
        // Each committed value is checked on its own: 49 and 2001 are refused and 50 and 2000 are
        // reported, so both bounds are inclusive; the error comes from the last commit, 2001.
        QTest::newRow("bounds") << QStringList{"49", "⏎", "50", "⏎", "2000", "⏎", "2001", "⏎"} << "Enter 50 to 2000"
                                << QList<int>{50, 2000};
        // Clearing the field counts as a change, and the empty text then fails the range check
        // when committed.
        QTest::newRow("cleared") << QStringList{"250", "", "⏎"} << "Enter 50 to 2000" << QList<int>{};
        // A second commit with no edit in between reports nothing more, so the value is reported
        // once.
        QTest::newRow("committed twice") << QStringList{"250", "⏎", "⏎"} << "" << QList<int>{250};
    }
    void amountInput_reportsCommittedAmountsAndShowsTheErrorOnlyAfterAChange()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, error);
        QFETCH(QList<int>, reported);
        AmountInput input;
        QSignalSpy spy(&input, &AmountInput::amountEdited);
        for (const QString &text : edits) {
            if (text == QStringLiteral("⏎"))
                input.commit();
            else
                input.edit(text);
        }
        QCOMPARE(input.errorText(), error);
        // valid is expected to be true exactly when no error text is shown.
        QCOMPARE(input.valid(), error.isEmpty());
        QList<int> got;
        // Each spy entry holds one emission's arguments; the first argument is the amount in ml.
        for (const auto &args : spy)
            got << args.at(0).toInt();
        QCOMPARE(got, reported);
    }

    void amountField_errorAfterTheFirstChangeOnly()
    {
        QQmlEngine engine;
        // The Nubo module is looked up under qrc:/, where the plugin's QML files live.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Nubo
            Window {
                property alias amountField: field
                property var reported: []
                width: 200; height: 120
                AmountField {
                    id: field
                    amount: 250
                    onAmountEdited: ml => reported.push(ml)
                }
            })",
                          QUrl(QStringLiteral("qrc:/test/AmountFieldTest.qml")));
        // create() hands ownership of the root object to the caller, so unique_ptr deletes the
        // window when the test returns.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        window->show();
        auto *text = root->findChild<QQuickItem *>(QStringLiteral("amountText"));
        auto *error = root->findChild<QQuickItem *>(QStringLiteral("amountError"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("250"));
        // In this 200-wide window the text item is expected to be 150 wide.
        QCOMPARE(text->width(), 150.0);
        QCOMPARE(error->property("text").toString(), QString());

        text->forceActiveFocus();
        // Selecting all first makes the typed digits replace "250" instead of being added to it.
        QVERIFY(QMetaObject::invokeMethod(text, "selectAll"));
        typeText(window, QStringLiteral("30"));
        // Unlike the committed case above, the on-screen field shows the error while typing, as
        // soon as the text differs from the starting amount and is out of range.
        QCOMPARE(error->property("text").toString(), QStringLiteral("Enter 50 to 2000"));
        typeText(window, QStringLiteral("0"));
        // Typing "0" turns "30" into "300", which is in range, so the error clears before any
        // commit.
        QCOMPARE(error->property("text").toString(), QString());
        QCOMPARE(root->property("reported").toList(), QVariantList{}); // still typing
        // Return commits, and only then is 300 pushed to the reported list.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(root->property("reported").toList(), QVariantList{300});
    }
};

QTEST_MAIN(TestAmountField)
#include "tst_amountfield.moc"
