#pragma once
// TqzMemo: the SQL and PL/SQL editor of every window, on QScintilla.
//
// Rows are display rows (a line wrapped over several rows counts each row);
// columns are display columns with tabs expanded; "index" means a character
// (UTF-16) offset within a row. Positions handed to QScintilla are its own
// byte positions and never leave this class.

#include "controls/macro_list.h"
#include "controls/memo_prop.h"
#include "platform/window_messages.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace qzo::controls {

class TqzCodeAssist;
class TqzMemoLexer;
class TqzMemoProp;

}  // namespace qzo::controls
class QLabel;
class QStatusBar;
class QTimer;

namespace qzo::controls {

// WM_APP+3, the code-assist request, sent synchronously to the owner window with
// the caret's client position (x in wParam, y in lParam) and the requesting editor.
class TqzCodeAssistRequestEvent : public qzo::platform::WindowMessage {
public:
    static QEvent::Type eventType() { return qzo::platform::windowMessageType(qzo::platform::WM_CODEASSIST); }
    TqzCodeAssistRequestEvent(class TqzMemo* memo, int x, int y)
        : WindowMessage(qzo::platform::WM_CODEASSIST, x, y), m_memo(memo) {}
    class TqzMemo* memo() const {
        return m_memo;
    }

private:
    class TqzMemo* m_memo;
};

// The size of the completion list, remembered per editor between lists.
struct TqzCodeAssistSize {
    int Width = 400;
    int Height = 200;
    QList<int> ColumnWidth{250, 120};
};

enum TSelectionMode { smLine, smBox };

enum TSearchOption {
    sfrDown = 0,
    sfrMatchCase,
    sfrWholeWord,
    sfrNoMatchZenkaku,
    sfrReplace,
    sfrReplaceAll,
    sfrReplaceConfirm,
    sfrIncludeCRLF,
    sfrIncludeSpace,
    sfrWholeFile
};

// A set of TSearchOption in 16 bits.
class TSearchOptions {
public:
    constexpr TSearchOptions() = default;
    constexpr TSearchOptions(std::initializer_list<TSearchOption> list) {
        for (auto o : list)
            m_bits |= quint16(1u << o);
    }
    static constexpr TSearchOptions fromBits(quint16 bits) {
        TSearchOptions s;
        s.m_bits = bits;
        return s;
    }
    constexpr quint16 bits() const { return m_bits; }
    constexpr bool has(TSearchOption o) const { return m_bits & (1u << o); }
    constexpr void include(TSearchOption o) { m_bits |= quint16(1u << o); }
    constexpr void exclude(TSearchOption o) { m_bits &= quint16(~(1u << o)); }
    constexpr void set(TSearchOption o, bool on) { on ? include(o) : exclude(o); }
    constexpr bool operator==(const TSearchOptions&) const = default;

private:
    quint16 m_bits = 0;
};

class TqzMemo : public QsciScintilla {
    Q_OBJECT
public:
    explicit TqzMemo(QWidget* parent = nullptr);
    ~TqzMemo() override;

    // Kept for window definitions; the control never uses them.
    QLabel* CaretPosPanel = nullptr;
    QStatusBar* CaretPosBar = nullptr;
    TqzCodeAssistSize CASize;
    QPointer<TqzCodeAssist> CodeAssist;  // the open completion list, nil when none

    // --- baseline and text
    void Save();
    bool IsChanged() const;
    bool IsNull() const;
    QString SaveValue() const { return m_saveValue; }
    QString Text() const { return text(); }
    // Without copying the text: a script of many megabytes is asked this on
    // every keystroke.
    bool HasText() const { return length() > 0; }
    void SetText(const QString& value) { setText(value); }
    // The same as setText(QString::fromUtf8(utf8)) for valid UTF-8 holding no NUL
    // (text, caret at the start, empty undo, read-only kept, the same signals), without
    // the round trip through UTF-16 and the per-insert copies: a report of 100 MB.
    void SetUtf8Text(const QByteArray& utf8);

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return m_updateCount; }

    // --- rows and columns
    int RowCount() const;
    int Row() const;
    int Col() const;
    void SetRowCol(int row, int col);
    int TopRow() const;
    void SetTopRow(int row);
    QString RowText(int row) const;
    int ColToChar(int row, int col) const;
    int CharToCol(int row, int index) const;
    int RowIndexToPos(int row, int index) const;  // QScintilla position
    void PosToRowIndex(int pos, int* row, int* index) const;
    // Client point to row and column (and character index); false outside the text.
    bool PosToRowCol(const QPoint& point, int* row, int* col, int* index = nullptr) const;
    QPoint CaretClientPos() const;
    // The left bar numbers lines, however many rows word wrap makes of them.
    int LineNumberCount() const { return lines(); }
    // The row a line (from 0) starts on: below a line that word wrap shows in
    // several rows, rows and lines part.
    int RowOfLine(int line) const;
    bool ZeroBase() const { return m_zeroBase; }
    void SetZeroBase(bool on);

    // --- caret and selection helpers
    void Jump(int Line);
    void SetSelIndex(int StartRow, int SelIndex);
    void MultiLineSelect(int SP, int EP);
    void SelUpperCase();
    void SelLowerCase();
    bool Selected() const { return hasSelectedText(); }
    QString SelText() const { return selectedText(); }
    void CleanSelection();
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }

    // --- row marks 0 to 9
    bool UsingRowMark() const;
    void SetRowMark();
    void NextRowMark();
    void PrevRowMark();
    QList<int> GetListRowMarks(int row) const;
    // Whether line breaks are marked (in the mark's colour, drawn over the text).
    bool LineBreakMarkVisible() const { return m_crMarkVisible; }

    // --- word selection
    static bool IsWordDelimiter(QChar c);
    void SelectWordFromCaret();
    void SelectWordFromPos(const QPoint& pos);

    // The undo message: wParam 1 redoes, anything else undoes.
    void WMUndo(int wParam);

    bool LockScrollCaret() const { return m_lockScrollCaret; }
    void SetLockScrollCaret(bool on) { m_lockScrollCaret = on; }
    void ScrollCaret();

    // --- selection modes
    TSelectionMode SelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(TSelectionMode mode);
    void SetDefaultSelectMode(TSelectionMode mode) { m_defaultSelectMode = mode; }
    bool FreeCaret() const { return m_freeCaret; }
    void SetFreeCaret(bool on);
    bool DefaultCaretFreeCaret() const { return m_defaultCaretFreeCaret; }
    void SetDefaultCaretFreeCaret(bool on) { m_defaultCaretFreeCaret = on; }
    bool KeyDownAltKey() const { return m_keyDownAltKey; }
    void SetKeyDownAltKey(bool on) { m_keyDownAltKey = on; }
    void ChangingSelectModeAltKey();
    void ChangedSelectModeAltKey();

    // --- line comments and STATSPACK phrases
    void SelCommentOut();
    void SelectWordFromCaretStatsPack();
    void SelectWordFromPosStatsPack(const QPoint& pos);
    static QString TokenStringStatsPack(const QString& line, int tokenStart, int tokenLength);
    static bool IsPhraseChar(QChar c);

    // --- code-assist request (the list itself is built by the owner window)
    bool CodeAssistCallOfDot = false;
    bool CodeAssistDelayShow = false;
    int CodeAssistDelayTime = 0;
    // Where the request goes; the window of the editor when not set. A target
    // that has gone gets nothing.
    void SetCodeAssistTarget(QObject* target) {
        m_codeAssistTarget = target;
        m_codeAssistTargetSet = target != nullptr;
    }
    // Closes the open completion list, keeping its size for the next one.
    void CloseCodeAssist();
    // The word before the caret with its dotted qualifiers (code_assist.cpp).
    QString GetCodeAssistToken() const;
    // A request after "." still waiting for its delay.
    bool CodeAssistPending() const;

    // --- settings
    void AssignProp(const TqzMemoProp& prop);
    // What a window changes over the properties (a plain log, words of its own):
    // run now and after every later assignment, a change of the colour scheme's
    // among them, which would otherwise bring the properties' colouring back.
    void SetAfterAssign(std::function<void()> adjust);
    void SetReserveWordList(const QStringList& words);
    QStringList ReserveWordList() const;
    // The first bracket pair of the colouring ("/*" and "*/" by default).
    void SetBracketPair(const QString& left, const QString& right);
    int TabSpaceCount() const { return tabWidth(); }
    int WrapByte() const { return m_wrapByte; }

    // --- key macros
    TqzMacroList* MacroList() const { return m_macroList.data(); }
    void SetMacroList(TqzMacroList* list) { m_macroList = list; }
    virtual void BeginMacroRec();
    virtual void EndMacroRec();
    virtual void CancelMacroRec();
    virtual void ExecMacro();
    virtual void CancelMacroExec();
    // Writes the macro file (atomically); an empty macro writes nothing.
    bool SaveMacroFile(const QString& i_sFilePath, QString* error = nullptr);
    bool LoadMacroFile(const QString& i_sFilePath);

    // --- find and replace
    void SetResearch(bool on) { Research = on; }
    void ShowSearchDialog();
    void ShowReplaceDialog();
    int NextSearch();  // 6 found, 7 not
    int PrevSearch();
    void ClearSearch(bool i_bSearchValCrear);
    // The search primitive: from the selection (or caret) in the direction of
    // sfrDown, selects the match and returns whether there was one.
    bool Search(const QString& value, TSearchOptions options);
    QString HitText() const { return m_hitText; }
    void SetHitText(const QString& text);
    // Replaces every match from the start of the text; returns the count.
    int ReplaceAll(const QString& value, const QString& replacement, TSearchOptions options);

    QString ReplaceValue;
    TSearchOptions SearchOptions;
    QString SearchValue;
    bool NotFindMsg = false;
    bool Research = false;

signals:
    void Click();
    void DblClick();
    void Change();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool rowMarkInUse(int number) const;
    friend class TqzMemoRuler;
    struct RowInfo {
        int line = 0;      // document line
        int startPos = 0;  // QScintilla positions of the row's first character
        int endPos = 0;    // and just after its last (line end excluded)
        bool endsLine = true;
    };
    RowInfo rowInfo(int row) const;
    int rowOfPos(int pos) const;
    int docLength() const;
    QString textRange(int from, int to) const;
    int charCount(int from, int to) const;  // UTF-16 units between two positions
    int posAfterChars(int from, int chars) const;
    void selectRange(int anchorPos, int caretPos);
    void resetSelectionModes();
    void decideSelectionMode();
    bool wrapped() const;
    void recordKey(QKeyEvent* e, bool keyDownOnly = false);
    // Inserts the characters of a key event that carries several, or one beyond
    // the 16-bit range, one by one; false (nothing done) for any other key.
    bool insertEachCharacter(QKeyEvent* e);
    void selectWordForDoubleClick(const QPoint& pt);
    void requestCodeAssist();
    void checkAssistDelay();
    void refreshDecorations();
    void updateLineNumbers();
    void updateRulerGeometry();
    bool findFrom(const QString& value, TSearchOptions options, int from, bool down, int* mStart,
                  int* mEnd) const;
    // The next match of the editor component's search from pos; -1 when none.
    int searchInTarget(const QByteArray& needle, int flags, bool wholeWord, int from, int to, int* end) const;
    bool standsAsWord(int start, int end) const;
    bool wrapAround(bool down);
    void showNotFound();
    void replaceCurrent();
    void commentOutLines();
    void commentOutBox();
    void replaceLines(int firstLine, int lastLine, const QStringList& rows);
    void playRecord(const struct TKeyMacroData& r);

    QString m_saveValue;
    int m_updateCount = 0;
    bool m_lockScrollCaret = false;
    TSelectionMode m_selectionMode = smLine;
    TSelectionMode m_defaultSelectMode = smLine;
    bool m_freeCaret = false;
    bool m_defaultCaretFreeCaret = false;
    bool m_keyDownAltKey = false;
    std::optional<QPoint> m_doubleClickAt;
    bool m_boxDrag = false;  // the current mouse selection is a box
    bool m_zeroBase = false;
    bool m_zeroLead = false;
    bool m_lineNumbersVisible = true;
    int m_wrapByte = 200;
    QString m_hitText;
    QPointer<TqzMacroList> m_macroList;
    // The key down recorded at the shortcut check of the key now being pressed.
    struct RecordedKeyDown {
        int key = 0;
        Qt::KeyboardModifiers mods;
        quint64 timestamp = 0;
        bool valid = false;
    } m_recordedKeyDown;
    QPointer<QObject> m_codeAssistTarget;
    bool m_codeAssistTargetSet = false;
    QTimer* m_assistDelay = nullptr;       // the wait after "."
    int m_assistRow = 0, m_assistCol = 0;  // where the caret was when it began
    TqzMemoLexer* m_lexer = nullptr;
    class TqzMemoRuler* m_ruler = nullptr;
    // marks drawn over the text
    bool m_crMarkVisible = true;  // line breaks, in their own colour
    QColor m_crMarkColor{0x00, 0x80, 0x80};
    bool m_eofMarkVisible = true;
    QColor m_eofMarkColor{0x00, 0x80, 0x80};
    bool m_spaceMarkVisible = true;  // full-width spaces
    QColor m_spaceMarkColor{0xC0, 0xC0, 0xC0};
    QColor m_hitFore, m_hitBack{0xFF, 0xFF, 0x00};
    TqzMemoProp m_prop;  // the settings as last given, before the colour scheme
    bool m_propAssigned = false;
    std::function<void()> m_afterAssign;
};

}  // namespace qzo::controls
