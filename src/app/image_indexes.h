#pragma once
// Pictures of the main window's image list by name. The object-type codes
// (app/object_types.h) are the image indexes of the objects' icons as well.

namespace qzo::app::image {

inline constexpr int kProgram = 0;       // the program's icon
inline constexpr int kPrintWindow = 99;  // the print preview's window icon
inline constexpr int kTipsNew = 177;     // the tips item when newer tips are out

}  // namespace qzo::app::image
