#include "presentation/theme/textstyle.h"

#include "presentation/theme/apppalette.h"

namespace nubo::MutedTextStyle {

TextStyle muted(const TextStyle &style, const AppPalette &palette)
{
    return {style.font, palette.textMuted};
}

} // namespace nubo::MutedTextStyle
