#pragma once

// What navigation knows of an agent moving through the world. Pawns are agents; nothing in the
// game overrides this, so it only needs to be destructible through either base.
class INavAgentInterface
{
public:
	virtual ~INavAgentInterface() = default;
};
