#pragma once
// Values that travel between the program and the server: field types as the
// server names them, the date-time shape of DATE and TIMESTAMP, and one small
// variant for bind values and single field reads.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <memory>
#include <variant>

namespace qzo::db {

// The server's column and parameter types.
enum class FieldType : quint8 {
    Unknown,
    Varchar2,
    NVarchar2,
    Char,
    NChar,
    Long,
    Number,
    Integer,  // a parameter bound as a native integer
    BinaryFloat,
    BinaryDouble,
    Date,
    Timestamp,
    TimestampTZ,
    TimestampLTZ,
    IntervalYM,
    IntervalDS,
    Raw,
    LongRaw,
    Clob,
    NClob,
    Blob,
    BFile,
    RowId,
    Cursor,
    String = Varchar2,
};

bool isCharacterType(FieldType type);
bool isLobType(FieldType type);
bool isDateTimeType(FieldType type);

// DATE and TIMESTAMP without the time-zone conversions of QDateTime: the wall
// clock as the server keeps it, to the nanosecond, with the zone offset when the
// type carries one.
struct OraDateTime {
    qint64 seconds = 0;  // seconds since 0001-01-01 00:00:00 of the proleptic calendar
    quint32 nanos = 0;
    qint16 tzMinutes = 0;
    bool hasTz = false;

    static OraDateTime fromDateTime(const QDateTime& dt);  // wall clock of dt, ms precision
    static OraDateTime fromParts(const QDate& date, const QTime& time, quint32 nanos = 0);
    QDate date() const;
    QTime time() const;            // to the millisecond
    QDateTime toDateTime() const;  // local wall clock; with hasTz, at that offset
    // "YYYY-MM-DD HH24:MI:SS" and, when nanos or forced, ".FFFFFFFFF"
    QString toString(bool withFraction = false) const;
    bool operator==(const OraDateTime&) const = default;
};

// A large-object value. The scripted server and small values keep the content in
// memory; the client driver reads it from the server when asked.
class LobLocator {
public:
    virtual ~LobLocator() = default;
    virtual bool isBinary() const = 0;
    virtual qint64 length() = 0;  // characters (CLOB) or bytes (BLOB)
    virtual QString readText() = 0;
    virtual QByteArray readBytes() = 0;
    // Whether reading the content is a round trip to the server (the calls of
    // the session then belong to its connection; see Connection::ReadLobText).
    virtual bool readsFromServer() const { return false; }
};
using LobPtr = std::shared_ptr<LobLocator>;

LobPtr makeMemoryLob(const QString& text);
LobPtr makeMemoryLob(const QByteArray& bytes);
// A binary LOB's content as text: its bytes in upper-case hex, as the server
// shows a BLOB to a client that reads it as characters (and as HEXTORAW reads
// it back).
QString binaryLobText(const QByteArray& bytes);

// One value: NULL, an integer, a NUMBER kept exactly as its decimal text, a
// binary float, a string, a date-time, bytes, a LOB, or a ROWID.
// A number's text read as a double, as QString::toDouble reads it, but the
// plain forms a server writes ("-1.5", "2E+20") without its general (and
// slow) conversion.
double NumberTextToDouble(QStringView text, bool* ok = nullptr);

class Value {
public:
    enum class Kind : quint8 { Null, Integer, Number, Float, String, DateTime, Bytes, Lob, RowId };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : m_kind(Kind::Integer), m_data(qint64(v)) {}
    Value(qint64 v) : m_kind(Kind::Integer), m_data(v) {}
    Value(double v) : m_kind(Kind::Float), m_data(v) {}
    Value(const QString& s) : m_kind(Kind::String), m_data(s) {}
    Value(const char* s) : m_kind(Kind::String), m_data(QString::fromUtf8(s)) {}
    Value(const QByteArray& b) : m_kind(Kind::Bytes), m_data(b) {}
    Value(const OraDateTime& d) : m_kind(Kind::DateTime), m_data(d) {}
    Value(const QDateTime& d) : Value(OraDateTime::fromDateTime(d)) {}
    Value(const QDate& d) : Value(OraDateTime::fromParts(d, QTime(0, 0))) {}
    Value(LobPtr lob) : m_kind(lob ? Kind::Lob : Kind::Null) {
        if (lob)
            m_data = std::move(lob);
    }

    static Value number(const QString& exactText) { return Value(Kind::Number, exactText); }
    static Value rowId(const QString& text) { return Value(Kind::RowId, text); }

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }

    // NULL gives ""; NUMBER its exact text. A LOB's content is read here: for one
    // on the server, on the user-interface thread, use Connection::ReadLobText.
    QString toString() const;
    // The text of a String, Number or RowId value without a copy; empty otherwise.
    QStringView textView() const {
        if (auto* s = std::get_if<QString>(&m_data))
            return QStringView(*s);
        return QStringView();
    }
    qint64 toInteger(bool* ok = nullptr) const;
    double toDouble(bool* ok = nullptr) const;
    OraDateTime toOraDateTime() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;
    LobPtr toLob() const;

    // Same kind and same content (NUMBER compares as text). Two LOBs are equal
    // as one locator, or by content when both are held in memory.
    bool operator==(const Value& other) const;

private:
    Value(Kind kind, const QString& text) : m_kind(kind), m_data(text) {}
    Kind m_kind = Kind::Null;
    std::variant<std::monostate, qint64, double, QString, QByteArray, OraDateTime, LobPtr> m_data;
};

// NUMBER text as the server prints it: no exponent, no trailing zeros of a
// fraction, no leading "+". Exact for integers of any size; a double is the
// shortest text that reads back as the same double.
QString numberText(qint64 v);
QString numberText(double v);
// A number written with an exponent ("1.5E-130") as plain decimal text, digit
// for digit: a double on the way would keep 17 of a NUMBER's 38 digits and turn
// 1E-130 into 0. Empty when the exponent is beyond any NUMBER or double.
QString plainNumberText(const QString& text);

}  // namespace qzo::db
