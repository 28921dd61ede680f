#pragma once
// The AI web service client: the request bodies and the reading of answers as
// pure functions, the asynchronous HTTP exchange (TAIClient), the column
// definitions sent with a SQL generation, and the waiting window TfrmAI that runs
// one request modally for the editor frame's AI panel.
//
// The service takes JSON by POST at its base address (GetAIServiceURL) followed
// by the operation name and answers {"MessageID": ..., "Message": ...}; "OK" in
// MessageID is success.

#include "app/options.h"
#include "app/startup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::platform::net {
class Exchange;
class Session;
struct Answer;
}  // namespace qzo::platform::net

namespace qzo::sql {

// The texts of a failed call.
inline QString AIErrorText() {
    return QCoreApplication::translate("qzo::sql::TAIClient", "APIの実行中にエラーが発生しました。");
}
inline QString AITimeoutText() {
    return QCoreApplication::translate(
        "qzo::sql::TAIClient",
        "APIがタイムアウトとなりました。\r\nしばらく待ってからもう一度実行してください。");
}
inline QString AIUnreachableText() {
    return QCoreApplication::translate("qzo::sql::TAIClient",
                                       "インターネットに接続できないため、実行することができません。");
}

// How long a request may wait for the service to take it (a machine without a
// route out waits here), in seconds: the value "AIConnectTimeout" under the
// program's settings key, 5 when it is not set or out of 1..600.
int AIConnectTimeoutSeconds();
void SetAIConnectTimeoutSeconds(int seconds);

// The operation name appended to the base address ("syntaxcheck", ...).
QString AIOperationName(app::TqzApiType apiType);

// A blank text (or, for the free instruction, a blank instruction) is answered
// "OK" with an empty text without asking the service. The generation operations
// are sent even with an empty table list.
bool IsBlankAIInput(app::TqzApiType apiType, const QString& sql, const QString& prompt);

// A JSON object whose members keep the order they were added in (the service
// reads the keys in a fixed order; QJsonObject sorts them). Values are stored as
// their JSON text.
class TOrderedJson {
public:
    void AddString(const QString& key, const QString& value);
    void AddNumber(const QString& key, qint64 value);
    void AddObject(const QString& key, const TOrderedJson& value);
    // Takes the member out and adds it again as the last one.
    void MoveToEnd(const QString& key, const QString& value);
    bool Contains(const QString& key) const;
    QByteArray ToJson() const;  // compact, UTF-8 without byte-order mark

private:
    void Add(const QString& key, QByteArray json);
    std::vector<std::pair<QString, QByteArray>> m_members;
};

// The body of one operation: "QZVer", "LanguageType", then the operation's keys.
// The formatter options go in as "Option" for the format operation only.
TOrderedJson BuildAIRequestBody(app::TqzApiType apiType, const QString& sql, const QString& prompt,
                                const QString& qzVer, const app::TFormatOption& format);

// The outcome of an answer. A body that is no JSON object or lacks one of the two
// keys gives the generic error; so does an HTTP status outside 2xx unless the body
// carries the service's own error code (an error status is never a success).
// contentType decides the decoding (UTF-8 when it names no charset).
app::TAIResult ParseAIResponse(int httpStatus, const QByteArray& body, const QString& contentType = {});

// One line of a table list: OWNER "." NAME "(" TYPE ")". False for a line that
// does not have that form.
struct TTableListLine {
    QString owner;
    QString name;
    QString type;
};
bool ParseTableListLine(const QString& line, TTableListLine& out);

// The column query of a listed object by its type ("TABLE", "VIEW", "SYNONYM");
// empty for any other type. Binds :OWNER then the name.
QString TableDefinitionSql(const QString& type);

// The column definitions of the listed objects, read on the connection window,
// cut to maxLength characters. Lines of another form or type are passed over.
QString GetTableDefinitionList(connection::TfrmObject* connection, const QString& tables, int maxLength);

// One user request against the service: one POST, or for a generation from a
// table list two (the list, then the generation with the column definitions).
// Runs on the calling thread's event loop; Finished() is emitted once. The
// requests go through the network module, which the constructor loads (it
// throws, in words for the user, when the module cannot be loaded).
class TAIClient : public QObject {
    Q_OBJECT
public:
    explicit TAIClient(QObject* parent = nullptr);
    ~TAIClient() override;

    // Time-out of connection and answer, per HTTP request.
    void SetTimeout(int ms) { m_timeoutMs = ms; }
    // How long the service may take to accept a request before it counts as
    // unreachable.
    void SetConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    // Ends the request now; the result is empty (nothing to tell the user).
    void Cancel();
    // Reads the column definitions for the chained generation request.
    void SetTableDefinitions(std::function<QString(const QString& tables)> fn) {
        m_tableDefinitions = std::move(fn);
    }
    void SetBaseUrl(const QString& url) { m_baseUrl = url; }

    void Start(app::TqzApiType apiType, const QString& sql, const QString& prompt);
    bool IsFinished() const { return m_finished; }
    const app::TAIResult& Result() const { return m_result; }

signals:
    void Finished();

private:
    void Post();
    void Completed(const qzo::platform::net::Answer& answer);
    void Finish(const app::TAIResult& result);

    std::unique_ptr<qzo::platform::net::Session> m_session;
    // The request under way; none between requests.
    std::unique_ptr<qzo::platform::net::Exchange> m_exchange;
    QTimer* m_deadline = nullptr;
    QTimer* m_connectDeadline = nullptr;
    int m_connectTimeoutMs = 5000;
    bool m_unreachable = false;
    bool m_cancelled = false;
    std::function<QString(const QString&)> m_tableDefinitions;
    QString m_baseUrl;
    int m_timeoutMs = 100000;
    app::TqzApiType m_apiType = app::atSyntaxCheck;
    TOrderedJson m_json;
    bool m_finished = false;
    bool m_timedOut = false;
    app::TAIResult m_result;
};

// The waiting window: borderless, with an activity indicator; it starts the
// request on its first timer tick and closes itself with the outcome. Its
// cancel button and Esc end the request; closing it otherwise waits for the
// outcome.
class TfrmAI : public QDialog {
    Q_OBJECT
public:
    TfrmAI(QWidget* owner, app::TqzApiType apiType, const QString& sql, const QString& prompt);
    ~TfrmAI() override;

    // Creates the window for the owner, runs it modally and gives its outcome.
    static app::TAIResult Run(QWidget* owner, app::TqzApiType apiType, const QString& sql,
                              const QString& prompt);

    const app::TAIResult& AIResult() const { return m_client->Result(); }
    bool Finished() const { return m_client->IsFinished(); }

    QProgressBar* indExec = nullptr;
    QLabel* lblGPT = nullptr;
    QTimer* timAI = nullptr;
    // Ends the wait (as Esc does).
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

public:
    void reject() override;

private:
    void timAITimer();
    void Place(QWidget* owner);
    connection::TfrmObject* ConnectionWindow() const;

    TAIClient* m_client = nullptr;
    QPointer<QWidget> m_owner;
    app::TqzApiType m_apiType;
    QString m_sql;
    QString m_prompt;
    bool IsFirst = true;
};

// Provides the catalog's AI window service with TfrmAI.
void RegisterAIWindow();

}  // namespace qzo::sql
