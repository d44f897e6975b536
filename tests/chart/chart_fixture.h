#pragma once
// A database file holding the program's tables, made from the schema in a
// temporary folder, a fixture around it, and a sample request.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "store/chart_request.h"
#include "store/database.h"
#include "zodiac/name_tables.h"

namespace orvik::testing {

inline std::unique_ptr<Database> MakeDatabase(const QTemporaryDir& dir) {
    QFile schema(QDir::cleanPath(QStringLiteral(ORVIK_TEST_DATA_DIR "/../../data/schema.sql")));
    if (!schema.open(QIODevice::ReadOnly)) return nullptr;
    QString error;
    auto db = Database::CreateFromScript(dir.filePath(QStringLiteral("orvikdemo.db")),
                                         QString::fromUtf8(schema.readAll()), &error);
    EXPECT_NE(db, nullptr) << error.toStdString();
    return db;
}

// A fresh database for each test, with English name tables.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = MakeDatabase(dir);
        ASSERT_NE(db, nullptr);
    }
    int Count(const char* table) {
        QSqlQuery q(db->connection());
        q.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
        return q.next() ? q.value(0).toInt() : -1;
    }
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    NameTables names = MakeNameTables();
};

// Hyderabad, 15 August 1975, 10:30 AM, zone +5:30, KP birth chart.
inline ChartRequest SampleRequest() {
    return ChartRequest{.name = "Ravi",
                        .lastName = "",
                        .day = "15",
                        .month = "8",
                        .year = "1975",
                        .hour = "10",
                        .minute = "30",
                        .place = "Hyderabad",
                        .state = "Telangana",
                        .country = "India",
                        .longDeg = "78",
                        .longMin = "29",
                        .ew = "E",
                        .latDeg = "17",
                        .latMin = "23",
                        .ns = "N",
                        .gmtOffset = "+5:30",
                        .zone = 5.5f};
}

}  // namespace orvik::testing
