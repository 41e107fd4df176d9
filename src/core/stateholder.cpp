#include "stateholder.h"

namespace nubo {

void StateHolderBase::close()
{
    if (m_closed)
        return;
    m_closed = true;
    emit closed();
}

} // namespace nubo
