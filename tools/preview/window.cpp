// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview.h"

namespace nubo::preview {

// The application window as it starts, optionally on another page.
int window(const QStringList &arguments)
{
    Arguments args({QStringLiteral("out.png")});
    args.value(QStringLiteral("location"), QStringLiteral("path"), QStringLiteral("the page to show"));
    if (!args.parse(arguments))
        return 2;
    return showWindow(args.out(), args.dark(), args.get(QStringLiteral("location")));
}

} // namespace nubo::preview
