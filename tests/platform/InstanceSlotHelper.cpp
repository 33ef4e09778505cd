// Test helper process.
//   instance_slot_helper claim                  claims a slot, prints it, then waits until stdin closes
//   instance_slot_helper lock NAME FILE TAG N   N times: inside the lock NAME, appends "start TAG" and
//                                                "end TAG" lines to FILE with a pause between them
#include "platform/InstanceSlots.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void appendLine(const QString& path, const QByteArray& line)
{
    QFile file(path);
    if (file.open(QIODevice::Append)) {
        file.write(line + '\n');
        file.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 2 && args.at(1) == u"claim") {
        std::printf("%lld\n", static_cast<long long>(scorvane::claimInstanceSlot()));
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    }
    if (args.size() >= 6 && args.at(1) == u"lock") {
        const QString name = args.at(2);
        const QString file = args.at(3);
        const QByteArray tag = args.at(4).toUtf8();
        const int count = args.at(5).toInt();
        for (int i = 0; i < count; ++i) {
            scorvane::withInstanceLock(name, [&] {
                appendLine(file, "start " + tag);
                QThread::msleep(3);
                appendLine(file, "end " + tag);
            });
        }
        return 0;
    }
    std::fprintf(stderr, "usage: instance_slot_helper claim | lock NAME FILE TAG N\n");
    return 2;
}
