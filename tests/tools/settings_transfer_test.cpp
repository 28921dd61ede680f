// Settings migration: the settings file byte for byte, the export and import
// filters, the registry text form both ways, and the dialog offscreen.

#include "tools/migration/option_migration.h"
#include "tools/migration/settings_transfer.h"

#include "settings_docs_fixture.h"

#include "app/option_store.h"
#include "app/options.h"
#include "support/dialog_responder.h"
#include "support/disk_full.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qzo::app;

using namespace qzo::tools;
using qzo::platform::RegDataType;
using qzo::platform::RegistryStore;
using qzo::platform::RegRoot;
using qzo::platform::RegValue;
namespace mb = qzo::platform::mb;
using qzo::test::ScriptedResponder;

namespace {

QByteArray utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

RegValue text(const QString& t) {
    RegValue v;
    v.type = RegDataType::String;
    v.text = t;
    return v;
}

RegValue number(quint32 n) {
    RegValue v;
    v.type = RegDataType::Integer;
    v.dword = n;
    return v;
}

const QString kHead = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kRoot = QStringLiteral("[HKEY_CURRENT_USER\\Software\\Brakmoor\\");

}  // namespace

TEST(SettingsFile, LinesAreBase64InUtf16WithBreaksAfterWholeRunsOf76) {
    const QString line56(56, u'a');  // 112 bytes: 37 whole groups and one byte
    const QString line57(57, u'a');  // 114 bytes: 38 whole groups
    const QByteArray b56 = utf16(line56).toBase64(), b57 = utf16(line57).toBase64();
    ASSERT_EQ(b56.size(), 152);
    ASSERT_EQ(b57.size(), 152);
    EXPECT_EQ(utf16(EncodeLine(line56)), b56.left(76) + "\r\n" + b56.mid(76));
    EXPECT_EQ(utf16(EncodeLine(line57)), b57.left(76) + "\r\n" + b57.mid(76) + "\r\n");
    EXPECT_EQ(QzDatBytes({QString(), line56}), QByteArray("\xFF\xFE\x0D\x00\x0A\x00", 6) + b56.left(76) +
                                                   "\r\n" + b56.mid(76) + QByteArray("\x0D\x00\x0A\x00", 4));

    const QStringList lines = {kHead, QString(), line56, line57,
                               QStringLiteral("\"FontName\"=\"ＭＳ ゴシック\"")};
    QStringList read;
    ASSERT_TRUE(QzDatLines(QzDatBytes(lines), &read));
    ASSERT_EQ(read.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(DecodeLine(read[i]), lines[i]) << i;
    EXPECT_FALSE(QzDatLines("plain text", &read));
}

TEST(SettingsFilters, ExportKeepsTheReleaseKeyAndItsEditorReserveAndShortcutKeys) {
    const QStringList reg = {kHead,
                             "",
                             kRoot + "QZO24]",
                             "\"Version\"=\"24.0\"",
                             "\"FontName\"=\"Mono\"",
                             "\"Bin\"=hex:01,02,\\",
                             "  03",
                             "",
                             kRoot + "QZO24\\DATABASE]",
                             "\"User\"=\"SCOTT\"",
                             "",
                             kRoot + "QZO24\\EDITOR]",
                             "\"NewQzInfoTime\"=hex:00,00,\\",
                             "  00,00",
                             "\"Tab\"=dword:00000004",
                             "",
                             kRoot + "QZO24\\EDITOR\\SEARCH]",
                             "\"Last\"=\"x\"",
                             "",
                             kRoot + "QZO24\\RESERVE]",
                             "",
                             kRoot + "QZO24\\SHORTCUT]",
                             "\"F1\"=dword:00000070",
                             ""};
    EXPECT_EQ(FilterRegExport(reg), QStringList({kHead, "", kRoot + "QZO24]", "\"FontName\"=\"Mono\"",
                                                 "\"Bin\"=hex:01,02,\\", "  03", "", kRoot + "QZO24\\EDITOR]",
                                                 "\"Tab\"=dword:00000004", "", kRoot + "QZO24\\RESERVE]", "",
                                                 kRoot + "QZO24\\SHORTCUT]", "\"F1\"=dword:00000070", ""}));
}

TEST(SettingsFilters, ImportMovesReleasesToTheCurrentKeyAndDropsFoldersAndFontsUnlessAsked) {
    const QStringList decoded = {kHead,
                                 "",
                                 kRoot + "QZ17]",
                                 "\"TempDir\"=\"C:\\\\temp\\\\\"",
                                 "\"FontName\"=\"Mono\"",
                                 "\"Tab\"=dword:00000004",
                                 "",
                                 kRoot + "QZ17\\EDITOR]",
                                 "\"GridFontName\"=\"Sans\"",
                                 ""};
    QStringList out;
    ASSERT_TRUE(FilterImportLines(decoded, false, false, &out));
    EXPECT_EQ(out, QStringList({kHead, "", kRoot + "QZO24]", "\"Tab\"=dword:00000004", "",
                                kRoot + "QZO24\\EDITOR]", ""}));
    ASSERT_TRUE(FilterImportLines(decoded, true, true, &out));
    EXPECT_EQ(out.size(), decoded.size());
    EXPECT_EQ(out[3], "\"TempDir\"=\"C:\\\\temp\\\\\"");

    // Only the maker's keys of the current user, and nothing deleted.
    const QStringList refused[] = {
        {"REGEDIT4", kRoot + "QZ17]"},
        {kHead, "[-HKEY_CURRENT_USER\\Software\\Brakmoor\\QZO24]"},
        {kHead, "[HKEY_LOCAL_MACHINE\\Software\\Brakmoor\\QZO24]"},
        {kHead, "[HKEY_CURRENT_USER\\Software\\Other\\x\\HKEY_CURRENT_USER\\Software\\Brakmoor\\QZ17]"},
        {},
    };
    for (const QStringList& lines : refused)
        EXPECT_FALSE(FilterImportLines(lines, true, true, &out)) << lines.join('|').toStdString();
    QList<TRegImportItem> items;
    int bad = 0;
    for (const QString& line : {QString("\"Tab\"=-"), QString("\"Tab\"=hex(7):00,00"), QString("Tab=1"),
                                QString("\"Tab\"=dword:4"), QString("[HKEY_CURRENT_USER\\X")}) {
        EXPECT_FALSE(ParseRegText({kHead, kRoot + "QZO24]", line}, &items, &bad)) << line.toStdString();
        EXPECT_EQ(bad, 3);
    }
}

TEST(SettingsReleases, ListedFromTheCurrentDownWithoutTwenty) {
    const QStringList present = {ReleaseKeyPath(24), ReleaseKeyPath(21), ReleaseKeyPath(20),
                                 ReleaseKeyPath(17)};
    EXPECT_EQ(ReleaseKeyPath(17), "Software\\Brakmoor\\QZ17");
    EXPECT_EQ(ReleaseKeyPath(18), "Software\\Brakmoor\\QZO18");
    const QStringList entries =
        InstalledReleases([&](const QString& path) { return present.contains(path); });
    EXPECT_EQ(entries, QStringList({"Zentrove for Oracle 24", "Zentrove for Oracle 21",
                                    "Zentrove for Oracle ver.17"}));
    EXPECT_EQ(ReleaseOfEntry(entries[2]), 17);
}

using RegistryText = SettingsDocsTest;

TEST_F(RegistryText, CarriesEveryKindOfValueBothWays) {
    RegistryStore& store = RegistryStore::instance();
    const QString key = "Software\\Brakmoor\\QZ17";
    store.createKey(RegRoot::CurrentUser, key + "\\EDITOR\\SEARCH");
    store.setValue(RegRoot::CurrentUser, key, "Path", text("C:\\a \"b\""));
    store.setValue(RegRoot::CurrentUser, key, "Lines", text("one\r\ntwo"));
    store.setValue(RegRoot::CurrentUser, key, "Count", number(0xA0B0C0D0));
    RegValue binary;
    binary.type = RegDataType::Binary;
    for (int i = 0; i < 40; ++i)
        binary.binary.append(char(i * 7));
    store.setValue(RegRoot::CurrentUser, key + "\\EDITOR", "Bin", binary);
    RegValue expand;
    expand.type = RegDataType::ExpandString;
    expand.text = "%TEMP%\\x";
    store.setValue(RegRoot::CurrentUser, key + "\\EDITOR", "Exp", expand);

    QStringList lines;
    ASSERT_TRUE(ExportRegText(store, key, &lines));
    EXPECT_EQ(lines.mid(0, 4), QStringList({kHead, "", kRoot + "QZ17]", "\"Path\"=\"C:\\\\a \\\"b\\\"\""}));
    EXPECT_TRUE(lines.contains("\"Count\"=dword:a0b0c0d0"));
    EXPECT_TRUE(lines.contains(kRoot + "QZ17\\EDITOR\\SEARCH]"));
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 76) << line.toStdString();
    EXPECT_FALSE(ExportRegText(store, "Software\\Brakmoor\\QZ16", &lines));

    QList<TRegImportItem> items;
    int bad = -1;
    ASSERT_TRUE(ParseRegText(lines, &items, &bad)) << bad;
    QTemporaryDir other;
    RegistryStore copy(other.path());
    QString error;
    ASSERT_TRUE(ApplyRegImport(copy, items, &error)) << error.toStdString();
    for (const auto& [path, name] :
         {std::pair{key, QString("Path")}, std::pair{key, QString("Lines")}, std::pair{key, QString("Count")},
          std::pair{key + "\\EDITOR", QString("Bin")}, std::pair{key + "\\EDITOR", QString("Exp")}}) {
        RegValue a, b;
        ASSERT_TRUE(store.value(RegRoot::CurrentUser, path, name, &a));
        ASSERT_TRUE(copy.value(RegRoot::CurrentUser, path, name, &b)) << name.toStdString();
        EXPECT_EQ(int(a.type), int(b.type)) << name.toStdString();
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.dword, b.dword);
        EXPECT_EQ(a.binary, b.binary);
    }
    EXPECT_TRUE(copy.keyExists(RegRoot::CurrentUser, key + "\\EDITOR\\SEARCH"));

    // A write that fails is reported, not taken for done.
    QTemporaryDir full;
    RegistryStore target(full.path());
    qzo::test::DiskFull disk(16);
    EXPECT_FALSE(ApplyRegImport(target, items, &error));
    EXPECT_FALSE(error.isEmpty());
}

namespace {

// The import reloads every option record: they start and end at their defaults.
class OptionMigrationTest : public SettingsDocsTest {
protected:
    void SetUp() override {
        SettingsDocsTest::SetUp();
        resetRecords();
    }
    void TearDown() override {
        resetRecords();
        SettingsDocsTest::TearDown();
    }
    static void resetRecords() {
        ResetOptionRecords();
        G_ReservedWords.clear();
        for (TShortcutOption& s : G_Shortcuts)
            s.shortcut = s.designed;
    }
    void setValue(const QString& path, const QString& name, const RegValue& value) {
        RegistryStore::instance().setValue(RegRoot::CurrentUser, path, name, value);
    }
    QString file(const QString& name) const { return dataPath(name); }
    static std::function<int(QFileDialog*)> choose(const QString& path) {
        return [path](QFileDialog* d) {
            d->selectFile(path);
            return int(QDialog::Accepted);
        };
    }
};

}  // namespace

TEST_F(OptionMigrationTest, ExportWritesTheSettingsFileOfTheChosenRelease) {
    RegistryStore::instance().createKey(RegRoot::CurrentUser, ReleaseKeyPath(24));
    RegistryStore::instance().createKey(RegRoot::CurrentUser, ReleaseKeyPath(20));
    setValue(ReleaseKeyPath(17), "Version", text("17"));
    setValue(ReleaseKeyPath(17), "UserLowerName", number(1));
    setValue(ReleaseKeyPath(17) + "\\GUI", "Width", number(3));
    setValue(ReleaseKeyPath(17) + "\\EDITOR", "FontName", text("Mono"));

    TfrmOptionMigration w;
    w.ListInstalledVersions();
    ASSERT_EQ(w.lstInstalledQz->count(), 2);
    EXPECT_EQ(w.lstInstalledQz->item(1)->text(), "Zentrove for Oracle ver.17");
    EXPECT_EQ(w.btnExecute->text(), QStringLiteral("出力"));
    EXPECT_FALSE(w.actExec->isEnabled());
    w.lstInstalledQz->setCurrentRow(1);
    EXPECT_TRUE(w.actExec->isEnabled());

    ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([this](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("名前を付けて保存"));
        return choose(file("old.QZDAT"))(d);
    });
    responder.answer(mb::IDOK);
    w.actExec->trigger();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("出力が完了しました。"));
    QFile out(file("old.QZDAT.qzdat"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    QStringList encoded, decoded;
    ASSERT_TRUE(QzDatLines(out.readAll(), &encoded));
    for (const QString& line : encoded)
        decoded << DecodeLine(line);
    EXPECT_EQ(decoded, QStringList({kHead, "", kRoot + "QZ17]", "\"UserLowerName\"=dword:00000001", "",
                                    kRoot + "QZ17\\EDITOR]", "\"FontName\"=\"Mono\"", ""}));

    // The key gone meanwhile: a message and no file.
    RegistryStore::instance().deleteKey(RegRoot::CurrentUser, ReleaseKeyPath(17));
    responder.answer(mb::IDOK);
    w.actExec->trigger();
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("選択されたバージョンの設定が見つかりません。"));
    EXPECT_EQ(responder.dialogs().size(), 1);
}

// A name typed without the extension gets it after the dialog, whose own
// question was about the name as typed: the completed name's file is asked about.
TEST_F(OptionMigrationTest, ExportAsksBeforeReplacingTheFileOfTheCompletedName) {
    setValue(ReleaseKeyPath(17), "UserLowerName", number(1));
    writeFile("kept.qzdat", "an earlier export");
    TfrmOptionMigration w;
    w.ListInstalledVersions();
    w.lstInstalledQz->setCurrentRow(w.lstInstalledQz->count() - 1);
    const QString question = file("kept.qzdat") + QStringLiteral(" はすでに存在します。\r\n上書きしますか？");

    ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>(choose(file("kept")));
    responder.answer(mb::IDNO);
    w.actExec->trigger();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().last().text, question);
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);
    QFile kept(file("kept.qzdat"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an earlier export"));
    kept.close();

    responder.answerDialogOf<QFileDialog>(choose(file("kept")));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w.actExec->trigger();
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages()[1].text, question);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("出力が完了しました。"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    QStringList encoded;
    EXPECT_TRUE(QzDatLines(kept.readAll(), &encoded));

    // A new name, and a name that has the extension, go without a second question.
    for (const QString& chosen : {file("fresh"), file("kept.qzdat")}) {
        responder.answerDialogOf<QFileDialog>(choose(chosen));
        responder.answer(mb::IDOK);
        const int before = int(responder.messages().size());
        w.actExec->trigger();
        ASSERT_EQ(int(responder.messages().size()), before + 1);
        EXPECT_EQ(responder.messages().last().text, QStringLiteral("出力が完了しました。"));
    }
    EXPECT_TRUE(exists("fresh.qzdat"));
}

TEST_F(OptionMigrationTest, ImportMovesAnOldReleaseIntoTheCurrentKeyAndReloadsTheOptions) {
    const QString path = file("old.qzdat");
    writeFile("old.qzdat",
              QzDatBytes({kHead, "", kRoot + "QZ17]", "\"UserLowerName\"=dword:00000001",
                          "\"FontName\"=\"Mono\"", "", kRoot + "QZ17\\EDITOR]", "\"Tab\"=dword:00000008",
                          "\"CodeAssistCallOfDot\"=dword:00000001", ""}));
    TfrmOptionMigration w;
    w.pagOption->setCurrentWidget(w.tabInput);
    EXPECT_EQ(w.btnExecute->text(), QStringLiteral("取込"));
    EXPECT_FALSE(w.actExec->isEnabled());
    w.txtInputFile->setText(path);
    G_Option.UseLowerName = false;

    ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w.actExec->trigger();
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("設定を取り込みますか?"));
    RegValue v;
    EXPECT_FALSE(
        RegistryStore::instance().value(RegRoot::CurrentUser, ReleaseKeyPath(24) + "\\EDITOR", "Tab", &v));

    responder.answer(mb::IDYES).answer(mb::IDOK);
    w.actExec->trigger();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("設定を取り込みました。"));
    ASSERT_TRUE(
        RegistryStore::instance().value(RegRoot::CurrentUser, ReleaseKeyPath(24) + "\\EDITOR", "Tab", &v));
    EXPECT_EQ(v.dword, 8u);
    EXPECT_FALSE(RegistryStore::instance().value(RegRoot::CurrentUser, ReleaseKeyPath(24), "FontName", &v));
    EXPECT_TRUE(G_Option.UseLowerName);

    // With the fonts asked for, the warning question.
    w.chkContainsFont->setChecked(true);
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w.actExec->trigger();
    EXPECT_EQ(responder.messages()[3].icon(), mb::ICONWARNING);
    EXPECT_TRUE(RegistryStore::instance().value(RegRoot::CurrentUser, ReleaseKeyPath(24), "FontName", &v));
}

TEST_F(OptionMigrationTest, ImportRefusesWhatIsNotASettingsFileOfTheMakersKeys) {
    writeFile("foreign.qzdat",
              QzDatBytes({kHead, "", "[HKEY_CURRENT_USER\\Software\\Other]", "\"A\"=dword:00000001"}));
    writeFile("plain.qzdat", "Windows Registry Editor");
    writeFile("empty.qzdat", "\xFF\xFE");
    TfrmOptionMigration w;
    w.pagOption->setCurrentWidget(w.tabInput);
    ScriptedResponder responder;
    for (const char* name : {"foreign.qzdat", "plain.qzdat", "empty.qzdat", "missing.qzdat"}) {
        w.txtInputFile->setText(file(name));
        responder.answer(mb::IDOK);
        w.actExec->trigger();
        EXPECT_EQ(responder.messages().last().text, QStringLiteral("ファイルの読み取りに失敗しました。"))
            << name;
        EXPECT_EQ(responder.messages().last().icon(), mb::ICONERROR);
    }
    EXPECT_FALSE(RegistryStore::instance().keyExists(RegRoot::CurrentUser, "Software\\Other"));
}

// The import path may name a named pipe (typed, or chosen from a folder that
// holds one): the import refuses it at once instead of holding the program
// until a writer comes. (Should it wait all the same, a writer comes after a
// while, so that the test fails instead of hanging.)
TEST_F(OptionMigrationTest, ImportRefusesANamedPipeAtOnce) {
    const QString pipe = file("pipe.qzdat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 300 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Only a reader that waits lets this open succeed; the bytes it gets
        // are a settings file, which it would then import.
        while (!done) {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                const QByteArray bytes =
                    QzDatBytes({kHead, "", "[HKEY_CURRENT_USER\\Software\\Brakmoor\\QZO24]",
                                "\"FromPipe\"=dword:00000001"});
                [[maybe_unused]] const auto written = ::write(fd, bytes.constData(), size_t(bytes.size()));
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        writer.join();
    });
    TfrmOptionMigration w;
    w.pagOption->setCurrentWidget(w.tabInput);
    w.txtInputFile->setText(pipe);
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    responder.answer(mb::IDNO);  // should it read the pipe, its question is answered No
    responder.allowUnused();
    QElapsedTimer clock;
    clock.start();
    w.actExec->trigger();
    EXPECT_LT(clock.elapsed(), 1000) << "the import waited on the pipe";
    ASSERT_FALSE(responder.messages().isEmpty());
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("ファイルの読み取りに失敗しました。"));
}

// Answering No to the import's question changes nothing: the options held in
// memory (kept at exit, as the last output folder and the comparison's choices
// are) stay as they are instead of being reloaded from the older stored ones.
TEST_F(OptionMigrationTest, AnImportAnsweredNoKeepsTheOptionsHeldNow) {
    writeFile("old.qzdat", QzDatBytes({kHead, "", kRoot + "QZ17]", "\"UserLowerName\"=dword:00000001", ""}));
    TfrmOptionMigration w;
    w.pagOption->setCurrentWidget(w.tabInput);
    w.txtInputFile->setText(file("old.qzdat"));
    G_Option.ExcelDir = file("chosen") + u'/';
    G_CompOption.Equrl = false;
    ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w.actExec->trigger();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(G_Option.ExcelDir, file("chosen") + u'/');
    EXPECT_FALSE(G_CompOption.Equrl);
    EXPECT_FALSE(G_Option.UseLowerName);
}

// An import whose write fails leaves the settings as they were, in memory too:
// nothing of it turns up in the options now or in the next write of the store.
TEST_F(OptionMigrationTest, AFailedImportLeavesTheSettingsAsTheyWere) {
    RegistryStore& store = RegistryStore::instance();
    const QString editor = ReleaseKeyPath(24) + "\\EDITOR";
    setValue(editor, "Tab", number(4));
    setValue(editor, "CodeAssistCallOfDot", number(1));
    ASSERT_TRUE(store.flush());
    writeFile("new.qzdat", QzDatBytes({kHead, "", kRoot + "QZ17]", "\"UserLowerName\"=dword:00000001", "",
                                       kRoot + "QZ17\\EDITOR]", "\"Tab\"=dword:00000008", "",
                                       kRoot + "QZ17\\EDITOR\\NEW]", "\"A\"=dword:00000001", ""}));
    TfrmOptionMigration w;
    w.pagOption->setCurrentWidget(w.tabInput);
    w.txtInputFile->setText(file("new.qzdat"));
    G_Option.UseLowerName = false;
    ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    {
        qzo::test::DiskFull disk(16);
        w.actExec->trigger();
    }
    EXPECT_TRUE(responder.messages().last().text.startsWith(QStringLiteral("設定を取り込めませんでした。")));
    EXPECT_FALSE(G_Option.UseLowerName);
    RegValue v;
    ASSERT_TRUE(store.value(RegRoot::CurrentUser, editor, "Tab", &v));
    EXPECT_EQ(v.dword, 4u);
    EXPECT_FALSE(store.keyExists(RegRoot::CurrentUser, editor + "\\NEW"));
    ASSERT_TRUE(store.flush());
    RegistryStore disk(store.location());
    ASSERT_TRUE(disk.value(RegRoot::CurrentUser, editor, "Tab", &v));
    EXPECT_EQ(v.dword, 4u);
    EXPECT_FALSE(disk.value(RegRoot::CurrentUser, ReleaseKeyPath(24), "UserLowerName", &v));
    EXPECT_FALSE(disk.keyExists(RegRoot::CurrentUser, editor + "\\NEW"));
}
