/*
 * Replaces four environment variables in the constructor and puts them back in the destructor, so
 * an object must exist before the code under test reads them.
 */
#include "support/TemporaryHome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace scorvane::testing {

TemporaryHome::TemporaryHome()
{
    EXPECT_TRUE(dir_.isValid());
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        // An unset variable and an empty one both read as an empty value, so this flag decides
        // whether the destructor sets or unsets it.
        const bool wasSet = qEnvironmentVariableIsSet(name);
        saved_.push_back({QByteArray(name), qgetenv(name), wasSet});
    }
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
}

TemporaryHome::~TemporaryHome()
{
    for (const Saved& entry : saved_) {
        if (entry.wasSet)
            qputenv(entry.name.constData(), entry.value);
        else
            qunsetenv(entry.name.constData());
    }
}

QString TemporaryHome::settingsFile() const
{
    return dir_.filePath(QStringLiteral(".config/Scorvane/ScorvaneAITrainer.json"));
}

} // namespace scorvane::testing
