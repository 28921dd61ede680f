#pragma once
// The STATSPACK window's part of the catalog: its window kind and the
// administration command that opens it.

namespace qzo::tuning {

void RegisterStatsPack();

}  // namespace qzo::tuning
