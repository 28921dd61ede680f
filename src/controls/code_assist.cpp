#include "controls/code_assist.h"

#include "app/base_form.h"
#include "app/text_services.h"
#include "controls/memo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSizeGrip>

using namespace qzo::app;

namespace qzo::controls {

using B = QsciScintillaBase;

namespace {

constexpr int kImageRole = Qt::UserRole + 1;

// Inside a token "." and the double quote join the qualifiers to the name.
bool isTokenDelimiter(QChar c) {
    return c != u'.' && c != u'"' && TqzMemo::IsWordDelimiter(c);
}

// The word replaced on accept: "." ends it, the double quote belongs to it.
bool isAcceptDelimiter(QChar c) {
    return c != u'"' && TqzMemo::IsWordDelimiter(c);
}

bool isBlankOrControl(QChar c) {
    return c.unicode() <= 32;
}

QString trimmedPrefix(const QString& text) {
    int s = 0, e = int(text.size());
    while (s < e && isBlankOrControl(text[s]))
        ++s;
    while (e > s && isBlankOrControl(text[e - 1]))
        --e;
    return text.mid(s, e - s);
}

QKeyEvent copyKey(const QKeyEvent* e) {
    return QKeyEvent(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
}

void sendKey(QObject* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(target, &press);
}

// The key of a character typed into the editor after the list closed.
int keyOfChar(QChar ch) {
    switch (ch.unicode()) {
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case ' ': return Qt::Key_Space;
    default: return ch.unicode() < 128 ? int(ch.toUpper().unicode()) : 0;
    }
}

}  // namespace

QString CodeAssistTokenOf(const QString& rowText, int prevIndex) {
    if (rowText.isEmpty() || prevIndex < 0 || prevIndex >= rowText.size())
        return QString();
    const QChar p = rowText[prevIndex];
    const bool hasQ = prevIndex > 0;
    const QChar q = hasQ ? rowText[prevIndex - 1] : QChar();
    if (p == u'.') {
        if (!hasQ || isBlankOrControl(q))
            return QStringLiteral(".");
        if (rowText.contains(QLatin1String("csv"), Qt::CaseInsensitive) &&
            (q == u'"' || q == u'\'' || q == u'.'))
            return QStringLiteral(".");
    }
    if (p != u'.' && p != QChar(0) && TqzMemo::IsWordDelimiter(p))
        return QString();
    int start = prevIndex;
    while (start > 0 && !isTokenDelimiter(rowText[start - 1]))
        --start;
    return rowText.mid(start, prevIndex - start + 1);
}

QString CodeAssistInsertText(const QString& name, const QStringList& rwTable, bool useLowerName) {
    if (!useLowerName || rwTable.contains(name) || name == QLatin1String("*"))
        return name;
    return QuoteName(name, false);
}

QString TqzMemo::GetCodeAssistToken() const {
    if (docLength() == 0)
        return QString();
    int row = 0, index = 0;
    PosToRowIndex(int(SendScintilla(SCI_GETCURRENTPOS)), &row, &index);
    return CodeAssistTokenOf(RowText(row), index - 1);
}

// ---------------------------------------------------------------- the list

TqzCodeAssist::TqzCodeAssist(TqzMemo* aEdit, QWidget* aOwner, int x, int y)
    : TqzListView(aOwner), AEdit(aEdit) {
    setObjectName(QStringLiteral("CodeAssist"));
    setVisible(false);
    setSortID(0);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::Box);
    setFont(QFont(MapFontFamily(QStringLiteral("ＭＳ ゴシック")), 10));
    // The user may resize the list; the editor keeps the size for the next one.
    setWindowFlags(windowFlags() | Qt::SubWindow);
    m_grip = new QSizeGrip(this);
    m_grip->setObjectName(QStringLiteral("grpSize"));

    Buf = new QLineEdit(this);
    Buf->setObjectName(QStringLiteral("Buf"));
    Buf->setVisible(false);

    const TqzCodeAssistSize size = aEdit->CASize;
    int width = std::max(200, size.Width);
    int height = std::max(100, size.Height);
    const int editWidth = aEdit->width();
    if (width > editWidth)
        width = editWidth;
    int left = x;
    if (left + width + 30 > editWidth) {
        left -= left + width + 30 - editWidth;
        height = 150;
    }
    const int rowHeight = int(aEdit->SendScintilla(B::SCI_TEXTHEIGHT, 0));
    // Just below the caret's row, in the owner's coordinates.
    const QPoint inEditor(left, y + rowHeight);
    QPoint at;
    if (aOwner && aOwner->isAncestorOf(aEdit))
        at = aEdit->viewport()->mapTo(aOwner, inEditor);
    else if (aOwner)
        at = aOwner->mapFromGlobal(aEdit->viewport()->mapToGlobal(inEditor));
    setGeometry(at.x(), at.y(), width, height);

    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int) {
        if (!m_inWheel)
            addRows(6);
    });
    connect(aEdit, &QObject::destroyed, this, [this] {
        if (!m_closed)
            Detach();
    });
}

TqzCodeAssist::~TqzCodeAssist() = default;

void TqzCodeAssist::AddCandidate(const QString& caption, const QString& subItem, int image) {
    CaptionList << caption;
    SubItemList << subItem;
    ImageList.resize(CaptionList.size());
    ImageList.last() = image;
}

void TqzCodeAssist::SetBuffer(const QString& buffer) {
    Buf->setText(buffer);
    Buf->setCursorPosition(int(buffer.size()));
}

int TqzCodeAssist::RowImage(const QTreeWidgetItem* item) {
    const QVariant v = item ? item->data(0, kImageRole) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

void TqzCodeAssist::addVisibleRow(int matchIndex) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, CaptionListW[matchIndex]);
    item->setText(1, SubItemListW[matchIndex]);
    const int image = ImageListW[matchIndex];
    item->setData(0, kImageRole, image);
    if (image >= 0)
        if (TqzMainServices* main = qzMain())
            item->setIcon(0, main->Image(image));
}

void TqzCodeAssist::ShowItems() {
    if (isVisible())
        setFocus();
    CaptionListW.clear();
    SubItemListW.clear();
    ImageListW.clear();
    clear();
    const QString prefix = trimmedPrefix(Buf->text());
    if (prefix != Buf->text())
        Buf->setText(prefix);
    const QLocale locale;
    const QString upperPrefix = locale.toUpper(prefix);
    for (int i = 0; i < CaptionList.size(); ++i) {
        if (!prefix.isEmpty() && !locale.toUpper(CaptionList[i]).startsWith(upperPrefix))
            continue;
        CaptionListW << CaptionList[i];
        SubItemListW << SubItemList[i];
        ImageListW << ImageList.value(i, -1);
        if (topLevelItemCount() < ItemMax) {
            addVisibleRow(int(CaptionListW.size()) - 1);
            if (topLevelItemCount() == 1)
                setCurrentItem(topLevelItem(0));
        }
    }
}

void TqzCodeAssist::AddItems() {
    if (topLevelItemCount() < CaptionListW.size())
        addVisibleRow(topLevelItemCount());
}

void TqzCodeAssist::addRows(int count) {
    for (int i = 0; i < count && topLevelItemCount() < CaptionListW.size(); ++i)
        AddItems();
}

void TqzCodeAssist::toBuffer(QKeyEvent* e) {
    QKeyEvent copy = copyKey(e);
    QCoreApplication::sendEvent(Buf, &copy);
}

void TqzCodeAssist::toEditor(QEvent* e) {
    if (!AEdit)
        return;
    if (e->type() == QEvent::KeyPress) {
        QKeyEvent copy = copyKey(static_cast<QKeyEvent*>(e));
        QCoreApplication::sendEvent(AEdit, &copy);
    } else if (e->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(e);
        QInputMethodEvent copy(im->preeditString(), im->attributes());
        copy.setCommitString(im->commitString(), im->replacementStart(), im->replacementLength());
        QCoreApplication::sendEvent(AEdit, &copy);
    }
}

void TqzCodeAssist::afterKey(QKeyEvent* e, bool forwardToEditor) {
    if (m_closed || !forwardToEditor)
        return;
    toEditor(e);
}

void TqzCodeAssist::closeList() {
    if (m_closed)
        return;
    if (AEdit && AEdit->CodeAssist == this)
        AEdit->CloseCodeAssist();
    else
        Detach();
}

void TqzCodeAssist::Detach() {
    if (m_closed)
        return;
    m_closed = true;
    setEnabled(false);
    hide();
    deleteLater();
}

void TqzCodeAssist::Accept(QChar ch) {
    if (m_closed)
        return;
    QPointer<TqzMemo> edit = AEdit;
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty() && edit) {
        const QString text = CodeAssistInsertText(selected.first()->text(0), FRWTable, FUseLowerName);
        int row = 0, index = 0;
        edit->PosToRowIndex(int(edit->SendScintilla(B::SCI_GETCURRENTPOS)), &row, &index);
        const QString rowText = edit->RowText(row);
        // Counted in characters, as Delete and Backspace remove them: the two
        // halves of a character beyond the 16-bit range go with one key.
        int after = 0, before = 0;
        for (int i = index; i < rowText.size() && !isAcceptDelimiter(rowText[i]); ++i)
            after += rowText[i].isLowSurrogate() ? 0 : 1;
        for (int i = index - 1; i >= 0 && !isAcceptDelimiter(rowText[i]); --i)
            before += rowText[i].isLowSurrogate() ? 0 : 1;
        // Through the editor's own editing, so the change is one more undo step.
        for (int i = 0; i < after && edit; ++i) {
            sendKey(edit, Qt::Key_Delete, Qt::NoModifier, QString());
            if (edit) {
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
                QCoreApplication::sendEvent(edit, &release);
            }
        }
        for (int i = 0; i < before && edit; ++i)
            sendKey(edit, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        if (edit && !text.isEmpty())
            sendKey(edit, Qt::Key_unknown, Qt::NoModifier, text);
    }
    closeList();
    if (ch != QChar(13) && edit)
        sendKey(edit, keyOfChar(ch), Qt::NoModifier, QString(ch));
}

void TqzCodeAssist::keyPressEvent(QKeyEvent* e) {
    e->accept();
    if (m_closed)
        return;
    if (!AEdit) {
        Detach();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const int cursor = Buf->cursorPosition();
    switch (e->key()) {
    case Qt::Key_Up: QTreeWidget::keyPressEvent(e); return;
    case Qt::Key_Down:
        AddItems();
        QTreeWidget::keyPressEvent(e);
        return;
    case Qt::Key_PageDown:
        addRows(8);
        QTreeWidget::keyPressEvent(e);
        return;
    case Qt::Key_End:
        addRows(int(CaptionListW.size()));
        QTreeWidget::keyPressEvent(e);
        return;
    case Qt::Key_Left:
        if (cursor > 0) {
            toBuffer(e);
            afterKey(e, true);
        } else {
            closeList();
            toEditor(e);
        }
        return;
    case Qt::Key_Right:
        if (cursor >= Buf->text().size()) {
            closeList();
            toEditor(e);
        } else {
            toBuffer(e);
            afterKey(e, true);
        }
        return;
    case Qt::Key_Delete:
        toBuffer(e);
        ShowItems();
        afterKey(e, true);
        return;
    case Qt::Key_Escape: closeList(); return;
    case Qt::Key_Tab: Accept(QChar(9)); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Accept(QChar(13)); return;
    case Qt::Key_Backspace:
        if (cursor == 0) {
            closeList();
            toEditor(e);
        } else {
            toBuffer(e);
            ShowItems();
            afterKey(e, true);
        }
        return;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        toBuffer(e);
        QTreeWidget::keyPressEvent(e);
        return;
    default: break;
    }
    if (ctrl && e->key() == Qt::Key_V) {
        AEdit->paste();
        return;
    }
    if (ctrl && e->key() == Qt::Key_X) {
        AEdit->cut();
        return;
    }
    const QString text = e->text();
    if (!text.isEmpty() && text[0].unicode() >= 32 && !(mods & Qt::AltModifier)) {
        const QChar ch = text[0];
        if (ch == u' ') {
            if (!ctrl)
                Accept(ch);
            return;
        }
        if (ctrl)
            return;
        if (ch == u'%' || ch == u',' || ch == u'.' || ch == u';') {
            Accept(ch);
            return;
        }
        toBuffer(e);
        ShowItems();
        afterKey(e, true);
        return;
    }
    // Keys without a character (F-keys, Insert, ...): the prefix edit and the
    // editor both see them.
    toBuffer(e);
    afterKey(e, true);
}

bool TqzCodeAssist::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride && !m_closed) {
        // While the list is open its keys are its own, not the window's shortcuts.
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return TqzListView::event(e);
}

void TqzCodeAssist::inputMethodEvent(QInputMethodEvent* e) {
    e->accept();
    if (m_closed || !AEdit || e->commitString().isEmpty())
        return;
    QInputMethodEvent copy(QString(), {});
    copy.setCommitString(e->commitString());
    QCoreApplication::sendEvent(Buf, &copy);
    ShowItems();
    if (!m_closed)
        toEditor(&copy);
}

void TqzCodeAssist::focusOutEvent(QFocusEvent* e) {
    QTreeWidget::focusOutEvent(e);
    if (m_closed || !isEnabled())
        return;
    QWidget* to = QApplication::focusWidget();
    if (to && (to == AEdit || to == this || isAncestorOf(to)))
        return;
    closeList();
}

void TqzCodeAssist::resizeEvent(QResizeEvent* e) {
    TqzListView::resizeEvent(e);
    const QSize grip = m_grip->sizeHint();
    m_grip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
    m_grip->raise();
}

void TqzCodeAssist::wheelEvent(QWheelEvent* e) {
    if (!m_closed)
        addRows(8);
    // The wheel moves the scroll bar too; that is not a scroll-bar action of the user.
    m_inWheel = true;
    QTreeWidget::wheelEvent(e);
    m_inWheel = false;
}

void TqzCodeAssist::mouseDoubleClickEvent(QMouseEvent* e) {
    QTreeWidget::mouseDoubleClickEvent(e);
    if (!m_closed && itemAt(e->position().toPoint()))
        Accept(QChar(13));
}

}  // namespace qzo::controls
