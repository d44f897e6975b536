#pragma once
// The registry of the program's windows, by name.
//
// Windows follow one convention so the menus can open them by name: the class
// takes `(AppState& state, QWidget* parent, const WindowArgs& args)`, sets its
// objectName to the window's name ("frmChart") and deletes itself when closed
// (Qt::WA_DeleteOnClose). Start-up registers a factory for each window; any
// window opens another with OpenWindow, so no window needs another's header.
// What one window hands to the one it opens (the selected planet, the reading
// file) travels in `args`.
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>
#include <string>

class QWidget;

namespace orvik {

class AppState;

// Window names used with the registry. The main window opens these from its
// menu; a name with no registered factory is a window not built yet.
namespace window {
inline constexpr const char* Chart = "frmChart";
inline constexpr const char* Signify = "frmSignify";
inline constexpr const char* Ruling = "frmRP";
inline constexpr const char* Rectify = "frmRectify";
inline constexpr const char* Dasha = "frmDasha";
inline constexpr const char* Notes = "frmNotes";
inline constexpr const char* Place = "frmPlace";
inline constexpr const char* Ephemeris = "frmEphimeris";
inline constexpr const char* SunSign = "frmSunSign";
inline constexpr const char* Reading = "frmVenus";
inline constexpr const char* Ashtaka = "frmAshtaka";
inline constexpr const char* Shodasavarga = "frmShodasavarga";
inline constexpr const char* Match = "frmMarriageMatchPoints";
inline constexpr const char* Aspects = "frmAspects";
inline constexpr const char* Directions = "frmAspects2";
inline constexpr const char* Knowhow = "Keywords";
inline constexpr const char* Login = "frmLogin";
}  // namespace window

// Arguments of one opening. Stored names (legacy 8-bit text) travel as
// QByteArray so no byte is reinterpreted.
using WindowArgs = QVariantMap;

namespace arg {
inline constexpr const char* Planet = "planet";           // planet name, as the tables hold it
inline constexpr const char* SubLord = "subLord";         // a cusp's sub lord name
inline constexpr const char* DashaOf = "dashaOf";         // planet whose dasha to choose
inline constexpr const char* ReadingFile = "file";        // "Jupiter.txt", ...
inline constexpr const char* ReadingPlanet = "planetId";  // PlanetId read from that file
}  // namespace arg

QVariant StoredTextArg(const std::string& text);
std::string StoredTextOf(const WindowArgs& args, const char* key);

class WindowRegistry {
public:
    using WindowFactory = std::function<QWidget*(AppState& state, QWidget* parent, const WindowArgs& args)>;

    explicit WindowRegistry(AppState& owner) : owner_(owner) {}
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    void RegisterWindow(const QString& name, WindowFactory factory);
    bool HasWindow(const QString& name) const;
    // Opens the window: an open one of that name is shown, raised and
    // activated when no arguments are given; with arguments it makes way for
    // a new one that reads them. Returns null when no factory is registered.
    QWidget* OpenWindow(const QString& name, QWidget* parent = nullptr, const WindowArgs& args = {});
    // The open window of that name, or null.
    QWidget* OpenedWindow(const QString& name) const;
    // Closes every window opened through OpenWindow.
    void CloseOpenedWindows();

private:
    AppState& owner_;
    std::map<QString, WindowFactory> factories_;
    std::map<QString, QPointer<QWidget>> opened_;
};

}  // namespace orvik
