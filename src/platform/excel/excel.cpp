// The object model over the package: application, workbooks, sheets, ranges.
#include "platform/excel/excel_model.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

namespace qzo::platform::excel {

using namespace detail;

namespace detail {

// ---- rows and columns ----

Cell* Row::find(int col) {
    auto it =
        std::lower_bound(cells.begin(), cells.end(), col, [](const Cell& c, int v) { return c.col < v; });
    return it != cells.end() && it->col == col ? &*it : nullptr;
}

const Cell* Row::find(int col) const {
    return const_cast<Row*>(this)->find(col);
}

Cell& Row::get(int col, int style) {
    if (cells.empty() || cells.back().col < col) {
        cells.push_back(Cell{col, style, CellType::Blank, -1, 0, {}});
        return cells.back();
    }
    auto it =
        std::lower_bound(cells.begin(), cells.end(), col, [](const Cell& c, int v) { return c.col < v; });
    if (it != cells.end() && it->col == col)
        return *it;
    return *cells.insert(it, Cell{col, style, CellType::Blank, -1, 0, {}});
}

QString Row::attr(const QString& name) const {
    for (const auto& [k, v] : attrs)
        if (k == name)
            return v;
    return {};
}

void Row::setAttr(const QString& name, const QString& value) {
    for (auto& [k, v] : attrs)
        if (k == name) {
            v = value;
            return;
        }
    attrs.emplace_back(name, value);
}

int Row::customStyle() const {
    const QString cf = attr(QStringLiteral("customFormat"));
    if (cf != QLatin1String("1") && cf != QLatin1String("true"))
        return -1;
    return attr(QStringLiteral("s")).toInt();
}

QString ColRange::attr(const QString& name) const {
    for (const auto& [k, v] : attrs)
        if (k == name)
            return v;
    return {};
}

void ColRange::setAttr(const QString& name, const QString& value) {
    for (auto& [k, v] : attrs)
        if (k == name) {
            v = value;
            return;
        }
    attrs.emplace_back(name, value);
}

std::shared_ptr<WorkbookData> SheetData::lockBook() const {
    auto b = book.lock();
    if (!b || b->closed)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "ブックは既に閉じられています。"));
    if (deleted)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "シートは既に削除されています。"));
    b->checkOpen();
    return b;
}

const ColRange* SheetData::colRange(int col) const {
    auto it =
        std::upper_bound(cols.begin(), cols.end(), col, [](int v, const ColRange& c) { return v < c.min; });
    if (it == cols.begin())
        return nullptr;
    --it;
    return col <= it->max ? &*it : nullptr;
}

int SheetData::styleForNewCell(const Row* row, int col) const {
    if (row) {
        const int s = row->customStyle();
        if (s >= 0)
            return s;
    }
    return columnStyle(col);
}

int SheetData::columnStyle(int col) const {
    const ColRange* c = colRange(col);
    return c ? c->attr(QStringLiteral("style")).toInt() : 0;
}

std::vector<size_t> SheetData::isolateColumns(int first, int last) {
    std::vector<ColRange> out;
    int next = first;  // the first column of [first, last] not yet covered
    for (const ColRange& c : cols) {
        if (c.max < first || c.min > last) {
            if (c.min > last && next <= last) {
                ColRange gap;
                gap.min = next;
                gap.max = last;
                gap.setAttr(QStringLiteral("width"), QString::number(defaultColWidth, 'g', 17));
                out.push_back(gap);
                next = last + 1;
            }
            out.push_back(c);
            continue;
        }
        if (c.min < first) {
            ColRange left = c;
            left.max = first - 1;
            out.push_back(left);
        }
        const int from = std::max(c.min, first);
        if (from > next) {
            ColRange gap;
            gap.min = next;
            gap.max = from - 1;
            gap.setAttr(QStringLiteral("width"), QString::number(defaultColWidth, 'g', 17));
            out.push_back(gap);
        }
        ColRange mid = c;
        mid.min = from;
        mid.max = std::min(c.max, last);
        out.push_back(mid);
        next = mid.max + 1;
        if (c.max > last) {
            ColRange right = c;
            right.min = last + 1;
            out.push_back(right);
        }
    }
    if (next <= last) {
        ColRange gap;
        gap.min = next;
        gap.max = last;
        gap.setAttr(QStringLiteral("width"), QString::number(defaultColWidth, 'g', 17));
        out.push_back(gap);
    }
    cols = std::move(out);
    std::vector<size_t> idx;
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].min >= first && cols[i].max <= last)
            idx.push_back(i);
    return idx;
}

Rect SheetData::usedRect(bool* empty) const {
    Rect r{kMaxRows + 1, kMaxColumns + 1, 0, 0};
    for (const auto& [n, row] : rows) {
        if (row.cells.empty())
            continue;
        r.top = std::min(r.top, n);
        r.bottom = std::max(r.bottom, n);
        r.left = std::min(r.left, row.cells.front().col);
        r.right = std::max(r.right, row.cells.back().col);
    }
    for (const Rect& m : merges) {
        r.top = std::min(r.top, m.top);
        r.bottom = std::max(r.bottom, m.bottom);
        r.left = std::min(r.left, m.left);
        r.right = std::max(r.right, m.right);
    }
    *empty = r.bottom == 0;
    if (*empty)
        return Rect{};
    return r;
}

// ---- workbook ----

void WorkbookData::checkOpen() const {
    if (closed)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "ブックは既に閉じられています。"));
    if (app)
        app->checkRunning();
}

int WorkbookData::sheetIndex(const SheetData* sheet) const {
    for (size_t i = 0; i < sheets.size(); ++i)
        if (sheets[i].get() == sheet)
            return int(i);
    return -1;
}

bool WorkbookData::nameTaken(const QString& name, const SheetData* except) const {
    for (const auto& s : sheets)
        if (s.get() != except && s->name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString WorkbookData::uniqueSheetName(const QString& base) const {
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        const QString name = base.left(31 - suffix.size()) + suffix;
        if (!nameTaken(name, nullptr))
            return name;
    }
}

void WorkbookData::renameInFormulas(const QString& oldName, const QString& newName) {
    for (const auto& s : sheets)
        for (auto& [n, row] : s->rows)
            for (Cell& c : row.cells)
                if (c.type == CellType::Formula)
                    c.text = renameSheetInFormula(c.text, oldName, newName);
    QDomElement names = workbookXml.documentElement().firstChildElement(QStringLiteral("definedNames"));
    for (QDomElement n = names.firstChildElement(QStringLiteral("definedName")); !n.isNull();
         n = n.nextSiblingElement(QStringLiteral("definedName"))) {
        const QString text = n.text();
        const QString renamed = renameSheetInFormula(text, oldName, newName);
        if (renamed != text) {
            while (!n.firstChild().isNull())
                n.removeChild(n.firstChild());
            n.appendChild(workbookXml.createTextNode(renamed));
        }
    }
}

void WorkbookData::noteCut(const SheetData& sheet, int row, int col) {
    if (cutTexts++ == 0)
        firstCut = quoteSheetName(sheet.name) + u'!' + cellRef(row, col);
}

void AppData::checkRunning() const {
    if (quit)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "Excel オブジェクトは既に終了しています。"));
}

}  // namespace detail

namespace {

bool isNumericType(int id) {
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char: return true;
    default: return false;
    }
}

void setText(WorkbookData& book, const SheetData& sheet, int row, Cell& c, QString text) {
    if (text.size() > kMaxCellText) {
        qsizetype n = kMaxCellText;
        if (text[n - 1].isHighSurrogate())
            --n;  // never split a character
        text.truncate(n);
        book.noteCut(sheet, row, c.col);
    }
    c.type = text.isEmpty() ? CellType::Blank : CellType::Text;
    c.text = std::move(text);
}

void clearValue(Cell& c) {
    c.type = CellType::Blank;
    c.text.clear();
    c.aux = -1;
    c.number = 0;
}

void setNumber(Cell& c, double v) {
    c.type = CellType::Number;
    c.number = v;
    c.text.clear();
}

// A value given by the program: strings are text as they stand; a leading
// apostrophe only marks text, as the spreadsheet program reads it, unless the
// text is literal.
void setCellValue(WorkbookData& book, const SheetData& sheet, int row, Cell& c, const QVariant& v,
                  bool literal = false) {
    clearValue(c);
    if (!v.isValid() || v.isNull())
        return;
    const int id = v.typeId();
    if (id == QMetaType::Bool) {
        c.type = CellType::Bool;
        c.number = v.toBool() ? 1 : 0;
    } else if (isNumericType(id)) {
        const double d = v.toDouble();
        if (std::isnan(d))
            setText(book, sheet, row, c, QStringLiteral("NaN"));
        else if (std::isinf(d))
            setText(book, sheet, row, c, d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
        else
            setNumber(c, d);
    } else if (id == QMetaType::QDate) {
        setNumber(c, dateSerial(QDateTime(v.toDate(), QTime(0, 0))));
        if (!book.styles.isDate(c.style))
            c.style = book.styles.withFormatId(c.style, 14);
    } else if (id == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        setNumber(c, dateSerial(dt));
        if (!book.styles.isDate(c.style))
            c.style = book.styles.withFormatId(c.style, dt.time() == QTime(0, 0) ? 14 : 22);
    } else if (id == QMetaType::QTime) {
        setNumber(c, v.toTime().msecsSinceStartOfDay() / 86400000.0);
        if (!book.styles.isDate(c.style))
            c.style = book.styles.withFormatId(c.style, 21);
    } else {
        QString s = v.toString();
        if (!literal && s.startsWith(u'\''))
            s.remove(0, 1);
        setText(book, sheet, row, c, std::move(s));
    }
}

// A pasted field reads as a number or a date unless its cell is text-formatted.
void setPastedValue(WorkbookData& book, const SheetData& sheet, int row, Cell& c, const QString& field) {
    clearValue(c);
    if (field.isEmpty())
        return;
    if (!book.styles.isText(c.style)) {
        static const QRegularExpression number(
            QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
        static const QRegularExpression date(QStringLiteral(
            "^([0-9]{4})[/-]([0-9]{1,2})[/-]([0-9]{1,2})(?: ([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$"));
        if (number.match(field).hasMatch()) {
            bool ok = false;
            const double d = field.toDouble(&ok);
            if (ok && std::isfinite(d)) {
                setNumber(c, d);
                return;
            }
        }
        const QRegularExpressionMatch m = date.match(field);
        if (m.hasMatch()) {
            const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            const bool hasTime = !m.captured(4).isEmpty();
            const QTime t = hasTime
                                ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                                : QTime(0, 0);
            if (d.isValid() && t.isValid() && d.year() >= 1900) {
                setNumber(c, dateSerial(QDateTime(d, t)));
                if (!book.styles.isDate(c.style))
                    c.style = book.styles.withFormatId(c.style, hasTime ? 22 : 14);
                return;
            }
        }
    }
    setText(book, sheet, row, c, field);
}

void checkCell(int row, int col) {
    if (row < 1 || col < 1 || row > kMaxRows || col > kMaxColumns)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel",
                                        "セル (%1, %2) はシートの範囲 (%3 行 × %4 列) の外です。")
                .arg(row)
                .arg(col)
                .arg(kMaxRows)
                .arg(kMaxColumns));
}

double widthToChars(double width) {
    const double px = std::trunc(width * 7 + 0.5);
    return std::round((px - 5) / 7 * 100) / 100;
}

double charsToWidth(double chars) {
    return std::trunc((chars * 7 + 5) / 7 * 256) / 256;
}

std::shared_ptr<SheetData> alive(const std::shared_ptr<SheetData>& s) {
    if (!s)
        throw ExcelError(QCoreApplication::translate("qzo::platform::excel", "シートが指定されていません。"));
    s->lockBook();
    return s;
}

}  // namespace

// ---- Range ----

QString Range::Address() const {
    const QString a = cellRef(m_top, m_left);
    return m_top == m_bottom && m_left == m_right ? a : a + u':' + cellRef(m_bottom, m_right);
}

Worksheet Range::Parent() const {
    return Worksheet(alive(m_sheet));
}

QVariant Range::Value() const {
    auto book = m_sheet->lockBook();
    const auto r = m_sheet->rows.find(m_top);
    if (r == m_sheet->rows.end())
        return {};
    const Cell* c = r->second.find(m_left);
    if (!c)
        return {};
    switch (c->type) {
    case CellType::Number:
        return book->styles.isDate(c->style) ? QVariant(dateFromSerial(c->number)) : QVariant(c->number);
    case CellType::Text:
    case CellType::Error: return c->text;
    case CellType::Bool: return c->number != 0;
    default: return {};
    }
}

QString Range::Formula() const {
    auto book = m_sheet->lockBook();
    const auto r = m_sheet->rows.find(m_top);
    const Cell* c = r == m_sheet->rows.end() ? nullptr : r->second.find(m_left);
    if (!c)
        return {};
    switch (c->type) {
    case CellType::Formula: return u'=' + c->text;
    case CellType::Number: return QString::fromLatin1(numberText(c->number));
    case CellType::Bool: return c->number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case CellType::Blank: return {};
    default: return c->text;
    }
}

bool Range::HasFormula() const {
    m_sheet->lockBook();
    const auto r = m_sheet->rows.find(m_top);
    const Cell* c = r == m_sheet->rows.end() ? nullptr : r->second.find(m_left);
    return c && c->type == CellType::Formula;
}

void Range::SetValue(const QVariant& value) {
    auto book = m_sheet->lockBook();
    SheetData& s = *m_sheet;
    const bool blank = !value.isValid() || value.isNull() ||
                       (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    if (blank) {
        for (auto it = s.rows.lower_bound(m_top); it != s.rows.end() && it->first <= m_bottom; ++it)
            for (Cell& c : it->second.cells)
                if (c.col >= m_left && c.col <= m_right)
                    clearValue(c);
        return;
    }
    for (int r = m_top; r <= m_bottom; ++r) {
        detail::Row& row = s.rows[r];
        for (int c = m_left; c <= m_right; ++c) {
            Cell* existing = row.find(c);
            Cell& cell = existing ? *existing : row.get(c, s.styleForNewCell(&row, c));
            setCellValue(*book, s, r, cell, value);
        }
    }
}

void Range::SetValues(const ValueBlock& block) {
    auto book = m_sheet->lockBook();
    SheetData& s = *m_sheet;
    // The style a new cell takes from its column, looked up once per block
    // rather than for each of its cells (-1: not yet).
    std::vector<int> columnStyles(size_t(std::min(m_right - m_left + 1, block.columns())), -1);
    for (int r = m_top; r <= m_bottom; ++r) {
        const int br = r - m_top;
        const bool inBlockRow = br < block.rows();
        auto found = s.rows.find(r);
        if (!inBlockRow && found == s.rows.end())
            continue;
        detail::Row& row = found != s.rows.end()
                               ? found->second
                               : s.rows.emplace_hint(s.rows.end(), r, detail::Row{})->second;
        if (row.cells.empty() && inBlockRow) {
            // One allocation of the row's size rather than a doubling from one.
            size_t values = 0;
            for (size_t bc = 0; bc < columnStyles.size(); ++bc) {
                const QVariant& v = block.at(br, int(bc));
                values += v.isValid() && !v.isNull() ? 1 : 0;
            }
            row.cells.reserve(values);
        }
        std::optional<int> rowStyle;
        for (int c = m_left; c <= m_right; ++c) {
            const int bc = c - m_left;
            const QVariant* v = inBlockRow && bc < block.columns() ? &block.at(br, bc) : nullptr;
            Cell* cell = row.find(c);
            if (!v || !v->isValid() || v->isNull()) {
                if (cell)
                    clearValue(*cell);
                continue;
            }
            if (!cell) {
                if (!rowStyle)
                    rowStyle = row.customStyle();
                int style = *rowStyle;
                if (style < 0) {
                    int& known = columnStyles[size_t(bc)];
                    if (known < 0)
                        known = s.columnStyle(c);
                    style = known;
                }
                cell = &row.get(c, style);
            }
            setCellValue(*book, s, r, *cell, *v, block.literalText());
        }
    }
}

QString Range::NumberFormat() const {
    auto book = m_sheet->lockBook();
    const auto r = m_sheet->rows.find(m_top);
    const detail::Row* row = r == m_sheet->rows.end() ? nullptr : &r->second;
    const Cell* c = row ? row->find(m_left) : nullptr;
    return book->styles.formatCode(c ? c->style : m_sheet->styleForNewCell(row, m_left));
}

void Range::SetNumberFormat(const QString& format) {
    auto book = m_sheet->lockBook();
    SheetData& s = *m_sheet;
    Styles& st = book->styles;
    const bool wholeColumns = m_top == 1 && m_bottom == kMaxRows;
    const bool wholeRows = m_left == 1 && m_right == kMaxColumns;
    if (wholeColumns) {
        for (size_t i : s.isolateColumns(m_left, m_right))
            s.cols[i].setAttr(
                QStringLiteral("style"),
                QString::number(st.withFormat(s.cols[i].attr(QStringLiteral("style")).toInt(), format)));
    }
    if (wholeRows) {
        for (int r = m_top; r <= m_bottom; ++r) {
            detail::Row& row = s.rows[r];
            row.setAttr(QStringLiteral("s"),
                        QString::number(st.withFormat(std::max(0, row.customStyle()), format)));
            row.setAttr(QStringLiteral("customFormat"), QStringLiteral("1"));
        }
    }
    if (wholeColumns || wholeRows) {
        for (auto it = s.rows.lower_bound(m_top); it != s.rows.end() && it->first <= m_bottom; ++it)
            for (Cell& c : it->second.cells)
                if (c.col >= m_left && c.col <= m_right)
                    c.style = st.withFormat(c.style, format);
        return;
    }
    for (int r = m_top; r <= m_bottom; ++r) {
        detail::Row& row = s.rows[r];
        for (int c = m_left; c <= m_right; ++c) {
            Cell* cell = row.find(c);
            if (!cell)
                cell = &row.get(c, s.styleForNewCell(&row, c));
            cell->style = st.withFormat(cell->style, format);
        }
    }
}

double Range::ColumnWidth() const {
    m_sheet->lockBook();
    const ColRange* c = m_sheet->colRange(m_left);
    if (c && c->attr(QStringLiteral("hidden")) == QLatin1String("1"))
        return 0;
    const QString w = c ? c->attr(QStringLiteral("width")) : QString();
    return widthToChars(w.isEmpty() ? m_sheet->defaultColWidth : w.toDouble());
}

void Range::SetColumnWidth(double width) {
    m_sheet->lockBook();
    if (!(width >= 0 && width <= 255))
        throw ExcelError(QCoreApplication::translate("qzo::platform::excel",
                                                     "列の幅 %1 は 0 ～ 255 の範囲で指定して下さい。")
                             .arg(width));
    for (size_t i : m_sheet->isolateColumns(m_left, m_right)) {
        ColRange& c = m_sheet->cols[i];
        if (width == 0) {
            c.setAttr(QStringLiteral("hidden"), QStringLiteral("1"));
            continue;
        }
        c.attrs.erase(std::remove_if(c.attrs.begin(), c.attrs.end(),
                                     [](const auto& a) { return a.first == QLatin1String("hidden"); }),
                      c.attrs.end());
        c.setAttr(QStringLiteral("width"), QString::number(charsToWidth(width), 'g', 17));
        c.setAttr(QStringLiteral("customWidth"), QStringLiteral("1"));
    }
}

Range Range::MergeArea() const {
    m_sheet->lockBook();
    for (const Rect& m : m_sheet->merges)
        if (m.contains(m_top, m_left))
            return Range(m_sheet, m.top, m.left, m.bottom, m.right);
    return Range(m_sheet, m_top, m_left, m_top, m_left);
}

void Range::Activate() {
    m_sheet->lockBook();
    m_sheet->selectionSet = true;
    m_sheet->selRow = m_top;
    m_sheet->selCol = m_left;
}

void Range::Copy(const Range& destination) const {
    auto book = m_sheet->lockBook();
    auto destBook = destination.m_sheet->lockBook();
    if (book != destBook)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "別のブックへはセルをコピーできません。"));
    SheetData& src = *m_sheet;
    SheetData& dst = *destination.m_sheet;
    const int dr = destination.m_top - m_top;
    const int dc = destination.m_left - m_left;
    const Rect from{m_top, m_left, m_bottom, m_right};
    const Rect to{m_top + dr, m_left + dc, m_bottom + dr, m_right + dc};
    if (to.bottom > kMaxRows || to.right > kMaxColumns)
        checkCell(to.bottom, to.right);

    // Snapshot first: source and destination may overlap.
    std::vector<std::pair<int, Cell>> cells;
    std::vector<std::pair<int, Attrs>> rowAttrs;
    bool emptySheet = false;
    const Rect used = src.usedRect(&emptySheet);
    const bool wholeRows = m_left == 1 && (emptySheet || m_right >= used.right);
    for (auto it = src.rows.lower_bound(m_top); it != src.rows.end() && it->first <= m_bottom; ++it) {
        for (const Cell& c : it->second.cells)
            if (c.col >= m_left && c.col <= m_right)
                cells.emplace_back(it->first, c);
        if (wholeRows)
            rowAttrs.emplace_back(it->first, it->second.attrs);
    }
    std::vector<Rect> merges;
    for (const Rect& m : src.merges)
        if (m.inside(from))
            merges.push_back(Rect{m.top + dr, m.left + dc, m.bottom + dr, m.right + dc});

    // The destination is replaced completely: blank source cells clear theirs.
    for (auto it = dst.rows.lower_bound(to.top); it != dst.rows.end() && it->first <= to.bottom; ++it) {
        auto& v = it->second.cells;
        v.erase(std::remove_if(v.begin(), v.end(),
                               [&](const Cell& c) { return c.col >= to.left && c.col <= to.right; }),
                v.end());
    }
    dst.merges.erase(
        std::remove_if(dst.merges.begin(), dst.merges.end(), [&](const Rect& m) { return m.intersects(to); }),
        dst.merges.end());
    for (auto& [r, attrs] : rowAttrs) {
        detail::Row& row = dst.rows[r + dr];
        Attrs kept;
        for (const auto& a : attrs)
            if (a.first == QLatin1String("ht") || a.first == QLatin1String("customHeight") ||
                a.first == QLatin1String("s") || a.first == QLatin1String("customFormat"))
                kept.push_back(a);
        for (const auto& a : kept)
            row.setAttr(a.first, a.second);
    }
    for (auto& [r, c] : cells) {
        detail::Row& row = dst.rows[r + dr];
        Cell& target = row.get(c.col + dc, c.style);
        target = c;
        target.col = c.col + dc;
        if (c.type == CellType::Formula) {
            target.text = shiftFormula(c.text, dr, dc);
            if (c.aux >= 0) {
                QString extra = src.formulaAttrs[size_t(c.aux)];
                static const QRegularExpression ref(QStringLiteral(" ref=\"([^\"]*)\""));
                const QRegularExpressionMatch m = ref.match(extra);
                if (m.hasMatch())
                    extra.replace(m.capturedStart(1), m.capturedLength(1),
                                  shiftFormula(m.captured(1), dr, dc));
                target.aux = int(dst.formulaAttrs.size());
                dst.formulaAttrs.push_back(extra);
            }
        }
    }
    dst.merges.insert(dst.merges.end(), merges.begin(), merges.end());
}

std::vector<QStringList> ParseTabSeparated(const QString& text) {
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool fieldStart = true;
    bool pending = false;  // a record has begun
    while (i < n) {
        const QChar c = text[i];
        if (fieldStart && c == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            fieldStart = false;
            pending = true;
            continue;
        }
        if (c == u'\t') {
            record << field;
            field.clear();
            fieldStart = true;
            pending = true;
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            record << field;
            records.push_back(record);
            record.clear();
            field.clear();
            fieldStart = true;
            pending = false;
            i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        } else {
            field += c;
            fieldStart = false;
            pending = true;
            ++i;
        }
    }
    if (pending) {
        record << field;
        records.push_back(record);
    }
    return records;
}

void Range::PasteSpecial(const QString& tabSeparatedText) {
    auto book = m_sheet->lockBook();
    SheetData& s = *m_sheet;
    const std::vector<QStringList> records = ParseTabSeparated(tabSeparatedText);
    qsizetype widest = 0;
    for (const QStringList& r : records)
        widest = std::max(widest, r.size());
    if (records.empty())
        return;
    checkCell(m_top + int(records.size()) - 1, m_left + int(widest) - 1);
    for (size_t i = 0; i < records.size(); ++i) {
        const int r = m_top + int(i);
        detail::Row& row = s.rows[r];
        for (qsizetype j = 0; j < records[i].size(); ++j) {
            const int c = m_left + int(j);
            Cell* cell = row.find(c);
            if (!cell) {
                if (records[i][j].isEmpty())
                    continue;
                cell = &row.get(c, s.styleForNewCell(&row, c));
            }
            setPastedValue(*book, s, r, *cell, records[i][j]);
        }
    }
}

// ---- Worksheet ----

QString Worksheet::Name() const {
    return alive(m_sheet)->name;
}

void Worksheet::SetName(const QString& name) {
    auto book = alive(m_sheet)->lockBook();
    static const QString forbidden = QStringLiteral(":\\/?*[]");
    QString why;
    if (name.isEmpty())
        why = QCoreApplication::translate("qzo::platform::excel", "シート名が空です。");
    else if (name.size() > 31)
        why = QCoreApplication::translate("qzo::platform::excel", "シート名は 31 文字以内で指定して下さい。");
    else if (std::any_of(name.begin(), name.end(),
                         [](QChar c) { return forbidden.contains(c) || c.unicode() < 0x20; }))
        why = QCoreApplication::translate("qzo::platform::excel",
                                          "シート名に次の文字は使用できません: : \\ / ? * [ ]");
    else if (name.startsWith(u'\'') || name.endsWith(u'\''))
        why = QCoreApplication::translate("qzo::platform::excel",
                                          "シート名の先頭と末尾に ' は使用できません。");
    else if (book->nameTaken(name, m_sheet.get()))
        why = QCoreApplication::translate("qzo::platform::excel", "同じ名前のシートが既にあります。");
    if (!why.isEmpty())
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "シート名「%1」を設定できません。%2")
                .arg(name, why));
    const QString old = m_sheet->name;
    m_sheet->name = name;
    if (old != name)
        book->renameInFormulas(old, name);
}

int Worksheet::Index() const {
    auto book = alive(m_sheet)->lockBook();
    return book->sheetIndex(m_sheet.get()) + 1;
}

Workbook Worksheet::Parent() const {
    return Workbook(alive(m_sheet)->lockBook());
}

void Worksheet::Activate() {
    auto book = alive(m_sheet)->lockBook();
    book->active = book->sheetIndex(m_sheet.get());
}

void Worksheet::Delete() {
    auto book = alive(m_sheet)->lockBook();
    const auto visible = [](const SheetData& s) {
        for (const auto& [k, v] : s.entryAttrs)
            if (k == QLatin1String("state") && v != QLatin1String("visible"))
                return false;
        return s.worksheet;
    };
    int visibleCount = 0;
    for (const auto& s : book->sheets)
        if (visible(*s))
            ++visibleCount;
    if (visible(*m_sheet) && visibleCount <= 1)
        throw ExcelError(
            QCoreApplication::translate(
                "qzo::platform::excel",
                "シート「%1」は削除できません。ブックには表示されたシートが少なくとも 1 枚必要です。")
                .arg(m_sheet->name));
    const int index = book->sheetIndex(m_sheet.get());
    const auto activeSheet = book->sheets[size_t(book->active)];
    book->sheets.erase(book->sheets.begin() + index);
    m_sheet->deleted = true;
    book->renameInFormulas(m_sheet->name, QString());
    if (activeSheet != m_sheet) {
        book->active = book->sheetIndex(activeSheet.get());
    } else {
        // The next visible sheet takes over, else the one before.
        int next = -1;
        for (int i = index; i < int(book->sheets.size()) && next < 0; ++i)
            if (visible(*book->sheets[size_t(i)]))
                next = i;
        for (int i = index - 1; i >= 0 && next < 0; --i)
            if (visible(*book->sheets[size_t(i)]))
                next = i;
        book->active = std::max(0, next);
    }
}

namespace {

// A deep copy of a part and what it refers to (media and external targets are
// shared), so the copy of a sheet owns its own drawing, comments and settings.
QString copyPart(Package& pkg, const QString& part, std::map<QString, QString>& done) {
    const auto d = done.find(part);
    if (d != done.end())
        return d->second;
    const qsizetype slash = part.lastIndexOf(u'/');
    const QString folder = part.left(slash + 1);
    QString file = part.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QString() : file.mid(dot);
    QString stem = dot < 0 ? file : file.left(dot);
    while (!stem.isEmpty() && stem.back().isDigit())
        stem.chop(1);
    const QString name = pkg.freeName(folder, stem, ext);
    done[part] = name;
    QByteArray data = pkg.parts[part];
    const QString type = pkg.contentType(part);
    if (type.contains(QLatin1String("table+xml"))) {
        // Table names and ids are unique in a workbook.
        QDomDocument doc;
        if (doc.setContent(data, false)) {
            int maxId = 0;
            for (const auto& [p, bytes] : pkg.parts) {
                if (!pkg.contentType(p).contains(QLatin1String("table+xml")))
                    continue;
                QDomDocument t;
                if (t.setContent(bytes, false))
                    maxId = std::max(maxId, t.documentElement().attribute(QStringLiteral("id")).toInt());
            }
            QDomElement root = doc.documentElement();
            root.setAttribute(QStringLiteral("id"), maxId + 1);
            root.setAttribute(QStringLiteral("name"), QStringLiteral("Table%1").arg(maxId + 1));
            root.setAttribute(QStringLiteral("displayName"), QStringLiteral("Table%1").arg(maxId + 1));
            data = domBytes(doc);
        }
    }
    pkg.put(name, data, pkg.overrides.contains(part) ? pkg.overrides.value(part) : QString());
    std::vector<Rel> rels = pkg.rels(part);
    for (Rel& r : rels) {
        if (r.external)
            continue;
        const QString end = relTypeEnd(r.type);
        if (end == QLatin1String("image") || end == QLatin1String("hyperlink"))
            continue;
        const QString target = Package::resolve(part, r.target);
        if (target.isEmpty() || !pkg.has(target))
            continue;
        const QString copied = copyPart(pkg, target, done);
        const qsizetype ts = r.target.lastIndexOf(u'/');
        r.target = r.target.left(ts + 1) + copied.mid(copied.lastIndexOf(u'/') + 1);
    }
    if (!rels.empty())
        pkg.setRels(name, rels);
    return name;
}

int nextSheetId(const WorkbookData& book) {
    int id = 0;
    for (const auto& s : book.sheets)
        id = std::max(id, s->sheetId);
    return id + 1;
}

}  // namespace

Worksheet Worksheet::Copy(const Worksheet& before) {
    auto book = alive(m_sheet)->lockBook();
    auto beforeBook = alive(before.m_sheet)->lockBook();
    if (book != beforeBook)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "別のブックへはシートをコピーできません。"));
    auto copy = std::make_shared<SheetData>(*m_sheet);
    copy->name = book->uniqueSheetName(m_sheet->name);
    // A macro module belongs to one sheet: the copy does not take its code name.
    static const QRegularExpression codeName(QStringLiteral("\\s+codeName=\"[^\"]*\""));
    for (RawElement& e : copy->elements)
        if (e.name == QLatin1String("sheetPr"))
            e.xml.remove(codeName);
    copy->sheetId = nextSheetId(*book);
    const qsizetype slash = m_sheet->partName.lastIndexOf(u'/');
    std::map<QString, QString> done;
    copy->partName = book->pkg.freeName(m_sheet->partName.left(slash + 1), QStringLiteral("sheet"),
                                        QStringLiteral(".xml"));
    done[m_sheet->partName] = copy->partName;
    std::vector<Rel> rels = book->pkg.rels(m_sheet->partName);
    for (Rel& r : rels) {
        if (r.external)
            continue;
        const QString end = relTypeEnd(r.type);
        if (end == QLatin1String("image") || end == QLatin1String("hyperlink"))
            continue;
        const QString target = Package::resolve(m_sheet->partName, r.target);
        if (target.isEmpty() || !book->pkg.has(target))
            continue;
        const QString copied = copyPart(book->pkg, target, done);
        const qsizetype ts = r.target.lastIndexOf(u'/');
        r.target = r.target.left(ts + 1) + copied.mid(copied.lastIndexOf(u'/') + 1);
    }
    book->pkg.put(
        copy->partName, QByteArray(),
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"));
    if (!rels.empty())
        book->pkg.setRels(copy->partName, rels);

    // The sheet's own names (print area, print titles) go along.
    std::vector<std::pair<QDomElement, std::weak_ptr<SheetData>>> added;
    for (const auto& [el, weak] : book->localNames) {
        if (weak.lock() != m_sheet)
            continue;
        QDomElement clone = el.cloneNode(true).toElement();
        const QString text = renameSheetInFormula(el.text(), m_sheet->name, copy->name);
        while (!clone.firstChild().isNull())
            clone.removeChild(clone.firstChild());
        clone.appendChild(book->workbookXml.createTextNode(text));
        el.parentNode().insertAfter(clone, el);
        added.emplace_back(clone, copy);
    }
    book->localNames.insert(book->localNames.end(), added.begin(), added.end());

    const int at = book->sheetIndex(before.m_sheet.get());
    book->sheets.insert(book->sheets.begin() + at, copy);
    book->active = at;
    return Worksheet(copy);
}

Range Worksheet::Cells(int row, int column) const {
    alive(m_sheet);
    checkCell(row, column);
    return excel::Range(m_sheet, row, column, row, column);
}

Range Worksheet::Range(const QString& address) const {
    alive(m_sheet);
    const QString a = address.trimmed();
    const qsizetype colon = a.indexOf(u':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    const bool ok = colon < 0 ? parseCellRef(a, &r1, &c1) && parseCellRef(a, &r2, &c2)
                              : parseCellRef(QStringView(a).left(colon), &r1, &c1) &&
                                    parseCellRef(QStringView(a).mid(colon + 1), &r2, &c2);
    if (!ok)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "セル範囲「%1」を認識できません。")
                .arg(address));
    return excel::Range(m_sheet, std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2));
}

Range Worksheet::Range(const excel::Range& from, const excel::Range& to) const {
    alive(m_sheet);
    if (from.m_sheet != m_sheet || to.m_sheet != m_sheet)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "別のシートのセルで範囲は作れません。"));
    return excel::Range(m_sheet, std::min(from.m_top, to.m_top), std::min(from.m_left, to.m_left),
                        std::max(from.m_bottom, to.m_bottom), std::max(from.m_right, to.m_right));
}

Range Worksheet::Columns(int column) const {
    alive(m_sheet);
    checkCell(1, column);
    return excel::Range(m_sheet, 1, column, kMaxRows, column);
}

Range Worksheet::Rows(int row) const {
    alive(m_sheet);
    checkCell(row, 1);
    return excel::Range(m_sheet, row, 1, row, kMaxColumns);
}

Range Worksheet::UsedRange() const {
    alive(m_sheet);
    bool empty = false;
    const Rect r = m_sheet->usedRect(&empty);
    return excel::Range(m_sheet, r.top, r.left, r.bottom, r.right);
}

// ---- Worksheets ----

int Worksheets::Count() const {
    m_book->checkOpen();
    return int(std::count_if(m_book->sheets.begin(), m_book->sheets.end(),
                             [](const auto& s) { return s->worksheet; }));
}

Worksheet Worksheets::Item(int index) const {
    m_book->checkOpen();
    int n = 0;
    for (const auto& s : m_book->sheets)
        if (s->worksheet && ++n == index)
            return Worksheet(s);
    throw ExcelError(QCoreApplication::translate("qzo::platform::excel", "シート %1 はありません（%2 枚）。")
                         .arg(index)
                         .arg(Count()));
}

Worksheet Worksheets::Item(const QString& name) const {
    m_book->checkOpen();
    for (const auto& s : m_book->sheets)
        if (s->worksheet && s->name.compare(name, Qt::CaseInsensitive) == 0)
            return Worksheet(s);
    throw ExcelError(
        QCoreApplication::translate("qzo::platform::excel", "シート「%1」はありません。").arg(name));
}

Worksheet Worksheets::Add() {
    m_book->checkOpen();
    auto sheet = std::make_shared<SheetData>();
    sheet->book = m_book;
    int n = 1;
    while (m_book->nameTaken(QStringLiteral("Sheet%1").arg(n), nullptr))
        ++n;
    sheet->name = QStringLiteral("Sheet%1").arg(n);
    sheet->sheetId = nextSheetId(*m_book);
    const QString folder =
        m_book->sheets.front()->partName.left(m_book->sheets.front()->partName.lastIndexOf(u'/') + 1);
    sheet->partName = m_book->pkg.freeName(folder, QStringLiteral("sheet"), QStringLiteral(".xml"));
    m_book->pkg.put(
        sheet->partName, QByteArray(),
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"));
    parseSheet(*sheet, *m_book, blankSheetXml(), SharedStrings{});
    const int at = m_book->active;
    m_book->sheets.insert(m_book->sheets.begin() + at, sheet);
    m_book->active = at;
    return Worksheet(sheet);
}

// ---- Workbook ----

QString Workbook::Name() const {
    m_book->checkOpen();
    return m_book->name;
}

QString Workbook::FullName() const {
    m_book->checkOpen();
    return m_book->fullName.isEmpty() ? m_book->name : m_book->fullName;
}

Worksheets Workbook::WorkSheets() const {
    m_book->checkOpen();
    return Worksheets(m_book);
}

Worksheet Workbook::ActiveSheet() const {
    m_book->checkOpen();
    return Worksheet(m_book->sheets[size_t(m_book->active)]);
}

QStringList Workbook::SaveAs(const QString& fileName) {
    m_book->checkOpen();
    const QStringList notices = m_book->save(fileName);
    m_book->fullName = QFileInfo(fileName).absoluteFilePath();
    m_book->name = QFileInfo(fileName).fileName();
    return notices;
}

void Workbook::Close(bool saveChanges) {
    m_book->checkOpen();
    if (saveChanges) {
        if (m_book->fullName.isEmpty())
            throw ExcelError(QCoreApplication::translate("qzo::platform::excel",
                                                         "ブック「%1」は保存先が決まっていません。")
                                 .arg(m_book->name));
        m_book->save(m_book->fullName);
    }
    m_book->closed = true;
    if (AppData* app = m_book->app) {
        app->books.erase(std::remove(app->books.begin(), app->books.end(), m_book), app->books.end());
        if (app->activeBook == m_book)
            app->activeBook = app->books.empty() ? nullptr : app->books.back();
    }
}

// ---- Workbooks ----

int Workbooks::Count() const {
    m_app->checkRunning();
    return int(m_app->books.size());
}

Workbook Workbooks::Item(int index) const {
    m_app->checkRunning();
    if (index < 1 || index > int(m_app->books.size()))
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "ブック %1 はありません。").arg(index));
    return Workbook(m_app->books[size_t(index - 1)]);
}

Workbook Workbooks::Add() {
    m_app->checkRunning();
    auto book = newWorkbook(m_app->sheetsInNewWorkbook, QStringLiteral("Book%1").arg(++m_app->bookCounter));
    book->app = m_app.get();
    m_app->books.push_back(book);
    m_app->activeBook = book;
    return Workbook(book);
}

Workbook Workbooks::Open(const QString& fileName) {
    m_app->checkRunning();
    const QFileInfo info(fileName);
    const QString ext = info.suffix().toLower();
    if (ext == QLatin1String("xls"))
        throw ExcelError(
            QCoreApplication::translate(
                "qzo::platform::excel",
                "ファイル「%1」は古い形式 (.xls) のブックです。この形式は開けません。.xlsx または "
                ".xlsm で保存したものを指定して下さい。")
                .arg(fileName));
    if (!info.isFile())
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "ファイル「%1」が見つかりません。")
                .arg(fileName));
    auto book = loadWorkbook(fileName);
    book->app = m_app.get();
    m_app->books.push_back(book);
    m_app->activeBook = book;
    return Workbook(book);
}

// ---- Application ----

Application::Application() : m_app(std::make_shared<AppData>()) {}

Application::~Application() {
    Quit();
}

Workbooks Application::WorkBooks() {
    m_app->checkRunning();
    return Workbooks(m_app);
}

Workbook Application::ActiveWorkbook() const {
    m_app->checkRunning();
    if (!m_app->activeBook)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "開いているブックがありません。"));
    return Workbook(m_app->activeBook);
}

int Application::SheetsInNewWorkbook() const {
    return m_app->sheetsInNewWorkbook;
}

void Application::SetSheetsInNewWorkbook(int count) {
    m_app->checkRunning();
    if (count < 1 || count > 255)
        throw ExcelError(QCoreApplication::translate("qzo::platform::excel",
                                                     "新しいブックのシート数は 1 ～ 255 で指定して下さい。"));
    m_app->sheetsInNewWorkbook = count;
}

bool Application::DisplayAlerts() const {
    return m_app->displayAlerts;
}
void Application::SetDisplayAlerts(bool on) {
    m_app->displayAlerts = on;
}
int Application::AutomationSecurity() const {
    return m_app->automationSecurity;
}
void Application::SetAutomationSecurity(int level) {
    m_app->automationSecurity = level;
}

void Application::Quit() {
    if (m_app->quit)
        return;
    for (const auto& b : m_app->books)
        b->closed = true;
    m_app->books.clear();
    m_app->activeBook.reset();
    m_app->quit = true;
}

bool Application::HasQuit() const {
    return m_app->quit;
}

}  // namespace qzo::platform::excel
