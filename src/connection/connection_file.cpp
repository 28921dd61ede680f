#include "connection/connection_file.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/scramble.h"
#include "app/system_info.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace qzo::app;

namespace qzo::connection {

namespace mb = platform::mb;

namespace {

const QString kRoot = QStringLiteral("QZCON");
const QString kEditionAttr = QStringLiteral("QZCON-EDITION");
const QString kVersionAttr = QStringLiteral("QZCON-VERSION");
const QString kEdition = QStringLiteral("QZO");
const QString kEntry = QStringLiteral("CONDEF");

bool readInt(const QXmlStreamAttributes& a, const char* name, int* out) {
    bool ok = false;
    *out = a.value(QLatin1String(name)).toString().trimmed().toInt(&ok);
    return ok;
}

// A mark: absent (a file of an older release) is unmarked; present, 0 or 1.
bool readMark(const QXmlStreamAttributes& a, const char* name, bool* out) {
    if (!a.hasAttribute(QLatin1String(name))) {
        *out = false;
        return true;
    }
    int v = 0;
    if (!readInt(a, name, &v) || (v != 0 && v != 1))
        return false;
    *out = v == 1;
    return true;
}

// A port: absent (a file of an older release, or an entry without the form)
// is the default port.
bool readPort(const QXmlStreamAttributes& a, int* out) {
    if (!a.hasAttribute(QLatin1String("CONPORT"))) {
        *out = kDefaultPort;
        return true;
    }
    return readInt(a, "CONPORT", out);
}

QString folderWithSlash(const QString& file) {
    QString dir = QFileInfo(file).absolutePath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

// A file dialog of the program's own (not the desktop's), run through the dialog
// seam; "" when cancelled.
QString askFileName(QWidget* parent, bool save) {
    const QString filter =
        QCoreApplication::translate("qzo::connection::ConnectionFile", "XMLファイル(*.xml)");
    if (save)
        return platform::AskSaveFile(
            parent, QCoreApplication::translate("qzo::connection::ConnectionFile", "名前を付けて保存"),
            G_Option.FileDir, {filter}, kConnectionFileName, QStringLiteral("dlgSave"));
    return platform::AskOpenFile(
        parent, QCoreApplication::translate("qzo::connection::ConnectionFile", "ファイルの選択"),
        G_Option.FileDir, {filter}, kConnectionFileName, QStringLiteral("dlgOpen"));
}

void refuse(const QString& text, const QString& file) {
    ShowMessageBox(text + QStringLiteral("\r\n") + QDir::toNativeSeparators(file), mb::ICONERROR);
}

}  // namespace

QByteArray BuildConnectionFile(const QList<TSavedConnection>& entries, bool withPasswords,
                               int* unwritableEntry) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(kRoot);
    w.writeAttribute(kEditionAttr, kEdition);
    w.writeAttribute(kVersionAttr, QStringLiteral("1.0"));
    for (int i = 0; i < entries.size(); ++i) {
        const TSavedConnection& e = entries[i];
        w.writeEmptyElement(kEntry);
        w.writeAttribute(QStringLiteral("CONDB"), QString::number(i));
        w.writeAttribute(QStringLiteral("CONUSERID"), e.UserID);
        w.writeAttribute(QStringLiteral("CONDATABASE"), e.Database);
        w.writeAttribute(QStringLiteral("CONCOMMENT"), e.Comment);
        w.writeAttribute(QStringLiteral("CONPASSWORD"),
                         withPasswords ? ScramblePassword(e.Password) : QString());
        w.writeAttribute(QStringLiteral("CONMODE"), QString::number(StoredMode(e.Mode)));
        w.writeAttribute(QStringLiteral("CONOS"), e.OS);
        w.writeAttribute(QStringLiteral("CONCHARSET"), e.CharSet);
        w.writeAttribute(QStringLiteral("CONACCESSPOINT"), QString::number(e.AccessPoint));
        w.writeAttribute(QStringLiteral("CONFGCOLOR"), QString::number(e.Foreground));
        w.writeAttribute(QStringLiteral("CONBGCOLOR"), QString::number(e.Background));
        w.writeAttribute(QStringLiteral("CONPRODUCTION"),
                         e.Production ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeAttribute(QStringLiteral("CONREADONLY"),
                         e.ReadOnly ? QStringLiteral("1") : QStringLiteral("0"));
        // Of this release; an older one reads the entry without them.
        if (!StoredRole(e.Mode).isEmpty())
            w.writeAttribute(QStringLiteral("CONROLE"), StoredRole(e.Mode));
        if (!e.ProxyClient.isEmpty())
            w.writeAttribute(QStringLiteral("CONPROXYCLIENT"), e.ProxyClient);
        if (e.UseForm) {
            w.writeAttribute(QStringLiteral("CONHOST"), e.Form.Host);
            w.writeAttribute(QStringLiteral("CONPORT"), QString::number(e.Form.Port));
            w.writeAttribute(QStringLiteral("CONSERVICE"), e.Form.Service);
            w.writeAttribute(QStringLiteral("CONSID"),
                             e.Form.Sid ? QStringLiteral("1") : QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("CONPROTOCOL"),
                             e.Form.Tcps ? QStringLiteral("TCPS") : QStringLiteral("TCP"));
            w.writeAttribute(QStringLiteral("CONWALLET"), e.Form.WalletDir);
        }
        // The writer drops a character XML has no form for (a half surrogate
        // takes the rest of the element with it) and says so only here.
        if (w.hasError()) {
            if (unwritableEntry)
                *unwritableEntry = i;
            return QByteArray();
        }
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

TConnectionFileContent ParseConnectionFile(const QByteArray& bytes) {
    TConnectionFileContent out;
    QXmlStreamReader r(bytes);
    int depth = 0;
    bool rootSeen = false, rootOk = false, badValue = false;
    QList<TConnectionFileEntry> entries;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1) {
                rootSeen = true;
                const QXmlStreamAttributes a = r.attributes();
                bool ok = false;
                double version = a.value(kVersionAttr).toString().trimmed().toDouble(&ok);
                if (!ok)
                    version = 99.9;
                rootOk = r.name() == kRoot && a.value(kEditionAttr) == kEdition && version <= 1.0;
            } else if (depth == 2 && rootOk && r.name() == kEntry) {
                const QXmlStreamAttributes a = r.attributes();
                TConnectionFileEntry e;
                TSavedConnection& v = e.values;
                v.UserID = a.value(QStringLiteral("CONUSERID")).toString();
                v.Database = a.value(QStringLiteral("CONDATABASE")).toString();
                v.Comment = a.value(QStringLiteral("CONCOMMENT")).toString();
                e.scrambledPassword = a.value(QStringLiteral("CONPASSWORD")).toString();
                v.Password = UnscramblePassword(e.scrambledPassword);
                v.OS = a.value(QStringLiteral("CONOS")).toString();
                v.CharSet = a.value(QStringLiteral("CONCHARSET")).toString();
                if (!readInt(a, "CONMODE", &v.Mode) || !readInt(a, "CONACCESSPOINT", &v.AccessPoint) ||
                    !readInt(a, "CONFGCOLOR", &v.Foreground) || !readInt(a, "CONBGCOLOR", &v.Background) ||
                    !readMark(a, "CONPRODUCTION", &v.Production) ||
                    !readMark(a, "CONREADONLY", &v.ReadOnly) || !readMark(a, "CONSID", &v.Form.Sid) ||
                    !readPort(a, &v.Form.Port))
                    badValue = true;
                v.ReadOnly = v.ReadOnly && v.Production;
                v.Mode = RoleOfStored(v.Mode, a.value(QStringLiteral("CONROLE")).toString());
                v.ProxyClient = a.value(QStringLiteral("CONPROXYCLIENT")).toString();
                v.Form.Host = a.value(QStringLiteral("CONHOST")).toString();
                v.UseForm = !v.Form.Host.isEmpty();
                v.Form.Service = a.value(QStringLiteral("CONSERVICE")).toString();
                v.Form.Tcps = a.value(QStringLiteral("CONPROTOCOL"))
                                  .compare(QLatin1String("TCPS"), Qt::CaseInsensitive) == 0;
                v.Form.WalletDir = a.value(QStringLiteral("CONWALLET")).toString();
                entries << e;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (r.hasError() || !rootSeen) {
        out.status = TConnectionFileStatus::NotXml;
    } else if (!rootOk) {
        out.status = TConnectionFileStatus::Unsupported;
    } else if (badValue) {
        out.status = TConnectionFileStatus::BadValue;
    } else {
        out.entries = entries;
    }
    return out;
}

TConnectionFileApplied ApplyConnectionFile(const QList<TConnectionFileEntry>& entries, bool overwrite) {
    TConnectionFileApplied applied;
    // One locked write for the whole file. The entries are matched against the
    // list as the file holds it now, what another instance saved since the
    // dialog read it included, and as it was before this reading (two equal
    // elements that match nothing give two entries); each new entry's key is
    // chosen from the keys on disk, those made earlier in this run included.
    applied.written = UpdateSavedConnectionsOrReport([&] {
        const QList<TSavedConnection> saved = ReadSavedConnections();
        QStringList taken = EntryKeyNames();
        for (const TConnectionFileEntry& e : entries) {
            const TSavedConnection* match = nullptr;
            for (const TSavedConnection& c : saved) {
                if (MatchesConnection(c.UserID, c.Database, e.values.UserID, e.values.Database, c.ProxyClient,
                                      e.values.ProxyClient)) {
                    match = &c;
                    break;
                }
            }
            if (match) {
                if (overwrite) {
                    WriteEntryValues(match->Key, e.values, e.scrambledPassword, false);
                    ++applied.updated;
                } else {
                    ++applied.skipped;
                }
            } else {
                const QString key = FreeKeyName(taken);
                WriteEntryValues(key, e.values, e.scrambledPassword, true);
                taken << key;
                ++applied.created;
            }
        }
    });
    return applied;
}

void WriteConnectionListFile(QWidget* parent, const QList<TSavedConnection>& entries) {
    if (entries.isEmpty()) {
        ShowMessageBox(QCoreApplication::translate("qzo::connection::ConnectionFile",
                                                   "出力する接続先リストがありません。"),
                       mb::ICONINFORMATION);
        return;
    }
    bool withPasswords = true;
    // The password is scrambled, not encrypted: the box says so.
    if (ShowMessageDlgCheck(
            QCoreApplication::translate("qzo::connection::ConnectionFile", "接続先リストを出力しますか?"),
            mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
            {{QCoreApplication::translate("qzo::connection::ConnectionFile",
                                          "パスワードも出力する(スクランブル化)"),
              &withPasswords}}) != mb::IDYES)
        return;
    int unwritable = -1;
    const QByteArray bytes = BuildConnectionFile(entries, withPasswords, &unwritable);
    if (bytes.isEmpty()) {
        const TSavedConnection& e = entries.value(unwritable);
        ShowMessageBox(
            QCoreApplication::translate("qzo::connection::ConnectionFile",
                                        "ファイルに書き込めない文字（制御文字など）を含む接続先があるため、"
                                        "接続先リストを出力できませんでした。\r\n%1")
                .arg(e.UserID + u'@' + e.Database),
            mb::ICONERROR);
        return;
    }
    QString file = askFileName(parent, true);
    if (file.isEmpty())
        return;
    file = app::CompletedSaveName(file, QStringLiteral(".xml"));
    if (file.isEmpty())
        return;
    platform::AtomicWriteOptions options;
    options.privateFile = true;
    const platform::AtomicWriteResult result = platform::writeFileAtomically(file, bytes, options);
    G_Option.FileDir = folderWithSlash(file);
    if (!result.ok)
        throw platform::Exception(result.error);
    ShowMessageBox(
        QCoreApplication::translate("qzo::connection::ConnectionFile", "接続先リストを出力しました。"),
        mb::ICONINFORMATION);
}

bool ReadConnectionListFile(QWidget* parent, const std::function<void()>& reload) {
    bool overwrite = true;
    if (ShowMessageDlgCheck(
            QCoreApplication::translate("qzo::connection::ConnectionFile", "ファイルを読み込みますか?"),
            mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
            {{QCoreApplication::translate("qzo::connection::ConnectionFile",
                                          "既存の接続先と同じものは上書きする"),
              &overwrite}}) != mb::IDYES)
        return false;
    const QString file = askFileName(parent, false);
    if (file.isEmpty())
        return false;
    // A link the user chose is read where it leads; a folder, a device or a
    // FIFO (whose opening would wait for a writer) is refused unread.
    const QString target = QFileInfo(file).canonicalFilePath();
    const platform::RegularFileContent read = platform::readRegularFile(target.isEmpty() ? file : target);
    if (!read.ok) {
        refuse(QCoreApplication::translate("qzo::connection::ConnectionFile",
                                           "ファイルを読み込めませんでした。") +
                   QStringLiteral("\r\n") + read.error,
               file);
        return false;
    }
    const TConnectionFileContent content = ParseConnectionFile(read.bytes);
    switch (content.status) {
    case TConnectionFileStatus::Ok: break;
    case TConnectionFileStatus::Unsupported:
        refuse(QCoreApplication::translate("qzo::connection::ConnectionFile",
                                           "このバージョンのファイルには対応していません。"),
               file);
        return false;
    case TConnectionFileStatus::NotXml:
    case TConnectionFileStatus::BadValue:
        refuse(QCoreApplication::translate("qzo::connection::ConnectionFile",
                                           "指定されたファイルの形式を認識できません。"),
               file);
        return false;
    }
    const TConnectionFileApplied applied = ApplyConnectionFile(content.entries, overwrite);
    if (reload)
        reload();
    if (!applied.written)
        return true;
    ShowMessageBox(
        QCoreApplication::translate("qzo::connection::ConnectionFile", "接続先リストを読み込みました。"),
        mb::ICONINFORMATION);
    return true;
}

}  // namespace qzo::connection
