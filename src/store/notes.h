#pragma once
// Free-text notes kept with a stored chart request (column notes of usersdata).
// Notes of any length and script are stored and read back exactly.
#include <QString>
#include <optional>

#include "store/database.h"
#include "store/requests.h"

namespace orvik {

inline constexpr const char* kMsgNotesSaved = "Notes Saved";
inline constexpr const char* kMsgNotesNoRequest =
    "These chart details are not stored yet. Store them with Save before writing notes.";

// The notes of the stored request with that key: the empty text when none
// were saved yet; nullopt when no stored request has the key, or when the
// read fails (then `error`, when given, says why; it stays empty otherwise).
std::optional<QString> LoadNotes(Database& db, const RequestKey& key, QString* error = nullptr);

enum class SaveNotesResult {
    Saved,      // kMsgNotesSaved
    Blank,      // the text is empty or only white space: nothing changes, no message
    NoRequest,  // kMsgNotesNoRequest: no stored request has the key; nothing written
    Failed,     // a database error; nothing written
};

// Saves `text`, untrimmed, as the notes of the stored request with that key.
// On Failed, `error` (when given) receives the failing statement's reason.
SaveNotesResult SaveNotes(Database& db, const RequestKey& key, const QString& text, QString* error = nullptr);

}  // namespace orvik
