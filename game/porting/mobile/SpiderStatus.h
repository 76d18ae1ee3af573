#pragma once
// What the Spider machine is doing, as the touch buttons and the Spider's own views read it.

namespace durnhold {

enum class SpiderStatus { Waiting, Immobilized, Mobilized, Docking, Undocking, WaitingInSpider, CanDocking };

} // namespace durnhold
