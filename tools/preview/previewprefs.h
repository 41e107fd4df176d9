// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace nubo::preview {

/// The preferences file for the given fields, as JSON: any text, a user's name
/// with quotes or backslashes included, arrives in the file as that text.
QByteArray preferencesText(const QJsonObject &fields);

/// The fields with more fields given as JSON members without the braces (for
/// example '"work_minutes": 90'); a field given again replaces the first one.
Result<QJsonObject> withFields(QJsonObject fields, const QString &members);

/// Writes the preferences file at path.
Status writePreferences(const QString &path, const QJsonObject &fields);

} // namespace nubo::preview
