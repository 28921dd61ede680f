#include "shell/edit_commands.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/db_form.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/services.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "shell/main_window.h"
#include "sqltext/sql_formatter.h"
#include "sqltext/sql_lex.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>

#include <cstring>

using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::shell {

namespace mb = qzo::platform::mb;

namespace {

struct EditAction {
    const char* name;
    const char* caption;
    const char* hint;
    QKeyCombination key;
    bool toolBar;
};

const EditAction kActions[] = {
    {"actEditUndo", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "元に戻す(&U)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "元に戻す"), Qt::CTRL | Qt::Key_Z, true},
    {"actEditRedo", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "やり直し(&R)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "やり直し"), Qt::CTRL | Qt::Key_Y, false},
    {"actEditCut", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "切り取り(&T)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "切り取り"), Qt::CTRL | Qt::Key_X, true},
    {"actEditCopy", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "コピー(&C)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "コピー"), Qt::CTRL | Qt::Key_C, true},
    {"actEditPaste", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "貼り付け(&P)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "貼り付け"), Qt::CTRL | Qt::Key_V, true},
    {"actEditDelete",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "削除(&D)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "削除"),
     {},
     false},
    {"actEditSelectAll", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "すべて選択(&L)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "すべて選択"), Qt::CTRL | Qt::Key_A, false},
    {"actEditSelectMode",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "矩形選択モード(&B)"),
     QT_TRANSLATE_NOOP(
         "qzo::shell::TEditCommands",
         "矩形選択モード|エディタの文字列選択方式を、通常の方式または矩形選択方式に切り替えます。"),
     {},
     false},
    {"actEditFind", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "検索(&F)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "検索"), Qt::CTRL | Qt::Key_F, false},
    {"actEditFindNext", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "次を検索(&S)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "次を検索"), Qt::Key_F3, false},
    {"actEditFindPrev", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "前を検索(&P)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "前を検索"), Qt::SHIFT | Qt::Key_F3, false},
    {"actEditReplace", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "置換(&E)..."),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "置換"), Qt::CTRL | Qt::Key_R, false},
    {"actEditFindClear",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "検索クリア"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "検索クリア"),
     {},
     false},
    {"actEditJump", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "行ジャンプ(&J)..."),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "行ジャンプ"), Qt::CTRL | Qt::Key_G, false},
    {"actEditUpperCase",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "大文字に変更"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "大文字に変更"),
     {},
     false},
    {"actEditLowerCase",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "小文字に変更"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "小文字に変更"),
     {},
     false},
    {"actEditHanToZen",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "全角に変換"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "全角に変換"),
     {},
     false},
    {"actEditZenToHan",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "半角に変換"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "半角に変換"),
     {},
     false},
    {"actEditIndentF", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "インデント"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "インデント"), Qt::SHIFT | Qt::CTRL | Qt::Key_I, false},
    {"actEditIndentR", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "逆インデント"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "逆インデント"), Qt::SHIFT | Qt::CTRL | Qt::Key_U, false},
    {"actEditComment", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "コメント挿入/削除"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "コメント挿入/削除"), Qt::CTRL | Qt::Key_Minus, false},
    {"actEditFormat",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "SQL整形(&O)"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "SQL整形を実行します。"),
     {},
     false},
    {"actEditMacroRec", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "キーマクロ記録開始"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands",
                       "キーマクロ記録開始|キーボードマクロの記録を開始します。"),
     Qt::SHIFT | Qt::CTRL | Qt::Key_M, false},
    {"actEditMacroExec", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "キーマクロ実行"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "キーマクロ実行|キーボードマクロを実行します。"),
     Qt::SHIFT | Qt::CTRL | Qt::Key_L, false},
    {"actEditMacroSave",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "キーマクロの保存"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "キーマクロの保存|キーボードマクロを保存します。"),
     {},
     false},
    {"actEditMacroLoad",
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "キーマクロを開く"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands",
                       "キーマクロを開く|キーボードマクロをファイルから開きます。"),
     {},
     false},
    {"actEditJumpDefine", QT_TRANSLATE_NOOP("qzo::shell::TEditCommands", "定義情報ジャンプ"),
     QT_TRANSLATE_NOOP("qzo::shell::TEditCommands",
                       "定義情報ジャンプ|選択中の文字列を元にオブジェクト定義画面を開きます。"),
     Qt::CTRL | Qt::Key_O, false},
};

void setHint(QAction* action, const QString& hint) {
    const int bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

QLineEdit* lineEditOf(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return nullptr;
}

// A clipboard or undo request to a control that is not the editor.
void sendEditRequest(QWidget* w, const char* request) {
    if (!w)
        return;
    const QByteArray r(request);
    // A control with clipboard rules of its own (a grid's cell editor: the
    // question before records are deleted, a paste of whole records) answers
    // the request itself, before any plain edit handling.
    static const std::pair<const char*, const char*> kOwnRequests[] = {
        {"copy", "WMCopy()"}, {"paste", "WMPaste()"}, {"clear", "WMClear()"}};
    for (const auto& [name, method] : kOwnRequests) {
        const int index = r == name ? w->metaObject()->indexOfMethod(method) : -1;
        if (index >= 0) {
            w->metaObject()->method(index).invoke(w);
            return;
        }
    }
    if (QLineEdit* edit = lineEditOf(w)) {
        if (r == "undo")
            edit->undo();
        else if (r == "redo")
            edit->redo();
        else if (r == "cut")
            edit->cut();
        else if (r == "copy")
            edit->copy();
        else if (r == "paste")
            edit->paste();
        else if (r == "clear")
            edit->del();
        else if (r == "selectAll")
            edit->selectAll();
        return;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        if (r == "clear")
            edit->textCursor().removeSelectedText();
        else
            QMetaObject::invokeMethod(edit, request);
        return;
    }
    if (auto* edit = qobject_cast<QTextEdit*>(w)) {
        if (r == "clear")
            edit->textCursor().removeSelectedText();
        else
            QMetaObject::invokeMethod(edit, request);
        return;
    }
    // Lists and grids answer with their own select-all and copy rules.
    const int index = w->metaObject()->indexOfMethod(QByteArray(request + QByteArray("()")).constData());
    if (index >= 0)
        QMetaObject::invokeMethod(w, request);
}

int lineLength(TqzMemo* memo, int line) {
    QString text = memo->text(line);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return int(text.size());
}

}  // namespace

QString EditActionCaption(const QString& action) {
    for (const EditAction& e : kActions)
        if (action == QLatin1String(e.name))
            return QCoreApplication::translate("qzo::shell::TEditCommands", e.caption);
    return QString();
}

TEditCommands::TEditCommands(QMainWindow* main) : QObject(main), m_main(main) {
    setObjectName(QStringLiteral("EditCommands"));
    FocusedControl = [] { return QApplication::focusWidget(); };
    for (const EditAction& e : kActions) {
        auto* a = new QAction(QCoreApplication::translate("qzo::shell::TEditCommands", e.caption), main);
        a->setObjectName(QString::fromLatin1(e.name));
        setHint(a, QCoreApplication::translate("qzo::shell::TEditCommands", e.hint));
        // An entry without a key holds QKeyCombination's default, Qt::Key_unknown,
        // which as a shortcut would answer the key events that carry only text.
        if (e.key.key() != Qt::Key_unknown)
            a->setShortcut(QKeySequence(e.key));
        main->addAction(a);
        m_actions.push_back(a);
    }
    Action("actEditSelectMode")->setCheckable(true);
    auto on = [this](const char* name, auto slot) {
        connect(Action(name), &QAction::triggered, this, [this, slot] {
            (this->*slot)();
            UpdateActions();
        });
    };
    on("actEditUndo", &TEditCommands::Undo);
    on("actEditRedo", &TEditCommands::Redo);
    on("actEditCut", &TEditCommands::Cut);
    on("actEditCopy", &TEditCommands::Copy);
    on("actEditPaste", &TEditCommands::Paste);
    on("actEditDelete", &TEditCommands::Delete);
    on("actEditSelectAll", &TEditCommands::SelectAll);
    on("actEditSelectMode", &TEditCommands::SelectMode);
    on("actEditJump", &TEditCommands::Jump);
    on("actEditJumpDefine", &TEditCommands::JumpDefine);
    on("actEditFormat", &TEditCommands::Format);
    on("actEditMacroRec", &TEditCommands::MacroRec);
    on("actEditMacroExec", &TEditCommands::MacroExec);
    on("actEditMacroSave", &TEditCommands::MacroSave);
    on("actEditMacroLoad", &TEditCommands::MacroLoad);
    auto memoCall = [this](const char* name, std::function<void(TqzMemo*)> call) {
        connect(Action(name), &QAction::triggered, this, [this, call] {
            if (TqzMemo* memo = ActiveMemo())
                call(memo);
            UpdateActions();
        });
    };
    memoCall("actEditFind", [](TqzMemo* m) { m->ShowSearchDialog(); });
    memoCall("actEditFindNext", [](TqzMemo* m) { m->NextSearch(); });
    memoCall("actEditFindPrev", [](TqzMemo* m) { m->PrevSearch(); });
    memoCall("actEditFindClear", [](TqzMemo* m) { m->ClearSearch(true); });
    memoCall("actEditReplace", [](TqzMemo* m) { m->ShowReplaceDialog(); });
    memoCall("actEditComment", [](TqzMemo* m) { m->SelCommentOut(); });
    connect(Action("actEditUpperCase"), &QAction::triggered, this,
            [this] { Convert([](const QString& s) { return QLocale().toUpper(s); }); });
    connect(Action("actEditLowerCase"), &QAction::triggered, this,
            [this] { Convert([](const QString& s) { return QLocale().toLower(s); }); });
    connect(Action("actEditHanToZen"), &QAction::triggered, this, [this] { Convert(HanToZen); });
    connect(Action("actEditZenToHan"), &QAction::triggered, this, [this] { Convert(ZenToHan); });
    connect(Action("actEditIndentF"), &QAction::triggered, this, [this] { Indent(true); });
    connect(Action("actEditIndentR"), &QAction::triggered, this, [this] { Indent(false); });

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        Watch(now);
        UpdateActions();
    });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TEditCommands::UpdateActions);
    UpdateActions();
}

QAction* TEditCommands::Action(const char* name) const {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (std::strcmp(kActions[i].name, name) == 0)
            return m_actions[i];
    return m_main->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void TEditCommands::AddToMenu(QMenu* menu) const {
    const char* groups[][8] = {
        {"actEditUndo", "actEditRedo", nullptr},
        {"actEditCut", "actEditCopy", "actEditPaste", "actEditDelete", nullptr},
        {"actEditSelectAll", "actEditSelectMode", nullptr},
        {"actEditFind", "actEditFindNext", "actEditFindPrev", "actEditReplace", "actEditFindClear",
         "actEditJump", nullptr},
        {"actEditUpperCase", "actEditLowerCase", "actEditHanToZen", "actEditZenToHan", nullptr},
        {"actEditIndentF", "actEditIndentR", "actEditComment", "actEditFormat", nullptr},
        {"actEditMacroRec", "actEditMacroExec", "actEditMacroSave", "actEditMacroLoad", nullptr},
        {"actEditJumpDefine", nullptr},
    };
    bool first = true;
    for (const auto& group : groups) {
        if (!first)
            menu->addSeparator();
        first = false;
        for (const char* const* name = group; *name; ++name)
            menu->addAction(Action(*name));
    }
    connect(menu, &QMenu::aboutToShow, this, &TEditCommands::UpdateActions);
}

void TEditCommands::AddToToolBar(QToolBar* bar) const {
    for (const char* name : {"actEditUndo", "actEditCut", "actEditCopy", "actEditPaste"})
        bar->addAction(Action(name));
}

QWidget* TEditCommands::ActiveControl() const {
    return FocusedControl ? FocusedControl() : nullptr;
}

TqzMemo* TEditCommands::ActiveMemo() const {
    // The editor's viewport can hold the focus for it.
    int depth = 0;
    for (QWidget* w = ActiveControl(); w && depth < 3; w = w->parentWidget(), ++depth)
        if (auto* memo = qobject_cast<TqzMemo*>(w))
            return memo;
    return nullptr;
}

void TEditCommands::Watch(QWidget*) {
    TqzMemo* memo = ActiveMemo();
    if (memo == m_watched)
        return;
    for (const auto& c : std::as_const(m_watch))
        disconnect(c);
    m_watch.clear();
    m_watched = memo;
    if (!memo)
        return;
    m_watch << connect(memo, &QsciScintilla::selectionChanged, this, &TEditCommands::UpdateActions)
            << connect(memo, &QsciScintilla::textChanged, this, &TEditCommands::UpdateActions);
}

void TEditCommands::UpdateActions() {
    TqzMemo* memo = ActiveMemo();
    const bool writable = !memo || !memo->isReadOnly();
    const bool editor = memo != nullptr;
    const bool editorWritable = memo && !memo->isReadOnly();
    const bool selection = editorWritable && memo->hasSelectedText();
    const bool box = memo && memo->SelectionMode() == smBox;
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    const bool clipText = clip && clip->hasText();
    auto set = [this](const char* name, bool enabled) { Action(name)->setEnabled(enabled); };
    for (const char* name : {"actEditUndo", "actEditRedo", "actEditCut", "actEditDelete"})
        set(name, writable);
    set("actEditPaste", clipText && writable);
    set("actEditCopy", true);
    set("actEditSelectAll", true);
    for (const char* name : {"actEditSelectMode", "actEditFind", "actEditFindNext", "actEditFindPrev",
                             "actEditFindClear", "actEditJump"})
        set(name, editor);
    Action("actEditSelectMode")->setChecked(box);
    set("actEditReplace", editorWritable);
    set("actEditMacroLoad", editorWritable);
    for (const char* name :
         {"actEditUpperCase", "actEditLowerCase", "actEditHanToZen", "actEditZenToHan", "actEditJumpDefine"})
        set(name, selection);
    const bool comment = editorWritable && (!box || memo->hasSelectedText());
    for (const char* name : {"actEditIndentF", "actEditIndentR", "actEditComment"})
        set(name, comment);
    set("actEditFormat", editorWritable && !box && !memo->text().trimmed().isEmpty());

    TqzMacroList* macros = memo ? memo->MacroList() : nullptr;
    set("actEditMacroRec", editorWritable && macros);
    const bool recording = macros && macros->Status() == TqzMacroStatus::msRecording;
    QAction* rec = Action("actEditMacroRec");
    rec->setText(recording ? tr("マクロ記録終了") : tr("マクロ記録開始"));
    setHint(rec, recording ? tr("マクロ記録終了|キーボードマクロの記録を終了します。")
                           : tr("マクロ記録開始|キーボードマクロの記録を開始します。"));
    if (TqzMainServices* main = qzMain())
        rec->setIcon(main->Image(recording ? 149 : 148));
    const bool play =
        editorWritable && macros && macros->Count() > 0 && macros->Status() == TqzMacroStatus::msWaiting;
    set("actEditMacroExec", play);
    set("actEditMacroSave", play);
}

// ---------------------------------------------------------------------------
// Clipboard, undo, selection

void TEditCommands::Undo() {
    if (TqzMemo* memo = ActiveMemo())
        memo->WMUndo(0);
    else
        sendEditRequest(ActiveControl(), "undo");
}

void TEditCommands::Redo() {
    if (TqzMemo* memo = ActiveMemo())
        memo->WMUndo(1);
    else
        sendEditRequest(ActiveControl(), "redo");
}

void TEditCommands::Cut() {
    if (TqzMemo* memo = ActiveMemo()) {
        if (!memo->isReadOnly())
            memo->cut();
    } else {
        sendEditRequest(ActiveControl(), "cut");
    }
}

void TEditCommands::Copy() {
    if (TqzMemo* memo = ActiveMemo())
        memo->copy();
    else
        sendEditRequest(ActiveControl(), "copy");
}

void TEditCommands::Paste() {
    if (TqzMemo* memo = ActiveMemo()) {
        if (!memo->isReadOnly())
            memo->paste();
    } else {
        sendEditRequest(ActiveControl(), "paste");
    }
}

void TEditCommands::Delete() {
    if (TqzMemo* memo = ActiveMemo()) {
        if (!memo->isReadOnly())
            memo->removeSelectedText();
    } else {
        sendEditRequest(ActiveControl(), "clear");
    }
}

void TEditCommands::SelectAll() {
    if (TqzMemo* memo = ActiveMemo())
        memo->selectAll(true);
    else
        sendEditRequest(ActiveControl(), "selectAll");
}

void TEditCommands::SelectMode() {
    TqzMemo* memo = ActiveMemo();
    if (!memo)
        return;
    const bool box = memo->SelectionMode() != smBox;
    memo->SetSelectionMode(box ? smBox : smLine);
    memo->SetKeyDownAltKey(box);
}

// ---------------------------------------------------------------------------
// Jumps

void TEditCommands::Jump() {
    TqzMemo* memo = ActiveMemo();
    if (!memo)
        return;
    QString value;
    if (!InputQueryEx(tr("行ジャンプ"), tr("指定行"), value, {}, true))
        return;
    const QString input = value.trimmed();
    bool ok = false;
    const int line = input.toInt(&ok);
    const int lowest = memo->ZeroBase() ? 0 : 1;
    if (ok && line >= lowest && line <= memo->LineNumberCount()) {
        memo->Jump(line);
        return;
    }
    ShowMessageBox(tr("指定行 %1 は見つかりませんでした。").arg(input), mb::ICONWARNING | mb::OK);
}

QString TEditCommands::JumpDefineSQL(bool withOwner) {
    return QStringLiteral("SELECT OWNER, OBJECT_TYPE FROM ALL_OBJECTS WHERE OBJECT_NAME = :NAME") +
           (withOwner ? QStringLiteral(" AND OWNER = :OWNER")
                      : QStringLiteral(" AND (OWNER = 'PUBLIC' OR OWNER = :OWNER)"));
}

void TEditCommands::JumpDefine() {
    TqzMemo* memo = ActiveMemo();
    TqzDBForm* cw = CurrentForm ? CurrentForm() : nullptr;
    if (!memo || !cw || !cw->dbsMain())
        return;
    // Any failure ends the jump quietly: the selection was only a guess at a name.
    try {
        QString name = QLocale().toUpper(memo->selectedText());
        QString owner;
        const bool qualified = name.contains(QLatin1Char('.'));
        if (qualified) {
            owner = name.section(QLatin1Char('.'), 0, 0);
            name = name.section(QLatin1Char('.'), 1);
        } else {
            owner = cw->UserName();
        }
        struct Row {
            QString owner, type;
        };
        QList<Row> rows;
        {
            qzo::platform::WaitCursor wait;
            qzo::db::Query query(cw->dbsMain());
            query.SetSQL(JumpDefineSQL(qualified));
            query.ParamByName(QStringLiteral("NAME")).SetAsString(name);
            query.ParamByName(QStringLiteral("OWNER")).SetAsString(owner);
            query.Open();
            while (!query.Eof()) {
                rows.append({query.FieldByName(QStringLiteral("OWNER")).AsString(),
                             query.FieldByName(QStringLiteral("OBJECT_TYPE")).AsString()});
                query.Next();
            }
            query.Close();
        }
        for (const Row& row : rows) {
            const int code = GetObjectTypeCode(row.type);
            if (code == otTablePartition || code == otIndexPartition)  // they open with their table or index
                continue;
            OpenObjectEditor(cw, code, row.owner, name, G_Option.OpenMode, true, 0);
        }
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------
// Text conversions

void TEditCommands::Format() {
    TqzMemo* memo = ActiveMemo();
    if (!memo || memo->isReadOnly())
        return;
    for (int line = 0; line < memo->lines(); ++line)
        if (lineLength(memo, line) > 10000) {
            ShowMessageBox(tr("1行の文字数が10000文字を超えているため、整形できません。"),
                           mb::ICONWARNING | mb::OK);
            return;
        }
    const SqlFormatOptions options = SqlFormatOptionsOf(G_FormatOption);
    if (!memo->hasSelectedText()) {
        memo->selectAll(true);
    } else {
        // From the start of the line the selection begins on.
        int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
        memo->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        memo->setSelection(lineFrom, 0, lineTo, indexTo);
    }
    // The blanks and line breaks that end the selection stay as they are: the
    // formatter drops them, and the formatted text would run into the word
    // after the selection.
    const QString selected = memo->selectedText();
    qsizetype end = selected.size();
    while (end > 0 && sqllex::IsLineSpace(selected[end - 1]))
        --end;
    memo->replaceSelectedText(FormatSQLText(selected.left(end), options) + selected.mid(end));
}

bool TEditCommands::ConvertEditSelection(QWidget* control,
                                         const std::function<QString(const QString&)>& convert) {
    if (QLineEdit* edit = lineEditOf(control)) {
        const int start = edit->selectionStart();
        const int length = int(edit->selectedText().size());
        if (start < 0)
            return true;
        edit->insert(convert(edit->selectedText()));
        edit->setSelection(start, length);
        return true;
    }
    auto convertCursor = [&](QTextCursor cursor, auto* edit) {
        const int start = cursor.selectionStart();
        const int length = cursor.selectionEnd() - start;
        cursor.insertText(convert(cursor.selectedText()));
        cursor.setPosition(start);
        cursor.setPosition(std::min<int>(start + length, edit->document()->characterCount() - 1),
                           QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    };
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        convertCursor(edit->textCursor(), edit);
        return true;
    }
    if (auto* edit = qobject_cast<QTextEdit*>(control)) {
        convertCursor(edit->textCursor(), edit);
        return true;
    }
    return false;
}

void TEditCommands::Convert(const std::function<QString(const QString&)>& convert) {
    TqzMemo* memo = ActiveMemo();
    if (!memo) {
        ConvertEditSelection(ActiveControl(), convert);
        UpdateActions();
        return;
    }
    if (memo->SelectionMode() == smBox || memo->isReadOnly())
        return;
    const QString selected = memo->selectedText();
    if (selected.size() > 100000) {
        ShowMessageBox(tr("変換する文字列は100000文字以内にしてください。"), mb::ICONWARNING | mb::OK);
        return;
    }
    try {
        const long start = memo->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        memo->replaceSelectedText(convert(selected));
        // The selection keeps its start and its length in UTF-16 units, as the
        // text measures it (a character beyond the 16-bit range counts two).
        long end = memo->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, start,
                                       long(selected.size()));
        if (end <= 0 && !selected.isEmpty())
            end = memo->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        memo->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
    } catch (...) {
        ShowMessageBox(tr("文字列の変換に失敗しました。"), mb::ICONERROR | mb::OK);
    }
    UpdateActions();
}

void TEditCommands::Indent(bool forward) {
    TqzMemo* memo = ActiveMemo();
    if (!memo || memo->isReadOnly())
        return;
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    if (memo->hasSelectedText()) {
        memo->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        if (indexTo == 0 && lineTo > lineFrom)
            --lineTo;  // a selection ending at a line start leaves that line alone
    } else {
        memo->getCursorPosition(&lineFrom, &indexFrom);
        lineTo = lineFrom;
    }
    memo->beginUndoAction();
    for (int line = lineFrom; line <= lineTo; ++line)
        forward ? memo->indent(line) : memo->unindent(line);
    memo->endUndoAction();
    // The lines are selected to their ends by position: a line's length in
    // UTF-16 units overshoots its end when it holds a character beyond the
    // 16-bit range, and the next command would then take in the next line.
    if (memo->hasSelectedText() || lineTo > lineFrom)
        memo->SendScintilla(QsciScintillaBase::SCI_SETSEL,
                            memo->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lineFrom),
                            memo->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, lineTo));
    UpdateActions();
}

// ---------------------------------------------------------------------------
// Macros

void TEditCommands::MacroRec() {
    TqzMemo* memo = ActiveMemo();
    if (!memo || !memo->MacroList())
        return;
    if (memo->MacroList()->Status() == TqzMacroStatus::msRecording)
        memo->EndMacroRec();
    else
        memo->BeginMacroRec();
}

void TEditCommands::MacroExec() {
    TqzMemo* memo = ActiveMemo();
    if (memo && memo->MacroList() && memo->MacroList()->Status() == TqzMacroStatus::msWaiting)
        memo->ExecMacro();
}

void TEditCommands::MacroSave() {
    QPointer<TqzMemo> memo = ActiveMemo();
    if (!memo || !memo->MacroList())
        return;
    if (memo->MacroList()->Status() == TqzMacroStatus::msRecording &&
        ShowMessageBox(tr("マクロを記録中ですがマクロファイルを保存してよろしいですか？"),
                       mb::ICONWARNING | mb::YESNO) != mb::IDYES)
        return;
    const QString first = tr("QZマクロファイル(*.qzmcr)");
    const QString all = tr("すべてのファイル(*.*)");
    QString chosenFilter;
    QString path = qzo::platform::AskSaveFile(m_main, tr("名前を付けて保存"), QString(), {first, all},
                                              QStringLiteral("QZマクロ.qzmcr"),
                                              QStringLiteral("dlgMacroSave"), &chosenFilter);
    if (path.isEmpty() || !memo)
        return;
    if (!HasKnownFileExt(path))
        path += chosenFilter == all ? QStringLiteral(".txt") : QStringLiteral(".qzmcr");
    QString error;
    if (!memo->SaveMacroFile(path, &error)) {
        ShowMessageBox(tr("ファイルを書き込めませんでした。\r\n%1\r\n%2").arg(path, error),
                       mb::ICONERROR | mb::OK);
        return;
    }
    ShowMessageBox(tr("ファイルを出力しました。"), mb::ICONINFORMATION | mb::OK);
}

void TEditCommands::MacroLoad() {
    QPointer<TqzMemo> memo = ActiveMemo();
    if (!memo || memo->isReadOnly())
        return;
    if (memo->MacroList() && memo->MacroList()->Status() == TqzMacroStatus::msRecording &&
        ShowMessageBox(tr("マクロを記録中ですがマクロファイルを開いてよろしいですか？"),
                       mb::ICONWARNING | mb::YESNO) != mb::IDYES)
        return;
    const QString file = qzo::platform::AskOpenFile(
        m_main, tr("マクロを開く"), QString(), {tr("QZマクロファイル(*.qzmcr)"), tr("すべてのファイル(*.*)")},
        QString(), QStringLiteral("dlgMacroOpen"));
    if (file.isEmpty() || !memo)
        return;
    if (!memo->LoadMacroFile(file))
        ShowMessageBox(tr("キーマクロファイルを読み込めませんでした。"), mb::ICONWARNING | mb::OK);
}

// ---------------------------------------------------------------------------
// Replace dialog

void TEditCommands::Replace(const QString& findText, const QString& replaceText, bool matchCase, bool all) {
    TqzMemo* memo = ActiveMemo();
    if (!memo || memo->isReadOnly() || findText.isEmpty())
        return;
    TSearchOptions options{sfrDown};
    options.set(sfrMatchCase, matchCase);
    if (all) {
        const int count = memo->ReplaceAll(findText, replaceText, options);
        ShowMessageBox(tr("%1個の置換を行いました。").arg(count), mb::ICONINFORMATION | mb::OK);
        return;
    }
    if (memo->hasSelectedText() &&
        memo->selectedText().compare(findText, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
        memo->replaceSelectedText(replaceText);
    if (!memo->Search(findText, options))
        ShowMessageBox(tr("検索文字列%1は見つかりませんでした。").arg(findText), mb::ICONWARNING | mb::OK);
}

}  // namespace qzo::shell
