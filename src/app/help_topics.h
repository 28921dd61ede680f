#pragma once
// Help topics by name: the context ids the help system maps to pages
// (help/cshelp.txt and topic<id>.html).

namespace qzo::app::help_topic {

inline constexpr int kNewFeatures = 50;
inline constexpr int kMainWindow = 100;
inline constexpr int kPrintDialog = 20400;
inline constexpr int kPrintPreview = 20500;
inline constexpr int kOptions = 50100;
inline constexpr int kEditorOptions = 50200;

}  // namespace qzo::app::help_topic
