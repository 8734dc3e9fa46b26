/*
 * Registers the game's primary module with a default implementation class.
 */
#include "Korvel.h"

#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Korvel, "VarnikGame");
