#include "textstyle.h"

#include "apppalette.h"

namespace nubo::MutedTextStyle {

TextStyle muted(const TextStyle &style, const AppPalette &palette)
{
    return {style.font, palette.textMuted};
}

} // namespace nubo::MutedTextStyle
