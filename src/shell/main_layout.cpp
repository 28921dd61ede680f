#include "shell/main_layout.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <climits>

namespace qzo::shell {

QByteArray BarRectToBytes(const QRect& rect) {
    QByteArray bytes(16, '\0');
    const qint32 values[4] = {rect.left(), rect.top(), rect.left() + rect.width(),
                              rect.top() + rect.height()};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint32>(values[i], bytes.data() + 4 * i);
    return bytes;
}

bool BarRectFromBytes(const QByteArray& bytes, QRect* rect) {
    if (bytes.size() != 16)
        return false;
    qint32 v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
    *rect = QRect(v[0], v[1], v[2] - v[0], v[3] - v[1]);
    return true;
}

QPoint PlaceStoredWindow(QPoint stored, int storedMonitors, int presentMonitors, const QSize& screen) {
    if (storedMonitors == presentMonitors)
        return stored;
    if (stored.y() < 0 || stored.y() > screen.height())
        stored.setY(0);
    if (stored.x() < 0 || stored.x() > screen.width())
        stored.setX(0);
    return stored;
}

int ClampWorkSpaceSize(int stored, int clientExtent) {
    int size = stored < 2 ? 1 : stored;
    const int half = clientExtent / 2;
    if (size > half)
        size = half;
    return size;
}

QList<QRect> FlowBarRows(const QList<QList<QRect>>& rows, int width) {
    // The room between two bars side by side, as between the first two bars of
    // the default places.
    constexpr int kGap = 13;
    // The room above the first line and between two lines, as in the default places:
    // a row stored further down (or above the bar) comes no further than this.
    constexpr int kFirstTop = 2;
    constexpr int kRowGap = 4;
    QList<QRect> shown;
    int shift = 0;
    bool haveLine = false;
    int lineTop = 0;
    int lineRight = 0;
    int lineBottom = 0;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QList<QRect>& row = rows.at(k);
        if (row.isEmpty())
            continue;
        const int top = row.first().top();
        // The vertical room this row takes when it moves away from its own line.
        const int pitch =
            k + 1 < rows.size() && !rows.at(k + 1).isEmpty() ? rows.at(k + 1).first().top() - top : 0;
        int left = INT_MAX;
        int right = INT_MIN;
        for (const QRect& r : row)
            if (!r.isEmpty()) {
                left = std::min(left, r.left());
                right = std::max(right, r.left() + r.width());
            }
        QPoint move(0, -shift);
        if (left > right) {
            shift += pitch;
        } else if (haveLine && lineRight + kGap + (right - left) <= width) {
            move = QPoint(lineRight + kGap - left, lineTop - top);
            lineRight += kGap + (right - left);
            shift += pitch;
        } else {
            const int highest = haveLine ? lineBottom + kRowGap : kFirstTop;
            const int wanted = std::clamp(top - shift, haveLine ? lineTop : 0, highest);
            shift = top - wanted;
            // nor further left than the bar's own left edge
            move = QPoint(std::max(0, -left), -shift);
            haveLine = true;
            lineTop = wanted;
            lineRight = right + move.x();
        }
        for (const QRect& r : row) {
            shown << (r.isEmpty() ? QRect() : r.translated(move));
            if (!r.isEmpty())
                lineBottom = std::max(lineBottom, shown.last().top() + shown.last().height());
        }
    }
    return shown;
}

namespace {
QString escapeHint() {
    return QCoreApplication::translate("qzo::shell::MainLayout", " [ESC]キーを押すと処理を中断");
}
}  // namespace

QString DefMessageText(int itemCount, int selectedCount, bool cut) {
    if (cut)
        return selectedCount == 0
                   ? QCoreApplication::translate(
                         "qzo::shell::MainLayout",
                         "一覧の読み込みを中断しました。%1個のオブジェクトだけを表示しています。")
                         .arg(itemCount)
                   : QCoreApplication::translate(
                         "qzo::shell::MainLayout",
                         "一覧の読み込みを中断しました。%1個中 %2個のオブジェクトを選択中。")
                         .arg(itemCount)
                         .arg(selectedCount);
    if (selectedCount == 0)
        return QCoreApplication::translate("qzo::shell::MainLayout", "%1個のオブジェクトがあります。")
            .arg(itemCount);
    return QCoreApplication::translate("qzo::shell::MainLayout", "%1個中 %2個のオブジェクトを選択中。")
        .arg(itemCount)
        .arg(selectedCount);
}

QString EscapeHintText() {
    return escapeHint().trimmed();
}

QString LoopMessageText(int nowCount, int maxCount) {
    if (nowCount == 0 && maxCount == 0)
        return escapeHint();
    if (maxCount <= 0)
        return QCoreApplication::translate("qzo::shell::MainLayout", "%1件処理中...").arg(nowCount) +
               escapeHint();
    return QString::number(nowCount) + QStringLiteral(" / ") + QString::number(maxCount) + escapeHint();
}

QString CommitMessageText(const QString& user, const QString& database) {
    return QCoreApplication::translate("qzo::shell::MainLayout",
                                       "現行データベース [ %1 @ %2 ] のトランザクションを COMMIT しました。")
        .arg(user, database);
}

QString RollbackMessageText(const QString& user, const QString& database) {
    return QCoreApplication::translate(
               "qzo::shell::MainLayout",
               "現行データベース [ %1 @ %2 ] のトランザクションを ROLLBACK しました。")
        .arg(user, database);
}

}  // namespace qzo::shell
