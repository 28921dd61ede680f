#include "app/color_scheme.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <cmath>

namespace qzo::app {

namespace {

using R = TSchemeRole;

// clang-format off
const std::vector<TSchemeColor> kColors = {
    // The platform roles: the light values are what the light style shows (the
    // program leaves the style's palette alone there), the dark ones the
    // palette the program puts in force.
    {R::Window,            "Window",            0xEFEFEF, 0x2B2B2B},
    {R::WindowText,        "WindowText",        0x000000, 0xE6E6E6},
    {R::Base,              "Base",              0xFFFFFF, 0x1E1E1E},
    {R::AlternateBase,     "AlternateBase",     0xF7F7F7, 0x262626},
    {R::Text,              "Text",              0x000000, 0xE6E6E6},
    {R::Button,            "Button",            0xEFEFEF, 0x353535},
    {R::ButtonText,        "ButtonText",        0x000000, 0xE6E6E6},
    {R::Highlight,         "Highlight",         0x2F65CA, 0x2F65CA},
    {R::HighlightedText,   "HighlightedText",   0xFFFFFF, 0xFFFFFF},
    {R::ToolTipBase,       "ToolTipBase",       0xFFFFDC, 0x3C3C3C},
    {R::ToolTipText,       "ToolTipText",       0x000000, 0xE6E6E6},
    {R::PlaceholderText,   "PlaceholderText",   0x6E6E6E, 0x9A9A9A},
    {R::DisabledText,      "DisabledText",      0x8C8C8C, 0x808080},
    {R::Link,              "Link",              0x0000FF, 0x6CB4FF},
    {R::HoverPanel,        "HoverPanel",        0xC8D7FF, 0x3A4A6A},
    {R::Bar,               "Bar",               0xD9D7FB, 0x34324A},
    {R::Workspace,         "Workspace",         0xA0A0A4, 0x202020},
    {R::HotItem,           "HotItem",           0xD7E4F2, 0x3D4F66},
    {R::GridStripe,        "GridStripe",        0xF9F4FF, 0x262233},
    {R::GridStripeText,    "GridStripeText",    0x000000, 0xE6E6E6},
    {R::GridNullText,      "GridNullText",      0x0000FF, 0x7FB2FF},
    {R::GridChangedTitle,  "GridChangedTitle",  0xFFF587, 0x5C5200},
    {R::GridTitleText,     "GridTitleText",     0x000000, 0xFFFFFF},
    {R::EditorPaper,       "EditorPaper",       0xFFFFFF, 0x1E1E1E},
    {R::EditorText,        "EditorText",        0x000000, 0xD4D4D4},
    {R::EditorComment,     "EditorComment",     0x008000, 0x80AD6A},
    {R::EditorString,      "EditorString",      0xC80000, 0xCE9178},
    {R::EditorSymbol,      "EditorSymbol",      0xA85400, 0xD7BA7D},
    {R::EditorNumber,      "EditorNumber",      0x0000FF, 0xB5CEA8},
    {R::EditorReserved,    "EditorReserved",    0x000080, 0x62A6E0},
    {R::EditorSelection,   "EditorSelection",   0x000080, 0x264F78},
    {R::EditorSelectionText, "EditorSelectionText", 0xFFFFFF, 0xFFFFFF},
    {R::EditorHit,         "EditorHit",         0xFFFF00, 0x6B5B00},
    {R::EditorHitText,     "EditorHitText",     0x000000, 0xFFFFFF},
    {R::EditorMargin,      "EditorMargin",      0xE6E6E6, 0x2B2B2B},
    {R::EditorMarginText,  "EditorMarginText",  0x000000, 0xA0A0A0},
    {R::EditorMark,        "EditorMark",        0x008080, 0x4EC9B0},
    {R::EditorBlankMark,   "EditorBlankMark",   0xC0C0C0, 0x5A5A5A},
    {R::EditorCaretLine,   "EditorCaretLine",   0x800080, 0xC586C0},
    {R::ErrorText,         "ErrorText",         0xC00000, 0xFF6B6B},
    {R::NoticeText,        "NoticeText",        0x0000FF, 0x7FB2FF},
    {R::GoodText,          "GoodText",          0x008000, 0x6CCB6C},
    {R::AlarmPanel,        "AlarmPanel",        0xFF0000, 0x8B1A1A},
    {R::WarningPanel,      "WarningPanel",      0xFFFF00, 0x6B5B00},
    {R::CurrentLine,       "CurrentLine",       0xFFD700, 0x5C4D00},
    {R::CurrentLineText,   "CurrentLineText",   0x000000, 0xFFFFFF},
    {R::CurrentLineBack,   "CurrentLineBack",   0xFFF5B0, 0x3A3520},
    {R::Breakpoint,        "Breakpoint",        0xD02020, 0xD02020},
    {R::BreakpointText,    "BreakpointText",    0xFFFFFF, 0xFFFFFF},
    {R::GaugeTrack,        "GaugeTrack",        0xC0C0C0, 0x4A4A4A},
    {R::GaugeBar,          "GaugeBar",          0x0000FF, 0x5C9CFF},
    {R::ReadOnlyCell,      "ReadOnlyCell",      0xE6E6E6, 0x333333},
    {R::ReadOnlyCellText,  "ReadOnlyCellText",  0x5A5A5A, 0xA8A8A8},
    {R::DimText,           "DimText",           0x6E6E6E, 0x9A9A9A},
    {R::SelectionFrame,    "SelectionFrame",    0x0000FF, 0x6CB4FF},
    {R::ChartBack,         "ChartBack",         0xFFFFFF, 0x1E1E1E},
    {R::ChartText,         "ChartText",         0x404044, 0xD4D4D4},
    {R::ChartGrid,         "ChartGrid",         0xE0E0E0, 0x3A3A3A},
    {R::ChartInk,          "ChartInk",          0x000000, 0xE6E6E6},
    {R::PreviewBack,       "PreviewBack",       0xC0C0C0, 0x202020},
    {R::PreviewShadow,     "PreviewShadow",     0x808080, 0x0A0A0A},
    {R::AIWaitPanel,       "AIWaitPanel",       0x10A37F, 0x0B6E56},
    {R::AIWaitBanner,      "AIWaitBanner",      0x000000, 0x000000},
    {R::AIWaitBannerText,  "AIWaitBannerText",  0xFFFFFF, 0xE6E6E6},
    {R::HotItemText,       "HotItemText",       0x000000, 0xFFFFFF},
};

const std::vector<TSchemeContrastPair> kPairs = {
    {R::WindowText, R::Window},          {R::Text, R::Base},
    {R::Text, R::AlternateBase},         {R::ButtonText, R::Button},
    {R::HighlightedText, R::Highlight},  {R::ToolTipText, R::ToolTipBase},
    {R::PlaceholderText, R::Base},       {R::Link, R::Base},
    {R::WindowText, R::HoverPanel},      {R::WindowText, R::Bar},
    {R::GridStripeText, R::GridStripe},  {R::GridNullText, R::Base},
    {R::GridNullText, R::GridStripe},    {R::GridTitleText, R::GridChangedTitle},
    {R::EditorText, R::EditorPaper},     {R::EditorComment, R::EditorPaper},
    {R::EditorString, R::EditorPaper},   {R::EditorSymbol, R::EditorPaper},
    {R::EditorNumber, R::EditorPaper},   {R::EditorReserved, R::EditorPaper},
    {R::EditorMark, R::EditorPaper},     {R::EditorSelectionText, R::EditorSelection},
    {R::EditorHitText, R::EditorHit},    {R::EditorMarginText, R::EditorMargin},
    {R::ErrorText, R::Window},           {R::ErrorText, R::Base},
    {R::NoticeText, R::Window},          {R::NoticeText, R::Base},
    {R::GoodText, R::Base},              {R::WindowText, R::AlarmPanel},
    {R::WindowText, R::WarningPanel},              {R::CurrentLineText, R::CurrentLine},
    {R::BreakpointText, R::Breakpoint},  {R::EditorText, R::CurrentLineBack},
    // the line the debugger stands on tints the paper under every kind of text
    {R::EditorComment, R::CurrentLineBack}, {R::EditorString, R::CurrentLineBack},
    {R::EditorSymbol, R::CurrentLineBack},  {R::EditorNumber, R::CurrentLineBack},
    {R::EditorReserved, R::CurrentLineBack},
    {R::ReadOnlyCellText, R::ReadOnlyCell}, {R::DimText, R::Base},
    {R::ChartText, R::ChartBack},        {R::ChartInk, R::ChartBack},
    {R::AIWaitBannerText, R::AIWaitBanner}, {R::HotItemText, R::HotItem},
    {R::WindowText, R::AIWaitPanel},
};
// clang-format on

bool g_dark = false;
// The palette the light scheme gives back: the one the platform gave.
std::optional<QPalette> g_lightPalette;

double luminance(const QColor& c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

}  // namespace

const std::vector<TSchemeColor>& SchemeColors() {
    return kColors;
}

const std::vector<TSchemeContrastPair>& SchemeContrastPairs() {
    return kPairs;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& background) {
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor ReadableTextOn(const QColor& background, const QColor& preferred) {
    return ContrastRatio(preferred, background) >= 4.5 ? preferred : ReadableTextOn(background);
}

bool DarkScheme() {
    return g_dark;
}

QColor SchemeColor(TSchemeRole role, bool dark) {
    const TSchemeColor& c = kColors.at(size_t(role));
    return QColor::fromRgb(dark ? c.dark : c.light);
}

QColor SchemeColor(TSchemeRole role) {
    return SchemeColor(role, g_dark);
}

bool SchemeIsDark(TColorScheme option, std::optional<bool> desktopPrefersDark) {
    switch (option) {
    case TColorScheme::Light: return false;
    case TColorScheme::Dark: return true;
    case TColorScheme::Auto: break;
    }
    return desktopPrefersDark.value_or(false);
}

QPalette DarkPalette() {
    const auto c = [](R role) { return SchemeColor(role, true); };
    QPalette p;
    p.setColor(QPalette::Window, c(R::Window));
    p.setColor(QPalette::WindowText, c(R::WindowText));
    p.setColor(QPalette::Base, c(R::Base));
    p.setColor(QPalette::AlternateBase, c(R::AlternateBase));
    p.setColor(QPalette::Text, c(R::Text));
    p.setColor(QPalette::Button, c(R::Button));
    p.setColor(QPalette::ButtonText, c(R::ButtonText));
    p.setColor(QPalette::BrightText, c(R::ErrorText));
    p.setColor(QPalette::Highlight, c(R::Highlight));
    p.setColor(QPalette::HighlightedText, c(R::HighlightedText));
    p.setColor(QPalette::ToolTipBase, c(R::ToolTipBase));
    p.setColor(QPalette::ToolTipText, c(R::ToolTipText));
    p.setColor(QPalette::PlaceholderText, c(R::PlaceholderText));
    p.setColor(QPalette::Link, c(R::Link));
    p.setColor(QPalette::LinkVisited, c(R::Link));
    p.setColor(QPalette::Light, c(R::Button).lighter(150));
    p.setColor(QPalette::Midlight, c(R::Button).lighter(125));
    p.setColor(QPalette::Mid, c(R::Button).darker(120));
    p.setColor(QPalette::Dark, c(R::Button).darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c(R::DisabledText));
    p.setColor(QPalette::Disabled, QPalette::Highlight, c(R::Button));
    return p;
}

namespace {

// Where a cell keeps the role its text colour follows.
constexpr int kSchemeForegroundRole = Qt::UserRole + 0x5c0f;

void RecolorSchemeCells(QTreeWidget* list) {
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        for (int c = 0; c < (*it)->columnCount(); ++c)
            if (const QVariant role = (*it)->data(c, kSchemeForegroundRole); role.isValid())
                (*it)->setForeground(c, SchemeColor(TSchemeRole(role.toInt())));
}

void RecolorSchemeCells(QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        if (const QVariant role = list->item(i)->data(kSchemeForegroundRole); role.isValid())
            list->item(i)->setForeground(SchemeColor(TSchemeRole(role.toInt())));
}

}  // namespace

void SetSchemeForeground(QTreeWidgetItem* item, int column, std::optional<TSchemeRole> role) {
    item->setData(column, kSchemeForegroundRole, role ? QVariant(int(*role)) : QVariant());
    item->setForeground(column, role ? QBrush(SchemeColor(*role)) : QBrush());
}

void SetSchemeForeground(QListWidgetItem* item, std::optional<TSchemeRole> role) {
    item->setData(kSchemeForegroundRole, role ? QVariant(int(*role)) : QVariant());
    item->setForeground(role ? QBrush(SchemeColor(*role)) : QBrush());
}

void ApplyScheme(bool dark) {
    if (dark == g_dark)
        return;
    g_dark = dark;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (dark) {
            g_lightPalette = QApplication::palette();
            QApplication::setPalette(DarkPalette());
        } else if (g_lightPalette) {
            QApplication::setPalette(*g_lightPalette);
        }
        // The application's palette reaches the widgets inside the windows but
        // not the windows themselves: a window open while the scheme changed
        // (the start's question, when the desktop's answer came after it
        // showed) kept the other scheme's background behind its controls.
        QEvent change(QEvent::ApplicationPaletteChange);
        for (QWidget* window : QApplication::topLevelWidgets())
            QCoreApplication::sendEvent(window, &change);
        // A widget under a style sheet holds the palette it was polished with,
        // which the application's new one does not reach: its text would stay
        // in the other scheme's colour. Polished again, it takes the new one.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!widget->styleSheet().isEmpty())
                widget->setStyleSheet(widget->styleSheet());
            if (auto* list = qobject_cast<QTreeWidget*>(widget))
                RecolorSchemeCells(list);
            else if (auto* list = qobject_cast<QListWidget*>(widget))
                RecolorSchemeCells(list);
        }
    }
    emit TSchemeNotifier::instance()->changed(dark);
}

namespace {

class TSchemeInkedIcon : public QIconEngine {
public:
    explicit TSchemeInkedIcon(QIcon picture) : m_picture(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        if (!g_dark) {
            m_picture.paint(painter, rect, Qt::AlignCenter, mode, state);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // centred in the rectangle as the light picture is
        QIcon(inked(m_picture.pixmap(rect.size(), ratio, QIcon::Normal, state), mode)).paint(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return g_dark ? inked(m_picture.pixmap(size, QIcon::Normal, state), mode)
                      : m_picture.pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        const QSize logical = scale > 0 ? size / scale : size;
        if (scale <= 0)
            scale = 1.0;
        return g_dark ? inked(m_picture.pixmap(logical, scale, QIcon::Normal, state), mode)
                      : m_picture.pixmap(logical, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_picture.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_picture.availableSizes(mode, state);
    }
    bool isNull() override { return m_picture.isNull(); }
    QString key() const override { return QStringLiteral("qzoSchemeInkedIcon"); }
    QIconEngine* clone() const override { return new TSchemeInkedIcon(*this); }

private:
    // The picture's shape, every pixel in the ink at the pixel's own coverage.
    static QPixmap inked(const QPixmap& normal, QIcon::Mode mode) {
        if (normal.isNull())
            return normal;
        QImage image = normal.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(),
                             SchemeColor(mode == QIcon::Disabled ? R::DisabledText : R::ButtonText));
        }
        QPixmap shown = QPixmap::fromImage(image);
        shown.setDevicePixelRatio(normal.devicePixelRatio());
        return shown;
    }

    QIcon m_picture;
};

}  // namespace

QIcon SchemeInkedIcon(const QIcon& picture) {
    return QIcon(new TSchemeInkedIcon(picture));
}

TSchemeNotifier* TSchemeNotifier::instance() {
    static TSchemeNotifier notifier;
    return &notifier;
}

}  // namespace qzo::app
