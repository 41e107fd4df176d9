// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

#include "presentation/theme/appfonts.h"
#include "presentation/theme/theme.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace nubo::preview {

// Every styled control once: Gallery.qml, in the theme asked for.
int controls(const QStringList &arguments)
{
    Arguments args({QStringLiteral("out.png")});
    if (!args.parse(arguments))
        return 2;
    AppFonts::install();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/preview/Gallery.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window)
        return fail(component.errorString());
    // The module is registered once the gallery has imported it.
    if (auto *theme = engine.singletonInstance<Theme *>(qmlTypeId("Nubo", 1, 0, "Theme")))
        theme->setAppearance(args.dark() ? Appearance::dark : Appearance::light);
    window->show();
    return grabAfter(window, 300, args.out());
}

} // namespace nubo::preview
