#pragma once

// Puts the scheduler windows and their commands into the catalog.
void RegisterScheduler();
