#pragma once
// Gives the catalog the scheduler object editors. Called once at start.

void RegisterScheduler();
