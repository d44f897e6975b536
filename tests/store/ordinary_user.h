#pragma once
// File permissions as an ordinary user sees them. Root (as in CI containers)
// may write to read-only files and folders, so for the length of the scope
// the user and group become "nobody", who is given the folder.
// Elsewhere the scope changes nothing: the tests already run as an ordinary
// user.
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace orvik::testing {

class AsOrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    // `folder` and everything in it are handed to the ordinary user.
    explicit AsOrdinaryUser(const QString& folder) {
        if (geteuid() != 0) return;
        Own(folder);
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) Own(it.next());
        // Real and effective ids both (access() checks the real one); the
        // saved id stays root, so the scope can switch back.
        switched_ = setresgid(kNobody, kNobody, 0) == 0 && setresuid(kNobody, kNobody, 0) == 0;
    }
    ~AsOrdinaryUser() {
        if (!switched_) return;
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0) return;
        // A change of user leaves the process undumpable, which would keep
        // the leak checker of a sanitizer build from inspecting it at exit.
        prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // Whether permissions are enforced in this scope (false only when root
    // could not change its effective user).
    bool enforced() const { return switched_ || geteuid() != 0; }

private:
    static void Own(const QString& path) {
        if (chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0) return;
    }
    bool switched_ = false;
};

}  // namespace orvik::testing
