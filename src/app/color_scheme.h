#pragma once
// The light and the dark colour scheme: every colour the program chooses itself
// (not the user, not the platform's style) has a value in each, held in one
// table, and the windows take their colours from it, so that on a dark desktop
// nothing stays a light patch and no text is lost on its background. The scheme
// in force follows the option 配色 (自動 follows the desktop).

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPalette>

#include <optional>
#include <vector>

class QListWidgetItem;
class QTreeWidgetItem;

namespace qzo::app {

// The option's values, as stored ("ColorScheme").
enum class TColorScheme { Auto = 0, Light = 1, Dark = 2 };

// What a colour is for.
enum class TSchemeRole {
    // the platform palette's own roles, for the dark scheme's QPalette
    Window,
    WindowText,
    Base,
    AlternateBase,
    Text,
    Button,
    ButtonText,
    Highlight,
    HighlightedText,
    ToolTipBase,
    ToolTipText,
    PlaceholderText,
    DisabledText,
    Link,
    HoverPanel,  // a panel under the mouse that opens something
    Bar,         // the menu bar, the tool bars and the task bar
    Workspace,   // the MDI area behind the windows
    HotItem,     // a menu bar item under the mouse
    // the grids
    GridStripe,        // every second record with the stripe option
    GridStripeText,    // text on the stripe
    GridNullText,      // "(NULL)"
    GridChangedTitle,  // the title of a column whose values were changed
    GridTitleText,
    // the editor
    EditorPaper,
    EditorText,
    EditorComment,
    EditorString,
    EditorSymbol,
    EditorNumber,
    EditorReserved,
    EditorSelection,
    EditorSelectionText,
    EditorHit,
    EditorHitText,
    EditorMargin,
    EditorMarginText,
    EditorMark,       // the line-break and end marks
    EditorBlankMark,  // tabs and full-width blanks (a faint mark, not text)
    EditorCaretLine,  // the caret line's frame
    // texts that carry a meaning on an ordinary background
    ErrorText,
    NoticeText,
    GoodText,
    // panels whose colour says something, read with the window's text
    AlarmPanel,
    WarningPanel,
    // the debugger's line marks
    CurrentLine,
    CurrentLineText,
    CurrentLineBack,  // the whole line being run, under the editor's text
    Breakpoint,
    BreakpointText,
    // gauges drawn in list cells (fill levels, sizes): the track and the bar
    GaugeTrack,
    GaugeBar,
    // cells that cannot be edited among ones that can
    ReadOnlyCell,
    ReadOnlyCellText,
    // rows that matter less (done already, nothing to do)
    DimText,
    // the frame of the selected row where the row keeps its own colours
    SelectionFrame,
    // the charts
    ChartBack,
    ChartText,
    ChartGrid,
    ChartInk,  // a series drawn in the text's colour
    // the print preview around the paper (the paper itself is white: it is what
    // is printed)
    PreviewBack,
    PreviewShadow,
    // the window that waits for the AI service
    AIWaitPanel,
    AIWaitBanner,
    AIWaitBannerText,
    // the menu bar item under the mouse: its caption
    HotItemText,
    Count
};

struct TSchemeColor {
    TSchemeRole role;
    const char* name;
    QRgb light;
    QRgb dark;
};

// The table: one row per role, in the order of the enum.
const std::vector<TSchemeColor>& SchemeColors();

// A text colour and the background it is read on, each in both schemes.
struct TSchemeContrastPair {
    TSchemeRole text;
    TSchemeRole back;
};
const std::vector<TSchemeContrastPair>& SchemeContrastPairs();

// The contrast ratio of two colours as WCAG 2 defines it (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on the background (a connection's
// colour that the user chose stays theirs; its text follows it).
QColor ReadableTextOn(const QColor& background);
// The preferred text colour where it reads on the background (AA), else the
// better of black and white.
QColor ReadableTextOn(const QColor& background, const QColor& preferred);

// Whether the scheme in force is the dark one, and a role's colour in it.
bool DarkScheme();
QColor SchemeColor(TSchemeRole role);
QColor SchemeColor(TSchemeRole role, bool dark);

// The scheme an option gives, with what the desktop prefers (nothing: the
// desktop says nothing, which is light).
bool SchemeIsDark(TColorScheme option, std::optional<bool> desktopPrefersDark);

// The platform palette of the dark scheme (the light one is the style's own).
QPalette DarkPalette();

// Puts a scheme in force: the application's palette, every list cell coloured
// by SetSchemeForeground and every window that listens to the notifier.
// Nothing happens when it is in force already.
void ApplyScheme(bool dark);

// Colours the text of a list's cell with a role of the scheme: in the scheme
// in force, and in the other one once it changes while the list is open (a
// colour set once would be left from the scheme it was read for, a light red
// on a white page). No role gives the cell back the list's own text colour.
void SetSchemeForeground(QTreeWidgetItem* item, int column, std::optional<TSchemeRole> role);
void SetSchemeForeground(QListWidgetItem* item, std::optional<TSchemeRole> role);

// A picture of the style's that is only a line on the bar (the "»" of a tool
// bar that lists the commands that did not fit): drawn as the style draws it in
// the light scheme, and in the dark one in the scheme's button text, since the
// style's own dark grey is lost on a dark bar. It follows the scheme in force
// when it is painted, so a button made before the scheme changed follows too.
QIcon SchemeInkedIcon(const QIcon& picture);

// Tells the windows that draw with the table's colours that the scheme changed.
class TSchemeNotifier : public QObject {
    Q_OBJECT
public:
    static TSchemeNotifier* instance();
signals:
    void changed(bool dark);
};

}  // namespace qzo::app
