// The .xlsx package: zip in and out, relationships and content types, and the
// workbook, style and sheet parts read into the model and written back from it.
#include "platform/excel/excel_model.h"

#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>

namespace qzo::platform::excel::detail {

namespace {

const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPkgRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kRelBase =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString kCtWorksheet =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
const QString kCtSst =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
const QString kCtStyles =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
const QString kCtMain =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
const QString kCtMacroMain = QStringLiteral("application/vnd.ms-excel.sheet.macroEnabled.main+xml");
const QString kCtRels = QStringLiteral("application/vnd.openxmlformats-package.relationships+xml");
const qint64 kMaxPartSize = qint64(1) << 30;
// A workbook template is a few megabytes; a package that unpacks past this is
// refused before anything is inflated.
const qint64 kMaxPackageSize = qint64(512) << 20;
// Real sheets compress about ten to one; a part that claims hundreds to one is
// padding meant to fill the memory. Small parts may compress as they like.
const qint64 kMaxCompressionRatio = 250;
const qint64 kRatioCheckedFrom = qint64(1) << 20;

[[noreturn]] void damaged(const QString& fileName, const QString& why) {
    throw ExcelError(QCoreApplication::translate("qzo::platform::excel",
                                                 "ファイル「%1」は Excel ブックとして読み込めません。\n%2")
                         .arg(fileName, why));
}

QString decodeXml(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16);
        return d.decode(bytes);
    }
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    return QString::fromUtf8(b);
}

QDomDocument parseDom(const QByteArray& xml, const QString& fileName, const QString& part) {
    QDomDocument doc;
    const auto result = doc.setContent(xml, false);
    if (!result)
        damaged(fileName,
                QCoreApplication::translate("qzo::platform::excel", "%1: XML が壊れています。").arg(part));
    return doc;
}

// Top-level element order of a worksheet.
const char* const kSheetOrder[] = {"sheetPr",
                                   "dimension",
                                   "sheetViews",
                                   "sheetFormatPr",
                                   "cols",
                                   "sheetData",
                                   "sheetCalcPr",
                                   "sheetProtection",
                                   "protectedRanges",
                                   "scenarios",
                                   "autoFilter",
                                   "sortState",
                                   "dataConsolidate",
                                   "customSheetViews",
                                   "mergeCells",
                                   "phoneticPr",
                                   "conditionalFormatting",
                                   "dataValidations",
                                   "hyperlinks",
                                   "printOptions",
                                   "pageMargins",
                                   "pageSetup",
                                   "headerFooter",
                                   "rowBreaks",
                                   "colBreaks",
                                   "customProperties",
                                   "cellWatches",
                                   "ignoredErrors",
                                   "smartTags",
                                   "drawing",
                                   "legacyDrawing",
                                   "legacyDrawingHF",
                                   "drawingHF",
                                   "picture",
                                   "oleObjects",
                                   "controls",
                                   "webPublishItems",
                                   "tableParts",
                                   "extLst"};

int sheetRank(const QString& name) {
    for (size_t i = 0; i < std::size(kSheetOrder); ++i)
        if (name == QLatin1String(kSheetOrder[i]))
            return int(i);
    return -1;
}

// Top-level element order of a workbook.
const char* const kBookOrder[] = {"fileVersion",    "fileSharing",
                                  "workbookPr",     "workbookProtection",
                                  "bookViews",      "sheets",
                                  "functionGroups", "externalReferences",
                                  "definedNames",   "calcPr",
                                  "oleSize",        "customWorkbookViews",
                                  "pivotCaches",    "smartTagPr",
                                  "smartTagTypes",  "webPublishing",
                                  "fileRecoveryPr", "webPublishObjects",
                                  "extLst"};

int bookRank(const QString& name) {
    for (size_t i = 0; i < std::size(kBookOrder); ++i)
        if (name == QLatin1String(kBookOrder[i]))
            return int(i);
    return 1000;
}

// The element of that name, created at its place when missing.
QDomElement bookChild(QDomDocument& doc, const QString& name) {
    QDomElement root = doc.documentElement();
    QDomElement e = root.firstChildElement(name);
    if (!e.isNull())
        return e;
    e = doc.createElement(name);
    const int rank = bookRank(name);
    for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // Elements of extensions (mc:AlternateContent, revision marks) stay where
        // they are; the place is decided among the known ones.
        const int r = bookRank(c.tagName());
        if (r != 1000 && r > rank) {
            root.insertBefore(e, c);
            return e;
        }
    }
    root.appendChild(e);
    return e;
}

QString relPrefix(QDomDocument& doc) {
    QDomElement root = doc.documentElement();
    const QDomNamedNodeMap attrs = root.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        if (a.name().startsWith(QLatin1String("xmlns:")) && a.value() == kRelNs)
            return a.name().mid(6);
    }
    root.setAttribute(QStringLiteral("xmlns:r"), kRelNs);
    return QStringLiteral("r");
}

}  // namespace

// ---- package ----

QString relTypeEnd(const QString& type) {
    return type.mid(type.lastIndexOf(u'/') + 1);
}

void Package::put(const QString& name, QByteArray data, const QString& contentType) {
    if (!has(name))
        order.push_back(name);
    parts[name] = std::move(data);
    if (!contentType.isEmpty())
        overrides[name] = contentType;
}

QString Package::contentType(const QString& name) const {
    if (overrides.contains(name))
        return overrides.value(name);
    const QString ext = QFileInfo(name).suffix().toLower();
    return defaults.value(ext);
}

QString Package::relsPartOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : part.left(slash + 1);
    return folder + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

QString Package::resolve(const QString& sourcePart, const QString& target) {
    QString t = QUrl::fromPercentEncoding(target.toUtf8());
    QStringList segments;
    if (!t.startsWith(u'/')) {
        const qsizetype slash = sourcePart.lastIndexOf(u'/');
        if (slash >= 0)
            segments = sourcePart.left(slash).split(u'/', Qt::SkipEmptyParts);
    }
    for (const QString& s : t.split(u'/', Qt::SkipEmptyParts)) {
        if (s == QLatin1String("."))
            continue;
        if (s == QLatin1String("..")) {
            if (segments.isEmpty())
                return {};
            segments.removeLast();
        } else {
            segments.append(s);
        }
    }
    return segments.join(u'/');
}

std::vector<Rel> Package::rels(const QString& part) const {
    std::vector<Rel> out;
    const auto it = parts.find(part.isEmpty() ? QStringLiteral("_rels/.rels") : relsPartOf(part));
    if (it == parts.end())
        return out;
    QDomDocument doc;
    if (!doc.setContent(it->second, false))
        return out;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("Relationship")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Relationship"))) {
        out.push_back({e.attribute(QStringLiteral("Id")), e.attribute(QStringLiteral("Type")),
                       e.attribute(QStringLiteral("Target")),
                       e.attribute(QStringLiteral("TargetMode")) == QLatin1String("External")});
    }
    return out;
}

void Package::setRels(const QString& part, const std::vector<Rel>& rels) {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"";
    x += kPkgRelNs.toUtf8();
    x += "\">";
    for (const Rel& r : rels) {
        x += "<Relationship Id=\"";
        appendEscapedAttr(x, r.id);
        x += "\" Type=\"";
        appendEscapedAttr(x, r.type);
        x += "\" Target=\"";
        appendEscapedAttr(x, r.target);
        x += r.external ? "\" TargetMode=\"External\"/>" : "\"/>";
    }
    x += "</Relationships>";
    put(part.isEmpty() ? QStringLiteral("_rels/.rels") : relsPartOf(part), x);
}

QString Package::freeName(const QString& folder, const QString& stem, const QString& ext) const {
    for (int n = 1;; ++n) {
        const QString name = folder + stem + QString::number(n) + ext;
        bool taken = has(name);
        for (const auto& [p, d] : parts)
            if (p.compare(name, Qt::CaseInsensitive) == 0)
                taken = true;
        if (!taken)
            return name;
    }
}

namespace {

// Follows the package's internal relationships from its root; `visit` is given
// each target part and says whether to follow that part's own relationships.
void walkRelationships(const Package& pkg, const std::function<bool(const QString&)>& visit) {
    std::vector<QString> todo{QString()};
    while (!todo.empty()) {
        const QString part = todo.back();
        todo.pop_back();
        for (const Rel& r : pkg.rels(part)) {
            if (r.external)
                continue;
            const QString t = Package::resolve(part, r.target);
            if (!t.isEmpty() && visit(t))
                todo.push_back(t);
        }
    }
}

}  // namespace

Package readPackage(const QString& fileName) {
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const QString why = error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS
                                ? QCoreApplication::translate("qzo::platform::excel",
                                                              "zip 形式のファイルではないか、壊れています。")
                                : QString::fromLocal8Bit(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        damaged(fileName, why);
    }
    const auto closer = qScopeGuard([z = za] { zip_discard(z); });

    // Everything is judged by the sizes the directory declares before a byte is
    // inflated: a package of a few hundred kilobytes can unpack to gigabytes.
    struct Entry {
        zip_uint64_t index;
        qint64 size;
        qint64 packed;
    };
    std::map<QString, Entry> entries;
    std::vector<QString> order;
    qint64 total = 0;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0)
            damaged(fileName, QString::fromLocal8Bit(zip_strerror(za)));
        QString name = QString::fromUtf8(st.name);
        if (name.endsWith(u'/'))
            continue;
        if (name.startsWith(u'/'))
            name.remove(0, 1);
        if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE) || qint64(st.size) > kMaxPartSize)
            damaged(
                fileName,
                QCoreApplication::translate("qzo::platform::excel", "%1: 大きすぎる部品です。").arg(name));
        total += qint64(st.size);
        if (!entries.count(name))
            order.push_back(name);
        entries[name] = {zip_uint64_t(i), qint64(st.size), qint64(st.comp_size)};
    }
    if (total > kMaxPackageSize)
        damaged(fileName,
                QCoreApplication::translate("qzo::platform::excel", "展開後の大きさが %1 MB を超えます。")
                    .arg(kMaxPackageSize >> 20));
    for (const auto& [name, e] : entries)
        if (e.size > kRatioCheckedFrom && e.size / std::max<qint64>(e.packed, 1) > kMaxCompressionRatio)
            damaged(fileName, QCoreApplication::translate(
                                  "qzo::platform::excel",
                                  "%1: 圧縮率が異常です（%2 バイトが %3 バイトに圧縮されています）。")
                                  .arg(name, QString::number(e.size), QString::number(e.packed)));

    Package pkg;
    auto load = [&](const QString& name) {
        const auto e = entries.find(name);
        if (e == entries.end() || pkg.has(name))
            return;
        zip_file_t* f = zip_fopen_index(za, e->second.index, 0);
        if (!f)
            damaged(fileName, QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(zip_strerror(za))));
        QByteArray data(qsizetype(e->second.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, data.data(), zip_uint64_t(e->second.size));
        // One byte more than declared would be a lie about the size.
        char extra;
        const bool longer = got == zip_int64_t(e->second.size) && zip_fread(f, &extra, 1) > 0;
        zip_fclose(f);
        if (got != zip_int64_t(e->second.size) || longer)
            damaged(fileName,
                    QCoreApplication::translate("qzo::platform::excel", "%1: 読み込みに失敗しました。")
                        .arg(name));
        pkg.parts[name] = std::move(data);
    };
    load(QStringLiteral("[Content_Types].xml"));
    const auto ct = pkg.parts.find(QStringLiteral("[Content_Types].xml"));
    if (ct == pkg.parts.end())
        damaged(fileName,
                QCoreApplication::translate("qzo::platform::excel", "[Content_Types].xml がありません。"));
    const QDomDocument doc = parseDom(ct->second, fileName, QStringLiteral("[Content_Types].xml"));
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("Default"))
            pkg.defaults.insert(e.attribute(QStringLiteral("Extension")).toLower(),
                                e.attribute(QStringLiteral("ContentType")));
        else if (e.tagName() == QLatin1String("Override"))
            pkg.overrides.insert(e.attribute(QStringLiteral("PartName")).mid(1),
                                 e.attribute(QStringLiteral("ContentType")));
    }
    // Only the parts the relationships reach are read; anything else in the zip
    // would be dropped on save anyway and never comes into memory.
    load(QStringLiteral("_rels/.rels"));
    walkRelationships(pkg, [&](const QString& t) {
        if (pkg.has(t) || !entries.count(t))
            return false;
        load(t);
        load(Package::relsPartOf(t));
        return true;
    });
    for (const QString& name : order)
        if (pkg.has(name))
            pkg.order.push_back(name);
    return pkg;
}

QByteArray zipPackage(const Package& pkg) {
    // Only what the relationships reach goes out: parts of deleted sheets and the
    // dropped calculation chain fall away with their content types.
    std::set<QString> reach;
    walkRelationships(pkg, [&](const QString& t) { return pkg.has(t) && reach.insert(t).second; });
    std::vector<QString> names;
    names.push_back(QStringLiteral("_rels/.rels"));
    for (const QString& p : pkg.order) {
        if (!reach.count(p))
            continue;
        names.push_back(p);
        const QString rels = Package::relsPartOf(p);
        if (pkg.has(rels))
            names.push_back(rels);
    }

    QByteArray ct = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
    QMap<QString, QString> defaults = pkg.defaults;
    defaults.insert(QStringLiteral("rels"), kCtRels);
    defaults.insert(QStringLiteral("xml"),
                    defaults.value(QStringLiteral("xml"), QStringLiteral("application/xml")));
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        ct += "<Default Extension=\"";
        appendEscapedAttr(ct, it.key());
        ct += "\" ContentType=\"";
        appendEscapedAttr(ct, it.value());
        ct += "\"/>";
    }
    for (const QString& p : names) {
        if (!pkg.overrides.contains(p))
            continue;
        ct += "<Override PartName=\"/";
        appendEscapedAttr(ct, p);
        ct += "\" ContentType=\"";
        appendEscapedAttr(ct, pkg.overrides.value(p));
        ct += "\"/>";
    }
    ct += "</Types>";

    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!src)
        throw ExcelError(QString::fromLocal8Bit(zip_error_strerror(&ze)));
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
    if (!za) {
        zip_source_free(src);
        throw ExcelError(QString::fromLocal8Bit(zip_error_strerror(&ze)));
    }
    zip_source_keep(src);
    auto fail = [&](const QString& why) {
        zip_discard(za);
        zip_source_free(src);
        throw ExcelError(why);
    };
    auto add = [&](const QString& name, const QByteArray& data) {
        zip_source_t* s = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        if (!s)
            fail(QString::fromLocal8Bit(zip_strerror(za)));
        const zip_int64_t idx =
            zip_file_add(za, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(s);
            fail(QString::fromLocal8Bit(zip_strerror(za)));
        }
        // The fastest deflate level: a large sheet packs well anyway and the
        // write stays quick.
        zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 1);
    };
    add(QStringLiteral("[Content_Types].xml"), ct);
    for (const QString& p : names)
        add(p, pkg.parts.at(p));
    if (zip_close(za) != 0)
        fail(QString::fromLocal8Bit(zip_strerror(za)));

    QByteArray out;
    if (zip_source_open(src) != 0) {
        zip_source_free(src);
        throw ExcelError(QCoreApplication::translate("qzo::platform::excel", "zip を作成できませんでした。"));
    }
    char buf[65536];
    zip_int64_t got;
    while ((got = zip_source_read(src, buf, sizeof buf)) > 0)
        out.append(buf, qsizetype(got));
    zip_source_close(src);
    zip_source_free(src);
    if (got < 0)
        throw ExcelError(QCoreApplication::translate("qzo::platform::excel", "zip を作成できませんでした。"));
    return out;
}

// ---- styles ----

namespace {

QString builtinFormat(int id) {
    switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13:
        return QStringLiteral("# ?"
                              "?/?"
                              "?");
    case 14: return QStringLiteral("yyyy/m/d");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("yyyy/m/d h:mm");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mm:ss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default: return {};
    }
}

bool codeIsDate(const QString& code) {
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'[') {
            const qsizetype e = code.indexOf(u']', i);
            const QString inner = code.mid(i + 1, e - i - 1).toLower();
            if (inner == QLatin1String("h") || inner == QLatin1String("hh") || inner == QLatin1String("m") ||
                inner == QLatin1String("mm") || inner == QLatin1String("s") || inner == QLatin1String("ss"))
                return true;
            if (e < 0)
                break;
            i = e;
        } else {
            const char16_t u = c.toLower().unicode();
            if (u == u'y' || u == u'd' || u == u'h' || u == u's' || u == u'm')
                return true;
        }
    }
    return false;
}

}  // namespace

void Styles::load(const QByteArray& xml, const QString& fileName) {
    doc = parseDom(xml, fileName, QStringLiteral("styles.xml"));
    QDomElement root = doc.documentElement();
    const QDomElement numFmts = root.firstChildElement(QStringLiteral("numFmts"));
    for (QDomElement f = numFmts.firstChildElement(QStringLiteral("numFmt")); !f.isNull();
         f = f.nextSiblingElement(QStringLiteral("numFmt")))
        customFormats.insert(f.attribute(QStringLiteral("numFmtId")).toInt(),
                             f.attribute(QStringLiteral("formatCode")));
    const QDomElement xfs = root.firstChildElement(QStringLiteral("cellXfs"));
    for (QDomElement x = xfs.firstChildElement(QStringLiteral("xf")); !x.isNull();
         x = x.nextSiblingElement(QStringLiteral("xf")))
        xfNumFmt.push_back(x.attribute(QStringLiteral("numFmtId")).toInt());
    if (xfNumFmt.empty())
        damaged(fileName,
                QCoreApplication::translate("qzo::platform::excel", "styles.xml: セルの書式がありません。"));
}

int Styles::numFmtOf(int xf) const {
    return xf >= 0 && size_t(xf) < xfNumFmt.size() ? xfNumFmt[size_t(xf)] : 0;
}

QString Styles::formatCode(int xf) const {
    const int id = numFmtOf(xf);
    if (customFormats.contains(id))
        return customFormats.value(id);
    const QString b = builtinFormat(id);
    return b.isEmpty() ? QStringLiteral("General") : b;
}

bool Styles::isDate(int xf) {
    if (xf < 0 || size_t(xf) >= xfNumFmt.size())
        return false;
    if (dateXf.size() != xfNumFmt.size())
        dateXf.assign(xfNumFmt.size(), -1);
    signed char& d = dateXf[size_t(xf)];
    if (d < 0) {
        const int id = xfNumFmt[size_t(xf)];
        d = ((id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) ||
             (id >= 50 && id <= 58) || (customFormats.contains(id) && codeIsDate(customFormats.value(id))))
                ? 1
                : 0;
    }
    return d == 1;
}

int Styles::withFormat(int xf, const QString& code) {
    for (int id = 0; id <= 49; ++id)
        if (!builtinFormat(id).isEmpty() && builtinFormat(id) == code && id != 14 && id != 22)
            return withFormatId(xf, id);
    for (auto it = customFormats.begin(); it != customFormats.end(); ++it)
        if (it.value() == code)
            return withFormatId(xf, it.key());
    int id = 164;
    while (customFormats.contains(id))
        ++id;
    customFormats.insert(id, code);
    QDomElement root = doc.documentElement();
    QDomElement numFmts = root.firstChildElement(QStringLiteral("numFmts"));
    if (numFmts.isNull()) {
        numFmts = doc.createElement(QStringLiteral("numFmts"));
        root.insertBefore(numFmts, root.firstChildElement());
    }
    QDomElement f = doc.createElement(QStringLiteral("numFmt"));
    f.setAttribute(QStringLiteral("numFmtId"), id);
    f.setAttribute(QStringLiteral("formatCode"), code);
    numFmts.appendChild(f);
    numFmts.setAttribute(QStringLiteral("count"),
                         numFmts.elementsByTagName(QStringLiteral("numFmt")).count());
    changed = true;
    return withFormatId(xf, id);
}

int Styles::withFormatId(int xf, int numFmtId) {
    if (xf < 0 || size_t(xf) >= xfNumFmt.size())
        xf = 0;
    if (xfNumFmt[size_t(xf)] == numFmtId)
        return xf;
    const quint64 key = (quint64(quint32(xf)) << 32) | quint32(numFmtId);
    const auto found = derived.constFind(key);
    if (found != derived.constEnd())
        return *found;
    QDomElement xfs = doc.documentElement().firstChildElement(QStringLiteral("cellXfs"));
    QDomElement source = xfs.firstChildElement(QStringLiteral("xf"));
    for (int i = 0; i < xf; ++i)
        source = source.nextSiblingElement(QStringLiteral("xf"));
    QDomElement copy = source.cloneNode(true).toElement();
    copy.setAttribute(QStringLiteral("numFmtId"), numFmtId);
    copy.setAttribute(QStringLiteral("applyNumberFormat"), 1);
    xfs.appendChild(copy);
    xfNumFmt.push_back(numFmtId);
    xfs.setAttribute(QStringLiteral("count"), int(xfNumFmt.size()));
    const int index = int(xfNumFmt.size()) - 1;
    derived.insert(key, index);
    changed = true;
    return index;
}

// ---- sheets ----

namespace {

// The tokens of a reader with the source offsets where each began.
struct Reader {
    explicit Reader(const QString& text) : text(text), r(text) { r.setNamespaceProcessing(false); }
    QXmlStreamReader::TokenType next() {
        before = r.characterOffset();
        return r.readNext();
    }
    // The element the reader stands on, as it stood in the source.
    QString rawElement() {
        const qint64 start = before;
        r.skipCurrentElement();
        return text.mid(start, r.characterOffset() - start);
    }
    QString attr(QLatin1String name) const { return r.attributes().value(name).toString(); }
    const QString& text;
    QXmlStreamReader r;
    qint64 before = 0;
};

Attrs attrsExcept(const QXmlStreamAttributes& a, std::initializer_list<const char*> skip) {
    Attrs out;
    for (const QXmlStreamAttribute& x : a) {
        bool skipIt = false;
        for (const char* s : skip)
            if (x.qualifiedName() == QLatin1String(s))
                skipIt = true;
        if (!skipIt)
            out.emplace_back(x.qualifiedName().toString(), x.value().toString());
    }
    return out;
}

// The text of <t> elements below the reader's element, leaving phonetic runs out.
QString runText(QXmlStreamReader& r) {
    QString text;
    int depth = 1;
    int skipDepth = 0;
    while (depth > 0 && !r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            if (r.name() == QLatin1String("rPh") || r.name() == QLatin1String("phoneticPr")) {
                if (!skipDepth)
                    skipDepth = depth;
            } else if (r.name() == QLatin1String("t") && !skipDepth) {
                text += r.readElementText();
                --depth;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            if (skipDepth == depth)
                skipDepth = 0;
            --depth;
        }
    }
    return unescapeCellText(text);
}

Rect parseRect(const QString& ref, bool* ok) {
    Rect rc;
    const qsizetype colon = ref.indexOf(u':');
    if (colon < 0) {
        *ok = parseCellRef(ref, &rc.top, &rc.left);
        rc.bottom = rc.top;
        rc.right = rc.left;
    } else {
        *ok = parseCellRef(QStringView(ref).left(colon), &rc.top, &rc.left) &&
              parseCellRef(QStringView(ref).mid(colon + 1), &rc.bottom, &rc.right) && rc.bottom >= rc.top &&
              rc.right >= rc.left;
    }
    return rc;
}

QString rectRef(const Rect& rc) {
    const QString a = cellRef(rc.top, rc.left);
    return rc.top == rc.bottom && rc.left == rc.right ? a : a + u':' + cellRef(rc.bottom, rc.right);
}

}  // namespace

int SharedStringsOut::add(const QString& text, int richEntry, const WorkbookData& book, bool* found) {
    ++uses;
    if (richEntry >= 0) {
        const auto it = rich.constFind(richEntry);
        *found = it != rich.constEnd();
        if (*found)
            return *it;
        items.push_back(book.richText[size_t(richEntry)]);
        isRich.push_back(true);
        rich.insert(richEntry, int(items.size()) - 1);
        return int(items.size()) - 1;
    }
    return findOrAddPlain(text, found);
}

int SharedStringsOut::findOrAddPlain(const QString& text, bool* found) {
    if ((m_used + 1) * 2 > m_slots.size()) {
        // At most half full: a new text's probe ends at a free slot in about two steps.
        std::vector<quint64> grown(std::max<size_t>(1024, m_slots.size() * 2), 0);
        const size_t mask = grown.size() - 1;
        for (quint64 slot : m_slots) {
            if (!slot)
                continue;
            size_t at = size_t(slot >> 32) & mask;
            while (grown[at])
                at = (at + 1) & mask;
            grown[at] = slot;
        }
        m_slots = std::move(grown);
    }
    const quint32 hash = quint32(qHash(text, QHashSeed::globalSeed()));
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const quint64 slot = m_slots[at];
        if (!slot) {
            items.push_back(text);
            isRich.push_back(false);
            m_slots[at] = quint64(hash) << 32 | quint64(items.size());
            ++m_used;
            *found = false;
            return int(items.size()) - 1;
        }
        const size_t item = size_t(quint32(slot)) - 1;
        if (quint32(slot >> 32) == hash && items[item] == text) {
            *found = true;
            return int(item);
        }
    }
}

TextColumns::Column& TextColumns::column(int col) {
    if (col < 1 || col > kMaxColumns)
        return m_outside;
    if (size_t(col) >= m_columns.size())
        m_columns.resize(size_t(col) + 1);
    return m_columns[size_t(col)];
}

bool TextColumns::shares(int col) {
    Column& c = column(col);
    if (!c.plain)
        return true;
    if (--c.left == 0) {
        // Its inline stretch is over: the next window looks its texts up again.
        c.plain = false;
        c.left = kWindow;
        c.found = 0;
    }
    return false;
}

void TextColumns::looked(int col, bool found) {
    Column& c = column(col);
    c.found += found ? 1 : 0;
    if (--c.left > 0)
        return;
    // Fewer than one text in eight found in the table: not worth the look-ups.
    c.plain = c.found * 8 < kWindow;
    c.left = c.plain ? kWindow * kPlainWindows : kWindow;
    c.found = 0;
}

void parseSheet(SheetData& sheet, WorkbookData& book, const QByteArray& xml, const SharedStrings& sst) {
    const QString text = decodeXml(xml);
    Reader rd(text);
    QXmlStreamReader& r = rd.r;
    const QString where = book.fullName.isEmpty() ? book.name : book.fullName;
    while (!r.atEnd() && rd.next() != QXmlStreamReader::StartElement) {
    }
    if (r.hasError() || r.qualifiedName() != QLatin1String("worksheet"))
        damaged(where, QCoreApplication::translate("qzo::platform::excel",
                                                   "%1: ワークシートの形式を認識できません。")
                           .arg(sheet.partName));
    sheet.rootTag = text.mid(rd.before, r.characterOffset() - rd.before).trimmed();
    if (sheet.rootTag.endsWith(QLatin1String("/>")))
        sheet.rootTag.chop(2), sheet.rootTag += u'>';
    struct Shared {
        QString formula;
        int row, col;
    };
    QHash<QString, Shared> shared;
    double baseColWidth = 8;
    while (!r.atEnd()) {
        const auto tok = rd.next();
        if (tok == QXmlStreamReader::EndElement)
            break;  // </worksheet>
        if (tok != QXmlStreamReader::StartElement)
            continue;
        const QString name = r.name().toString();
        if (name == QLatin1String("dimension")) {
            r.skipCurrentElement();
            sheet.elements.push_back({name, {}});
        } else if (name == QLatin1String("sheetFormatPr")) {
            if (r.attributes().hasAttribute(QLatin1String("baseColWidth")))
                baseColWidth = rd.attr(QLatin1String("baseColWidth")).toDouble();
            if (r.attributes().hasAttribute(QLatin1String("defaultColWidth")))
                sheet.defaultColWidth = rd.attr(QLatin1String("defaultColWidth")).toDouble();
            sheet.elements.push_back({name, rd.rawElement()});
        } else if (name == QLatin1String("cols")) {
            while (!r.atEnd()) {
                const auto t = r.readNext();
                if (t == QXmlStreamReader::EndElement && r.name() == QLatin1String("cols"))
                    break;
                if (t == QXmlStreamReader::StartElement && r.name() == QLatin1String("col")) {
                    ColRange c;
                    c.min = std::clamp(rd.attr(QLatin1String("min")).toInt(), 1, kMaxColumns);
                    c.max = std::clamp(rd.attr(QLatin1String("max")).toInt(), c.min, kMaxColumns);
                    c.attrs = attrsExcept(r.attributes(), {"min", "max"});
                    if (sheet.cols.empty() || sheet.cols.back().max < c.min)
                        sheet.cols.push_back(std::move(c));
                }
            }
            sheet.elements.push_back({name, {}});
        } else if (name == QLatin1String("mergeCells")) {
            while (!r.atEnd()) {
                const auto t = r.readNext();
                if (t == QXmlStreamReader::EndElement && r.name() == QLatin1String("mergeCells"))
                    break;
                if (t == QXmlStreamReader::StartElement && r.name() == QLatin1String("mergeCell")) {
                    bool ok = false;
                    const Rect m = parseRect(rd.attr(QLatin1String("ref")), &ok);
                    if (ok && (m.bottom > m.top || m.right > m.left))
                        sheet.merges.push_back(m);  // a bad one is dropped
                }
            }
            sheet.elements.push_back({name, {}});
        } else if (name == QLatin1String("sheetData")) {
            int rowNo = 0;
            while (!r.atEnd()) {
                auto t = r.readNext();
                if (t == QXmlStreamReader::EndElement && r.name() == QLatin1String("sheetData"))
                    break;
                if (t != QXmlStreamReader::StartElement || r.name() != QLatin1String("row"))
                    continue;
                const QString rAttr = rd.attr(QLatin1String("r"));
                rowNo = rAttr.isEmpty() ? rowNo + 1 : rAttr.toInt();
                if (rowNo < 1 || rowNo > kMaxRows)
                    damaged(where,
                            QCoreApplication::translate("qzo::platform::excel", "%1: 行番号が不正です。")
                                .arg(sheet.partName));
                Row& row = sheet.rows[rowNo];
                row.attrs = attrsExcept(r.attributes(), {"r", "spans"});
                int colNo = 0;
                while (!r.atEnd()) {
                    t = r.readNext();
                    if (t == QXmlStreamReader::EndElement && r.name() == QLatin1String("row"))
                        break;
                    if (t != QXmlStreamReader::StartElement || r.name() != QLatin1String("c"))
                        continue;
                    const QXmlStreamAttributes cellAttrs = r.attributes();
                    const QStringView ref = cellAttrs.value(QLatin1String("r"));
                    int cr = rowNo, cc = colNo + 1;
                    if (!ref.isEmpty() && !parseCellRef(ref, &cr, &cc))
                        damaged(where, QCoreApplication::translate("qzo::platform::excel",
                                                                   "%1: セル参照 %2 が不正です。")
                                           .arg(sheet.partName, ref.toString()));
                    colNo = cc;
                    const QString type = cellAttrs.value(QLatin1String("t")).toString();
                    Cell cell;
                    cell.col = cc;
                    cell.style = cellAttrs.value(QLatin1String("s")).toInt();
                    QString v;
                    bool hasV = false;
                    QString inlineText;
                    bool hasF = false;
                    QString fText;
                    QString fType, fRef, fSi;
                    Attrs fAttrs;
                    while (!r.atEnd()) {
                        t = r.readNext();
                        if (t == QXmlStreamReader::EndElement && r.name() == QLatin1String("c"))
                            break;
                        if (t != QXmlStreamReader::StartElement)
                            continue;
                        if (r.name() == QLatin1String("v")) {
                            v = r.readElementText();
                            hasV = true;
                        } else if (r.name() == QLatin1String("f")) {
                            hasF = true;
                            fType = rd.attr(QLatin1String("t"));
                            fRef = rd.attr(QLatin1String("ref"));
                            fSi = rd.attr(QLatin1String("si"));
                            fAttrs = attrsExcept(r.attributes(), {"t", "si", "ref", "ca", "aca", "bx"});
                            fText = unescapeCellText(r.readElementText());
                        } else if (r.name() == QLatin1String("is")) {
                            inlineText = runText(r);
                        } else {
                            r.skipCurrentElement();
                        }
                    }
                    if (hasF) {
                        if (fType == QLatin1String("shared")) {
                            if (!fRef.isEmpty() || !shared.contains(fSi)) {
                                shared.insert(fSi, {fText, cr, cc});
                            } else {
                                const Shared& m = shared[fSi];
                                fText = shiftFormula(m.formula, cr - m.row, cc - m.col);
                            }
                            fType.clear();
                        }
                        cell.type = CellType::Formula;
                        cell.text = fText;
                        if (!fType.isEmpty()) {
                            QString extra = QStringLiteral(" t=\"%1\"").arg(fType);
                            if (!fRef.isEmpty())
                                extra += QStringLiteral(" ref=\"%1\"").arg(fRef);
                            for (const auto& [k, val] : fAttrs)
                                extra += QStringLiteral(" %1=\"%2\"").arg(k, val.toHtmlEscaped());
                            cell.aux = int(sheet.formulaAttrs.size());
                            sheet.formulaAttrs.push_back(extra);
                        }
                    } else if (type == QLatin1String("s")) {
                        const int idx = v.toInt();
                        if (!hasV || idx < 0 || size_t(idx) >= sst.text.size())
                            damaged(where, QCoreApplication::translate("qzo::platform::excel",
                                                                       "%1: 共有文字列の番号 %2 が不正です。")
                                               .arg(sheet.partName, v));
                        cell.type = CellType::Text;
                        cell.text = sst.text[size_t(idx)];
                        cell.aux = sst.rich[size_t(idx)];
                    } else if (type == QLatin1String("inlineStr")) {
                        cell.type = CellType::Text;
                        cell.text = inlineText;
                    } else if (type == QLatin1String("str")) {
                        cell.type = CellType::Text;
                        cell.text = unescapeCellText(v);
                    } else if (type == QLatin1String("b")) {
                        cell.type = hasV ? CellType::Bool : CellType::Blank;
                        cell.number = v.trimmed() == QLatin1String("1") ? 1 : 0;
                    } else if (type == QLatin1String("e")) {
                        cell.type = CellType::Error;
                        cell.text = v;
                    } else if (type == QLatin1String("d")) {
                        cell.type = CellType::Number;
                        cell.number = dateSerial(QDateTime::fromString(v, Qt::ISODate));
                    } else if (hasV) {
                        bool ok = false;
                        cell.number = v.toDouble(&ok);
                        cell.type = ok ? CellType::Number : CellType::Blank;
                    }
                    Cell* existing = row.find(cc);
                    if (existing)
                        *existing = std::move(cell);
                    else if (!row.cells.empty() && row.cells.back().col > cc)
                        row.get(cc, 0) = std::move(cell);
                    else
                        row.cells.push_back(std::move(cell));
                }
            }
            sheet.elements.push_back({name, {}});
        } else {
            sheet.elements.push_back({name, rd.rawElement()});
        }
    }
    if (r.hasError())
        damaged(where, QCoreApplication::translate("qzo::platform::excel", "%1: XML が壊れています (%2)。")
                           .arg(sheet.partName, r.errorString()));
    if (sheet.defaultColWidth <= 0) {
        // The default width: base characters plus padding, rounded up to 8 pixels.
        const double px = std::ceil((baseColWidth * 7 + 5) / 8) * 8;
        sheet.defaultColWidth = std::trunc(px / 7 * 256) / 256;
    }
}

namespace {

// Bytes gathered on the stack and handed to the array in one append when the
// room is full or the caller writes to the array itself (flush() first): a
// sheet's cell is a dozen small pieces, and appending each alone costs more than
// copying it.
class Pieces {
public:
    explicit Pieces(QByteArray& out) : m_out(out) {}
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;
    template <size_t N> void lit(const char (&text)[N]) { raw(text, N - 1); }
    void raw(const char* data, size_t size) {
        if (m_size + size > sizeof m_room) {
            flush();
            if (size > sizeof m_room) {
                m_out.append(data, qsizetype(size));
                return;
            }
        }
        std::memcpy(m_room + m_size, data, size);
        m_size += size;
    }
    void bytes(const QByteArray& b) { raw(b.constData(), size_t(b.size())); }
    void integer(qint64 v) {
        char buf[24];
        raw(buf, size_t(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
    }
    void number(double v) {
        char buf[kNumberTextRoom];
        raw(buf, numberText(v, buf));
    }
    void flush() {
        if (m_size)
            m_out.append(m_room, qsizetype(m_size));
        m_size = 0;
    }

private:
    QByteArray& m_out;
    char m_room[1024];
    size_t m_size = 0;
};

}  // namespace

void appendTextElement(QByteArray& out, const QString& t) {
    bool keepSpace = !t.isEmpty() && (t.front().isSpace() || t.back().isSpace());
    for (qsizetype i = 0; i < t.size() && !keepSpace; ++i) {
        const char16_t u = t[i].unicode();
        keepSpace = u == u'\n' || u == u'\t' || u == u'\r';
    }
    out += keepSpace ? "<t xml:space=\"preserve\">" : "<t>";
    appendEscapedText(out, t);
    out += "</t>";
}

namespace {

void appendAttrs(QByteArray& out, const Attrs& attrs) {
    for (const auto& [k, v] : attrs) {
        out += ' ';
        out += k.toUtf8();
        out += "=\"";
        appendEscapedAttr(out, v);
        out += '"';
    }
}

QString sheetViewsXml(const SheetData& sheet, const QString& raw, bool active) {
    QString xml =
        raw.isEmpty() ? QStringLiteral("<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>") : raw;
    QDomDocument doc;
    if (!doc.setContent(xml, false))
        return raw;
    for (QDomElement v = doc.documentElement().firstChildElement(QStringLiteral("sheetView")); !v.isNull();
         v = v.nextSiblingElement(QStringLiteral("sheetView"))) {
        if (active)
            v.setAttribute(QStringLiteral("tabSelected"), 1);
        else
            v.removeAttribute(QStringLiteral("tabSelected"));
        if (!sheet.selectionSet)
            continue;
        const QString ref = cellRef(sheet.selRow, sheet.selCol);
        QDomElement sel = v.firstChildElement(QStringLiteral("selection"));
        if (sel.isNull()) {
            sel = doc.createElement(QStringLiteral("selection"));
            const QDomElement pane = v.firstChildElement(QStringLiteral("pane"));
            if (pane.isNull())
                v.insertBefore(sel, v.firstChild());
            else
                v.insertAfter(sel, pane);
        }
        for (; !sel.isNull(); sel = sel.nextSiblingElement(QStringLiteral("selection"))) {
            sel.setAttribute(QStringLiteral("activeCell"), ref);
            sel.setAttribute(QStringLiteral("sqref"), ref);
            sel.removeAttribute(QStringLiteral("activeCellId"));
        }
    }
    return QString::fromUtf8(domBytes(doc, false));
}

}  // namespace

QByteArray writeSheet(const SheetData& sheet, WorkbookData& book, SharedStringsOut& sst) {
    // The top-level elements in order, the generated ones inserted at their place
    // when the template had none.
    std::vector<RawElement> elements = sheet.elements;
    for (const char* gen : {"dimension", "sheetViews", "cols", "sheetData", "mergeCells"}) {
        const QString name = QLatin1String(gen);
        if (std::any_of(elements.begin(), elements.end(),
                        [&](const RawElement& e) { return e.name == name; }))
            continue;
        const int rank = sheetRank(name);
        auto pos = std::find_if(elements.begin(), elements.end(), [&](const RawElement& e) {
            const int r = sheetRank(e.name);
            return r > rank;
        });
        elements.insert(pos, RawElement{name, {}});
    }
    const bool active = book.sheets[size_t(book.active)].get() == &sheet;

    QByteArray out;
    out.reserve(qsizetype(sheet.rows.size()) * 64 + 4096);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    out += sheet.rootTag.toUtf8();
    for (const RawElement& e : elements) {
        if (e.name == QLatin1String("dimension")) {
            bool empty = false;
            const Rect used = sheet.usedRect(&empty);
            out += "<dimension ref=\"";
            out += rectRef(used).toLatin1();
            out += "\"/>";
        } else if (e.name == QLatin1String("sheetViews")) {
            out += sheetViewsXml(sheet, e.xml, active).toUtf8();
        } else if (e.name == QLatin1String("cols")) {
            if (sheet.cols.empty())
                continue;
            out += "<cols>";
            for (const ColRange& c : sheet.cols) {
                out +=
                    "<col min=\"" + QByteArray::number(c.min) + "\" max=\"" + QByteArray::number(c.max) + '"';
                appendAttrs(out, c.attrs);
                out += "/>";
            }
            out += "</cols>";
        } else if (e.name == QLatin1String("mergeCells")) {
            if (sheet.merges.empty())
                continue;
            out += "<mergeCells count=\"" + QByteArray::number(qsizetype(sheet.merges.size())) + "\">";
            for (const Rect& m : sheet.merges)
                out += "<mergeCell ref=\"" + rectRef(m).toLatin1() + "\"/>";
            out += "</mergeCells>";
        } else if (e.name == QLatin1String("sheetData")) {
            out += "<sheetData>";
            // The letters of each column, made once rather than for every cell.
            std::vector<QByteArray> letters;
            QByteArray outside;
            auto lettersOf = [&letters, &outside](int col) -> const QByteArray& {
                if (col < 1 || col > 16384)  // no column of a sheet: not kept
                    return outside = columnLetters(col).toLatin1();
                if (col >= int(letters.size()))
                    letters.resize(size_t(col) + 1);
                QByteArray& l = letters[size_t(col)];
                if (l.isEmpty())
                    l = columnLetters(col).toLatin1();
                return l;
            };
            TextColumns columns;
            Pieces put(out);
            for (const auto& [rowNo, row] : sheet.rows) {
                if (row.cells.empty() && row.attrs.empty())
                    continue;
                char rowText[16];
                const size_t rowLength =
                    size_t(std::to_chars(rowText, rowText + sizeof rowText, rowNo).ptr - rowText);
                put.lit("<row r=\"");
                put.raw(rowText, rowLength);
                put.lit("\"");
                if (!row.attrs.empty()) {
                    put.flush();
                    appendAttrs(out, row.attrs);
                }
                if (row.cells.empty()) {
                    put.lit("/>");
                    continue;
                }
                put.lit(">");
                for (const Cell& c : row.cells) {
                    put.lit("<c r=\"");
                    put.bytes(lettersOf(c.col));
                    put.raw(rowText, rowLength);
                    put.lit("\"");
                    if (c.style > 0) {
                        put.lit(" s=\"");
                        put.integer(c.style);
                        put.lit("\"");
                    }
                    switch (c.type) {
                    case CellType::Blank: put.lit("/>"); break;
                    case CellType::Number:
                        put.lit("><v>");
                        put.number(c.number);
                        put.lit("</v></c>");
                        break;
                    case CellType::Bool:
                        if (c.number != 0)
                            put.lit(" t=\"b\"><v>1</v></c>");
                        else
                            put.lit(" t=\"b\"><v>0</v></c>");
                        break;
                    case CellType::Error:
                        put.lit(" t=\"e\"><v>");
                        put.flush();
                        appendEscapedText(out, c.text);
                        put.lit("</v></c>");
                        break;
                    case CellType::Formula:
                        // No cached result: the workbook is marked for calculation on load.
                        put.lit("><f");
                        if (c.aux >= 0)
                            put.bytes(sheet.formulaAttrs[size_t(c.aux)].toUtf8());
                        put.lit(">");
                        put.flush();
                        appendEscapedText(out, c.text);
                        put.lit("</f></c>");
                        break;
                    case CellType::Text: {
                        const bool rich = c.aux >= 0 && size_t(c.aux) < book.richText.size() &&
                                          book.richPlain[size_t(c.aux)] == c.text;
                        // A template's formatted text keeps its runs in the shared table.
                        if (!rich && !columns.shares(c.col)) {
                            put.lit(" t=\"inlineStr\"><is>");
                            put.flush();
                            appendTextElement(out, c.text);
                            put.lit("</is></c>");
                            break;
                        }
                        bool found = false;
                        const int idx = sst.add(c.text, rich ? c.aux : -1, book, &found);
                        if (!rich)
                            columns.looked(c.col, found);
                        put.lit(" t=\"s\"><v>");
                        put.integer(idx);
                        put.lit("</v></c>");
                        break;
                    }
                    }
                }
                put.lit("</row>");
            }
            put.flush();
            out += "</sheetData>";
        } else {
            out += e.xml.toUtf8();
        }
    }
    out += "</worksheet>";
    return out;
}

// ---- workbooks ----

namespace {

SharedStrings readSharedStrings(WorkbookData& book, const QByteArray& xml, const QString& where) {
    SharedStrings sst;
    const QString text = decodeXml(xml);
    Reader rd(text);
    QXmlStreamReader& r = rd.r;
    while (!r.atEnd()) {
        if (rd.next() != QXmlStreamReader::StartElement || r.name() != QLatin1String("si"))
            continue;
        const qint64 innerStart = r.characterOffset();
        // Plain when the item is a single <t>; anything else (runs, phonetic
        // guides) is kept as it stood so the template's formatting survives.
        bool plain = true;
        QString plainText;
        int depth = 1;
        int skipDepth = 0;
        qint64 innerEnd = innerStart;
        while (depth > 0 && !r.atEnd()) {
            const auto t = rd.next();
            if (t == QXmlStreamReader::StartElement) {
                ++depth;
                if (depth == 2 && r.name() != QLatin1String("t"))
                    plain = false;
                if (r.name() == QLatin1String("rPh") || r.name() == QLatin1String("phoneticPr")) {
                    if (!skipDepth)
                        skipDepth = depth;
                } else if (r.name() == QLatin1String("t") && !skipDepth) {
                    plainText += r.readElementText();
                    --depth;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                if (skipDepth == depth)
                    skipDepth = 0;
                --depth;
                if (depth == 0)
                    innerEnd = rd.before;
            }
        }
        plainText = unescapeCellText(plainText);
        sst.text.push_back(plainText);
        if (plain) {
            sst.rich.push_back(-1);
        } else {
            sst.rich.push_back(int(book.richText.size()));
            book.richText.push_back(text.mid(innerStart, innerEnd - innerStart));
            book.richPlain.push_back(plainText);
        }
    }
    if (r.hasError())
        damaged(where, QCoreApplication::translate("qzo::platform::excel",
                                                   "sharedStrings.xml: XML が壊れています。"));
    return sst;
}

namespace {
// The style sheet of a new workbook, and of one whose package has none.
const char* const kBlankStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
    "patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium2\" "
    "defaultPivotStyle=\"PivotStyleLight16\"/>"
    "</styleSheet>";
}  // namespace

std::shared_ptr<WorkbookData> loadPackage(Package pkg, const QString& where) {
    auto book = std::make_shared<WorkbookData>();
    book->name = where;  // names the file in messages while it loads
    book->pkg = std::move(pkg);
    Package& p = book->pkg;
    for (const Rel& r : p.rels(QString()))
        if (relTypeEnd(r.type) == QLatin1String("officeDocument"))
            book->workbookPart = Package::resolve(QString(), r.target);
    if (book->workbookPart.isEmpty() || !p.has(book->workbookPart))
        damaged(where, QCoreApplication::translate("qzo::platform::excel", "ブックの本体がありません。"));
    const QString ct = p.contentType(book->workbookPart);
    if (!ct.contains(QLatin1String("spreadsheetml")) && !ct.contains(QLatin1String("ms-excel")))
        damaged(where, QCoreApplication::translate("qzo::platform::excel", "Excel ブックではありません。"));
    book->workbookXml = parseDom(p.parts[book->workbookPart], where, book->workbookPart);
    QDomElement root = book->workbookXml.documentElement();
    if (root.tagName() != QLatin1String("workbook"))
        damaged(where,
                QCoreApplication::translate("qzo::platform::excel", "%1: ブックの形式を認識できません。")
                    .arg(book->workbookPart));
    std::map<QString, Rel> rels;
    for (const Rel& r : p.rels(book->workbookPart))
        rels[r.id] = r;
    SharedStrings sst;
    for (const auto& [id, r] : rels) {
        const QString end = relTypeEnd(r.type);
        const QString target = Package::resolve(book->workbookPart, r.target);
        if (end == QLatin1String("styles") && p.has(target)) {
            book->stylesPart = target;
            book->styles.load(p.parts[target], where);
        } else if (end == QLatin1String("sharedStrings") && p.has(target)) {
            sst = readSharedStrings(*book, p.parts[target], where);
        }
    }
    if (book->stylesPart.isEmpty()) {
        // The styles part is optional in the package format: a workbook without
        // one gets the blank style sheet, written with its relationship on save.
        std::vector<Rel> all = p.rels(book->workbookPart);
        int maxId = 0;
        for (const Rel& r : all)
            if (r.id.startsWith(QLatin1String("rId")))
                maxId = std::max(maxId, r.id.mid(3).toInt());
        QString target = QStringLiteral("styles.xml");
        for (int n = 1; p.has(Package::resolve(book->workbookPart, target)); ++n)
            target = QStringLiteral("styles%1.xml").arg(n);
        all.push_back(
            {QStringLiteral("rId%1").arg(maxId + 1), kRelBase + QStringLiteral("styles"), target, false});
        p.setRels(book->workbookPart, all);
        book->stylesPart = Package::resolve(book->workbookPart, target);
        p.put(book->stylesPart, kBlankStyles, kCtStyles);
        book->styles.load(p.parts[book->stylesPart], where);
    }

    const QString rPrefix = relPrefix(book->workbookXml);
    const QDomElement sheets = root.firstChildElement(QStringLiteral("sheets"));
    for (QDomElement s = sheets.firstChildElement(QStringLiteral("sheet")); !s.isNull();
         s = s.nextSiblingElement(QStringLiteral("sheet"))) {
        auto sheet = std::make_shared<SheetData>();
        sheet->book = book;
        sheet->name = s.attribute(QStringLiteral("name"));
        sheet->sheetId = s.attribute(QStringLiteral("sheetId")).toInt();
        const QString rid = s.attribute(rPrefix + QStringLiteral(":id"));
        const QDomNamedNodeMap attrs = s.attributes();
        for (int i = 0; i < attrs.count(); ++i) {
            const QDomAttr a = attrs.item(i).toAttr();
            if (a.name() != QLatin1String("name") && a.name() != QLatin1String("sheetId") &&
                a.name() != rPrefix + QStringLiteral(":id"))
                sheet->entryAttrs.emplace_back(a.name(), a.value());
        }
        const auto rel = rels.find(rid);
        if (rel == rels.end())
            damaged(where,
                    QCoreApplication::translate("qzo::platform::excel", "シート「%1」の本体がありません。")
                        .arg(sheet->name));
        sheet->partName = Package::resolve(book->workbookPart, rel->second.target);
        if (!p.has(sheet->partName))
            damaged(where,
                    QCoreApplication::translate("qzo::platform::excel", "シート「%1」の本体がありません。")
                        .arg(sheet->name));
        sheet->worksheet = relTypeEnd(rel->second.type) == QLatin1String("worksheet");
        if (sheet->worksheet) {
            parseSheet(*sheet, *book, p.parts[sheet->partName], sst);
            // The cells are in the model now and the part is written anew from
            // them on save: its text is not kept beside them.
            p.parts[sheet->partName] = QByteArray();
        }
        book->sheets.push_back(sheet);
    }
    if (book->sheets.empty())
        damaged(where, QCoreApplication::translate("qzo::platform::excel", "シートがありません。"));
    const QDomElement view =
        root.firstChildElement(QStringLiteral("bookViews")).firstChildElement(QStringLiteral("workbookView"));
    book->active =
        std::clamp(view.attribute(QStringLiteral("activeTab")).toInt(), 0, int(book->sheets.size()) - 1);
    if (!book->sheets[size_t(book->active)]->worksheet) {
        for (size_t i = 0; i < book->sheets.size(); ++i)
            if (book->sheets[i]->worksheet)
                book->active = int(i);
    }
    if (!book->sheets[size_t(book->active)]->worksheet)
        damaged(where, QCoreApplication::translate("qzo::platform::excel", "ワークシートがありません。"));

    QDomElement names = root.firstChildElement(QStringLiteral("definedNames"));
    for (QDomElement n = names.firstChildElement(QStringLiteral("definedName")); !n.isNull();
         n = n.nextSiblingElement(QStringLiteral("definedName"))) {
        if (!n.hasAttribute(QStringLiteral("localSheetId")))
            continue;
        const int idx = n.attribute(QStringLiteral("localSheetId")).toInt();
        if (idx >= 0 && size_t(idx) < book->sheets.size())
            book->localNames.emplace_back(n, book->sheets[size_t(idx)]);
    }
    return book;
}

}  // namespace

QByteArray blankSheetXml() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
           "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData/>"
           "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
           "footer=\"0.3\"/>"
           "</worksheet>";
}

std::shared_ptr<WorkbookData> newWorkbook(int sheets, const QString& name) {
    Package p;
    p.defaults.insert(QStringLiteral("rels"), kCtRels);
    p.defaults.insert(QStringLiteral("xml"), QStringLiteral("application/xml"));
    p.setRels(QString(), {{QStringLiteral("rId1"), kRelBase + QStringLiteral("officeDocument"),
                           QStringLiteral("xl/workbook.xml"), false}});
    QByteArray wb = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                    "<bookViews><workbookView/></bookViews><sheets>";
    std::vector<Rel> rels{
        {QStringLiteral("rId1"), kRelBase + QStringLiteral("styles"), QStringLiteral("styles.xml"), false}};
    for (int i = 1; i <= sheets; ++i) {
        const QString n = QString::number(i);
        wb += "<sheet name=\"Sheet" + n.toLatin1() + "\" sheetId=\"" + n.toLatin1() + "\" r:id=\"rId" +
              QByteArray::number(i + 1) + "\"/>";
        rels.push_back({QStringLiteral("rId%1").arg(i + 1), kRelBase + QStringLiteral("worksheet"),
                        QStringLiteral("worksheets/sheet%1.xml").arg(i), false});
        p.put(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), blankSheetXml(), kCtWorksheet);
    }
    wb += "</sheets></workbook>";
    p.put(QStringLiteral("xl/workbook.xml"), wb, kCtMain);
    p.put(QStringLiteral("xl/styles.xml"), kBlankStyles, kCtStyles);
    p.setRels(QStringLiteral("xl/workbook.xml"), rels);
    auto book = loadPackage(std::move(p), name);
    book->name = name;
    return book;
}

std::shared_ptr<WorkbookData> loadWorkbook(const QString& fileName) {
    auto book = loadPackage(readPackage(fileName), fileName);
    book->fullName = QFileInfo(fileName).absoluteFilePath();
    book->name = QFileInfo(fileName).fileName();
    return book;
}

// ---- saving ----

QStringList WorkbookData::save(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("xls"))
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel",
                                        "ファイル「%1」: 古い形式 (.xls) のブックは保存できません。.xlsx "
                                        "または .xlsm を指定して下さい。")
                .arg(fileName));
    if (ext != QLatin1String("xlsx") && ext != QLatin1String("xlsm"))
        throw ExcelError(QCoreApplication::translate(
                             "qzo::platform::excel",
                             "ファイル「%1」: Excel ブックの拡張子 (.xlsx または .xlsm) を指定して下さい。")
                             .arg(fileName));
    const bool macro = ext == QLatin1String("xlsm");

    Package out = pkg;
    // Workbook relationships: the sheets and shared strings are written anew; the
    // calculation chain is left out (its cells may have moved; the program
    // rebuilds it), and so is a macro project in an .xlsx.
    std::vector<Rel> rels;
    int maxId = 0;
    for (const Rel& r : pkg.rels(workbookPart)) {
        if (r.id.startsWith(QLatin1String("rId")))
            maxId = std::max(maxId, r.id.mid(3).toInt());
        const QString end = relTypeEnd(r.type);
        if (end == QLatin1String("worksheet") || end == QLatin1String("chartsheet") ||
            end == QLatin1String("dialogsheet") || end == QLatin1String("macrosheet") ||
            end == QLatin1String("sharedStrings") || end == QLatin1String("calcChain"))
            continue;
        if (!macro && end == QLatin1String("vbaProject"))
            continue;
        rels.push_back(r);
    }
    const auto relTarget = [&](const QString& part) {
        // relative to the workbook's folder when below it
        const qsizetype slash = workbookPart.lastIndexOf(u'/');
        const QString folder = slash < 0 ? QString() : workbookPart.left(slash + 1);
        return part.startsWith(folder) ? part.mid(folder.size()) : u'/' + part;
    };

    SharedStringsOut sst;
    QDomDocument wb = workbookXml.cloneNode(true).toDocument();
    const QString rPrefix = relPrefix(wb);
    QDomElement root = wb.documentElement();
    QDomElement sheetsEl = bookChild(wb, QStringLiteral("sheets"));
    while (!sheetsEl.firstChild().isNull())
        sheetsEl.removeChild(sheetsEl.firstChild());
    bool anyFormula = false;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const SheetData& s = *sheets[i];
        if (s.worksheet) {
            out.put(s.partName, writeSheet(s, *this, sst), kCtWorksheet);
            for (const auto& [n, row] : s.rows)
                for (const Cell& c : row.cells)
                    if (c.type == CellType::Formula)
                        anyFormula = true;
        }
        const QString id = QStringLiteral("rId%1").arg(++maxId);
        QString type = kRelBase + QStringLiteral("worksheet");
        for (const Rel& r : pkg.rels(workbookPart))
            if (Package::resolve(workbookPart, r.target) == s.partName)
                type = r.type;
        rels.push_back({id, type, relTarget(s.partName), false});
        QDomElement e = wb.createElement(QStringLiteral("sheet"));
        e.setAttribute(QStringLiteral("name"), s.name);
        e.setAttribute(QStringLiteral("sheetId"), s.sheetId);
        for (const auto& [k, v] : s.entryAttrs)
            e.setAttribute(k, v);
        e.setAttribute(rPrefix + QStringLiteral(":id"), id);
        sheetsEl.appendChild(e);
    }
    if (!sst.items.empty()) {
        QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"";
        x += kMainNs.toUtf8();
        x += "\" count=\"" + QByteArray::number(sst.uses) + "\" uniqueCount=\"" +
             QByteArray::number(qsizetype(sst.items.size())) + "\">";
        for (size_t i = 0; i < sst.items.size(); ++i) {
            if (sst.isRich[i]) {
                x += "<si>";
                x += sst.items[i].toUtf8();
                x += "</si>";
                continue;
            }
            x += "<si>";
            appendTextElement(x, sst.items[i]);
            x += "</si>";
        }
        x += "</sst>";
        const qsizetype slash = workbookPart.lastIndexOf(u'/');
        const QString part =
            (slash < 0 ? QString() : workbookPart.left(slash + 1)) + QStringLiteral("sharedStrings.xml");
        out.put(part, x, kCtSst);
        rels.push_back({QStringLiteral("rId%1").arg(++maxId), kRelBase + QStringLiteral("sharedStrings"),
                        relTarget(part), false});
    }
    out.setRels(workbookPart, rels);

    // Names local to a sheet follow its position; those of deleted sheets go.
    QDomElement names = root.firstChildElement(QStringLiteral("definedNames"));
    if (!names.isNull()) {
        // The clone holds copies: match them to the model by position.
        std::vector<QDomElement> cloned;
        for (QDomElement n = names.firstChildElement(QStringLiteral("definedName")); !n.isNull();
             n = n.nextSiblingElement(QStringLiteral("definedName")))
            cloned.push_back(n);
        QDomElement original =
            workbookXml.documentElement().firstChildElement(QStringLiteral("definedNames"));
        size_t i = 0;
        for (QDomElement n = original.firstChildElement(QStringLiteral("definedName"));
             !n.isNull() && i < cloned.size(); n = n.nextSiblingElement(QStringLiteral("definedName")), ++i) {
            for (const auto& [el, weak] : localNames) {
                if (el != n)
                    continue;
                const auto s = weak.lock();
                if (!s || s->deleted)
                    names.removeChild(cloned[i]);
                else
                    cloned[i].setAttribute(QStringLiteral("localSheetId"), sheetIndex(s.get()));
            }
        }
        if (names.firstChildElement().isNull())
            root.removeChild(names);
    }
    QDomElement view =
        bookChild(wb, QStringLiteral("bookViews")).firstChildElement(QStringLiteral("workbookView"));
    if (view.isNull()) {
        view = wb.createElement(QStringLiteral("workbookView"));
        root.firstChildElement(QStringLiteral("bookViews")).appendChild(view);
    }
    view.setAttribute(QStringLiteral("activeTab"), active);
    view.removeAttribute(QStringLiteral("firstSheet"));
    if (anyFormula)
        bookChild(wb, QStringLiteral("calcPr")).setAttribute(QStringLiteral("fullCalcOnLoad"), 1);
    out.put(workbookPart, domBytes(wb), macro ? kCtMacroMain : kCtMain);
    if (styles.changed)
        out.put(stylesPart, domBytes(styles.doc));

    QStringList notices;
    if (cutTexts > 0)
        notices << QCoreApplication::translate(
                       "qzo::platform::excel",
                       "%1 個のセルの文字列が %2 文字を超えていたため切り詰めました（最初のセル: %3）。")
                       .arg(cutTexts)
                       .arg(kMaxCellText)
                       .arg(firstCut);

    const QByteArray bytes = zipPackage(out);
    // Written beside the target and renamed over it only when complete; a full
    // disk or a missing right is told with the system's own reason.
    const AtomicWriteResult written = writeFileAtomically(fileName, bytes);
    if (!written.ok)
        throw ExcelError(
            QCoreApplication::translate("qzo::platform::excel", "ファイル「%1」を書き込めません。\n%2")
                .arg(fileName, written.reason));
    return notices;
}

}  // namespace qzo::platform::excel::detail
