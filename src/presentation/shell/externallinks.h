// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace nubo {

/// The product web site: opened in the browser ("About Nubo") or shared. Linux
/// has no system share sheet, so sharing copies the address to the clipboard.
class ExternalLinks {
public:
    using Opener = std::function<bool(const QUrl &)>;
    using Copier = std::function<void(const QString &)>;

    /// The address set at build time.
    ExternalLinks();
    ExternalLinks(const QString &siteAddress, Opener open, Copier copy);

    [[nodiscard]] const QUrl &siteUrl() const { return m_siteUrl; }
    /// Opens the site in the default browser; false when no opener took it.
    bool openSite();
    /// Copies the address; `anchor` (the button's rectangle on screen) has no use
    /// without a share sheet. Returns the note to show where the menu was.
    QString shareSite(std::optional<QRect> anchor);

    static constexpr const char *copiedNote = QT_TRANSLATE_NOOP("ExternalLinks", "Link copied");

private:
    QUrl m_siteUrl;
    Opener m_open;
    Copier m_copy;
};

} // namespace nubo
