#pragma once
// The main image list imgMain: every picture of the program by index. For the
// object kinds the index is the object-type code; the other indexes are the
// pictures of the commands.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

#include <functional>

namespace qzo::shell {

class TImageList {
public:
    TImageList();
    // An empty icon for an index below 0.
    QIcon Image(int index) const;
    // Whether the index has a picture of its own, not the placeholder tile a
    // command without one gets.
    bool HasOwnPicture(int index) const;
    static constexpr int kCount = 180;

private:
    mutable QHash<int, QIcon> m_cache;
};

// Whether an icon shows the placeholder tile (compared by what it draws, so a
// copy made from its pixmap counts too).
bool IsPlaceholderIcon(const QIcon& icon);

// A picture for the dark scheme: its dark, nearly grey pixels (the lines of the
// command pictures and glyphs) in `ink`, with their own opacity; every other
// pixel as it is.
QImage DarkSchemePicture(const QImage& picture, const QColor& ink);

// The drawn picture of an object kind, or a null icon when the code is not one.
QIcon ObjectKindIcon(int objectType);

// The program's own picture, `size` pixels square (the windows' icon is 16; the
// desktop's menu icons are drawn from it at the theme's sizes).
QImage ProgramPicture(int size);

// The program's picture at 16 pixels drawn ahead, on another thread: a window
// system takes the program's icon as the first window is made, and drawing it
// loads a font of its own, which the start should not wait for. The first
// picture of the program's icon is `ahead()` (which may wait for the drawing)
// unless that gives a null image; then, and for every later one, it is drawn
// where it is asked for. An empty function (the default) draws it there always.
void SetProgramPictureAhead(std::function<QImage()> ahead);

// The program's style: the platform's own, with its standard pictures (the tool
// bars' extension arrow, the message boxes' signs) read from their files when
// first painted rather than when a widget is made; six tool bars made at start
// would otherwise read theirs before the window can show.
class TLazyIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    QIcon lazyStandardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                           const QWidget* widget) const;
};

}  // namespace qzo::shell
