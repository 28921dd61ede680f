/*
 * Builds the AI panel inside the widget it is given and turns its buttons into requests to the AI
 * service. The three editing operations share one path: GetSQLforAI checks the text and leaves
 * selected exactly what is sent, Call runs the modal request, and ReplaceSelection puts the answer
 * over that selection, so the order matters. Generation selects the whole editor itself and sends
 * a table list instead of SQL. UpdateActions enables the actions from the UseAI option, the editor
 * text and two flags for empty prompt boxes.
 */
#include "sql/ai_panel.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/startup.h"
#include "connection/object_window.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/sql_log.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "sql/syntax_check_dialog.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::sql {

namespace mb = qzo::platform::mb;

namespace {

// The information page about the AI functions.
const QString kAIHomepage = QStringLiteral("https://www.zentrove.example/qzo/ai/");

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

QPlainTextEdit* MakePromptBox(const char* name, const QString& placeholder, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setPlaceholderText(placeholder);
    box->setFixedHeight(60);
    return box;
}

}  // namespace

// The text contains :OWNER three times, and GetTableList passes the user name three times to
// match, so both must change together. The DROPPED conditions go in only from kOracle10 on, since
// older dictionaries lack that column and would reject the statement.
QString TableListSql(int dbVer) {
    const bool recycle = dbVer >= app::release::kOracle10;
    QString sql = QStringLiteral("SELECT :OWNER, TABLE_NAME, 'TABLE' FROM USER_TABLES");
    if (recycle)
        sql += QStringLiteral(" WHERE DROPPED <> 'YES'");
    // A synonym row pairs the owner of the target table with the synonym's own name. Left out are
    // synonyms for the user's own tables, which the first branch lists already, and those over a
    // database link.
    sql +=
        QStringLiteral(" UNION"
                       " SELECT :OWNER, VIEW_NAME, 'VIEW' FROM USER_VIEWS"
                       " UNION"
                       " SELECT S.TABLE_OWNER, S.SYNONYM_NAME, 'SYNONYM' FROM USER_SYNONYMS S, ALL_TABLES T"
                       " WHERE S.TABLE_OWNER = T.OWNER AND S.TABLE_NAME = T.TABLE_NAME"
                       " AND S.TABLE_OWNER <> :OWNER"
                       " AND S.DB_LINK IS NULL");
    if (recycle)
        sql += QStringLiteral(" AND T.DROPPED <> 'YES'");
    return sql;
}

// The frame's txtSQL must exist already, because its textChanged signal is connected here. The
// timer timAI is not touched before Init or timAITimer runs.
TAIPanel::TAIPanel(TfraMemo* frame, QWidget* content) : QObject(frame), m_frame(frame) {
    setObjectName(QStringLiteral("AIPanel"));
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    scbAI = new QScrollArea(content);
    scbAI->setObjectName(QStringLiteral("scbAI"));
    scbAI->setWidgetResizable(true);
    outer->addWidget(scbAI);
    auto* body = new QWidget(scbAI);
    auto* layout = new QVBoxLayout(body);
    scbAI->setWidget(body);

    auto* head = new QHBoxLayout();
    lblAI = MakeLabel(tr("AIを使用してSQLを編集/生成します。"), "lblAI", body);
    lblAIHomepage = MakeLabel(tr("<u>詳細</u>"), "lblAIHomepage", body);
    lblAIHomepage->setWordWrap(false);
    lblAIHomepage->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
    lblAIHomepage->installEventFilter(this);
    head->addWidget(lblAI, 1);
    head->addWidget(lblAIHomepage, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(head);
    auto* status = new QHBoxLayout();
    lblAIStatusTitle = MakeLabel(tr("AIの使用許可："), "lblAIStatusTitle", body);
    lblAIStatusTitle->setWordWrap(false);
    lblAIStatus = MakeLabel(QStringLiteral("OFF"), "lblAIStatus", body);
    status->addWidget(lblAIStatusTitle);
    status->addWidget(lblAIStatus, 1);
    layout->addLayout(status);
    lblAIStatus2 = MakeLabel(tr("※オプション画面でON/OFFが切り替えできます。"), "lblAIStatus2", body);
    lblAICaution = MakeLabel(tr("※送信情報が学習に利用されることはありません。"), "lblAICaution", body);
    layout->addWidget(lblAIStatus2);
    layout->addWidget(lblAICaution);

    auto action = [this](const char* name, const QString& caption) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    actSyntaxCheck = action("actSyntaxCheck", tr("構文エラーチェック"));
    actSQLFormatAI = action("actSQLFormatAI", tr("SQL整形"));
    actAnyPrompt = action("actAnyPrompt", tr("実行"));
    actSQLGenerate = action("actSQLGenerate", tr("生成"));
    // A click only triggers the action; the action's enabled state does not reach the button by
    // itself, which is why UpdateActions copies it.
    auto button = [](QAction* a, const char* name, QWidget* parent) {
        auto* b = new QPushButton(a->text(), parent);
        b->setObjectName(QString::fromLatin1(name));
        QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
        return b;
    };

    grpSQLEdit = new QGroupBox(tr("SQLの編集"), body);
    grpSQLEdit->setObjectName(QStringLiteral("grpSQLEdit"));
    auto* edit = new QVBoxLayout(grpSQLEdit);
    btnSyntaxCheck = button(actSyntaxCheck, "btnSyntaxCheck", grpSQLEdit);
    btnSQLFormatAI = button(actSQLFormatAI, "btnSQLFormatAI", grpSQLEdit);
    lblAnyPrompt = MakeLabel(tr("その他（以下に指示内容を記載）"), "lblAnyPrompt", grpSQLEdit);
    txtAnyPrompt = MakePromptBox("txtAnyPrompt", tr("例:結合文をINNER JOINに変換"), grpSQLEdit);
    btnAnyPrompt = button(actAnyPrompt, "btnAnyPrompt", grpSQLEdit);
    edit->addWidget(btnSyntaxCheck);
    edit->addSpacing(4);
    edit->addWidget(btnSQLFormatAI);
    edit->addWidget(lblAnyPrompt);
    edit->addWidget(txtAnyPrompt);
    edit->addWidget(btnAnyPrompt, 0, Qt::AlignRight);
    layout->addWidget(grpSQLEdit);

    grpSQLGenerate = new QGroupBox(tr("SQLの自動生成"), body);
    grpSQLGenerate->setObjectName(QStringLiteral("grpSQLGenerate"));
    auto* gen = new QVBoxLayout(grpSQLGenerate);
    lblSQLGenerate = MakeLabel(tr("以下のSQLを自動生成します。"), "lblSQLGenerate", grpSQLGenerate);
    txtSQLGenerate =
        MakePromptBox("txtSQLGenerate", tr("例:今年の売上が高い順に商品一覧表示"), grpSQLGenerate);
    btnSQLGenerate = button(actSQLGenerate, "btnSQLGenerate", grpSQLGenerate);
    gen->addWidget(lblSQLGenerate);
    gen->addWidget(txtSQLGenerate);
    gen->addWidget(btnSQLGenerate, 0, Qt::AlignRight);
    layout->addWidget(grpSQLGenerate);

    btnOption = new QPushButton(tr("オプション"), body);
    btnOption->setObjectName(QStringLiteral("btnOption"));
    layout->addWidget(btnOption, 0, Qt::AlignLeft);
    layout->addStretch(1);

    for (QPlainTextEdit* box : {txtAnyPrompt, txtSQLGenerate})
        box->installEventFilter(this);
    connect(actSyntaxCheck, &QAction::triggered, this, &TAIPanel::actSyntaxCheckExecute);
    connect(actSQLFormatAI, &QAction::triggered, this, &TAIPanel::actSQLFormatAIExecute);
    connect(actAnyPrompt, &QAction::triggered, this, &TAIPanel::actAnyPromptExecute);
    connect(actSQLGenerate, &QAction::triggered, this, &TAIPanel::actSQLGenerateExecute);
    connect(btnOption, &QPushButton::clicked, this, [this] {
        const qzo::app::Catalog& c = qzo::app::catalog();
        if (c.Has<SvcShowOptionPage>())
            c.Get<SvcShowOptionPage>()(9, m_frame->window());
    });
    connect(m_frame->txtSQL, &QsciScintilla::textChanged, this, &TAIPanel::UpdateActions);
}

// Clearing the boxes in code sends them no key or focus event, so the flags have to be reset by
// hand. The last call refreshes the display and starts the timer.
void TAIPanel::Init() {
    txtAnyPrompt->clear();
    txtSQLGenerate->clear();
    L_bAnyPromptTextEmpty = true;
    L_bSQLGenerateTextEmpty = true;
    timAITimer();
}

// Only the click on the homepage label is swallowed. The events of the prompt boxes are passed on,
// so typing and focus work as usual.
bool TAIPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblAIHomepage && event->type() == QEvent::MouseButtonRelease) {
        const qzo::app::Catalog& c = qzo::app::catalog();
        if (c.Has<qzo::app::SvcOpenUrl>())
            c.Get<qzo::app::SvcOpenUrl>()(QUrl(kAIHomepage));
        return true;
    }
    // A box that is being destroyed is no longer a text box (its focus leaves
    // as it goes): nothing of it is read then.
    if (auto* box = qobject_cast<QPlainTextEdit*>(watched);
        box && (box == txtAnyPrompt || box == txtSQLGenerate)) {
        bool& flag = box == txtAnyPrompt ? L_bAnyPromptTextEmpty : L_bSQLGenerateTextEmpty;
        if (event->type() == QEvent::KeyRelease) {
            // Blanks alone count as text in the description box while it is focused.
            flag =
                box == txtAnyPrompt ? box->toPlainText().trimmed().isEmpty() : box->toPlainText().isEmpty();
            UpdateActions();
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box applies the strict test to both: three blanks in txtSQLGenerate keep
            // actSQLGenerate enabled while typing, then disable it here.
            flag = box->toPlainText().trimmed().isEmpty();
            UpdateActions();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TAIPanel::timAITimer() {
    m_frame->timAI->stop();
    const bool on = G_Option.UseAI;
    for (QGroupBox* group : {grpSQLEdit, grpSQLGenerate}) {
        group->setEnabled(on);
        // The buttons are passed over because each has further conditions, which UpdateActions
        // applies below.
        for (QWidget* w : group->findChildren<QWidget*>())
            if (!qobject_cast<QPushButton*>(w))
                w->setEnabled(on);
    }
    lblAIStatus->setText(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // ON in the notice colour, OFF in the error colour: readable in both schemes.
    lblAIStatus->setStyleSheet(QStringLiteral("color: %1;")
                                   .arg(qzo::app::SchemeColor(on ? qzo::app::TSchemeRole::NoticeText
                                                                 : qzo::app::TSchemeRole::ErrorText)
                                            .name()));
    UpdateActions();
    m_frame->timAI->start();
}

// Generation needs no editor text: with an empty editor and a description typed in, actSQLGenerate
// is the only action enabled. This reads the cached flags, not the boxes, so whatever changes a
// box must update its flag before calling it.
void TAIPanel::UpdateActions() {
    const bool on = G_Option.UseAI;
    const bool hasText = m_frame->txtSQL->HasText();
    actSyntaxCheck->setEnabled(on && hasText);
    actSQLFormatAI->setEnabled(on && hasText);
    actAnyPrompt->setEnabled(on && hasText && !L_bAnyPromptTextEmpty);
    actSQLGenerate->setEnabled(on && !L_bSQLGenerateTextEmpty);
    btnSyntaxCheck->setEnabled(actSyntaxCheck->isEnabled());
    btnSQLFormatAI->setEnabled(actSQLFormatAI->isEnabled());
    btnAnyPrompt->setEnabled(actAnyPrompt->isEnabled());
    btnSQLGenerate->setEnabled(actSQLGenerate->isEnabled());
}

// An empty result tells the caller to stop: either a message has been shown here or there was no
// text to send. Callers rely on the selection this leaves in the editor, since the answer will
// replace it.
QString TAIPanel::GetSQLforAI() {
    TqzMemo* memo = m_frame->txtSQL;
    const TAIEntry& entry = AIEntry();
    if (entry.IsConnected && !entry.IsConnected()) {
        ShowMessageBox(tr("インターネットに接続できないため、実行することができません。"), mb::ICONERROR);
        return {};
    }
    // Checks the whole editor text, even if only a selection will be sent. A line of 10000
    // characters passes, one of 10001 is refused.
    const QStringList lines = memo->Text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines)
        if (line.size() > 10000) {
            ShowMessageBox(tr("1行の文字数が10000文字を超えているため、実行できません。"), mb::ICONWARNING);
            return {};
        }
    QString text;
    if (memo->hasSelectedText()) {
        int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
        memo->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        memo->setSelection(lineFrom, 0, lineTo, indexTo);
        text = memo->selectedText();
    } else {
        // With no selection everything is selected, so the answer replaces the whole text instead
        // of being inserted at the caret.
        memo->selectAll(true);
        text = memo->Text();
    }
    // A password typed into the SQL (IDENTIFIED BY, a CONNECT line) is for the
    // server only, never for a web service. Sent masked, the answer would come
    // back with the mask in its place and replace what was typed.
    if (qzo::db::SqlForLog(text) != text) {
        ShowMessageBox(
            tr("パスワードを含むSQLはAIに送信できません。パスワードを除いてから実行してください。"),
            mb::ICONWARNING);
        return {};
    }
    return text;
}

QString TAIPanel::GetTableList(int maxLength) {
    TfrmObject* cw = m_frame->OwnerConnection();
    if (!cw)
        return {};
    qzo::platform::WaitCursor wait;
    const QString user = cw->dbsMain()->Params().UserName();
    // The three values fill the three :OWNER placeholders of TableListSql. A row HR, EMP, TABLE
    // becomes the line HR.EMP(TABLE).
    qzo::db::Query* q = cw->OpenSQL(TableListSql(cw->DBVer), QStringList{user, user, user});
    QStringList lines;
    for (; !q->Eof(); q->Next())
        lines << q->Fields(0).AsString() + QStringLiteral(".") + q->Fields(1).AsString() +
                     QStringLiteral("(") + q->Fields(2).AsString() + QStringLiteral(")");
    q->Close();
    // The limit counts the two-character line breaks too, and the cut ignores line ends, so the
    // last line may come out incomplete.
    QString list = lines.join(QStringLiteral("\r\n"));
    if (list.size() > maxLength)
        list.truncate(maxLength);
    return list;
}

// Runs the request modally and reports a failure itself, so callers only have to stop on false.
// *message is written only on success.
bool TAIPanel::Call(int apiType, const QString& sql, const QString& prompt, QString* message) {
    const TAIResult r = ShowAIWindow(TqzApiType(apiType), sql, prompt);
    if (r.MessageID == QStringLiteral("OK")) {
        *message = r.Message;
        return true;
    }
    // An error with an ID shows as ID:text, for example E1:Busy, and one without an ID shows the
    // text alone. If both are empty, as after a cancelled request, nothing is shown.
    if (!r.MessageID.isEmpty())
        ShowMessageBox(r.MessageID + QStringLiteral(":") + r.Message, mb::ICONERROR);
    else if (!r.Message.isEmpty())
        ShowMessageBox(r.Message, mb::ICONERROR);
    return false;
}

void TAIPanel::ReplaceSelection(const QString& text) {
    m_frame->txtSQL->replaceSelectedText(text);
}

// The answer to this operation is itself JSON, and nothing is replaced until the user has seen it
// in the TfrmSyntaxCheck window.
void TAIPanel::actSyntaxCheckExecute() {
    const QString sql = GetSQLforAI();
    if (sql.isEmpty())
        return;
    QString message;
    if (!Call(atSyntaxCheck, sql, QString(), &message))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8());
    const QJsonObject obj = doc.object();
    if (!doc.isObject() || !obj.value(QStringLiteral("IsError")).isBool() ||
        !obj.value(QStringLiteral("Description")).isString() ||
        !obj.value(QStringLiteral("Sql")).isString()) {
        // An answer of another form changes nothing.
        ShowMessageBox(tr("APIの実行中にエラーが発生しました。"), mb::ICONERROR);
        return;
    }
    QString description = obj.value(QStringLiteral("Description")).toString();
    const QString fixed = obj.value(QStringLiteral("Sql")).toString();
    if (!obj.value(QStringLiteral("IsError")).toBool())
        description = tr("構文エラーは見つかりませんでした。");
    // Only the result 1 applies the correction. The empty test matters because replacing with an
    // empty text would delete the selected SQL.
    if (TfrmSyntaxCheck::ShowWindow(m_frame->window(), description, fixed) == 1 && !fixed.isEmpty())
        ReplaceSelection(fixed);
    // Runs whether or not the text was replaced, and also drops the selection that GetSQLforAI
    // made.
    m_frame->txtSQL->setCursorPosition(0, 0);
}

void TAIPanel::actSQLFormatAIExecute() {
    const QString sql = GetSQLforAI();
    if (sql.isEmpty())
        return;
    QString message;
    if (Call(atSqlFormat, sql, QString(), &message))
        ReplaceSelection(message);
}

// A blank instruction is answered OK with an empty text, which would wipe the selection;
// L_bAnyPromptTextEmpty keeps the action disabled in that case.
void TAIPanel::actAnyPromptExecute() {
    const QString sql = GetSQLforAI();
    if (sql.isEmpty())
        return;
    QString message;
    if (Call(atAnyPrompt, sql, txtAnyPrompt->toPlainText(), &message))
        ReplaceSelection(message);
}

// Sends no editor SQL: the sql argument carries the table list. A partial selection is extended to
// the whole text, so a successful answer replaces everything in the editor.
void TAIPanel::actSQLGenerateExecute() {
    TqzMemo* memo = m_frame->txtSQL;
    if (!memo->Text().isEmpty())
        memo->selectAll(true);
    const QString tables = GetTableList(100000);
    QString message;
    // An empty list, as when there is no connection window, selects the plain operation, which
    // needs no column definitions.
    if (Call(tables.isEmpty() ? atSqlGenerate : atSqlGenerateTableList, tables, txtSQLGenerate->toPlainText(),
             &message)) {
        // with nothing selected the answer goes in at the caret
        ReplaceSelection(message);
    }
}

}  // namespace qzo::sql
