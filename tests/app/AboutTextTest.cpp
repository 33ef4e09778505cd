/*
 * Checks how version and build are joined into one text, for each mix of present and empty parts.
 */
#include "app/AboutText.h"

#include <gtest/gtest.h>

namespace scorvane {
namespace {

TEST(AboutTextTest, BuildFollowsTheVersionOnlyWhenPresent)
{
    struct Case {
        QString version;
        QString build;
        QString expected;
    };
    // An empty build drops the brackets, while an empty version still leaves the space before
    // them.
    const Case cases[] = {
        {QStringLiteral("1.4"), QStringLiteral("27"), QStringLiteral("1.4 (build 27)")},
        {QStringLiteral("1.4"), QString(), QStringLiteral("1.4")},
        {QString(), QStringLiteral("12"), QStringLiteral(" (build 12)")},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aboutVersionText(c.version, c.build), c.expected);
}

} // namespace
} // namespace scorvane
