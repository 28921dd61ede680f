#include "tools/testdata/row_generator.h"

#include "tools/testdata/value_gen.h"

#include "app/db_probes.h"
#include "app/text_services.h"
#include "platform/application.h"
#include "platform/clock.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tools {

namespace {

bool IsNationalType(const QString& dataType) {
    return dataType == QLatin1String("NCHAR") || dataType == QLatin1String("NVARCHAR2") ||
           dataType == QLatin1String("NCLOB");
}

// The parameter type of a column's values. The date rules give date-times (as
// TIMESTAMP for a TIMESTAMP column, so its fraction of a second stays); every
// other rule gives text, national for the national character types, bytes for
// a random string into a binary column. A date column with a text rule keeps
// text: a date-time parameter would turn its texts into dates.
db::FieldType ParamType(const TColParams& c) {
    if (c.SetType == stSeqDate || c.SetType == stRandDate)
        return c.DataType.startsWith(QLatin1String("TIMESTAMP")) ? db::FieldType::Timestamp
                                                                 : db::FieldType::Date;
    if (c.SetType == stRandStr && IsBinaryType(c.DataType))
        return db::FieldType::Raw;
    return IsNationalType(c.DataType) ? db::FieldType::NVarchar2 : db::FieldType::Varchar2;
}

}  // namespace

TDataGenerator::TDataGenerator(TDataGenRules& rules, db::Connection* connection)
    : m_rules(rules), m_connection(connection), m_qryExec(connection), m_qryMaster(connection),
      m_qryTmpTblNm(connection) {}

TDataGenerator::~TDataGenerator() {
    FreeLinkQueries();
}

void TDataGenerator::PrepareLinkQueries() {
    FreeLinkQueries();
    struct Key {
        QString from;
        QString select;
        int columns = 0;
    };
    std::vector<Key> keys;
    for (TColParams& c : m_rules.ColParams) {
        if (c.SetType != stLink)
            continue;
        const QString from = QualifyName(c.LinkOwner, c.LinkTable, 1);
        // Exactly as written: an unquoted name is in capitals already, and two
        // quoted names that differ in case are two tables.
        auto it = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.from == from; });
        if (it == keys.end()) {
            keys.push_back({from, QStringLiteral("SELECT ") + QuoteName(c.LinkColumn), 0});
            it = keys.end() - 1;
        } else {
            ++it->columns;
            it->select += QStringLiteral(", ") + QuoteName(c.LinkColumn);
        }
        c.LinkQueryTabPos = int(it - keys.begin());
        c.LinkQueryColPos = it->columns;
    }
    for (const Key& k : keys) {
        TLinkCursor link;
        link.query = std::make_unique<db::Query>(m_connection);
        link.query->SetParamCreate(false);
        link.query->SetSQL(k.select + QStringLiteral(" FROM ") + k.from);
        m_linkQueries.push_back(std::move(link));
        m_linkQueries.back().query->Prepare();
    }
}

void TDataGenerator::AdvanceLinkQueries() {
    for (TLinkCursor& link : m_linkQueries) {
        if (link.empty)
            continue;
        db::Query& q = *link.query;
        if (q.Active()) {
            // 1 in 20 keeps the row, 1 in 20 moves on and draws again, the rest move one row.
            while (!q.Eof()) {
                const int d = platform::random(20);
                if (d == 0)
                    break;
                q.Next();
                if (d != 1)
                    break;
            }
        }
        if (!q.Active() || q.Eof()) {
            q.Close();
            q.Open();
            if (q.Eof()) {
                link.empty = true;
                q.Close();
            }
        }
    }
}

void TDataGenerator::FreeLinkQueries() {
    for (TLinkCursor& link : m_linkQueries)
        link.query->Close();
    m_linkQueries.clear();
}

db::Param& TDataGenerator::NextParam(int& k) {
    if (k >= m_qryExec.ParamCount())
        throw platform::Exception(
            QCoreApplication::translate("qzo::tools::TDataGenerator",
                                        "SQL 文のパラメータが列の数より少なくなっています。(%1)")
                .arg(k + 1));
    return m_qryExec.Params(k++);
}

const db::Field* TDataGenerator::SourceField(const TColParams& c) {
    if (c.SetType == stLink) {
        if (c.LinkQueryTabPos < 0 || c.LinkQueryTabPos >= LinkQueryCount())
            throw platform::Exception(QCoreApplication::translate("qzo::tools::TDataGenerator",
                                                                  "リンクテーブルの問合せがありません。(%1)")
                                          .arg(c.ColumnName));
        TLinkCursor& link = m_linkQueries[size_t(c.LinkQueryTabPos)];
        return link.empty ? nullptr : &link.query->Fields(c.LinkQueryColPos);
    }
    const qsizetype pos = m_rules.MasterColumns.indexOf(c.LinkColumn);
    if (pos < 0 || pos >= m_qryMaster.FieldCount())
        throw platform::Exception(
            QCoreApplication::translate("qzo::tools::TDataGenerator", "親テーブルに列 %1 がありません。")
                .arg(c.LinkColumn));
    return &m_qryMaster.Fields(int(pos));
}

void TDataGenerator::SetRowValues(int row, int index) {
    AdvanceLinkQueries();

    std::vector<TGetStrByte> prefixes;
    for (const TColParams& c : m_rules.ColParams)
        if (c.FlgPrefix)
            prefixes.push_back({c.StrPrefix, 0});
    if (!prefixes.empty())
        GetWordByteSizes(m_qryTmpTblNm, prefixes);

    const bool update = m_rules.Mode == TGenerateMode::Update;
    int k = 0;
    for (int item : m_rules.ColumnOrder) {
        const TColParams& c = m_rules.ColParams.at(size_t(item));
        if (update && m_rules.FPrimary.contains(c.ColumnName))
            continue;
        const int d = platform::random(100);
        if (c.SetType == stNone || c.SetType == stVar)
            continue;
        db::Param& p = NextParam(k);
        // A date copied into a date column keeps its type, NULL rows included: as
        // text it would pass through the session's date format, which need not
        // read it back.
        const db::Field* source = c.SetType == stLink || c.SetType == stMaster ? SourceField(c) : nullptr;
        const bool sourceDate =
            source && db::isDateTimeType(source->DataType()) && IsDateTimeType(c.DataType);
        p.SetDataType(sourceDate ? source->DataType() : ParamType(c));
        if (d < c.NullPar) {
            // An empty text is NULL to the server; a date-time column or parameter,
            // and a binary one, take a real NULL, which no conversion can spoil.
            const bool realNull = IsDateTimeType(c.DataType) || db::isDateTimeType(p.DataType()) ||
                                  p.DataType() == db::FieldType::Raw;
            p.SetValues(index, realNull ? db::Value() : db::Value(QString()));
            continue;
        }
        switch (c.SetType) {
        case stLink:
        case stMaster:
            p.SetValues(index,
                        sourceDate ? source->Value() : db::Value(source ? source->AsString() : QString()));
            break;
        default:
            p.SetValues(index,
                        ColumnValue(c, row, c.FlgPrefix ? PrefixSize(c, prefixes) : 0, m_rules.IsSJIS));
        }
    }
}

}  // namespace qzo::tools
