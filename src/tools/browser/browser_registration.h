#pragma once

namespace qzo::tools {

// Registers the table and column browser and its main-window command "表・列".
void RegisterBrowser();

}  // namespace qzo::tools
