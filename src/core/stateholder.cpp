#include "core/stateholder.h"

namespace nubo {

void StateHolderBase::close()
{
    if (m_closed)
        return;
    aboutToClose();
    m_closed = true;
    emit closed();
}

} // namespace nubo
