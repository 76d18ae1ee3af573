/*
 * Sets the ready flag before calling back, so the caller already sees the new state; an empty
 * callback is skipped.
 */
#include "game/core/session/SessionEntityBase.h"

namespace durnhold {

void SessionEntityBase::Init(Callback callBack)
{
    m_IsInited = true;
    if (callBack)
        callBack();
}

void SessionEntityBase::Deinit(Callback callback)
{
    m_IsInited = false;
    if (callback)
        callback();
}

} // namespace durnhold
