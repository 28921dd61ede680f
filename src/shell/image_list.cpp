#include "shell/image_list.h"

#include "app/color_scheme.h"
#include "app/object_types.h"
#include "shell/command_pictures.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace qzo::shell {

namespace {

struct KindLook {
    int code;
    const char* letters;
    QRgb color;
};

// Object kinds: a coloured tile with a short mark, related kinds in related colours.
const KindLook kKinds[] = {
    {2, "U", 0x2f6db5},    {3, "U", 0x2f6db5},   {45, "T", 0x2e8b57},  {46, "I", 0x8a6d3b},
    {47, "V", 0x3b8ea5},   {48, "JS", 0xb5651d}, {49, "JC", 0xb5651d}, {50, "JR", 0xb5651d},
    {51, "P", 0x7b4fa0},   {52, "F", 0x7b4fa0},  {53, "PK", 0x5e3c8a}, {54, "PB", 0x5e3c8a},
    {55, "TY", 0x9c3d54},  {56, "TB", 0x9c3d54}, {57, "TR", 0xc0392b}, {58, "SQ", 0x16a085},
    {59, "CL", 0x6b8e23},  {60, "SY", 0x607d8b}, {61, "MV", 0x2c7873}, {62, "ML", 0x2c7873},
    {63, "RG", 0x4a6fa5},  {64, "DL", 0x34495e}, {65, "LB", 0x8e6c8a}, {66, "C", 0xa0522d},
    {67, "PF", 0x2f6db5},  {68, "R", 0x2f6db5},  {69, "TS", 0x795548}, {70, "RS", 0x795548},
    {72, "D", 0xb8860b},   {73, "TP", 0x2e8b57}, {74, "IP", 0x8a6d3b}, {129, "TP", 0x2e8b57},
    {138, "CO", 0x5d8aa8},
};

QPixmap tile(const QString& letters, QColor color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(color.darker(140));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(letters.size() > 1 ? 8 : 11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letters);
    return pixmap;
}

}  // namespace

// The program's own picture: a database drum with the initial, drawn on a grid
// of 16 and scaled.
QImage ProgramPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    // One pixel wide at 16, half a grid step (thinner, as the theme's large icons) above.
    QPen outline(QColor(0x1f3f7a));
    outline.setWidthF(size > 16 ? 0.5 : 1.0);
    p.setPen(outline);
    p.setBrush(QColor(0x3d6fc4));
    p.drawRect(QRectF(2.5, 3.5, 11, 9));
    p.drawEllipse(QRectF(2.5, 10.5, 11, 4));
    p.setBrush(QColor(0x7aa2e8));
    p.drawEllipse(QRectF(2.5, 1.5, 11, 4));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(2, 5, 12, 9), Qt::AlignCenter, QStringLiteral("Z"));
    return image;
}

namespace {

// Text commands drawn as the text they make, in the dark line colour of the
// other command pictures.
struct GlyphLook {
    int index;
    const char16_t* text;
    bool mono;
};
const GlyphLook kGlyphs[] = {
    {141, u"--", true},   // comment lines in or out
    {153, u"ｱ", false},   // to half width
    {154, u"a", true},    // to lower case
    {155, u"A", true},    // to upper case
    {156, u"ア", false},  // to full width
};

QPixmap glyphPicture(const QString& text, bool mono) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(mono ? 14 : 13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    return pixmap;
}

// Commands whose pictures the style draws as well as a file would: the SQL
// window's file, history, output and SQL*Plus buttons.
const std::pair<int, QStyle::StandardPixmap> kStylePictures[] = {
    {7, QStyle::SP_DialogOpenButton}, {8, QStyle::SP_DialogSaveButton},    {42, QStyle::SP_DialogCloseButton},
    {43, QStyle::SP_DriveFDIcon},     {99, QStyle::SP_FileDialogListView}, {100, QStyle::SP_ArrowBack},
    {101, QStyle::SP_ArrowForward},   {102, QStyle::SP_ComputerIcon},
};

// A command without a picture of its own: a plain light tile.
QPixmap plainPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x7f8c8d));
    p.setBrush(QColor(0xecf0f1));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setBrush(QColor(0x7f8c8d));
    p.drawEllipse(QRectF(6, 6, 4, 4));
    return pixmap;
}

}  // namespace

QImage DarkSchemePicture(const QImage& picture, const QColor& ink) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
            const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
            // the dark, nearly grey lines; the accents, the paper and the
            // antialiased mixes with them stay
            if (qAlpha(c) > 0 && hi <= 0x60 && hi - lo <= 0x28)
                line[x] = qRgba(ink.red(), ink.green(), ink.blue(), qAlpha(c));
        }
    }
    return out;
}

QIcon ObjectKindIcon(int objectType) {
    for (const KindLook& kind : kKinds)
        if (kind.code == objectType)
            return QIcon(tile(QString::fromLatin1(kind.letters), QColor::fromRgb(kind.color)));
    return {};
}

namespace {

std::function<QImage()>& programPictureAhead() {
    static std::function<QImage()> ahead;
    return ahead;
}

// The one place an index becomes its picture: drawn, from the resources, from the
// style, or the plain tile.
QIcon DrawImage(int index) {
    QIcon icon;
    if (index == 0) {
        // Taken once: a later icon of the program is drawn here.
        const std::function<QImage()> ahead = std::exchange(programPictureAhead(), nullptr);
        QImage picture = ahead ? ahead() : QImage();
        if (picture.isNull())
            picture = ProgramPicture(16);
        icon = QIcon(QPixmap::fromImage(picture));
    }
    if (icon.isNull())
        icon = ObjectKindIcon(index);
    if (icon.isNull())
        for (const GlyphLook& glyph : kGlyphs)
            if (glyph.index == index)
                icon = QIcon(glyphPicture(QString::fromUtf16(glyph.text), glyph.mono));
    if (icon.isNull()) {
        const QString file = QStringLiteral(":/icons/a%1.png").arg(index);
        if (QFile::exists(file))
            icon = QIcon(file);
    }
    if (icon.isNull())
        for (const auto& [picture, standard] : kStylePictures)
            if (picture == index)
                icon = QApplication::style()->standardIcon(standard);
    if (icon.isNull())
        icon = CommandPicture(index);
    if (icon.isNull())
        icon = QIcon(plainPicture());
    return icon;
}

// A picture drawn when it is first painted or asked for, not when a command gets
// it: most of the program's commands are never shown in a session, and the start
// should not wait for their pictures, nor for the fonts that draw them. Every copy
// of the icon shares one drawing. `known` is what isNull() answers without
// drawing (empty: draw to know).
class TLazyPicture : public QIconEngine {
public:
    // `followScheme`: in the dark scheme the picture's dark lines are drawn in
    // the scheme's text colour (derived once per size and mode, and kept).
    TLazyPicture(std::function<QIcon()> draw, std::optional<bool> known, bool followScheme = false)
        : m_state(std::make_shared<State>(std::move(draw), known)), m_followScheme(followScheme) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        if (!dark()) {
            drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap shown = darkPixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        const QSize logical = shown.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - logical.width()) / 2,
                                                          (rect.height() - logical.height()) / 2),
                                  logical),
                            shown);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return dark() ? darkPixmap(size, mode, state) : drawn().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        if (dark()) {
            QPixmap shown = darkPixmap(size, mode, state);
            shown.setDevicePixelRatio(scale > 0 ? scale : 1.0);
            return shown;
        }
        return drawn().pixmap(scale > 0 ? size / scale : size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return drawn().availableSizes(mode, state);
    }
    QString iconName() override { return drawn().name(); }
    bool isNull() override { return m_state->knownNull ? *m_state->knownNull : drawn().isNull(); }
    QString key() const override { return QStringLiteral("qzoLazyPicture"); }
    QIconEngine* clone() const override { return new TLazyPicture(*this); }

private:
    struct State {
        State(std::function<QIcon()> draw, std::optional<bool> known)
            : draw(std::move(draw)), knownNull(known) {}
        std::function<QIcon()> draw;
        std::optional<bool> knownNull;
        std::optional<QIcon> icon;
        QHash<QString, QPixmap> dark;  // by size, mode and state
    };
    bool dark() const { return m_followScheme && qzo::app::DarkScheme(); }
    QPixmap darkPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
        const QString key =
            QStringLiteral("%1x%2/%3/%4").arg(size.width()).arg(size.height()).arg(int(mode)).arg(int(state));
        auto found = m_state->dark.constFind(key);
        if (found != m_state->dark.constEnd())
            return *found;
        QPixmap normal = drawn().pixmap(size, QIcon::Normal, state);
        QPixmap shown;
        if (!normal.isNull()) {
            normal.setDevicePixelRatio(1.0);
            shown = QPixmap::fromImage(DarkSchemePicture(
                normal.toImage(), qzo::app::SchemeColor(qzo::app::TSchemeRole::ButtonText, true)));
            // the disabled and selected looks made from the dark picture, as the
            // style makes them from any other
            if (mode != QIcon::Normal) {
                QStyleOption option;
                option.palette = QApplication::palette();
                shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
            }
        }
        m_state->dark.insert(key, shown);
        return shown;
    }
    const QIcon& drawn() {
        if (!m_state->icon) {
            m_state->icon = m_state->draw();
            m_state->knownNull = m_state->icon->isNull();
        }
        return *m_state->icon;
    }
    std::shared_ptr<State> m_state;
    bool m_followScheme = false;
};

}  // namespace

void SetProgramPictureAhead(std::function<QImage()> ahead) {
    programPictureAhead() = std::move(ahead);
}

TImageList::TImageList() = default;

QIcon TImageList::Image(int index) const {
    if (index < 0)
        return {};
    auto found = m_cache.constFind(index);
    if (found != m_cache.constEnd())
        return *found;
    // Every index has a picture, the plain tile at least.
    // The program's picture and the object kinds' tiles keep their colours; the
    // command pictures' dark lines follow the scheme.
    const bool kindTile = std::any_of(std::begin(kKinds), std::end(kKinds),
                                      [index](const KindLook& kind) { return kind.code == index; });
    const QIcon icon(new TLazyPicture([index] { return DrawImage(index); }, false, index != 0 && !kindTile));
    m_cache.insert(index, icon);
    return icon;
}

QIcon TLazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const {
    const QIcon icon = lazyStandardIcon(standardIcon, option, widget);
    // The bars' "»" is the style's dark grey line, lost on the dark scheme's bar.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return qzo::app::SchemeInkedIcon(icon);
    return icon;
}

QIcon TLazyIconStyle::lazyStandardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const {
    // What a right-to-left widget or an option of a derived kind asks for depends
    // on them: drawn now. A plain option (each tool bar's extension button passes
    // one) is kept with the picture, without the widget it came from.
    if ((option && option->type != QStyleOption::SO_Default) ||
        (widget && widget->layoutDirection() == Qt::RightToLeft))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    std::optional<QStyleOption> kept;
    if (option) {
        kept = *option;
        kept->styleObject = nullptr;
    }
    QPointer<QStyle> base(baseStyle());
    return QIcon(new TLazyPicture(
        [base, standardIcon, kept] {
            return base ? base->standardIcon(standardIcon, kept ? &*kept : nullptr) : QIcon();
        },
        std::nullopt));
}

bool IsPlaceholderIcon(const QIcon& icon) {
    if (icon.isNull())
        return false;
    static const QImage plain = plainPicture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == plain;
}

bool TImageList::HasOwnPicture(int index) const {
    return index >= 0 && !IsPlaceholderIcon(Image(index));
}

}  // namespace qzo::shell
