#include "app/qzdoc.h"

#include "app/text_services.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace qzo::app {

QVariant TQzDocElement::Attribute(const QString& name) const {
    for (const auto& [key, value] : Attributes)
        if (key == name)
            return value;
    return QVariant();
}

QString TQzDocElement::Text(const QString& name) const {
    return Attribute(name).toString();
}

int TQzDocElement::Int(const QString& name, int defaultValue) const {
    return VarToIntDef(Attribute(name), defaultValue);
}

double TQzDocElement::Float(const QString& name, double defaultValue) const {
    return VarToFloatDef(Attribute(name), defaultValue);
}

void TQzDocElement::SetAttribute(const QString& name, const QVariant& value) {
    QString text;
    switch (value.typeId()) {
    case QMetaType::Bool: text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0"); break;
    case QMetaType::Double:
    case QMetaType::Float: text = QString::number(value.toDouble(), 'g', 15); break;
    case QMetaType::QDateTime:
        text = value.toDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        break;
    case QMetaType::QDate: text = value.toDate().toString(QStringLiteral("yyyy/MM/dd")); break;
    default: text = value.toString(); break;
    }
    for (auto& [key, old] : Attributes)
        if (key == name) {
            old = text;
            return;
        }
    Attributes.append({name, text});
}

TQzDocElement& TQzDocElement::AddChild(const QString& name) {
    Children.append(TQzDocElement(name));
    return Children.last();
}

const TQzDocElement* TQzDocElement::FirstChild(const QString& name) const {
    for (const TQzDocElement& child : Children)
        if (child.Name == name)
            return &child;
    return nullptr;
}

QList<const TQzDocElement*> TQzDocElement::ChildrenNamed(const QString& name) const {
    QList<const TQzDocElement*> list;
    for (const TQzDocElement& child : Children)
        if (child.Name == name)
            list.append(&child);
    return list;
}

namespace {

// The characters an XML 1.0 document can hold.
bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Refuses a text holding a character XML cannot hold (the stream writer would drop
// it without a word), naming the character, where it is and its line in the text.
void checkXmlText(const QString& text, const QString& where) {
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        char32_t code = c.unicode();
        bool fits = !c.isSurrogate();  // half of a pair on its own is no character
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[++i]);
            fits = true;
        }
        if (code == U'\n' || (code == U'\r' && !(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))))
            ++line;
        if (fits && isXmlChar(code))
            continue;
        throw qzo::platform::Exception(
            QCoreApplication::translate(
                "qzo::app::QzDoc",
                "XML ファイルに保存できない文字 U+%1 が %2 の %3 行目にあるため、保存できません。")
                .arg(QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')), where)
                .arg(line));
    }
}

void checkElement(const TQzDocElement& element) {
    checkXmlText(element.Name, element.Name);
    for (const auto& [name, value] : element.Attributes) {
        checkXmlText(name, element.Name);
        checkXmlText(value, name);
    }
    for (const TQzDocElement& child : element.Children)
        checkElement(child);
}

void writeElement(QXmlStreamWriter& xml, const TQzDocElement& element) {
    xml.writeStartElement(element.Name);
    // The writer turns CR, LF and TAB inside attribute values into character
    // references, which a conforming reader does not normalise away.
    for (const auto& [name, value] : element.Attributes)
        xml.writeAttribute(name, value);
    for (const TQzDocElement& child : element.Children)
        writeElement(xml, child);
    xml.writeEndElement();
}

// The program writes a few levels below the root; a file nested far deeper is
// none of its files, and reading it one call per level would exhaust the stack.
constexpr int kMaxElementDepth = 64;

TQzDocElement readElement(QXmlStreamReader& xml, int depth = 1) {
    if (depth > kMaxElementDepth)
        throw EQzDocFormat();
    TQzDocElement element(xml.name().toString());
    for (const QXmlStreamAttribute& a : xml.attributes())
        element.Attributes.append({a.qualifiedName().toString(), a.value().toString()});
    while (xml.readNextStartElement())
        element.Children.append(readElement(xml, depth + 1));
    return element;
}

}  // namespace

QByteArray QzDocBytes(const TQzDocElement& payload) {
    checkElement(payload);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(kQzDocRoot);
    xml.writeAttribute(kQzDocVersionAttr, QString::number(kQzDocVersion));
    writeElement(xml, payload);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void WriteQzDoc(const QString& path, const TQzDocElement& payload) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw qzo::platform::Exception(
            QCoreApplication::translate("qzo::app::QzDoc", "フォルダを作成できませんでした。\r\n%1")
                .arg(info.absolutePath()));
    const QByteArray bytes = QzDocBytes(payload);
    const qzo::platform::AtomicWriteResult written = qzo::platform::writeFileAtomically(path, bytes);
    if (!written.ok)
        throw qzo::platform::Exception(written.error);
}

TQzDocElement ParseXmlDocument(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement())
        throw EQzDocFormat();
    TQzDocElement root = readElement(xml);
    // Anything after the root must still be well-formed (comments, blanks).
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        throw EQzDocFormat();
    return root;
}

TQzDocElement LoadXmlDocument(const QString& path) {
    // The folders of these documents are listed and read whole at start: a
    // link, a device or a file of any size there must not stop the program.
    const qzo::platform::RegularFileContent content = qzo::platform::readRegularFile(path);
    if (!content.ok)
        throw EQzDocFormat();
    return ParseXmlDocument(content.bytes);
}

double QzDocVersion(const TQzDocElement& root, double missingVersion) {
    const double version = root.Float(kQzDocVersionAttr, missingVersion);
    // "nan" and "inf" read as numbers but are no version.
    return std::isfinite(version) ? version : missingVersion;
}

void CheckQzDocRoot(const TQzDocElement& root, double missingVersion) {
    if (root.Name != kQzDocRoot || QzDocVersion(root, missingVersion) > kQzDocVersion)
        throw EQzDocVersion();
}

TQzDocElement ReadQzDoc(const QString& path, double missingVersion) {
    TQzDocElement root = LoadXmlDocument(path);
    CheckQzDocRoot(root, missingVersion);
    return root;
}

}  // namespace qzo::app
