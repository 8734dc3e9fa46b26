#pragma once

// Builds the class objects of the engine's own classes and queues the construct functions of
// those that get a default object; part of the object-system start-up.
void RegisterIntrinsicClasses();
