#pragma once
// TqzCodeAssist: the completion list of an editor. A two-column list (name and
// description) that the candidate provider fills; while it is open it takes the
// keyboard, filters by the prefix the user keeps typing (kept in a hidden
// one-line edit that moves in step with the editor's caret), and inserts the
// chosen name in place of the word at the editor's caret.
//
// The list is a child of the window that answered the request, so it may reach
// outside the editor. It closes through TqzMemo::CloseCodeAssist, which keeps
// its size for the next list of the same editor.

#include "controls/list_view.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLineEdit;
class QSizeGrip;
namespace qzo::controls {

class TqzMemo;

// The word before the caret with its dotted qualifiers, from the text of the
// caret's row and the index of the character just before the caret (-1 when
// there is none).
QString CodeAssistTokenOf(const QString& rowText, int prevIndex);

// The text inserted for a chosen name: unchanged when it is a reserved word of
// rwTable (exact comparison) or useLowerName is off; otherwise quoted where the
// name could not stand unquoted as written.
QString CodeAssistInsertText(const QString& name, const QStringList& rwTable, bool useLowerName);

class TqzCodeAssist : public qzo::controls::TqzListView {
    Q_OBJECT
public:
    // An invisible list for the editor, parented to and owned by the window
    // aOwner; (x, y) is the caret's client position in the editor.
    TqzCodeAssist(TqzMemo* aEdit, QWidget* aOwner, int x, int y);
    ~TqzCodeAssist() override;

    static constexpr int kItemMax = 100;

    TqzMemo* Edit() const { return AEdit; }
    QLineEdit* Buffer() const { return Buf; }

    // Words inserted exactly as listed (the reserved words).
    void SetRWTable(const QStringList& words) { FRWTable = words; }
    bool UseLowerName() const { return FUseLowerName; }
    void SetUseLowerName(bool on) { FUseLowerName = on; }

    // Appends one candidate to the three parallel containers.
    void AddCandidate(const QString& caption, const QString& subItem, int image);

    void SetBuffer(const QString& buffer);
    // Refilters the visible rows by the prefix in Buf.
    void ShowItems();
    // Appends the next matching candidate that is not yet visible.
    void AddItems();
    int VisibleCount() const { return topLevelItemCount(); }

    // Inserts the selected row's name (if any), closes the list and, unless ch
    // is Enter, types ch into the editor.
    void Accept(QChar ch);

    // Called by the editor when it closes the list: nothing of the list runs
    // after this but its deferred deletion.
    void Detach();

    // The image index of a row (-1 for none).
    static int RowImage(const QTreeWidgetItem* item);

    QStringList CaptionList, SubItemList;
    QList<int> ImageList;
    QStringList CaptionListW, SubItemListW;
    QList<int> ImageListW;
    int ItemMax = kItemMax;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void addVisibleRow(int matchIndex);
    void addRows(int count);
    void toBuffer(QKeyEvent* e);
    void toEditor(QEvent* e);
    void closeList();
    // After a key that may have moved Buf's caret: the editor gets the key too.
    void afterKey(QKeyEvent* e, bool forwardToEditor);

    QPointer<TqzMemo> AEdit;
    QLineEdit* Buf = nullptr;
    QSizeGrip* m_grip = nullptr;  // the user resizes the list by its corner
    QStringList FRWTable;
    bool FUseLowerName = false;
    bool m_closed = false;
    bool m_inWheel = false;
};

}  // namespace qzo::controls
