#pragma once
// The messages of a Qt translation file (.ts) as the tests read them.

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace qzo::test {

struct TranslationMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // the translation's type attribute: "unfinished", "vanished", ... or empty
};

// Every message of the file in its order; the reason in error when the file
// cannot be opened or is no well-formed XML.
inline QList<TranslationMessage> ReadTranslationMessages(const QString& path, QString& error) {
    QList<TranslationMessage> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // lupdate writes a carriage return as an empty <byte value="xd"/>
            // element inside the text.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            TranslationMessage m{context, source, QString(),
                                 xml.attributes().value(QLatin1String("type")).toString()};
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            out << m;
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return out;
}

}  // namespace qzo::test
