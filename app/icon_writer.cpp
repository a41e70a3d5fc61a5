// orvane-icons: writes the program icon into an icon-theme folder at build time, as
// <folder>/<n>x<n>/apps/orvane.png and the design files' icon beside it in mimetypes/.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>

#include "program_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-icons FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = folder + QStringLiteral("/%1x%1/").arg(size);
        const QImage image = orvane::ProgramIconImage(size);
        for (const char* kind : {"apps/orvane.png", "mimetypes/application-x-orvane-design.png"}) {
            const QString path = sizeFolder + QString::fromLatin1(kind);
            if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
                std::fprintf(stderr, "orvane-icons: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
