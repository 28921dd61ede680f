// Draws the program's picture at the sizes of the desktop's icon theme:
//   qzo_make_icons <folder> <size>...   writes <folder>/<size>x<size>/apps/qzo.png
#include "shell/image_list.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace qzo::shell;

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: qzo_make_icons <folder> <size>...\n");
        return 2;
    }
    for (int i = 2; i < args.size(); ++i) {
        const int size = args[i].toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        if (size <= 0 || !QDir().mkpath(folder) ||
            !ProgramPicture(size).save(folder + QStringLiteral("/qzo.png"))) {
            std::fprintf(stderr, "qzo_make_icons: cannot write the %s picture into %s\n", qPrintable(args[i]),
                         qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
