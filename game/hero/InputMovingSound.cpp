/*
 * Polls the machine and the input each frame and turns them into at most one playing sound, with
 * m_Source serving both as the mark that it plays and as the means to stop it.
 */
#include "game/hero/InputMovingSound.h"

#include <cmath>

#include "game/core/audio/AdvancedAudioManager.h"
#include "game/hero/ISpiderMachine.h"
#include "game/input/interfaces/IMovementInput.h"

namespace durnhold {

void InputMovingSound::Inject(IMovementInput* input, ISpiderMachine* spider)
{
    m_Input = input;
    m_Spider = spider;
}

void InputMovingSound::OnUpdate()
{
    // Without a machine the hero counts as outside; without an input nothing counts as held.
    const SpiderStatus status = m_Spider ? m_Spider->Status() : SpiderStatus::Waiting;
    const bool heroOutside = status == SpiderStatus::Waiting || status == SpiderStatus::WaitingInSpider;
    const bool held = m_Input && (std::fabs(m_Input->Horizontal()) > DeadZone || std::fabs(m_Input->Vertical()) > DeadZone);
    if (!heroOutside || !held) {
        Stop();
        return;
    }
    if (m_Source)
        return;
    m_Source.emplace();
    AdvancedAudioManager::Play(Context, AudioContext::Default(), false, m_Source->get_token());
}

void InputMovingSound::Stop()
{
    if (!m_Source)
        return;
    // Dropping a stop source does not request a stop, so the request must come first.
    m_Source->request_stop();
    m_Source.reset();
}

void InputMovingSound::OnDestroyed() { Stop(); }

} // namespace durnhold
