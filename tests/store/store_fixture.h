/*
 * Gives each test a private, writable copy of the database file the build produces, in a temporary
 * folder removed with the fixture, and opens it as db so stores never reach the built file.
 */
#pragma once
// A private copy of the built database file in a temporary folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "store/database.h"

namespace orvik::testing {

inline QString BuiltDatabasePath() { return QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"); }

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("orvikdemo.db"));
        ASSERT_TRUE(QFile::copy(BuiltDatabasePath(), path)) << "build the orvik_database target first";
        // Owner read and write let the tests store into the copy.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QString error;
        db = Database::Open(path, &error);
        ASSERT_NE(db, nullptr) << error.toStdString();
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;
};

}  // namespace orvik::testing
