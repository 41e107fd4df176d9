// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/shell/externallinks.h"

#include "presentation/log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#ifndef NUBO_SITE_URL
#define NUBO_SITE_URL ""
#endif

namespace nubo {

// The default constructor takes the site address fixed at build time, opens links with the
// desktop's default handler and copies text to the application clipboard.
ExternalLinks::ExternalLinks()
    : ExternalLinks(
        QStringLiteral(NUBO_SITE_URL), [](const QUrl &url) { return QDesktopServices::openUrl(url); },
        [](const QString &text) {
            // The copy is skipped when no clipboard object is returned, so sharing then copies
            // nothing but still returns the note.
            if (QClipboard *clipboard = QGuiApplication::clipboard())
                clipboard->setText(text);
        })
{
}

// Strict parsing leaves a malformed address as an invalid URL, which openSite checks before using
// the opener.
ExternalLinks::ExternalLinks(const QString &siteAddress, Opener open, Copier copy)
    : m_siteUrl(QUrl(siteAddress, QUrl::StrictMode)), m_open(std::move(open)), m_copy(std::move(copy))
{
}

bool ExternalLinks::openSite()
{
    // An invalid or empty address returns false without calling the opener, so nothing is logged
    // in that case.
    if (!m_siteUrl.isValid() || m_siteUrl.isEmpty())
        return false;
    const bool opened = m_open(m_siteUrl);
    if (!opened)
        qCWarning(lcPresentation).noquote()
            << QStringLiteral("ExternalLinks: cannot open %1").arg(m_siteUrl.toString());
    return opened;
}

QString ExternalLinks::shareSite(std::optional<QRect> anchor)
{
    // Sharing copies the address on every platform this code serves, so the anchor is never read.
    Q_UNUSED(anchor);
    m_copy(m_siteUrl.toString());
    // The context "ExternalLinks" matches the one used with QT_TRANSLATE_NOOP for copiedNote, so
    // the marked text is found in the translations.
    return QCoreApplication::translate("ExternalLinks", copiedNote);
}

} // namespace nubo
