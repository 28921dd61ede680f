#include "platform/module_loader.h"

#include "platform/network.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::platform;

namespace {

// The module as the build made it, beside the test executable (while no
// override is alive).
QString builtModule(const QString& name) {
    return moduleFolder() + moduleFileName(name);
}

QString loadError(const QString& name, const QString& feature) {
    try {
        loadModule<net::NetworkModule>(name, feature);
    } catch (const Exception& e) {
        return e.message();
    }
    return QString();
}

}  // namespace

TEST(ModuleLoader, TheBuildFolderHoldsTheModulesAndAnInstalledProgramLooksInLibQzo) {
    const QString exeDir = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    EXPECT_EQ(moduleFolder(), exeDir + QStringLiteral("/"));
    EXPECT_TRUE(QFile::exists(builtModule(QStringLiteral("network"))));
    EXPECT_TRUE(QFile::exists(builtModule(QStringLiteral("charts"))));

    QTemporaryDir prefix;
    const QString bin = prefix.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(moduleFolder(bin), bin + QStringLiteral("/")) << "nothing installed yet";
    // A file named like the folder is no folder of modules.
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/lib/qzo")));
    QFile notAFolder(prefix.path() + QStringLiteral("/lib/qzo/modules"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    EXPECT_EQ(moduleFolder(bin), bin + QStringLiteral("/"));
    ASSERT_TRUE(notAFolder.remove());
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/lib/qzo/modules")));
    EXPECT_EQ(moduleFolder(bin), prefix.path() + QStringLiteral("/lib/qzo/modules/"));
    EXPECT_EQ(moduleFolder(bin + QStringLiteral("/")), prefix.path() + QStringLiteral("/lib/qzo/modules/"));
}

TEST(ModuleLoader, EachModuleLoadsOnceAsItsInterface) {
    net::NetworkModule& network =
        loadModule<net::NetworkModule>(QStringLiteral("network"), QStringLiteral("N"));
    EXPECT_EQ(&network, &loadModule<net::NetworkModule>(QStringLiteral("network"), QStringLiteral("N")));
    EXPECT_EQ(&network, &net::network());
    EXPECT_NE(network.NewSession(net::Proxy::System), nullptr);
}

TEST(ModuleLoader, AnInstalledModuleLoadsFromLibQzoAndAMissingOneLoadsOnceItIsThere) {
    QTemporaryDir prefix;
    const QString bin = prefix.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/lib/qzo/modules")));
    const QString built = builtModule(QStringLiteral("network"));
    const net::NetworkModule& fromBuild = net::network();
    const ModuleFolderOverride installed(moduleFolder(bin));
    const QString path = prefix.path() + QStringLiteral("/lib/qzo/modules/libqzo_network.so");

    EXPECT_EQ(loadError(QStringLiteral("network"), QStringLiteral("ネットワーク機能")),
              QStringLiteral("ネットワーク機能のモジュール（%1）が見つかりません。\r\n"
                             "プログラムをインストールし直してください。")
                  .arg(path));
    EXPECT_THROW(net::network(), Exception);

    // A failed load is tried again at the next use.
    ASSERT_TRUE(QFile::copy(built, path));
    net::NetworkModule& copy = net::network();
    EXPECT_NE(&copy, &fromBuild) << "the installed copy, not the build folder's module";
    EXPECT_NE(copy.NewSession(net::Proxy::Application), nullptr);
}

TEST(ModuleLoader, ADamagedOrForeignModuleIsRefusedWithItsReason) {
    QTemporaryDir folder;
    const QString charts = builtModule(QStringLiteral("charts"));
    const ModuleFolderOverride here(folder.path());
    const QString path = folder.path() + QStringLiteral("/libqzo_network.so");

    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x7F"
                  "ELF cut short");
    damaged.close();
    const QString prefix =
        QStringLiteral("ネットワーク機能のモジュール（%1）を読み込めません。\r\n").arg(path);
    const QString error = loadError(QStringLiteral("network"), QStringLiteral("ネットワーク機能"));
    EXPECT_TRUE(error.startsWith(prefix)) << error.toStdString();
    EXPECT_GT(error.size(), prefix.size()) << "the loader's reason follows";

    // A module that implements another interface (one of another version of the
    // program) stays unused.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(charts, path));
    EXPECT_EQ(
        loadError(QStringLiteral("network"), QStringLiteral("ネットワーク機能")),
        QStringLiteral("ネットワーク機能のモジュール（%1）はこのプログラムの版のものではありません。\r\n"
                       "プログラムをインストールし直してください。")
            .arg(path));
}
