#pragma once
// The envelope of the program's own XML documents (user commands, report
// definitions, test-data settings): a root element QZDOC with the format version
// in QZDOC-VERSION and one payload element whose name says what the file holds.
// Every value is an attribute; no element carries text. Writers always write the
// current version; readers refuse a root they do not know and any newer version,
// so a file from a later release is never half read.
//
// A document lives for one read or one write only: it is read whole into a small
// element tree, and written whole from one (atomically).

#include "platform/application.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace qzo::app {

inline const QString kQzDocRoot = QStringLiteral("QZDOC");
inline const QString kQzDocVersionAttr = QStringLiteral("QZDOC-VERSION");
constexpr int kQzDocVersion = 2;
// What a reader takes a missing or non-numeric version for: too new to read.
constexpr double kQzDocUnknownVersion = 99.9;

// The file is not an XML document at all (not well-formed, empty, unreadable).
class EQzDocFormat : public qzo::platform::Exception {
public:
    EQzDocFormat()
        : Exception(
              QCoreApplication::translate("qzo::app::QzDoc", "指定されたファイルの形式を認識できません。")) {}
};

// The root is not QZDOC, or its version is newer than this program reads.
class EQzDocVersion : public qzo::platform::Exception {
public:
    EQzDocVersion()
        : Exception(QCoreApplication::translate("qzo::app::QzDoc",
                                                "このバージョンのファイルには対応していません。")) {}
};

// One element with its attributes (in the order they were set or read) and its
// child elements.
struct TQzDocElement {
    QString Name;
    QList<std::pair<QString, QString>> Attributes;
    QList<TQzDocElement> Children;

    TQzDocElement() = default;
    explicit TQzDocElement(const QString& name) : Name(name) {}

    // Null when the attribute is absent.
    QVariant Attribute(const QString& name) const;
    // The empty text when absent.
    QString Text(const QString& name) const;
    // The default when absent or not a number.
    int Int(const QString& name, int defaultValue) const;
    double Float(const QString& name, double defaultValue) const;

    // Sets (or replaces) an attribute from a value: integers in decimal, flags as
    // "0" or "1", reals with up to 15 significant digits, dates and times as
    // "yyyy/MM/dd hh:mm:ss", anything else as its text.
    void SetAttribute(const QString& name, const QVariant& value);
    // Appends a child element and returns it (valid until the next append).
    TQzDocElement& AddChild(const QString& name);

    // The first child of that name (exact, case-sensitive), or null.
    const TQzDocElement* FirstChild(const QString& name) const;
    // Every child of that name in document order.
    QList<const TQzDocElement*> ChildrenNamed(const QString& name) const;
};

// The bytes of a document: root QZDOC with QZDOC-VERSION 2 and the payload as its
// only child, indented one element per line. Line breaks inside attribute values
// are written as character references so a reader gets them back unchanged. A
// character XML cannot hold (a control character, U+FFFE, half of a surrogate
// pair) in any name or value throws qzo::platform::Exception naming the character
// (U+XXXX), the attribute and the line of its value where it stands.
QByteArray QzDocBytes(const TQzDocElement& payload);

// Writes the document to path (its folder made when missing), replacing the file
// atomically; nothing is written when the document cannot be. Throws
// qzo::platform::Exception naming the file and the reason, or the character.
void WriteQzDoc(const QString& path, const TQzDocElement& payload);

// The element tree of any XML file (the root element); EQzDocFormat when the file
// cannot be read or is not a well-formed document with a root element.
TQzDocElement LoadXmlDocument(const QString& path);
TQzDocElement ParseXmlDocument(const QByteArray& bytes);

// The version a root carries, read as a number; missingVersion when the attribute
// is absent or not a number.
double QzDocVersion(const TQzDocElement& root, double missingVersion = kQzDocUnknownVersion);
// Throws EQzDocVersion unless the root is QZDOC with a version of at most 2.
void CheckQzDocRoot(const TQzDocElement& root, double missingVersion = kQzDocUnknownVersion);
// LoadXmlDocument and CheckQzDocRoot: the root of an accepted document.
TQzDocElement ReadQzDoc(const QString& path, double missingVersion = kQzDocUnknownVersion);

}  // namespace qzo::app
