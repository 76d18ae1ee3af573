/*
 * Lets tutorial steps lock and unlock player input without knowing the dispatcher's own type. The
 * steps hold an ITutorialInput, and a call on it goes straight to the wrapped
 * PlayerInputSystemHandler, so the lock state lives there and nothing is kept here.
 */
#pragma once
// The gameplay input dispatcher seen through the tutorial's input interface; it forwards every call.
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/tutorial/ITutorialInput.h"

namespace durnhold {

class TutorialInput final : public ITutorialInput {
public:
    explicit TutorialInput(PlayerInputSystemHandler& input) : m_Input(input) {}

    // The pointer is handed on as it came; LockInputExcept passes the address of its own KeyNames
    // field, so the list stays with that step.
    void LockAllExcept(const std::vector<std::string>* keyNames) override { m_Input.LockAllExcept(keyNames); }
    void UnlockAll() override { m_Input.UnlockAll(); }
    void LockByName(std::string_view inputName) override { m_Input.LockByName(inputName); }
    void UnlockByName(std::string_view inputName) override { m_Input.UnlockByName(inputName); }
    void DeatachLockToggle(bool isLocked) override { m_Input.DeatachLockToggle(isLocked); }
    void LockAllExceptDocking() override { m_Input.LockAllExceptDocking(); }
    void UnlockAllExceptDocking() override { m_Input.UnlockAllExceptDocking(); }
    void LockAllExceptQuitFromSpider() override { m_Input.LockAllExceptQuitFromSpider(); }
    void UnlockAllExceptQuitFromSpider() override { m_Input.UnlockAllExceptQuitFromSpider(); }
    void LockAllExceptConstruction() override { m_Input.LockAllExceptConstruction(); }
    void UnlockAllExceptConstruction() override { m_Input.UnlockAllExceptConstruction(); }
    void LockAllExceptRocket() override { m_Input.LockAllExceptRocket(); }
    void UnlockAllExceptRocket() override { m_Input.UnlockAllExceptRocket(); }
    void LockAllExceptTurretSwitch() override { m_Input.LockAllExceptTurretSwitch(); }
    void UnlockAllExceptTurretSwitch() override { m_Input.UnlockAllExceptTurretSwitch(); }
    // The dispatcher's own address, which the clock's tutorial-pause test compares with.
    const void* PauseOwner() const override { return &m_Input; }

private:
    // Not owned: the dispatcher must outlive this adapter. Its address also serves as the pause
    // owner, so a pause and its resume have to go through the same dispatcher.
    PlayerInputSystemHandler& m_Input;
};

} // namespace durnhold
