#include "controls/memo_prop.h"

#include "controls/memo.h"

TqzMemoProp::TqzMemoProp() {
    FontName = QStringLiteral("ＭＳ ゴシック");
    Comment.Color = QColor(0x00, 0x80, 0x00);
    Str.Color = QColor(0xFF, 0x00, 0x00);
    Symbol.Color = QColor(0xC6, 0x63, 0x00);
    Int.Color = QColor(0x00, 0x00, 0xFF);
    Reserve.Color = QColor(0x00, 0x00, 0x80);
    Reserve.Bold = true;
    Hit.Color = QColor(0, 0, 0);
    Hit.BkColor = QColor(0xFF, 0xFF, 0x00);
    Select.Color = QColor(0xFF, 0xFF, 0xFF);
    Select.BkColor = QColor(0x00, 0x00, 0x80);
    BracketColor = Comment.Color;
}

void TqzMemoProp::AssignTo(TqzMemo* memo) const {
    if (memo)
        memo->AssignProp(*this);
}

QColor TqzMemoProp::fromColorRef(quint32 value) {
    if (value == 0x1FFFFFFF)
        return QColor();
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 TqzMemoProp::toColorRef(const QColor& color) {
    if (!color.isValid())
        return 0x1FFFFFFF;
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
