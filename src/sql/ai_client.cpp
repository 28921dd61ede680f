#include "sql/ai_client.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/system_info.h"
#include "connection/object_window.h"
#include "db/query.h"
#include "platform/dialogs.h"
#include "platform/network.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::sql {

namespace {

QByteArray JsonString(const QString& s) {
    // A one-element array gives the escaped string; its brackets are cut off.
    const QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QString ValueAsString(const QJsonValue& v) {
    if (v.isString())
        return v.toString();
    if (v.isDouble() || v.isBool())
        return v.toVariant().toString();
    if (v.isNull() || v.isUndefined())
        return {};
    return QString::fromUtf8(v.isObject() ? QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)
                                          : QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
}

}  // namespace

QString AIOperationName(TqzApiType apiType) {
    switch (apiType) {
    case atSyntaxCheck: return QStringLiteral("syntaxcheck");
    case atSqlFormat: return QStringLiteral("sqlformat");
    case atAnyPrompt: return QStringLiteral("anyprompt");
    case atSqlGenerateTableList: return QStringLiteral("sqlgenerate-tablelist");
    case atSqlGenerate: return QStringLiteral("sqlgenerate");
    }
    return {};
}

bool IsBlankAIInput(TqzApiType apiType, const QString& sql, const QString& prompt) {
    switch (apiType) {
    case atSyntaxCheck:
    case atSqlFormat: return sql.trimmed().isEmpty();
    case atAnyPrompt: return sql.trimmed().isEmpty() || prompt.trimmed().isEmpty();
    case atSqlGenerateTableList:
    case atSqlGenerate: return false;
    }
    return false;
}

void TOrderedJson::Add(const QString& key, QByteArray json) {
    for (auto& m : m_members)
        if (m.first == key) {
            m.second = std::move(json);
            return;
        }
    m_members.emplace_back(key, std::move(json));
}

void TOrderedJson::AddString(const QString& key, const QString& value) {
    Add(key, JsonString(value));
}

void TOrderedJson::AddNumber(const QString& key, qint64 value) {
    Add(key, QByteArray::number(value));
}

void TOrderedJson::AddObject(const QString& key, const TOrderedJson& value) {
    Add(key, value.ToJson());
}

void TOrderedJson::MoveToEnd(const QString& key, const QString& value) {
    std::erase_if(m_members, [&](const auto& m) { return m.first == key; });
    AddString(key, value);
}

bool TOrderedJson::Contains(const QString& key) const {
    return std::any_of(m_members.begin(), m_members.end(), [&](const auto& m) { return m.first == key; });
}

QByteArray TOrderedJson::ToJson() const {
    QByteArray out = "{";
    bool first = true;
    for (const auto& [key, value] : m_members) {
        if (!first)
            out += ',';
        first = false;
        out += JsonString(key);
        out += ':';
        out += value;
    }
    out += '}';
    return out;
}

TOrderedJson BuildAIRequestBody(TqzApiType apiType, const QString& sql, const QString& prompt,
                                const QString& qzVer, const TFormatOption& format) {
    TOrderedJson json;
    json.AddString(QStringLiteral("QZVer"), qzVer);
    json.AddNumber(QStringLiteral("LanguageType"), 1);
    switch (apiType) {
    case atSyntaxCheck: json.AddString(QStringLiteral("Sql"), sql); break;
    case atSqlFormat: {
        TOrderedJson option;
        option.AddNumber(QStringLiteral("ItemReturn"), format.ItemReturn);
        option.AddNumber(QStringLiteral("CommaPos"), format.CommaPos);
        option.AddNumber(QStringLiteral("AndPos"), format.AndPos);
        option.AddNumber(QStringLiteral("ReserveTrans"), format.ReserveTrans);
        option.AddNumber(QStringLiteral("ItemTrans"), format.ItemTrans);
        option.AddNumber(QStringLiteral("ReservePos"), format.ReservePos);
        option.AddNumber(QStringLiteral("Indent"), format.Indent);
        json.AddObject(QStringLiteral("Option"), option);
        json.AddString(QStringLiteral("Sql"), sql);
        break;
    }
    case atAnyPrompt:
        json.AddString(QStringLiteral("Sql"), sql);
        json.AddString(QStringLiteral("Prompt"), prompt);
        break;
    case atSqlGenerateTableList:
    case atSqlGenerate:
        json.AddString(QStringLiteral("TableList"), sql);
        json.AddString(QStringLiteral("Prompt"), prompt);
        break;
    }
    return json;
}

TAIResult ParseAIResponse(int httpStatus, const QByteArray& body, const QString& contentType) {
    QByteArray utf8 = body;
    const int at = contentType.indexOf(QStringLiteral("charset="), 0, Qt::CaseInsensitive);
    if (at >= 0) {
        QString charset = contentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        charset.remove(QLatin1Char('"'));
        if (charset.compare(QStringLiteral("utf-8"), Qt::CaseInsensitive) != 0) {
            QStringDecoder decoder(charset.toLatin1().constData());
            if (decoder.isValid())
                utf8 = QString(decoder(body)).toUtf8();
        }
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    const TAIResult generic{QString(), AIErrorText()};
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return generic;
    const QJsonObject obj = doc.object();
    if (!obj.contains(QStringLiteral("MessageID")) || !obj.contains(QStringLiteral("Message")))
        return generic;
    TAIResult result{ValueAsString(obj.value(QStringLiteral("MessageID"))),
                     ValueAsString(obj.value(QStringLiteral("Message")))};
    const bool statusOk = httpStatus >= 200 && httpStatus < 300;
    if (!statusOk && (result.MessageID == QStringLiteral("OK") || result.MessageID.isEmpty()))
        return generic;
    // A success carries the text (or, for the syntax check, the object) that
    // replaces the user's SQL; anything else is no answer to apply.
    const QJsonValue message = obj.value(QStringLiteral("Message"));
    if (result.MessageID == QStringLiteral("OK") && !message.isString() && !message.isObject())
        return generic;
    return result;
}

bool ParseTableListLine(const QString& line, TTableListLine& out) {
    const int dot = line.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString rest = line.mid(dot + 1);
    const int paren = rest.indexOf(QLatin1Char('('));
    if (paren < 0 || !rest.endsWith(QLatin1Char(')')))
        return false;
    out.owner = line.left(dot);
    out.name = rest.left(paren);
    out.type = rest.mid(paren + 1, rest.size() - paren - 2);
    return true;
}

QString TableDefinitionSql(const QString& type) {
    if (type == QStringLiteral("TABLE") || type == QStringLiteral("VIEW"))
        return QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE"
                              " FROM ALL_TAB_COLUMNS"
                              " WHERE OWNER = :OWNER"
                              " AND TABLE_NAME = :TABLE_NAME"
                              "  ORDER BY COLUMN_ID");
    if (type == QStringLiteral("SYNONYM"))
        return QStringLiteral("SELECT T.COLUMN_NAME, T.DATA_TYPE"
                              " FROM USER_SYNONYMS S, ALL_TAB_COLUMNS T"
                              " WHERE S.TABLE_NAME = T.TABLE_NAME"
                              " AND T.OWNER = S.TABLE_OWNER"
                              " AND S.TABLE_OWNER = :OWNER"
                              " AND S.SYNONYM_NAME = :SYNONYM_NAME"
                              " ORDER BY T.COLUMN_ID");
    return {};
}

QString GetTableDefinitionList(TfrmObject* connection, const QString& tables, int maxLength) {
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    qzo::platform::WaitCursor wait;
    const QStringList lines = tables.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines) {
        TTableListLine item;
        if (!ParseTableListLine(line, item))
            continue;
        const QString sql = TableDefinitionSql(item.type);
        if (sql.isEmpty())
            continue;
        out += item.name + crlf + QStringLiteral("(") + crlf;
        qzo::db::Query* q = connection->OpenSQL(sql, QStringList{item.owner, item.name});
        for (; !q->Eof(); q->Next())
            out += q->Fields(0).AsString() + QStringLiteral(" ") + q->Fields(1).AsString() + crlf;
        q->Close();
        out += QStringLiteral(")") + crlf;
        if (out.size() > maxLength)
            break;
    }
    if (out.size() > maxLength)
        out.truncate(maxLength);
    return out;
}

// ---------------------------------------------------------------------------
// TAIClient

int AIConnectTimeoutSeconds() {
    int seconds = 5;
    TqzRegistry& reg = qzRegistry();
    try {
        if (reg.OpenKey(kQzRegKey, false)) {
            seconds = reg.GetInteger(QStringLiteral("AIConnectTimeout"), seconds);
            reg.CloseKey();
        }
    } catch (...) {
        reg.CloseKey();
    }
    return seconds >= 1 && seconds <= 600 ? seconds : 5;
}

void SetAIConnectTimeoutSeconds(int seconds) {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey, true))
        return;
    try {
        reg.WriteInteger(QStringLiteral("AIConnectTimeout"), seconds);
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

TAIClient::TAIClient(QObject* parent)
    : QObject(parent),
      m_session(qzo::platform::net::network().NewSession(qzo::platform::net::Proxy::Application)) {
    m_connectDeadline = new QTimer(this);
    m_connectDeadline->setSingleShot(true);
    connect(m_connectDeadline, &QTimer::timeout, this, [this] {
        // Nobody took the request: no route to the service.
        if (m_exchange) {
            m_unreachable = true;
            m_exchange->Abort();
        }
    });
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        // The whole exchange of one request took longer than its time-out.
        if (m_exchange) {
            m_timedOut = true;
            m_exchange->Abort();
        }
    });
}

// The exchange goes first (dropping its request without a callback), then the
// session it belongs to.
TAIClient::~TAIClient() {
    m_exchange.reset();
}

void TAIClient::Cancel() {
    if (m_finished)
        return;
    m_cancelled = true;
    if (m_exchange)
        m_exchange->Abort();  // its end finishes the request
    else
        Finish({});
}

void TAIClient::Start(TqzApiType apiType, const QString& sql, const QString& prompt) {
    m_apiType = apiType;
    m_finished = false;
    m_cancelled = false;
    m_result = {};
    if (IsBlankAIInput(apiType, sql, prompt)) {
        Finish({QStringLiteral("OK"), QString()});
        return;
    }
    if (m_baseUrl.isEmpty())
        m_baseUrl = GetAIServiceURL();
    const QString version =
        GetFileVersionValue(QCoreApplication::applicationFilePath(), 3, QStringLiteral("Unknown"));
    m_json = BuildAIRequestBody(apiType, sql, prompt, version.isEmpty() ? QStringLiteral("Unknown") : version,
                                G_FormatOption);
    Post();
}

void TAIClient::Post() {
    qzo::platform::net::Request request;
    request.method = qzo::platform::net::Method::Post;
    request.url = QUrl(m_baseUrl + AIOperationName(m_apiType));
    request.contentType = "application/json; charset=UTF-8";
    request.body = m_json.ToJson();
    request.transferTimeoutMs = m_timeoutMs;
    m_timedOut = false;
    m_unreachable = false;
    m_exchange = m_session->Send(
        request, [this] { m_connectDeadline->stop(); },
        [this](const qzo::platform::net::Answer& answer) { Completed(answer); });
    m_connectDeadline->start(m_connectTimeoutMs);
    // Connecting and answering each get the time-out; the deadline covers both.
    m_deadline->start(2 * m_timeoutMs);
}

void TAIClient::Completed(const qzo::platform::net::Answer& answer) {
    using qzo::platform::net::Failure;
    m_deadline->stop();
    m_connectDeadline->stop();
    m_exchange.reset();
    if (m_cancelled) {
        Finish({});
        return;
    }
    if (m_unreachable || answer.failure == Failure::NoRoute) {
        Finish({QString(), AIUnreachableText()});
        return;
    }
    if (m_timedOut || answer.failure == Failure::Timeout ||
        (answer.failure == Failure::Canceled && !answer.status)) {
        Finish({QString(), AITimeoutText()});
        return;
    }
    if (!answer.status) {
        // No answer from a server at all (refused, name, TLS).
        Finish({QString(), AIErrorText()});
        return;
    }
    TAIResult result = ParseAIResponse(*answer.status, answer.body, answer.contentType);
    if (m_apiType == atSqlGenerateTableList && result.MessageID == QStringLiteral("OK")) {
        QString definitions;
        try {
            definitions = m_tableDefinitions ? m_tableDefinitions(result.Message) : QString();
        } catch (...) {
            Finish({QString(), AIErrorText()});
            return;
        }
        m_apiType = atSqlGenerate;
        m_json.MoveToEnd(QStringLiteral("TableList"), definitions);
        Post();
        return;
    }
    Finish(result);
}

void TAIClient::Finish(const TAIResult& result) {
    m_result = result;
    m_finished = true;
    emit Finished();
}

// ---------------------------------------------------------------------------
// TfrmAI

TfrmAI::TfrmAI(QWidget* owner, TqzApiType apiType, const QString& sql, const QString& prompt)
    : QDialog(owner ? owner->window() : nullptr, Qt::FramelessWindowHint | Qt::Dialog), m_owner(owner),
      m_apiType(apiType), m_sql(sql), m_prompt(prompt) {
    setObjectName(QStringLiteral("frmAI"));
    setWindowTitle(tr("ChatGPTの実行"));
    setFixedSize(203, 151);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qzo::app::SchemeColor(qzo::app::TSchemeRole::AIWaitPanel));
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    indExec = new QProgressBar(this);
    indExec->setObjectName(QStringLiteral("indExec"));
    indExec->setRange(0, 0);  // moves while it waits
    indExec->setTextVisible(false);
    lblGPT = new QLabel(tr("AI実行中です。しばらくお待ちください。"), this);
    lblGPT->setObjectName(QStringLiteral("lblGPT"));
    lblGPT->setWordWrap(true);
    lblGPT->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                              .arg(qzo::app::SchemeColor(qzo::app::TSchemeRole::AIWaitBannerText).name(),
                                   qzo::app::SchemeColor(qzo::app::TSchemeRole::AIWaitBanner).name()));
    btnCancel = new QPushButton(tr("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_client->Cancel(); });
    layout->addWidget(indExec, 1);
    layout->addWidget(lblGPT);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    timAI = new QTimer(this);
    timAI->setObjectName(QStringLiteral("timAI"));
    timAI->setInterval(500);
    connect(timAI, &QTimer::timeout, this, &TfrmAI::timAITimer);
    m_client = new TAIClient(this);
    m_client->SetConnectTimeout(AIConnectTimeoutSeconds() * 1000);
    // the outcome (a cancel too) closes the window at once
    connect(m_client, &TAIClient::Finished, this, [this] {
        if (isVisible())
            timAITimer();
    });
    m_client->SetTableDefinitions([this](const QString& tables) {
        TfrmObject* cw = ConnectionWindow();
        if (!cw)
            throw std::runtime_error("no connection window");
        return GetTableDefinitionList(cw, tables, 100000);
    });
    Place(owner);
}

TfrmAI::~TfrmAI() = default;

TfrmObject* TfrmAI::ConnectionWindow() const {
    for (QWidget* w = m_owner; w; w = w->parentWidget())
        if (auto* form = qobject_cast<TqzForm*>(w))
            return qobject_cast<TfrmObject*>(form->OwnerForm());
    return nullptr;
}

void TfrmAI::Place(QWidget* owner) {
    TfraMemo* frame = nullptr;
    for (QWidget* w = owner; w && !frame; w = w->parentWidget())
        frame = qobject_cast<TfraMemo*>(w);
    if (!frame)
        return;
    const int paletteWidth =
        (frame->pnlToolPalette && frame->pnlToolPalette->isVisible() ? frame->pnlToolPalette->width() : 0) +
        (frame->pnlPaletteOpen && frame->pnlPaletteOpen->isVisible() ? frame->pnlPaletteOpen->width() : 0);
    const int areaWidth = frame->width() - paletteWidth;
    const int areaHeight = frame->height() - (frame->pnlHeader ? frame->pnlHeader->height() : 0);
    const QPoint ref = frame->mapToGlobal(QPoint(0, 0));
    move(ref.x() + areaWidth / 2 - width() / 2, ref.y() + areaHeight / 2 - height() / 2);
}

void TfrmAI::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    IsFirst = true;
    timAI->start();
}

void TfrmAI::timAITimer() {
    if (IsFirst) {
        IsFirst = false;
        if (!m_client->IsFinished())  // not cancelled before it began
            m_client->Start(m_apiType, m_sql, m_prompt);
    }
    if (m_client->IsFinished()) {
        timAI->stop();
        done(QDialog::Accepted);
    }
}

void TfrmAI::closeEvent(QCloseEvent* e) {
    if (!m_client->IsFinished())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void TfrmAI::reject() {
    // Esc ends the wait as the cancel button does.
    if (!m_client->IsFinished())
        m_client->Cancel();
    else
        QDialog::reject();
}

TAIResult TfrmAI::Run(QWidget* owner, TqzApiType apiType, const QString& sql, const QString& prompt) {
    TfrmAI window(owner, apiType, sql, prompt);
    qzo::platform::execModal(&window);
    return window.AIResult();
}

void RegisterAIWindow() {
    qzo::app::catalog().Provide<qzo::app::SvcAIWindow>(
        [](QWidget* owner, TqzApiType apiType, const QString& sql, const QString& prompt) {
            return TfrmAI::Run(owner, apiType, sql, prompt);
        });
}

}  // namespace qzo::sql
