#include "presentation/common/amountinput.h"

#include "core/waterformat.h"

namespace nubo {

QString AmountInput::errorText() const
{
    return m_edited && !m_valid ? QStringLiteral("Enter %1 to %2").arg(minTypedMl).arg(maxTypedMl) : QString();
}

void AmountInput::edit(const QString &text)
{
    const auto ml = parseTypedMl(text);
    const bool changedLook = !m_edited || m_valid != ml.has_value();
    m_edited = true;
    m_valid = ml.has_value();
    if (changedLook)
        emit changed();
    if (ml)
        emit amountEdited(*ml);
}

} // namespace nubo
