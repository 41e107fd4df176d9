// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewprefs.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace nubo::preview {

QByteArray preferencesText(const QJsonObject &fields)
{
    // Compact JSON writes the whole object on one line.
    return QJsonDocument(fields).toJson(QJsonDocument::Compact);
}

// members is the inside of an object: '"work_minutes": 90' is wrapped as {"work_minutes": 90}, and
// each key given replaces the same key in fields.
Result<QJsonObject> withFields(QJsonObject fields, const QString &members)
{
    // Blank or whitespace-only text returns fields unchanged.
    if (members.trimmed().isEmpty())
        return fields;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("{") + members.toUtf8() + QByteArray("}"), &error);
    if (!doc.isObject())
        return Error{QStringLiteral("the fields %1 are not JSON: %2").arg(members, error.errorString())};
    const QJsonObject more = doc.object();
    for (auto it = more.begin(); it != more.end(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

Status writePreferences(const QString &path, const QJsonObject &fields)
{
    QFile f(path);
    // Each step runs only if the one before succeeded; the first failure reports the file's own
    // error text.
    if (!f.open(QIODevice::WriteOnly) || f.write(preferencesText(fields)) < 0 || !f.flush())
        return Error{QStringLiteral("cannot write %1: %2").arg(path, f.errorString())};
    return ok();
}

} // namespace nubo::preview
